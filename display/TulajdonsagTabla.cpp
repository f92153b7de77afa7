// The property window's rows and rules: filling, selection, committing, value stepping
// and the vector editor's caret.
#include "display/TulajdonsagTabla.h"

#include <algorithm>
#include <array>

#include "elements/VElemek.h"
#include "model/InformacioSzovegek.h"
#include "model/ModellAllapot.h"
#include "model/Osszetevok.h"
#include "model/TerhekEsKenyszerek.h"
#include "model/TulajdonsagListak.h"
#include "model/VElemKezelo.h"
#include "numerics/Szamok.h"

// Keeps the rows of the property window for one component and turns edits into SetParam calls. A
// fill reads each parameter's type, label and writability from the component; values then arrive
// either through Figyeles, when the model announces a change, or through Elfogadas, when the user
// commits a text. Leptetes changes nothing itself: it only proposes a text and a target row, which
// the caller passes to Elfogadas. Row position and parameter index (Azonosito) are different
// numbers, so rows are looked up by index where a parameter is meant. The functions at the end
// work on plain text and a caret position and share no state with the table.
TTulajdonsagTabla TulajdonsagTabla;

namespace {

// A node's coordinate system's number and its three basis vectors.
constexpr int RendszerParameter = TCsomoPont::SorRendszer;
bool RendszerSorE(int Index) { return Index >= TCsomoPont::SorRendszer && Index <= TCsomoPont::SorAlapK; }

// The class is tested before the type, because the same type steps differently by owner: a boolean
// steps only on an element, a coded vector only on a constraint. A real value of an element
// without a value list gets no stepping, so Leptetes may rely on the list being there.
TLeptetes LeptetesFajtaja(const TOsszetevo& C, int Index, TInfoTipus Tipus) {
  if (const auto* e = dynamic_cast<const TVElemTeljes*>(&C)) {
    if (Tipus == itBool) return ltKapcsolo;
    if (Tipus == itValos && e->GetParameterLista(Index)) return ltErtekLista;
    return ltNincs;
  }
  if (dynamic_cast<const TCsomoPont*>(&C)) return RendszerSorE(Index) ? ltRendszer : ltNincs;
  if (dynamic_cast<const TKenyszer*>(&C) && Tipus == itVektorKodolt) return ltIrany;
  return ltNincs;
}

const char* Jelzo(TLeptetes l) {
  switch (l) {
    case ltErtekLista:
    case ltRendszer: return "  <->";
    case ltKapcsolo:
    case ltIrany: return "  <=>";
    default: return "";
  }
}

}  // namespace

const char* TTulajdonsagTabla::ElutasitasSzovege() {
  return NyelvSzerint("Nem megfelelő paraméter", "Unsuitable parameter.");
}

void TTulajdonsagTabla::OsszetevoMegjelenitese(TOsszetevo* C) {
  Sorok.clear();
  AktualisSor = -1;
  AktualOsszetevo = C;
  if (!C) {
    Ertesites(-1);
    return;
  }
  const int n = C->GetParameterekSzama();
  // Indexes may have gaps, so n counts shown rows, not the highest index: with n = 3 and index 2
  // of no interest, the rows are 1, 3 and 4. The limit of 255 ends the loop if fewer than n are
  // found.
  for (int a = 1; static_cast<int>(Sorok.size()) < n && a <= 255; ++a) {
    const TInfoTipus Tipus = C->GetParamTipus(a);
    if (Tipus == itErdektelen) continue;
    TTulajdonsagSor s;
    s.Azonosito = a;
    s.Tipus = Tipus;
    s.Irhato = C->GetParamIrhato(a);
    s.Leptetes = s.Irhato ? LeptetesFajtaja(*C, a, Tipus) : ltNincs;
    s.Nev = C->GetParamMegnevezes(a) + Jelzo(s.Leptetes);
    if (Tipus == itVektor) s.Ertek = "(  ;  ;  )";
    // Read-only rows count as accepted from the start, so MindErvenyes waits only for the writable
    // ones.
    s.Ervenyes = !s.Irhato;
    if (!s.Irhato) s.Ertek = InformacioSzovegge(C->GetParam(a));
    Sorok.push_back(std::move(s));
  }
  if (Mod == tmKiertekeles && EredmenySorai)
    for (auto& [Nev, Ertek] : EredmenySorai(*C)) {
      // Azonosito stays 0 here, which keeps result rows out of the GetParam refill in
      // OsszetevoErtekeivel.
      TTulajdonsagSor s;
      s.Nev = Nev;
      s.Ertek = Ertek;
      s.Ervenyes = true;
      Sorok.push_back(std::move(s));
    }
  for (int r = 0; r < static_cast<int>(Sorok.size()); ++r)
    if (Sorok[static_cast<std::size_t>(r)].Irhato) {
      AktualisSor = r;
      break;
    }
  // With no rows this gives 0 - 1 = -1, the mark for no current row.
  if (AktualisSor < 0) AktualisSor = static_cast<int>(Sorok.size()) - 1;
  Ertesites(-1);
}

