// The rasteriser's buffers and their clearing, the pixel work behind the drawing
// operations, line clipping and the DDA, the polygon output of the colour buffer,
// picking, hover highlighting and the rubber band.
#include "display/KepernyoInterfesz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <thread>

#include "numerics/Matrixok.h"

std::uint32_t HatterSzin = 0x000000;
std::uint32_t KijelolesSzin = 0x00FFFF;
std::uint32_t DrotvazSzin = 0xBFBFBF;
std::uint32_t FeluletSzin = 0x808080;
std::uint32_t CsomopontSzin = 0xFF00FF;
std::uint32_t TeherSzin = 0xFFFF00;
std::uint32_t KenyszerSzin = 0x82C13C;
std::uint32_t ReakcioSzin = 0x00B1FC;
std::uint32_t IgenybevetelSzin = 0x646464;
std::uint32_t RajzElemSzin = 0xA00000;
std::uint32_t TengelySzin = 0xABABFF;

TVaszon* RajzVaszon = nullptr;
int PufferSzelesseg = 0;
int PufferMagassag = 0;
TRajzAblak RajzAblak;

std::vector<float> MelysegPuffer;
std::vector<std::uint32_t> SzinPuffer;
std::vector<TAlapOsszetevo*> GazdaPuffer;
std::vector<void*> ElPuffer;
std::vector<std::uint64_t> ElJelzok;
std::vector<T3DVektor> PontPuffer;

std::vector<std::int32_t> SorBalHatar, SorJobbHatar;
std::vector<float> SorBalMelyseg, SorJobbMelyseg;
std::vector<float> SorBalSzin, SorJobbSzin;

TAlapOsszetevo* KiemeltOsszetevo = nullptr;
TBelsoElTeszt BelsoElLathato = nullptr;
bool RajzGyorsutak = true;
bool NezetHuzasKozben = false;

namespace {

// The polygon tracer's lists, sized once per image: the cells that start the interior
// runs of a region (one list of cell indices in place of an x list and a y list), and
// the polygon's vertices.
std::vector<std::size_t> FutamKezdetek;
std::vector<TPixelPont> PoligonCsucsok;

// The rubber band: anchor, the figure drawn last, and whether one is on the canvas.
struct TGumi {
  int Ax = 0, Ay = 0;
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool Rajzolva = false;
};
TGumi GumiTeglalapAllapot;
TGumi GumiVonalAllapot;

// ---- Pixel work of the operations ----
// Every operation checks the drawing window itself: a component that hands over a pixel
// outside it loses that pixel instead of writing outside the buffers.

inline std::uint32_t Kirajzolhato(std::uint32_t Szin) { return Szin == KeszSzin ? 0u : Szin; }

inline bool Cella(std::int32_t V, std::int32_t F, std::size_t& i) {
  if (!RajzAblak.Benne(V, F)) return false;
  i = PufferIndex(V, F);
  return true;
}

inline void VaszonPixel(std::int32_t V, std::int32_t F, std::uint32_t Szin) {
  if (RajzVaszon) RajzVaszon->SetPixel(V, F, Szin);
}

inline std::uint32_t VaszonPixelje(std::int32_t V, std::int32_t F) {
  return RajzVaszon ? RajzVaszon->GetPixel(V, F) : 0u;
}

void SzinMelysegMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                      const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M > MelysegPuffer[i])) return;
  MelysegPuffer[i] = M;
  SzinPuffer[i] = Kirajzolhato(Szin);
}

void SzinMelysegGazdaMunka(TAlapOsszetevo* Elem, void*, std::int32_t V, float M, std::int32_t F,
                           const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M > MelysegPuffer[i])) return;
  MelysegPuffer[i] = M;
  SzinPuffer[i] = Kirajzolhato(Szin);
  GazdaPuffer[i] = Elem;
}

void ElSzinMelysegMunka(TAlapOsszetevo*, void* El, std::int32_t V, float M, std::int32_t F,
                        const T3DVektor& Vek, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M > MelysegPuffer[i])) return;
  MelysegPuffer[i] = M;
  SzinPuffer[i] = Kirajzolhato(Szin);
  ElPuffer[i] = El;
  ElJeloles(i);
  PontPuffer[i] = Vek;
}

