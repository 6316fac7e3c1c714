// Dialogues of the programs in function/.
#include "dialogue.h"
#include "sweep.h"
