// Dialogues of the programs in number/.
#include "dialogue.h"
#include "sweep.h"