void ElSzinMelysegGazdaMunka(TAlapOsszetevo* Elem, void* El, std::int32_t V, float M,
                             std::int32_t F, const T3DVektor& Vek, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M > MelysegPuffer[i])) return;
  MelysegPuffer[i] = M;
  SzinPuffer[i] = Kirajzolhato(Szin);
  ElPuffer[i] = El;
  ElJeloles(i);
  PontPuffer[i] = Vek;
  GazdaPuffer[i] = Elem;
}

void BelsoElMunka(TAlapOsszetevo*, void* El, std::int32_t V, float M, std::int32_t F,
                  const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M > MelysegPuffer[i])) return;
  void* Tarolt = ElJelolt(i) ? ElPuffer[i] : nullptr;
  if (Tarolt && BelsoElLathato && !BelsoElLathato(Tarolt, PontPuffer[i], El)) return;
  MelysegPuffer[i] = M;
  SzinPuffer[i] = Kirajzolhato(Szin);
}

void KijelolesMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                    const T3DVektor&, std::uint32_t) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M >= MelysegPuffer[i])) return;
  SzinPuffer[i] = Kirajzolhato(KijelolesSzin);
}

void VaszonMelysegMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                        const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M >= MelysegPuffer[i])) return;
  VaszonPixel(V, F, Szin);
}

void VaszonMunka(TAlapOsszetevo*, void*, std::int32_t V, float, std::int32_t F, const T3DVektor&,
                 std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i)) return;
  VaszonPixel(V, F, Szin);
}

void GazdaTorlesMunka(TAlapOsszetevo* Elem, void*, std::int32_t V, float, std::int32_t F,
                      const T3DVektor&, std::uint32_t) {
  // The component is going away or moving: the highlight must not keep it either.
  if (Elem == KiemeltOsszetevo) KiemeltOsszetevo = nullptr;
  std::size_t i;
  if (!Cella(V, F, i)) return;
  if (GazdaPuffer[i] == Elem) GazdaPuffer[i] = nullptr;
}

void KiemelesMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                   const T3DVektor&, std::uint32_t) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M == MelysegPuffer[i])) return;
  VaszonPixel(V, F, KijelolesSzin);
}

void KiemelesVisszaMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                         const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M == MelysegPuffer[i])) return;
  VaszonPixel(V, F, Szin);
}

void KiemelesMentveMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                         const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M >= MelysegPuffer[i])) return;
  const std::uint32_t Regi = VaszonPixelje(V, F);
  if (Regi == Szin) return;
  SzinPuffer[i] = Regi;
  VaszonPixel(V, F, Szin);
}

void VisszaallitasMunka(TAlapOsszetevo*, void*, std::int32_t V, float M, std::int32_t F,
                        const T3DVektor&, std::uint32_t Szin) {
  std::size_t i;
  if (!Cella(V, F, i) || !(M >= MelysegPuffer[i])) return;
  MelysegPuffer[i] = M;
  // A finished cell holds no saved pixel: the canvas already shows the right one.
  if (SzinPuffer[i] != KeszSzin) VaszonPixel(V, F, SzinPuffer[i]);
  SzinPuffer[i] = Kirajzolhato(Szin);
}

// All eight cells from p hold c, tested as four pairs of cells (the compiler does not
// combine the eight compares of a loop over the cells).
inline bool MindEgyenlo8(const std::uint32_t* p, std::uint32_t c) {
  std::uint64_t w[4];
  std::memcpy(w, p, sizeof w);
  const std::uint64_t cc = std::uint64_t{c} * 0x0000000100000001ull;
  return ((w[0] ^ cc) | (w[1] ^ cc) | (w[2] ^ cc) | (w[3] ^ cc)) == 0;
}

void GumiFigura(const TGumi& g, bool Teglalap) {
  if (Teglalap)
    RajzVaszon->Teglalap(g.X0, g.Y0, g.X1, g.Y1);
  else
    RajzVaszon->Vonal(g.X0, g.Y0, g.X1, g.Y1);
}

