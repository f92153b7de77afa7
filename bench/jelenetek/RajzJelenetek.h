// The two scenes of the redraw benchmarks, drawn onto any canvas of 1920 × 1080: a beam
// frame of about 2000 beams with its nodes, supports and loads, and a plate of 2000
// (or 10 000) bending triangles deformed, with a stress contour (results made up from a smooth
// deflection, recovered by the elements themselves). The view is oblique and fits the
// model (total image). The memory-canvas benchmarks and those of the windowed program's
// canvas share them.
#pragma once

#include "display/Vaszon.h"

// The scene's model on a fresh model state, Vaszon (1920 × 1080) the drawing image until
// JelenetVege.
void KeretJelenet(TVaszon& Vaszon);
// A plate of Nx × Ny squares, two bending triangles each (2000 by default).
void LemezJelenet(TVaszon& Vaszon, int Nx = 40, int Ny = 25);
// The picture as it is drawn while the mouse drags the view: the drawing operation
// without owners, with the stepped scale setting the banded colour table, and small
// plates on their coarse grid (Be); or back to the full picture (!Be).
void HuzasKozben(bool Be);
// Clears the model and the display state the scenes set.
void JelenetVege();
