// The main window's state that the other windows and the interaction read: the working
// mode, the interaction state (what a click or an Enter means now) and the current
// component. Plain core objects, so that the interaction logic runs without windows.
#pragma once

class TAlapOsszetevo;

// MODEL BUILDING edits the model; EVALUATION shows results and refuses edits.
enum TMunkaMod : int { mmModellEpites, mmKiertekeles };
extern TMunkaMod MunkaMod;

// The interaction states by their numbers (2 and 14 are not used).
enum TParancsAllapot : int {
  paKijelolve = 0,           // a component was clicked; hovering does not change it
  paAlap = 1,                // idle: the component under the cursor is highlighted
  paNezet = 3,               // "Z-nézet" or "Általános nézet" waits for its input
  paForgatas = 4,            // "Forgatás" waits for its input
  paKepsik = 5,              // "Képsík" waits for its input
  paHelytalloPont = 6,       // "Helytálló pont" waits for its input
  paZoomKezdet = 7,          // zoom window: waiting for the first corner
  paZoomVeg = 8,             // zoom window: the rubber rectangle follows the mouse
  paEltolasKezdet = 9,       // pan: waiting for the first point
  paEltolasVeg = 10,         // pan: the rubber line follows the mouse
  paTorles = 11,             // delete: each click deletes the component under the cursor
  paMasolasKijeloles = 12,   // copy: choosing the components to copy
  paMasolasElhelyezes = 13,  // copy: the copies follow the mouse
  paForgatasHuzas = 15,      // rotating by a left-button drag
  paZoomHuzas = 16,          // zooming by a drag
  paEltolasHuzas = 17,       // panning by a right-button drag
};
extern TParancsAllapot Allapot;

// The component under the cursor, or the one being created from the menu; none: null.
// Not owning.
extern TAlapOsszetevo* Objektum;

// No command waits for input and no drag runs (paAlap or paKijelolve).
inline bool ParancsNelkul() { return Allapot == paAlap || Allapot == paKijelolve; }