// Erases the figure drawn last (XOR again) and draws the new one, in white XOR.
void GumiCsere(TGumi& g, bool Teglalap, int X0, int Y0, int X1, int Y1) {
  if (!RajzVaszon) return;
  const std::uint32_t Toll = RajzVaszon->GetTollSzin();
  RajzVaszon->SetTollMod(tmXor);
  RajzVaszon->SetTollSzin(0xFFFFFF);
  if (g.Rajzolva) GumiFigura(g, Teglalap);
  g.X0 = X0, g.Y0 = Y0, g.X1 = X1, g.Y1 = Y1;
  GumiFigura(g, Teglalap);
  g.Rajzolva = true;
  RajzVaszon->SetTollMod(tmMasolas);
  RajzVaszon->SetTollSzin(Toll);
}

}  // namespace

// ---- Buffers ----

void PufferekLetrehozasa() {
  const int W = RajzVaszon ? std::max(0, RajzVaszon->Szelesseg()) : 0;
  const int H = RajzVaszon ? std::max(0, RajzVaszon->Magassag()) : 0;
  PufferSzelesseg = W;
  PufferMagassag = H;
  const std::size_t N = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
  MelysegPuffer.assign(N, TorloltMelyseg);
  SzinPuffer.assign(N, HatterSzin);
  GazdaPuffer.assign(N, nullptr);
  ElPuffer.assign(N, nullptr);
  ElJelzok.assign((N + 63) / 64, 0);
  PontPuffer.assign(N, NullVektor);
  if (N > 0) {
    for (int V = 0; V < W; ++V) {
      SzinPuffer[PufferIndex(V, 0)] = KeszSzin;
      SzinPuffer[PufferIndex(V, H - 1)] = KeszSzin;
    }
    for (int F = 1; F < H - 1; ++F) {
      SzinPuffer[PufferIndex(0, F)] = KeszSzin;
      SzinPuffer[PufferIndex(W - 1, F)] = KeszSzin;
    }
  }
  FutamKezdetek.assign(N + 1, 0);
  PoligonCsucsok.assign(N + 1, TPixelPont{});
  RajzAblak = {1, 1, W - 2, H - 2};
  const std::size_t Sorok = static_cast<std::size_t>(H);
  SorBalHatar.assign(Sorok, 0);
  SorJobbHatar.assign(Sorok, 0);
  SorBalMelyseg.assign(Sorok, 0.0f);
  SorJobbMelyseg.assign(Sorok, 0.0f);
  SorBalSzin.assign(Sorok, 0.0f);
  SorJobbSzin.assign(Sorok, 0.0f);
  KiemeltOsszetevo = nullptr;
  GumiTeglalapAllapot.Rajzolva = false;
  GumiVonalAllapot.Rajzolva = false;
}

// ---- Threads ----

int RajzSzalakSzama() {
  int n = SzalakSzama.load(std::memory_order_relaxed);
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, n);
}

void SavokbanFuttat(int Db, const std::function<void(int)>& Munka) {
  if (Db <= 0) return;
  if (Db == 1 || RajzSzalakSzama() <= 1) {
    for (int i = 0; i < Db; ++i) Munka(i);
    return;
  }
  // The pool hands out at most four parts per thread; a part of several items runs
  // them one after the other.
  ReszekbenFuttat(Db, 2, [&Munka](int Eleje, int Vege) {
    for (int i = Eleje; i <= Vege; ++i) Munka(i - 1);
  });
}

namespace {

// The bands of a plain job over the image: two per thread, one without threads.
int KepSavjai() {
  const int n = RajzSzalakSzama();
  return n <= 1 ? 1 : 2 * n;
}

}  // namespace

