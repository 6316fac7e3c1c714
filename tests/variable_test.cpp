// Dialogues of the programs in variable/.
#include "dialogue.h"
#include "sweep.h"
