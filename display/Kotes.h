// The one binding of the display to the model and the elements, which the program and
// the tests call once at start: the view and the rasteriser's operations, the shading
// of the triangles, the symbols and the element drawing, the drawing elements.
#pragma once

// RajzKezeloBekotese, then the shading, the symbols and the drawing elements. Calling it
// again installs the same hooks again.
void MegjelenitesKotese();