void PufferekTorlese() {
  const std::size_t N = MelysegPuffer.size();
  const int Db = N < 65536 ? 1 : KepSavjai();
  const TRajzAblak A = RajzAblak;
  SavokbanFuttat(Db, [N, Db, &A](int s) {
    const std::size_t a = N * static_cast<std::size_t>(s) / static_cast<std::size_t>(Db);
    const std::size_t b = N * (static_cast<std::size_t>(s) + 1) / static_cast<std::size_t>(Db);
    std::fill(GazdaPuffer.begin() + static_cast<std::ptrdiff_t>(a), GazdaPuffer.begin() + static_cast<std::ptrdiff_t>(b),
              nullptr);
    std::fill(MelysegPuffer.begin() + static_cast<std::ptrdiff_t>(a),
              MelysegPuffer.begin() + static_cast<std::ptrdiff_t>(b), TorloltMelyseg);
    // Only the marked cells hold an edge (whoever wrote them: the operations here or
    // the shading's own loops); each band takes the words of its cells.
    const std::size_t w0 = (a + 63) / 64, w1 = std::min(ElJelzok.size(), (b + 63) / 64);
    for (std::size_t w = w0; w < w1; ++w) {
      if (ElJelzok[w] == 0) continue;
      for (std::uint64_t m = ElJelzok[w]; m != 0; m &= m - 1)
        ElPuffer[64 * w + static_cast<std::size_t>(std::countr_zero(m))] = nullptr;
      ElJelzok[w] = 0;
    }
    // The window's rows whose first cell lies in the band.
    if (A.Ures() || PufferSzelesseg <= 0) return;
    const auto W = static_cast<std::size_t>(PufferSzelesseg);
    const int F0 = std::max(A.Felso, static_cast<int>((a + W - 1) / W));
    const int F1 = std::min(A.Also, static_cast<int>((b + W - 1) / W) - 1);
    for (int F = F0; F <= F1; ++F) {
      auto Eleje = SzinPuffer.begin() + static_cast<std::ptrdiff_t>(PufferIndex(A.Bal, F));
      std::fill(Eleje, Eleje + (A.Jobb - A.Bal + 1), HatterSzin);
    }
  });
  KiemeltOsszetevo = nullptr;
  GumiTeglalapAllapot.Rajzolva = false;
  GumiVonalAllapot.Rajzolva = false;
}

// ---- Polygon output ----

