// The working mode of the main window, which the other windows and the interaction
// read: MODEL BUILDING edits the model, EVALUATION shows results and refuses edits.
#pragma once

enum TMunkaMod : int { mmModellEpites, mmKiertekeles };
extern TMunkaMod MunkaMod;
