// The main window's mode, interaction state and current component.
#include "model/ParancsAllapot.h"

TMunkaMod MunkaMod = mmModellEpites;
TParancsAllapot Allapot = paAlap;
TAlapOsszetevo* Objektum = nullptr;
