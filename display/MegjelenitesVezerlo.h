// The display controller's core. Its check boxes, the shown diagram and stress types and
// the deformed-view flag are the model's MegjVezAllapot (model/ModellAllapot.h); the
// display colours are KepernyoInterfesz's. Here: the reset on the return to model
// building and the display-colour reset, which the window and the new-model reset call.
#pragma once

// Called when the deformed-view flag changes (the subdivided triangles rebuild their
// geometry and the image points are recomputed). Null: only the image points follow.
using TDeformaltNezetValtas = void (*)();
extern TDeformaltNezetValtas DeformaltNezetValtasa;

// Back to the undeformed view: "Eredeti" ticked (and "Alakváltozott" cleared, every
// node shown at its original place, when it was not), view flag 0, constraints shown
// instead of reactions, no internal-force diagrams. The shown diagram and stress types
// stay; the caller redraws.
void Nullazz();

// Wireframe, surface, node, load, constraint, reaction, diagram, drawing-element and
// axis-triad colours back to their defaults (drawing elements 0xA00000); background and
// selection keep theirs.
void MegjelenitesiSzinekAlaphelyzet();
