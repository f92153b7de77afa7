// The binding of every display hook, in the order their parts depend on each other.
#include "display/Kotes.h"

#include "display/Alakzatok.h"
#include "display/Arnyalas.h"
#include "display/RajzElemKezelo.h"
#include "display/RajzKezelo.h"

void MegjelenitesKotese() {
  RajzKezeloBekotese();
  // After the pixel work is installed: the shading remembers it for its fast paths.
  ArnyalasKotese();
  AlakzatokKotese();
  RajzElemKezelo::RajzElemekKotese();
}
