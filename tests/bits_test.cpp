// Dialogues of the programs in bits/.
#include "dialogue.h"
#include "sweep.h"
