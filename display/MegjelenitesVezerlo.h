// The display controller's core. Its check boxes, the shown diagram and stress types and
// the deformed-view flag are the model's MegjVezAllapot (model/ModellAllapot.h); the
// display colours are KepernyoInterfesz's. Here: the binding of the display, the
// controller's choices (deformed view, internal-force diagram, stress contour) as
// operations on the core state, so that the controller window and the headless render
// make them the same way, the reset on the return to model building and the
// display-colour reset.
#pragma once

// Installs the display into the model and the elements (redraw, drawing operations,
// view, the shading and symbols where the program has them). Calling it again is
// harmless.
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

// Called when the deformed-view flag changes (the subdivided triangles rebuild their
// geometry and the image points are recomputed). Null: only the image points follow.
using TDeformaltNezetValtas = void (*)();
extern TDeformaltNezetValtas DeformaltNezetValtasa;

// The display's part of the return to model building: "Eredeti" ticked and
// "Alakváltozott" cleared, every node shown at its original place, view flag 0 (the
// subdivided triangles rebuild their original geometry when it was 1), the image points
// recomputed, constraints shown instead of reactions, no internal-force diagrams. The
// shown diagram and stress types stay. The state is set directly, as a program sets a
// check box (no click handler runs). The caller releases the results and redraws.
void Nullazz();

// Wireframe, surface, node, load, constraint, reaction, diagram, drawing-element and
// axis-triad colours back to their defaults (drawing elements 0xA00000); background and
// selection keep theirs.
void MegjelenitesiSzinekAlaphelyzet();
