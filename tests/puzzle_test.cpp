// Dialogues of the programs in puzzle/.
#include "dialogue.h"
#include "sweep.h"
