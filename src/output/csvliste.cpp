#include "output/csvliste.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

bool Ziffer(char c) {
  return c >= '0' && c <= '9';
}

bool Ziffern(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!Ziffer(c)) return false;
  }
  return true;
}

// "-12,5" with `trenner` ',': an optional minus, digits, at most one
// separator between digits.
bool Dezimalzahl(std::string_view s, char trenner) {
  if (!s.empty() && s[0] == '-') s.remove_prefix(1);
  const auto t = s.find(trenner);
  if (t == std::string_view::npos) return Ziffern(s);
  return Ziffern(s.substr(0, t)) && Ziffern(s.substr(t + 1));
}

std::string Vornullen(std::string_view ziffern, std::size_t stellen) {
  std::string s(ziffern);
  if (s.size() < stellen) s.insert(0, stellen - s.size(), '0');
  return s;
}

// "2014 - 3 - 21", "-500 - 12 - 1", "2014 - 6 - 21,5" as the listing writes
// dates; empty when the field is not one.
std::optional<std::string> IsoDatum(std::string_view feld, char trenner) {
  constexpr std::string_view kStrich = " - ";
  const auto a = feld.find(kStrich, 1);
  if (a == std::string_view::npos) return std::nullopt;
  const auto b = feld.find(kStrich, a + kStrich.size());
  if (b == std::string_view::npos) return std::nullopt;
  std::string_view jahr = feld.substr(0, a);
  const std::string_view monat = feld.substr(a + kStrich.size(), b - a - kStrich.size());
  const std::string_view tag = feld.substr(b + kStrich.size());
  const bool vorChristus = !jahr.empty() && jahr[0] == '-';
  if (vorChristus) jahr.remove_prefix(1);
  if (!Ziffern(jahr) || !Ziffern(monat) || monat.size() > 2 || !Dezimalzahl(tag, trenner) ||
      tag[0] == '-') {
    return std::nullopt;
  }
  // Years beyond four digits carry a sign, as ISO 8601's expanded form.
  std::string iso = vorChristus ? "-" : (jahr.size() > 4 ? "+" : "");
  iso += Vornullen(jahr, 4) + "-" + Vornullen(monat, 2) + "-";
  const auto t = tag.find(trenner);
  if (t == std::string_view::npos) return iso + Vornullen(tag, 2);
  return iso + Vornullen(tag.substr(0, t), 2) + "." + std::string(tag.substr(t + 1));
}

bool BeginntMit(const std::string& s, std::string_view anfang) {
  return s.compare(0, anfang.size(), anfang) == 0;
}

}  // namespace

bool IstAbHierZeile(std::string_view zeile) {
  return zeile.substr(0, kAbHier.size()) == kAbHier;
}

std::string AbHierUhr(const std::string& uhr) {
  return std::string(kAbHier) + "Zeiten in " + uhr;
}

std::string AbHierAzimut(const std::string& azimut) {
  return std::string(kAbHier) + "Azimut von " + (azimut == "N" ? "Nord" : "Süd");
}

Listenart ListenartAusKopf(const std::vector<std::string>& kopf) {
  for (const std::string& zeile : kopf) {
    if (BeginntMit(zeile, "Nummer   -    Datum")) return Listenart::Tage;
    if (BeginntMit(zeile, "Nummer - geogrBr - AziAuf")) return Listenart::Horizontkreis;
    if (BeginntMit(zeile, "Nummer - geogrBr - ZeitA")) return Listenart::Zeitkreis;
  }
  return Listenart::Keine;
}

std::vector<std::string> CsvSpalten(Listenart art) {
  switch (art) {
    case Listenart::Tage:
      return {"Nummer",  "Datum",   "AzimutAuf", "AzimutUnt",  "MittHoehe",
              "ZeitAuf", "ZeitUnt", "Uhr",       "Azimutbezug"};
    case Listenart::Horizontkreis:
      return {"Nummer",      "geogrBr",       "AziAuf 21/6.", "AziU 21/6.",
              "HorBogen(°)", "AziAuf 21/12.", "AziU 21/12."};
    case Listenart::Zeitkreis:
      return {"Nummer",       "geogrBr",      "ZeitA 21/6.",  "ZeitU 21/6.",
              "ZeitBogen(h)", "ZeitA 21/12.", "ZeitU 21/12.", "Uhr"};
    case Listenart::Keine:
      break;
  }
  return {};
}

std::string CsvFeld(const std::string& feld) {
  if (feld.find_first_of(",\"\r\n") == std::string::npos) return feld;
  std::string q = "\"";
  for (char c : feld) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string CsvWert(const std::string& feld, char trenner) {
  if (auto datum = IsoDatum(feld, trenner)) return *datum;
  if (trenner != '.' && Dezimalzahl(feld, trenner)) {
    std::string zahl = feld;
    for (char& c : zahl) {
      if (c == trenner) c = '.';
    }
    return zahl;
  }
  return feld;
}

std::string ListeAlsCsv(const std::vector<std::string>& kopf,
                        const std::vector<std::string>& zeilen, char trenner,
                        const Listenbezug& anfang) {
  return ListeAlsCsv(ListenartAusKopf(kopf), zeilen, trenner, anfang);
}

std::string ListeAlsCsv(Listenart art, const std::vector<std::string>& zeilen, char trenner,
                        const Listenbezug& anfang) {
  std::string aus;
  const auto zeileSchreiben = [&aus](const std::vector<std::string>& felder) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
      if (i > 0) aus += ',';
      aus += CsvFeld(felder[i]);
    }
    aus += '\n';
  };
  const std::vector<std::string> spalten = CsvSpalten(art);
  if (!spalten.empty()) zeileSchreiben(spalten);
  Listenbezug bezug = anfang;
  const std::string uhrZeile = AbHierUhr("");
  const std::string azimutZeile = std::string(kAbHier) + "Azimut von ";
  std::vector<std::string> felder;
  for (const std::string& zeile : zeilen) {
    if (IstAbHierZeile(zeile)) {
      if (BeginntMit(zeile, uhrZeile)) bezug.Uhr = zeile.substr(uhrZeile.size());
      if (BeginntMit(zeile, azimutZeile)) {
        bezug.Azimut = zeile.substr(azimutZeile.size()) == "Nord" ? "N" : "S";
      }
      continue;
    }
    felder.clear();
    std::size_t von = 0;
    for (;;) {
      const auto tab = zeile.find('\t', von);
      felder.push_back(
          CsvWert(zeile.substr(von, tab == std::string::npos ? tab : tab - von), trenner));
      if (tab == std::string::npos) break;
      von = tab + 1;
    }
    if (art == Listenart::Tage || art == Listenart::Zeitkreis) felder.push_back(bezug.Uhr);
    if (art == Listenart::Tage) felder.push_back(bezug.Azimut);
    zeileSchreiben(felder);
  }
  return aus;
}

}  // namespace velmora
