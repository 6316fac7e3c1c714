// Dialogues of the programs in array/.
#include "dialogue.h"
#include "sweep.h"
