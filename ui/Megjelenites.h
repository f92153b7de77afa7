// The display as one piece for the programs that draw: the binding of every display
// unit into the lower layers, and the choices of the display controller (deformed view,
// internal-force diagram, stress contour) as operations on the core state, so that the
// controller window and the headless render make them the same way.
#pragma once

// Installs the display into the model and the elements (redraw, drawing operations,
// view, the shading and symbols where the program has them) and the elements' question
// whether results exist. Calling it again is harmless.
void KijelzesBekotese();

// What ticking " Alakváltozott" (true) or " Eredeti" (false) does. The deformed view
// needs results: without them nothing changes and the answer is false. Deformed: the
// nodes are shown at original + deformation multiplier × displacement, the diagrams are
// hidden; original: the nodes return and a chosen diagram is shown again. The view flag
// follows, the subdivided triangles rebuild and the image points are recomputed. The
// caller redraws.
bool AlakValtozottNezet(bool AlakValtozott);

// What the diagram buttons do, with the type given outright: 1 … 8 (N, Qy, Qz, Q, T,
// My, Mz, M) shows that diagram on every bar and beam, 0 shows none. Only in the
// original view; a type needs results. False (nothing changed) when refused. A truss bar
// shows only N. The caller redraws.
bool IgenybevetelAbraValasztas(int Tipus);

// What the stress buttons do, with the type given outright: 1 … 8 (x, y, xy, 1, 2, 3,
// 1-3, HMH) colours the triangles by that stress (and ticks " Felület"), 0 returns to
// grey shading. A type needs results; false (nothing changed) when refused. The caller
// redraws.
bool FeszultsegValasztas(int Tipus);
