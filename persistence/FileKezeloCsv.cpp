// The results of a calculation as three CSV files (nodes, elements, reactions): tables
// of the JSON document, a header row and one row per item, commas between fields, the
// decimal point and the shortest text that reads back to the same double whatever the
// locale; a value that is not finite is an empty field.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/FileKezelo.h"
#include "persistence/FileKezeloJson.h"

namespace {

using TJson = nlohmann::ordered_json;

class TCsvTabla {
 public:
  explicit TCsvTabla(std::vector<std::string> Fejlec) { Sor(Fejlec); }

  void Sor(const std::vector<std::string>& Mezok) {
    for (std::size_t n = 0; n < Mezok.size(); ++n) {
      if (n) s += ',';
      s += Mezok[n];
    }
    s += '\n';
  }
  const std::string& Szoveg() const { return s; }

 private:
  std::string s;
};

// One field: a number (integers as integers), a text, or empty (null, not finite).
std::string Mezo(const TJson& x) {
  if (x.is_number_integer()) return std::to_string(x.get<long long>());
  if (x.is_number()) {
    const double d = x.get<double>();
    if (!std::isfinite(d)) return {};
    char Puffer[40];
    const auto Vege = std::to_chars(Puffer, Puffer + sizeof Puffer, d).ptr;
    return std::string(Puffer, Vege);
  }
  if (x.is_string()) return x.get<std::string>();
  if (x.is_boolean()) return x.get<bool>() ? "true" : "false";
  return {};
}

void Hozzafuz(std::vector<std::string>& Mezok, const TJson& Tomb, std::size_t Darab) {
  for (std::size_t n = 0; n < Darab; ++n) Mezok.push_back(n < Tomb.size() ? Mezo(Tomb[n]) : std::string());
}

std::vector<std::string> Oszlopnevek(const std::string& Nev, std::size_t Darab, bool Vektor) {
  std::vector<std::string> v;
  for (std::size_t n = 0; n < Darab; ++n)
    v.push_back(Nev + "_" + (Vektor ? std::string(1, static_cast<char>('x' + n)) : std::to_string(n + 1)));
  return v;
}

void Fuz(std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); }

// A node's rotations per group: group_k, rotation_k_x, _y, _z for k = 1 … the most any
// node has.
std::string CsomoPontTabla(const TJson& L) {
  std::size_t Csoportok = 0;
  for (const TJson& c : L) Csoportok = std::max(Csoportok, c["rotations"].size());
  std::vector<std::string> Fejlec{"serial"};
  for (const char* k : {"original", "displaced"}) Fuz(Fejlec, Oszlopnevek(k, 3, true));
  Fejlec.push_back("system");
  Fuz(Fejlec, Oszlopnevek("displacement", 3, true));
  for (std::size_t g = 1; g <= Csoportok; ++g) {
    Fejlec.push_back("group_" + std::to_string(g));
    Fuz(Fejlec, Oszlopnevek("rotation_" + std::to_string(g), 3, true));
  }
  TCsvTabla T(Fejlec);
  for (const TJson& c : L) {
    std::vector<std::string> m{Mezo(c["serial"])};
    Hozzafuz(m, c["original"], 3);
    Hozzafuz(m, c["displaced"], 3);
    m.push_back(Mezo(c["system"]));
    Hozzafuz(m, c["displacement"], 3);
    const TJson& f = c["rotations"];
    for (std::size_t g = 0; g < Csoportok; ++g) {
      m.push_back(g < f.size() ? Mezo(f[g]["group"]) : std::string());
      Hozzafuz(m, g < f.size() ? f[g]["value"] : TJson::array(), 3);
    }
    T.Sor(m);
  }
  return T.Szoveg();
}

// Local displacements and forces in as many columns as the largest element has; the
// eight stress kinds of triangles when the model has any.
std::string ElemTabla(const TJson& L) {
  std::size_t Szf = 0;
  bool Feszultseg = false;
  for (const TJson& e : L) {
    Szf = std::max({Szf, e["local_displacements"].size(), e["local_forces"].size()});
    Feszultseg |= e.contains("stress_max");
  }
  std::vector<std::string> Fejlec{"serial", "tag"};
  Fuz(Fejlec, Oszlopnevek("local_displacement", Szf, false));
  Fuz(Fejlec, Oszlopnevek("local_force", Szf, false));
  if (Feszultseg) {
    Fuz(Fejlec, Oszlopnevek("stress_max", 8, false));
    Fuz(Fejlec, Oszlopnevek("stress_min", 8, false));
  }
  TCsvTabla T(Fejlec);
  for (const TJson& e : L) {
    std::vector<std::string> m{Mezo(e["serial"]), Mezo(e["tag"])};
    Hozzafuz(m, e["local_displacements"], Szf);
    Hozzafuz(m, e["local_forces"], Szf);
    if (Feszultseg)
      for (const char* k : {"stress_max", "stress_min"}) Hozzafuz(m, e.value(k, TJson::array()), 8);
    T.Sor(m);
  }
  return T.Szoveg();
}

std::string ReakcioTabla(const TJson& L) {
  std::vector<std::string> Fejlec{"node", "type", "group"};
  Fuz(Fejlec, Oszlopnevek("direction", 3, true));
  Fejlec.push_back("value");
  TCsvTabla T(Fejlec);
  for (const TJson& r : L) {
    std::vector<std::string> m{Mezo(r["node"]), Mezo(r["type"]), Mezo(r["group"])};
    Hozzafuz(m, r["direction"], 3);
    m.push_back(Mezo(r["value"]));
    T.Sor(m);
  }
  return T.Szoveg();
}

void Kiir(const std::filesystem::path& Nev, const std::string& Tartalom) {
  std::ofstream Ki(Nev, std::ios::binary);
  Ki << Tartalom;
  Ki.close();
  if (!Ki)
    throw EFajlHiba({"A CSV file nem írható: " + Nev.string(), "The CSV file cannot be written: " + Nev.string()});
}

}  // namespace

std::vector<std::string> EredmenyCsv(const std::string& Mappa) {
  const TJson J = EredmenyDokumentum(TSzamitasEredmenye{}, false);
  std::error_code Hiba;
  std::filesystem::create_directories(Mappa, Hiba);
  const std::filesystem::path m(Mappa);
  std::vector<std::string> Irtak;
  for (const auto& [Nev, Tartalom] : {std::pair{"nodes.csv", CsomoPontTabla(J["nodes"])},
                                      std::pair{"elements.csv", ElemTabla(J["elements"])},
                                      std::pair{"reactions.csv", ReakcioTabla(J["reactions"])}}) {
    Kiir(m / Nev, Tartalom);
    Irtak.push_back((m / Nev).string());
  }
  return Irtak;
}