void PoligonKimenet() {
  if (!RajzVaszon || RajzAblak.Ures()) return;
  const int W = PufferSzelesseg;
  std::uint32_t* const S = SzinPuffer.data();
  // The walk's step rule as a table: for the incoming direction a (1 right, 2 down,
  // 3 left, 4 up) and the set of neighbours of the region's colour (bit d − 1 for
  // direction d), the first of a − 1, a, a + 1, a + 2 (cyclic in 1 … 4: turn left
  // first, then straight, right, back) that is in the set; whether the pixel starts an
  // interior run (it lies on the region's left boundary: the pairs (down, up),
  // (left, right), (left, up), (up, right), (up, down), (up, up)); and whether the
  // direction changes there (a polygon vertex). Looked up, the walk has no branch to
  // mispredict but its end.
  struct TLepes {
    std::uint8_t Uj = 0, Futam = 0, Csucs = 0;
  };
  static constexpr auto Szabaly = [] {
    bool FutamKezdo[5][5] = {};
    FutamKezdo[2][4] = FutamKezdo[3][1] = FutamKezdo[3][4] = true;
    FutamKezdo[4][1] = FutamKezdo[4][2] = FutamKezdo[4][4] = true;
    std::array<std::array<TLepes, 16>, 5> t{};
    for (int a = 1; a <= 4; ++a)
      for (unsigned m = 1; m < 16; ++m)
        for (int Proba : {a - 1, a, a + 1, a + 2}) {
          const int d = (Proba + 3) % 4 + 1;
          if (m & (1u << (d - 1))) {
            t[a][m] = {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(FutamKezdo[a][d]),
                       static_cast<std::uint8_t>(d != a)};
            break;
          }
        }
    return t;
  }();
  // Steps of the directions (index 0 unused). The border ring is KeszSzin, so no step
  // from a window cell leaves the buffer.
  const std::ptrdiff_t Lepes[5] = {0, 1, W, -1, -W};
  static constexpr std::int32_t LepesX[5] = {0, 1, 0, -1, 0}, LepesY[5] = {0, 0, 1, 0, -1};

  const std::uint32_t* const Utolso = S + SzinPuffer.size();
  // Every list entry is written before it is known whether it counts (the count then
  // grows by 0 or 1). The lists hold W·H entries; a walk takes at most four steps per
  // cell of its region, so a region made of one-pixel lines could need more: the
  // lists then grow (the one allocation of a redraw, and only for such pictures).
  std::size_t* Futamok = FutamKezdetek.data();
  TPixelPont* Csucsok = PoligonCsucsok.data();
  std::size_t Kapacitas = std::min(FutamKezdetek.size(), PoligonCsucsok.size());
  const std::uint32_t Toll = RajzVaszon->GetTollSzin(), Ecset = RajzVaszon->GetEcsetSzin();
  const TTollMod Mod = RajzVaszon->GetTollMod();
  RajzVaszon->SetTollMod(tmMasolas);
  for (int F = RajzAblak.Felso; F <= RajzAblak.Also; ++F) {
    const std::uint32_t* const SorVege = S + PufferIndex(RajzAblak.Jobb, F) + 1;
    for (int V = RajzAblak.Bal; V <= RajzAblak.Jobb; ++V) {
      // Most cells are finished by the runs of a region met earlier: skip them eight
      // at a time.
      const std::uint32_t* q = S + PufferIndex(V, F);
      while (q + 8 <= SorVege && MindEgyenlo8(q, KeszSzin)) q += 8;
      while (q < SorVege && *q == KeszSzin) ++q;
      if (q == SorVege) break;
      V = static_cast<int>(q - (S + PufferIndex(0, F)));
      const std::size_t Kezdo = static_cast<std::size_t>(q - S);
      const std::uint32_t c = *q;
      if (S[Kezdo + 1] != c && S[Kezdo + W] != c && S[Kezdo - 1] != c && S[Kezdo - W] != c) {
        RajzVaszon->SetPixel(V, F, c);
        S[Kezdo] = KeszSzin;
        continue;
      }
      // A region of one row (the commonest where the colour changes from pixel to pixel):
      // no cell of the run has a neighbour of its colour above or below, and the cell
      // before it is finished or of another colour. The walk would go along the run and
      // back; its polygon is the run's two end pixels, its one interior run the run.
      {
        std::size_t Vege = Kezdo;
        while (S[Vege] == c && S[Vege - W] != c && S[Vege + W] != c) ++Vege;
        if (S[Vege] != c) {
          std::fill(S + Kezdo, S + Vege, KeszSzin);
          Csucsok[0] = {V, F};
          Csucsok[1] = {V + static_cast<int>(Vege - Kezdo) - 1, F};
          RajzVaszon->SetTollSzin(c);
          RajzVaszon->SetEcsetSzin(c);
          RajzVaszon->Poligon(std::span<const TPixelPont>(Csucsok, 2));
          continue;
        }
      }
      auto Szomszedok = [S, W, c](std::size_t Hely) {
        const std::uint32_t* const p = S + Hely;
        return unsigned(p[1] == c) | unsigned(p[W] == c) << 1 | unsigned(p[-1] == c) << 2 |
               unsigned(p[-W] == c) << 3;
      };
      // The outer boundary, left hand on the wall, from the start pixel with incoming
      // direction up. The walk may pass the start pixel before it has gone round (when
      // the start has a neighbour to the right and one below, but not the one between):
      // it ends only where it would take its first step again, so that the whole outer
      // boundary becomes one polygon. (The step rule is one-to-one on the states that
      // arrive from a region pixel, so that state always comes back.)
      std::size_t Fdb = 0, Cdb = 0;
      Futamok[Fdb++] = Kezdo;
      std::size_t Hely = Kezdo;
      TPixelPont P{V, F};
      TLepes L = Szabaly[4][Szomszedok(Hely)];
      const std::uint8_t ElsoIrany = L.Uj;
      for (;;) {
        if (Fdb + 1 >= Kapacitas || Cdb + 1 >= Kapacitas) {
          Kapacitas = 2 * Kapacitas + 16;
          FutamKezdetek.resize(Kapacitas);
          PoligonCsucsok.resize(Kapacitas);
          Futamok = FutamKezdetek.data();
          Csucsok = PoligonCsucsok.data();
        }
        Futamok[Fdb] = Hely;
        Fdb += L.Futam;
        Csucsok[Cdb] = P;
        Cdb += L.Csucs;
        const int a = L.Uj;
        Hely = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(Hely) + Lepes[a]);
        P.X += LepesX[a];
        P.Y += LepesY[a];
        L = Szabaly[a][Szomszedok(Hely)];
        if (Hely == Kezdo && L.Uj == ElsoIrany) break;
      }
      // The interior runs from the left boundary.
      for (std::size_t k = 0; k < Fdb; ++k) {
        std::uint32_t* const Eleje = S + Futamok[k];
        std::uint32_t* Vege = Eleje;
        // The border ring ends every run; the blocks of eight stay inside the buffer.
        while (Vege + 8 <= Utolso && MindEgyenlo8(Vege, c)) Vege += 8;
        while (*Vege == c) ++Vege;
        std::fill(Eleje, Vege, KeszSzin);
      }
      RajzVaszon->SetTollSzin(c);
      RajzVaszon->SetEcsetSzin(c);
      RajzVaszon->Poligon(std::span<const TPixelPont>(Csucsok, Cdb));
    }
  }
  RajzVaszon->SetTollSzin(Toll);
  RajzVaszon->SetEcsetSzin(Ecset);
  RajzVaszon->SetTollMod(Mod);
}

