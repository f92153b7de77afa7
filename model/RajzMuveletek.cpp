// The thirteen drawing operations as fixed procedures that forward each pixel to the
// work the display installed, and the operation of the full redraw.
#include "model/RajzMuveletek.h"

// Gives the drawing operations fixed addresses while their pixel work stays replaceable. A
// component calls an operation, which passes its arguments unchanged through Tovabbit to the table
// entry of its number. Components compare operations by address, so the table may be refilled
// without disturbing those tests.
TInterfeszFuggveny RajzMuveletMegvalositas[rmDarab] = {};
TInterfeszFuggveny AktualisMuvelet = MuvSzinMelysegGazda;

namespace {
inline void Tovabbit(TRajzMuveletSorszam s, TAlapOsszetevo* Elem, void* El, std::int32_t V,
                     float M, std::int32_t F, const T3DVektor& Vek, std::uint32_t Szin) {
  if (TInterfeszFuggveny f = RajzMuveletMegvalositas[s]) f(Elem, El, V, M, F, Vek, Szin);
}
}  // namespace

// Defines one operation bound to its table index. The index must be the enumerator that matches
// the name, or the operation would run another one's pixel work.
#define RAJZ_MUVELET(Nev, Sorszam)                                                     \
  void Nev(TAlapOsszetevo* Elem, void* El, std::int32_t V, float M, std::int32_t F,   \
           const T3DVektor& Vek, std::uint32_t Szin) {                                \
    Tovabbit(Sorszam, Elem, El, V, M, F, Vek, Szin);                                  \
  }

RAJZ_MUVELET(MuvSzinMelyseg, rmSzinMelyseg)
RAJZ_MUVELET(MuvSzinMelysegGazda, rmSzinMelysegGazda)
RAJZ_MUVELET(MuvElSzinMelyseg, rmElSzinMelyseg)
RAJZ_MUVELET(MuvElSzinMelysegGazda, rmElSzinMelysegGazda)
RAJZ_MUVELET(MuvBelsoEl, rmBelsoEl)
RAJZ_MUVELET(MuvKijeloles, rmKijeloles)
RAJZ_MUVELET(MuvVaszonMelyseg, rmVaszonMelyseg)
RAJZ_MUVELET(MuvVaszon, rmVaszon)
RAJZ_MUVELET(MuvGazdaTorles, rmGazdaTorles)
RAJZ_MUVELET(MuvKiemeles, rmKiemeles)
RAJZ_MUVELET(MuvKiemelesVissza, rmKiemelesVissza)
RAJZ_MUVELET(MuvKiemelesMentve, rmKiemelesMentve)
RAJZ_MUVELET(MuvVisszaallitas, rmVisszaallitas)
