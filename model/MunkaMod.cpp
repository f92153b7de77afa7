// The working mode.
#include "model/MunkaMod.h"

TMunkaMod MunkaMod = mmModellEpites;