void SzinPufferKimenet() {
  if (!RajzVaszon || RajzAblak.Ures()) return;
  if (!RajzGyorsutak) return PoligonKimenet();
  const TRajzAblak A = RajzAblak;
  const int Sorok = A.Also - A.Felso + 1;
  const int Db = std::min(Sorok, PufferSzelesseg * Sorok < 65536 ? 1 : KepSavjai());
  auto SavSorai = [&A, Sorok, Db](int s, int& r0, int& r1) {
    r0 = A.Felso + static_cast<int>(static_cast<long long>(Sorok) * s / Db);
    r1 = A.Felso + static_cast<int>(static_cast<long long>(Sorok) * (s + 1) / Db) - 1;
  };
  // A finished cell in the window (left by hand, or a colour that equals the marker)
  // would keep its canvas pixel only under the tracer.
  std::vector<char> VanKesz(static_cast<std::size_t>(Db), 0);
  SavokbanFuttat(Db, [&](int s) {
    int r0, r1;
    SavSorai(s, r0, r1);
    for (int F = r0; F <= r1 && !VanKesz[static_cast<std::size_t>(s)]; ++F) {
      const std::uint32_t* p = SzinPuffer.data() + PufferIndex(A.Bal, F);
      VanKesz[static_cast<std::size_t>(s)] = std::find(p, p + (A.Jobb - A.Bal + 1), KeszSzin) != p + (A.Jobb - A.Bal + 1);
    }
  });
  if (std::find(VanKesz.begin(), VanKesz.end(), 1) != VanKesz.end()) return PoligonKimenet();
  RajzVaszon->SzinekSoronkent(A.Bal, A.Felso, A.Jobb, A.Also, SzinPuffer.data(),
                              static_cast<std::size_t>(PufferSzelesseg), SavokbanFuttat);
  SavokbanFuttat(Db, [&](int s) {
    int r0, r1;
    SavSorai(s, r0, r1);
    for (int F = r0; F <= r1; ++F) {
      std::uint32_t* p = SzinPuffer.data() + PufferIndex(A.Bal, F);
      std::fill(p, p + (A.Jobb - A.Bal + 1), KeszSzin);
    }
  });
}

// ---- Picking and highlighting ----

TAlapOsszetevo* GazdaKeres(int x, int y) {
  if (x < 0 || y < 0 || x >= PufferSzelesseg || y >= PufferMagassag) return nullptr;
  return GazdaPuffer[PufferIndex(x, y)];
}

