// The session's model-wide state as one whole: the model and its lists (model/), the
// settings and scales (model/Beallitasok), the view and the display state (display/),
// the results (analysis/) and the file's own state (persistence/). Here are the two
// operations that bring all of it to a known state, in the order its parts depend on:
// the new model and the return to model building.
#pragma once

#include <string>

// Everything back to a new, empty model, as "Új ..." and "Megnyitás" need it before a
// model is built: results released, the copies, the selection and the model lists
// emptied (only the global coordinate system stays), the drawing elements removed, every
// setting and scale, the view, the display colours, the display controller and the
// stress contour at their defaults, the stored window states cleared, no model file
// name (the caption follows) and the model unchanged. The language and the installed
// hooks stay. Listeners hear vaEredmenyekTorolve, then vaModell, vaBeallitasok and
// vaNezet.
void MunkamenetAlaphelyzet();

// The model in memory is now the whole session's model, named FajlNev (empty: none):
// the caption follows, the undo history starts afresh, and the listeners hear
// vaEredmenyekTorolve, vaModell, vaBeallitasok and vaNezet. The end of a new model and
// of a read file.
void MunkamenetKezdete(const std::string& FajlNev);

// The return to model building from evaluation: the display controller's reset
// (Nullazz: every node and every subdivided triangle shown at the original model), the
// stress contour and the internal-force diagrams switched off (no type chosen), the
// results released;
// with the automatic scaling mode the force and moment scales are computed again.
// Listeners hear vaEredmenyekTorolve, then vaNezet. The caller redraws.
void ModellEpitesreVissza();
