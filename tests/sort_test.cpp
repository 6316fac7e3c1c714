// Dialogues of the programs in sort/.
#include "dialogue.h"
#include "sweep.h"
