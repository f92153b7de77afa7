// The beam frames of the calculation benchmarks and the equation viewer's: Nx × Ny × Nz
// nodes 1.0 apart, beams along every grid line, the bottom layer fully fixed, a
// horizontal force of 1000 on every top node, nodes numbered layer by layer.
#pragma once

// The frame on a fresh session, word length 18.
void GerendaKeret(int Nx, int Ny, int Nz);
