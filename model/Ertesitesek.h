// The core's change notifications: one point that several listeners join and leave
// (the canvas, the property window, the equation viewer, the status bar, undo). The
// core fires an event after the change is complete; the Qt layer turns events into
// signals. Listeners are called on the thread that fires, in the order they joined.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TOsszetevo;
struct TInformacio;

enum TValtozas : int {
  vaModell,               // the model's lists or a component changed (ModellValtozott set)
  vaOsszetevo,            // one component's parameter changed (Kitol, Index)
  vaKijeloles,            // the selection or the highlighted component changed
  vaEredmenyekTorolve,    // the calculation results were released
  vaEredmenyekLetrejottek,// a calculation's results were handed over
  vaNezet,                // the view (projection, zoom, pan) changed
  vaBeallitasok,          // the model's settings changed
  vaNyelv,                // the language changed
  vaDarab
};

// What came with an event; fields not used by its kind are null or 0.
struct TErtesites {
  TValtozas Valtozas = vaModell;
  const TOsszetevo* Kitol = nullptr;  // vaOsszetevo: the component
  int Index = 0;                       // vaOsszetevo: the parameter row
  const TInformacio* Ertek = nullptr;  // vaOsszetevo: the row's new value (during the call)
};

using TFigyelo = std::function<void(const TErtesites&)>;

// A listener's membership: Csatlakozas returns it, Kilepes ends it. 0 is never used.
using TFigyeloAzonosito = std::uint64_t;

// Joins the listener to the events whose bits are set in Maszk (1 << TValtozas; all by
// default). A listener may join or leave while an event is being delivered: it takes
// effect from the next event.
TFigyeloAzonosito Csatlakozas(TFigyelo Figyelo, std::uint32_t Maszk = ~0u);
void Kilepes(TFigyeloAzonosito Azonosito);

// Delivers an event to every listener of its kind (nothing while a TErtesitesSzunet
// holds).
void Ertesit(const TErtesites& E);
inline void Ertesit(TValtozas V) { Ertesit(TErtesites{V, nullptr, 0, nullptr}); }

// Silences the events for its lifetime (nested holds count): a bulk operation (a new
// model, reading a file) whose intermediate steps no listener should see, and whose end
// tells the listeners what changed in a few events of its own, after the hold.
class TErtesitesSzunet {
 public:
  TErtesitesSzunet();
  ~TErtesitesSzunet();
  TErtesitesSzunet(const TErtesitesSzunet&) = delete;
  TErtesitesSzunet& operator=(const TErtesitesSzunet&) = delete;
};

// Leaves the listener when it goes out of scope (a window's member).
class TFigyeloTag {
 public:
  TFigyeloTag() = default;
  TFigyeloTag(TFigyelo Figyelo, std::uint32_t Maszk = ~0u)
      : FAzonosito(Csatlakozas(std::move(Figyelo), Maszk)) {}
  TFigyeloTag(const TFigyeloTag&) = delete;
  TFigyeloTag& operator=(const TFigyeloTag&) = delete;
  TFigyeloTag(TFigyeloTag&& M) noexcept : FAzonosito(M.FAzonosito) { M.FAzonosito = 0; }
  TFigyeloTag& operator=(TFigyeloTag&& M) noexcept {
    if (this != &M) {
      Elenged();
      FAzonosito = M.FAzonosito;
      M.FAzonosito = 0;
    }
    return *this;
  }
  ~TFigyeloTag() { Elenged(); }
  void Elenged() {
    if (FAzonosito != 0) Kilepes(FAzonosito);
    FAzonosito = 0;
  }

 private:
  TFigyeloAzonosito FAzonosito = 0;
};