TAlapOsszetevo* KozeliGazda(int x, int y) {
  if (TAlapOsszetevo* o = GazdaKeres(x, y)) return o;
  for (int d = 1; d <= 4; ++d) {
    const int Eltolas[4][2] = {{-d, 0}, {0, d}, {d, 0}, {0, -d}};
    for (const auto& e : Eltolas)
      if (TAlapOsszetevo* o = GazdaKeres(x + e[0], y + e[1])) return o;
  }
  return nullptr;
}

TAlapOsszetevo* KiemelesKovetes(int x, int y) {
  TAlapOsszetevo* Uj = KozeliGazda(x, y);
  if (Uj == KiemeltOsszetevo) return Uj;
  TAlapOsszetevo* Elozo = KiemeltOsszetevo;
  KiemeltOsszetevo = Uj;
  if (Elozo && !KijeloltE(Elozo)) Elozo->Megjelenit(MuvKiemelesVissza);
  if (Uj) Uj->Megjelenit(MuvKiemeles);
  return KiemeltOsszetevo;
}

// ---- Lines ----

bool VonalVagas(const T3DVektor& P, const T3DVektor& Q, TVagottSzakasz& Eredmeny) {
  const TRajzAblak& A = RajzAblak;
  // An end that is not a number (or infinite) has no place on the screen.
  if (A.Ures() || !VegesVektorE(P) || !VegesVektorE(Q)) return false;
  auto Benne = [&A](const T3DVektor& p) {
    return p.A >= A.Bal && p.A <= A.Jobb && p.C >= A.Felso && p.C <= A.Also;
  };
  const bool PBenne = Benne(P), QBenne = Benne(Q);
  if (PBenne && QBenne) {
    Eredmeny = {P, Q, 0.0f, 1.0f};
    return true;
  }
  const T3DVektor BF{double(A.Bal), 0.0, double(A.Felso)}, JF{double(A.Jobb), 0.0, double(A.Felso)};
  const T3DVektor BA{double(A.Bal), 0.0, double(A.Also)}, JA{double(A.Jobb), 0.0, double(A.Also)};
  // Top, left, bottom, right.
  const T3DVektor Oldalak[4][2] = {{BF, JF}, {BF, BA}, {BA, JA}, {JF, JA}};
  T3DVektor Metszet[4];
  float t[4];
  int Db = 0;
  for (const auto& o : Oldalak) {
    T3DVektor X;
    float u;
    if (!SzakaszokMetszespontja(o[0], o[1], P, Q, X, u)) continue;
    // A segment through a corner meets two sides there: one point, not two ends.
    bool Ismert = false;
    for (int n = 0; n < Db; ++n) Ismert = Ismert || (Metszet[n].A == X.A && Metszet[n].C == X.C);
    if (Ismert) continue;
    Metszet[Db] = X;
    t[Db++] = u;
  }
  if (PBenne) {
    // No crossing: P lies on a side and Q leaves through it; P alone is inside.
    Eredmeny =
        Db > 0 ? TVagottSzakasz{P, Metszet[0], 0.0f, t[0]} : TVagottSzakasz{P, P, 0.0f, 0.0f};
    return true;
  }
  if (QBenne) {
    Eredmeny =
        Db > 0 ? TVagottSzakasz{Metszet[0], Q, t[0], 1.0f} : TVagottSzakasz{Q, Q, 1.0f, 1.0f};
    return true;
  }
  if (Db == 0) return false;
  if (Db == 1) {
    Eredmeny = {Metszet[0], Metszet[0], t[0], t[0]};
    return true;
  }
  Eredmeny = {Metszet[0], Metszet[1], t[0], t[1]};
  if (t[0] > t[1]) {
    std::swap(Eredmeny.Kezd, Eredmeny.Vege);
    std::swap(Eredmeny.KezdSzorzo, Eredmeny.VegSzorzo);
  }
  return true;
}

