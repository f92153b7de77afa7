// The drawing-operation protocol: the procedure type that every component's Megjelenit
// receives, and the thirteen operations, compared by identity. The identities live in
// the model so that components and elements can test which operation they were given;
// what an operation does at a pixel is installed by the display (RajzMuveletMegvalositas).
#pragma once

#include <cstdint>

#include "numerics/Vektorok3D.h"

class TAlapOsszetevo;

// Elem: the component that owns the pixel (may be null); El: the edge record that
// produced it (may be null); V, F: pixel column and row; M: depth (larger is nearer);
// Vek: the exact image point of edge pixels, else the zero vector; Szin: 0x00BBGGRR.
using TInterfeszFuggveny = void (*)(TAlapOsszetevo* Elem, void* El, std::int32_t V, float M,
                                    std::int32_t F, const T3DVektor& Vek, std::uint32_t Szin);

void MuvSzinMelyseg(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
                    std::uint32_t);
void MuvSzinMelysegGazda(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                         const T3DVektor&, std::uint32_t);
void MuvElSzinMelyseg(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                      const T3DVektor&, std::uint32_t);
void MuvElSzinMelysegGazda(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                           const T3DVektor&, std::uint32_t);
void MuvBelsoEl(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
                std::uint32_t);
void MuvKijeloles(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
                  std::uint32_t);
void MuvVaszonMelyseg(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                      const T3DVektor&, std::uint32_t);
void MuvVaszon(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
               std::uint32_t);
void MuvGazdaTorles(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
                    std::uint32_t);
void MuvKiemeles(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t, const T3DVektor&,
                 std::uint32_t);
void MuvKiemelesVissza(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                       const T3DVektor&, std::uint32_t);
void MuvKiemelesMentve(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                       const T3DVektor&, std::uint32_t);
void MuvVisszaallitas(TAlapOsszetevo*, void*, std::int32_t, float, std::int32_t,
                      const T3DVektor&, std::uint32_t);

// The operations in the order above: the index into RajzMuveletMegvalositas.
enum TRajzMuveletSorszam : int {
  rmSzinMelyseg,
  rmSzinMelysegGazda,
  rmElSzinMelyseg,
  rmElSzinMelysegGazda,
  rmBelsoEl,
  rmKijeloles,
  rmVaszonMelyseg,
  rmVaszon,
  rmGazdaTorles,
  rmKiemeles,
  rmKiemelesVissza,
  rmKiemelesMentve,
  rmVisszaallitas,
  rmDarab
};

// The pixel work of each operation, installed by the display at start-up. An empty
// entry makes its operation do nothing: the model runs without a display that way.
// Each Muv... above forwards to its entry, so its identity never changes.
extern TInterfeszFuggveny RajzMuveletMegvalositas[rmDarab];

// The operation that a full redraw passes to every component (MuvSzinMelysegGazda
// normally; the display switches it while a mouse button is held down).
extern TInterfeszFuggveny AktualisMuvelet;
