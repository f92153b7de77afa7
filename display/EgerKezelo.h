// The mouse over the drawing image as a core object: what a press, a motion and a
// release do in each interaction state (picking and hover highlighting, selection,
// delete, choosing and moving copies, the zoom window and the two-click pan with their
// rubber bands, rotate / zoom / pan drags) and the coordinate read-out. The window only
// turns its toolkit's events into these plain ones.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum TEgerGomb : std::uint8_t { egBal, egJobb, egKozep };

// The event's shift state: the buttons held (during a press, the pressed one included)
// and the Shift key. A drag is recognised by the exact combination at every motion.
struct TGombAllas {
  bool Bal = false;
  bool Jobb = false;
  bool Kozep = false;
  bool Shift = false;
};

// Pixel (x, y) of the drawing image, column and row.
void EgerLe(TEgerGomb Gomb, TGombAllas Allas, int x, int y);
void EgerMozgas(TGombAllas Allas, int x, int y);
void EgerFel(TEgerGomb Gomb, TGombAllas Allas, int x, int y);

// "Munkadarab koordináta: " / "Workpiece coordinates: " and the model point of pixel
// (x, y) in the vector number format.
std::string KoordinataSzoveg(int x, int y);
// Told the read-out after every motion; null: not shown.
extern std::function<void(const std::string&)> KoordinataKiiras;