void VonalRajzolas(const T3DVektor& P, const T3DVektor& Q, TInterfeszFuggveny Muvelet,
                   std::uint32_t Szin, TAlapOsszetevo* Elem) {
  TVagottSzakasz v;
  if (!Muvelet || !VonalVagas(P, Q, v)) return;
  // Round to nearest, ties to even (the default rounding mode).
  const int x0 = static_cast<int>(std::nearbyint(v.Kezd.A));
  const int y0 = static_cast<int>(std::nearbyint(v.Kezd.C));
  const int x1 = static_cast<int>(std::nearbyint(v.Vege.A));
  const int y1 = static_cast<int>(std::nearbyint(v.Vege.C));
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  float dx = 0.0f, dy = 0.0f, dd = 0.0f;
  if (n > 0) {
    dx = static_cast<float>(x1 - x0) / static_cast<float>(n);
    dy = static_cast<float>(y1 - y0) / static_cast<float>(n);
    dd = static_cast<float>((v.Vege.B - v.Kezd.B) / n);
  }
  float x = static_cast<float>(x0) - dx;
  float y = static_cast<float>(y0) - dy;
  float d = static_cast<float>(v.Kezd.B) - dd;
  const TRajzAblak& A = RajzAblak;
  for (int Lepes = 0; Lepes <= n; ++Lepes) {
    x += dx;
    y += dy;
    d += dd;
    // The single-precision sums drift by far less than half a pixel; the clamp only
    // keeps a very long line's last pixel from leaving the window.
    const int V = std::clamp(static_cast<int>(std::lrint(x)), A.Bal, A.Jobb);
    const int F = std::clamp(static_cast<int>(std::lrint(y)), A.Felso, A.Also);
    Muvelet(Elem, nullptr, V, d, F, NullVektor, Szin);
  }
}

// ---- Rubber band ----

void GumiTeglalapKezd(int x, int y) {
  GumiTeglalapAllapot = {};
  GumiTeglalapAllapot.Ax = x;
  GumiTeglalapAllapot.Ay = y;
}

void GumiTeglalap(int x, int y) {
  TGumi& g = GumiTeglalapAllapot;
  GumiCsere(g, true, std::min(x, g.Ax), std::min(y, g.Ay), std::max(x, g.Ax), std::max(y, g.Ay));
}

void GumiVonalKezd(int x, int y) {
  GumiVonalAllapot = {};
  GumiVonalAllapot.Ax = GumiVonalAllapot.X0 = GumiVonalAllapot.X1 = x;
  GumiVonalAllapot.Ay = GumiVonalAllapot.Y0 = GumiVonalAllapot.Y1 = y;
}

void GumiVonal(int x, int y) {
  TGumi& g = GumiVonalAllapot;
  GumiCsere(g, false, g.Ax, g.Ay, x, y);
}

// ---- Set-up ----

void KepernyoInterfeszBekotese() {
  RajzMuveletMegvalositas[rmSzinMelyseg] = SzinMelysegMunka;
  RajzMuveletMegvalositas[rmSzinMelysegGazda] = SzinMelysegGazdaMunka;
  RajzMuveletMegvalositas[rmElSzinMelyseg] = ElSzinMelysegMunka;
  RajzMuveletMegvalositas[rmElSzinMelysegGazda] = ElSzinMelysegGazdaMunka;
  RajzMuveletMegvalositas[rmBelsoEl] = BelsoElMunka;
  RajzMuveletMegvalositas[rmKijeloles] = KijelolesMunka;
  RajzMuveletMegvalositas[rmVaszonMelyseg] = VaszonMelysegMunka;
  RajzMuveletMegvalositas[rmVaszon] = VaszonMunka;
  RajzMuveletMegvalositas[rmGazdaTorles] = GazdaTorlesMunka;
  RajzMuveletMegvalositas[rmKiemeles] = KiemelesMunka;
  RajzMuveletMegvalositas[rmKiemelesVissza] = KiemelesVisszaMunka;
  RajzMuveletMegvalositas[rmKiemelesMentve] = KiemelesMentveMunka;
  RajzMuveletMegvalositas[rmVisszaallitas] = VisszaallitasMunka;
}