void TTulajdonsagTabla::OsszetevoErtekeivel(TOsszetevo* C) {
  // The callback is taken off during the refill, so the window is told once, after the values are
  // in, and not also while the writable cells are still blank.
  const auto Ertesito = std::move(Valtozott);
  Valtozott = nullptr;
  OsszetevoMegjelenitese(C);
  Valtozott = Ertesito;
  if (C)
    for (TTulajdonsagSor& s : Sorok)
      if (s.Azonosito > 0) s.Ertek = InformacioSzovegge(C->GetParam(s.Azonosito));
  Ertesites(-1);
}

void TTulajdonsagTabla::TulajdonsagokTorlese() {
  Sorok.clear();
  AktualOsszetevo = nullptr;
  AktualisSor = -1;
  Ertesites(-1);
}

void TTulajdonsagTabla::ParameterFrissitese(const TOsszetevo& C, int Index, const TInformacio& Ertek) {
  if (AktualOsszetevo != &C) return;
  for (int r = 0; r < static_cast<int>(Sorok.size()); ++r) {
    TTulajdonsagSor& s = Sorok[static_cast<std::size_t>(r)];
    if (s.Azonosito != Index) continue;
    s.Ervenyes = true;
    s.Ertek = InformacioSzovegge(Ertek);
    Ertesites(r);
    return;
  }
}

void TTulajdonsagTabla::Figyeles(const TErtesites& E) {
  // Handled before the mode test below, so a component being filled in still gets its own rows
  // refreshed.
  if (E.Valtozas == vaOsszetevo) {
    if (E.Kitol && E.Ertek) ParameterFrissitese(*E.Kitol, E.Index, *E.Ertek);
    return;
  }
  if (E.Valtozas != vaKijeloles || Mod == tmUjOsszetevo) return;
  if (E.Kitol) OsszetevoErtekeivel(const_cast<TOsszetevo*>(E.Kitol));
  else if (!Objektum && AktualOsszetevo) TulajdonsagokTorlese();
}

bool TTulajdonsagTabla::KivalaszthatoE(int Sor) const {
  return Mod != tmKiertekeles && Sor >= 0 && Sor < static_cast<int>(Sorok.size()) &&
         Sorok[static_cast<std::size_t>(Sor)].Irhato;
}

// Irany must not be 0, or the walk would stay on one row. With row 1 read-only between writable
// rows 0 and 2, a move from 0 by +1 gives 2.
int TTulajdonsagTabla::Szomszed(int Sor, int Irany) const {
  for (int r = Sor + Irany; r >= 0 && r < static_cast<int>(Sorok.size()); r += Irany)
    if (KivalaszthatoE(r)) return r;
  return Sor;
}

std::string TTulajdonsagTabla::SzerkesztoSzovege(int Sor) const {
  if (Sor < 0 || Sor >= static_cast<int>(Sorok.size()) || !AktualOsszetevo) return {};
  const TTulajdonsagSor& s = Sorok[static_cast<std::size_t>(Sor)];
  if (Mod == tmUjOsszetevo) return s.Ertek;
  return InformacioSzerkesztoSzovege(AktualOsszetevo->GetParam(s.Azonosito));
}

bool TTulajdonsagTabla::MindErvenyes() const {
  return std::all_of(Sorok.begin(), Sorok.end(), [](const TTulajdonsagSor& s) { return s.Ervenyes; });
}

