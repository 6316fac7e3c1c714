// Dialogues of the programs in search/.
#include "dialogue.h"
#include "sweep.h"