TElfogadas TTulajdonsagTabla::Elfogadas(int Sor, std::string_view Szoveg, std::string& Kiirt) {
  if (!KivalaszthatoE(Sor) || !AktualOsszetevo) return elElutasitva;
  TTulajdonsagSor& s = Sorok[static_cast<std::size_t>(Sor)];
  TInformacio Ertek;
  // SetParam runs only if the text converts, so an unreadable text never reaches the component.
  const bool ok = SzovegbolInformacio(Szoveg, s.Tipus, Ertek) &&
                  AktualOsszetevo->SetParam(s.Azonosito, Ertek);
  if (!ok) {
    Kiirt = s.Ertek;
    return elElutasitva;
  }
  // A component may refresh other rows of its own while it applies a value (a node's
  // system rows after a new system); this row shows the value as it is now held.
  TTulajdonsagSor& Most = Sorok[static_cast<std::size_t>(Sor)];
  Most.Ertek = Kiirt = InformacioSzovegge(AktualOsszetevo->GetParam(Most.Azonosito));
  Most.Ervenyes = true;
  ModellValtozott = true;
  Ertesites(Sor);
  // The row is marked accepted before this test, so the last open row of a new component yields
  // elKesz at once.
  return Mod == tmUjOsszetevo && MindErvenyes() ? elKesz : elElfogadva;
}

bool TTulajdonsagTabla::Tartott(const TTulajdonsagSor& s) const {
  return Mod != tmUjOsszetevo || s.Ervenyes;
}

bool TTulajdonsagTabla::Leptetes(int Sor, bool Jobbra, std::string& Szoveg, int& CelSor) const {
  if (!KivalaszthatoE(Sor) || !AktualOsszetevo) return false;
  const TTulajdonsagSor& s = Sorok[static_cast<std::size_t>(Sor)];
  CelSor = Sor;
  switch (s.Leptetes) {
    // The value stepped from is the one the component holds (a new component's once
    // the row is accepted): the cell shows it rounded by the number format.
    case ltKapcsolo: {
      // A row not yet accepted counts as false, so its first step proposes true.
      const bool Most = Tartott(s) && AktualOsszetevo->GetParam(s.Azonosito).Kapcsolo;
      Szoveg = BoolSzovegge(!Most);
      return true;
    }
    case ltErtekLista: {
      const double x = Tartott(s) ? AktualOsszetevo->GetParam(s.Azonosito).ValosSzam : 0.0;
      // The cast holds because LeptetesFajtaja gives ltErtekLista only to a TVElemTeljes.
      const auto* e = static_cast<const TVElemTeljes*>(AktualOsszetevo);
      double Kovetkezo = 0.0;
      if (!SzomszedosErtek(e->GetParameterLista(s.Azonosito), Jobbra, x, Kovetkezo)) return false;
      Szoveg = AltalanosSzovegge(Kovetkezo);
      return true;
    }
    case ltRendszer: {
      const int Utolso = KoordRendszerLista.Darab() - 1;
      int p = AktualOsszetevo->GetParam(RendszerParameter).EgeszSzam;
      // Slot 0 (the global system) is never empty, so the walk ends within one round.
      for (int Lepes = 0; Lepes <= Utolso + 1; ++Lepes) {
        // Wraps at both ends and passes over empty slots: with slots 0 to 3 and slot 2 empty,
        // Right from 1 gives 3, and Right again gives 0.
        if (Jobbra) p = p >= Utolso ? 0 : p + 1;
        else p = p < 1 ? Utolso : p - 1;
        if (!KoordRendszerLista.UresHelyE(p)) break;
      }
      Szoveg = std::to_string(p);
      // A step on a basis vector row also changes the system number, so the commit is sent to the
      // row that shows that number.
      CelSor = -1;
      for (int r = 0; r < static_cast<int>(Sorok.size()); ++r)
        if (Sorok[static_cast<std::size_t>(r)].Azonosito == RendszerParameter) CelSor = r;
      return CelSor >= 0;
    }
    case ltIrany: return IranyLeptetes(Jobbra, s.Ertek, Szoveg);
    default: return false;
  }
}

// Walks the six coded directions from the one in the cell and proposes the first whose axis is
// free at the node. A cell that names no direction gives 0, from which Right starts at 1 and Left
// at 6.
bool TTulajdonsagTabla::IranyLeptetes(bool Jobbra, const std::string& Cella, std::string& Szoveg) const {
  const auto* k = static_cast<const TKenyszer*>(AktualOsszetevo);
  const int Csp = k->GetParam(TTeherEsKenyszer::SorCsomoPont).EgeszSzam;
  // The constraint that holds the axis of direction d (1..6) at the node, or null.
  auto Foglalo = [&](int d) -> const TKenyszer* {
    return static_cast<const TKenyszer*>(
        KenyszerKeres(Csp, KodoltIranyok[static_cast<std::size_t>(d - 1)].Vektor,
                      k->SzabadsagfokTipus(), k->Csoport()));
  };
  int p = IranySorszama(Cella);
  const T3DVektor Sajat = k->Iranyom();
  // q is the reverse of the constraint's own direction. Its axis is found occupied by this very
  // constraint, so it needs an exception for the sign to be turned.
  const int q = IranySorszama(IranySzovegge({-Sajat.A, -Sajat.B, -Sajat.C}));
  const bool MindFoglalt = Foglalo(1) && Foglalo(3) && Foglalo(5);
  // With all three axes held, the reversal is the only step left, and only if this constraint
  // holds that axis.
  if (MindFoglalt && (q == 0 || Foglalo(q) != k)) return false;
  for (int Lepes = 0; Lepes < 12; ++Lepes) {
    if (Jobbra) p = p >= 6 ? 1 : p + 1;
    else p = p < 2 ? 6 : p - 1;
    // If the own direction is 2, q is 1 and directions 3 to 6 are taken, Right passes 3, 4, 5 and
    // 6 and stops at 1.
    if (!Foglalo(p) || p == q) {
      Szoveg = KodoltIranyok[static_cast<std::size_t>(p - 1)].Nev;
      return true;
    }
  }
  return false;
}

// ---- The vector editor ----

namespace {

bool Hatarolo(char c) { return c == '(' || c == ')' || c == ';'; }

// The '\0' stands for no neighbour, so the callers need no separate test at the ends of the text.
char Elotte(std::string_view s, std::size_t k) { return k > 0 && k <= s.size() ? s[k - 1] : '\0'; }
char Utana(std::string_view s, std::size_t k) { return k < s.size() ? s[k] : '\0'; }

}  // namespace

// Blanks cannot be typed or erased, which keeps the " ; " separators whole for the caret
// functions. In "( 12 ; 3 ; 4 )" a digit is accepted at caret 2 or 4, but refused at 1 (after the
// bracket) and at 5 (before the semicolon).
bool VektorKarakterElfogadhato(std::string_view Szoveg, std::size_t Kurzor, char c) {
  const char e = Elotte(Szoveg, Kurzor);
  if (c == '\b') return !(e == ' ' || e == '\0' || Hatarolo(e));
  const bool Megengedett = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' ||
                           c == 'e' || c == TizedesJel;
  return Megengedett && !Hatarolo(e) && !Hatarolo(Utana(Szoveg, Kurzor));
}

bool VektorTorlesElfogadhato(std::string_view Szoveg, std::size_t Kurzor) {
  const char u = Utana(Szoveg, Kurzor);
  return !(u == ' ' || u == '\0' || Hatarolo(u));
}

std::size_t VektorKurzorBalra(std::string_view Szoveg, std::size_t Kurzor) {
  // The clamp is needed because substr throws when its start lies beyond the end of the text.
  Kurzor = std::min(Kurzor, Szoveg.size());
  if (Kurzor >= 3 && Szoveg.substr(Kurzor - 3, 3) == " ; ") return Kurzor - 3;
  if (Kurzor <= 2 || Szoveg.substr(Kurzor - 2, 2) == "( ") return Kurzor;
  return Kurzor - 1;
}

// The separator is tested first, so empty components can be reached: in "(  ;  ;  )" the caret
// goes from 2 to 5 to 8 and stays there, and VektorKurzorBalra takes the same stops back.
std::size_t VektorKurzorJobbra(std::string_view Szoveg, std::size_t Kurzor) {
  Kurzor = std::min(Kurzor, Szoveg.size());
  if (Szoveg.substr(Kurzor, 3) == " ; ") return Kurzor + 3;
  if (Kurzor + 2 >= Szoveg.size() || Szoveg.substr(Kurzor, 2) == " )") return Kurzor;
  return Kurzor + 1;
}
