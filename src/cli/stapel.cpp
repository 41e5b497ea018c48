#include "cli/stapel.h"

#include <ostream>

#include "astro/sonne.h"
#include "output/datenausgabe.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"

namespace velmora {

namespace {

// The port without windows: no waits, a clock that stands still (no idle
// stop), and a stop as soon as the listing can get no more rows.
class StapelOberflaeche : public OhneFenster {
 public:
  Kern* kern = nullptr;
  std::vector<std::string> kopf;
  std::vector<std::string> zeilen;
  std::vector<std::string> meldungen;

  void NachrichtenVerarbeiten() override {
    Laufzustand& z = kern->Zustand();
    const bool puls = Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Sonderlauf;
    if (KeineDatenausgabe(z) || z.Steuerung.Pausiert ||
        (puls && zeilen.size() >= static_cast<std::size_t>(kHoechsteListennummer))) {
      kern->ButtonEndeClick();
    }
  }
  void Meldung(const std::string& text, const std::string&) override {
    meldungen.push_back(text);
  }
  void MemoSetzen(const std::vector<std::string>& z) override {
    kopf = z;
    zeilen.clear();
  }
  void MemoAnfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }
};

bool Eines(const std::string& wert, std::initializer_list<const char*> erlaubt) {
  for (const char* e : erlaubt) {
    if (wert == e) return true;
  }
  return false;
}

// "2014-03-21", "-500-03-21": three parts as the panel's edits take them.
bool DatumZerlegen(const std::string& text, StapelOptionen& opt) {
  const bool negativ = !text.empty() && text[0] == '-';
  const std::string rest = negativ ? text.substr(1) : text;
  const auto a = rest.find('-');
  if (a == std::string::npos) return false;
  const auto b = rest.find('-', a + 1);
  if (b == std::string::npos || rest.find('-', b + 1) != std::string::npos) return false;
  opt.jahr = (negativ ? "-" : "") + rest.substr(0, a);
  opt.monat = rest.substr(a + 1, b - a - 1);
  opt.tag = rest.substr(b + 1);
  return !opt.jahr.empty() && !opt.monat.empty() && !opt.tag.empty();
}

// A listing field as CSV: decimal point, quotes where needed.
std::string CsvFeld(const std::string& feld) {
  if (feld.find_first_of(",\"") == std::string::npos) return feld;
  std::string q = "\"";
  for (char c : feld) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string CsvZeile(const std::string& zeile) {
  std::string aus;
  std::size_t anfang = 0;
  for (;;) {
    const auto tab = zeile.find('\t', anfang);
    aus += CsvFeld(zeile.substr(anfang, tab == std::string::npos ? tab : tab - anfang));
    if (tab == std::string::npos) break;
    aus += ',';
    anfang = tab + 1;
  }
  return aus;
}

}  // namespace

std::string StapelOptionenLesen(const std::vector<std::string>& argumente, StapelOptionen& opt) {
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "--csv") {
      opt.csv = true;
      continue;
    }
    if (a == "--summer-time") {
      opt.sommerzeit = true;
      continue;
    }
    if (i + 1 >= argumente.size()) return "Option " + a + " ohne Wert oder unbekannt";
    const std::string& w = argumente[++i];
    if (a == "--mode") {
      if (!Eines(w, {"day-arc", "horizon-arc", "horizon-circle", "time-circle"}))
        return "unbekannte Darstellung: " + w;
      opt.modus = w;
    } else if (a == "--variant") {
      if (!Eines(w, {"1", "2", "3"})) return "Laufart muss 1, 2 oder 3 sein: " + w;
      opt.variante = w[0] - '0';
    } else if (a == "--date") {
      if (!DatumZerlegen(w, opt)) return "Datum nicht in der Form J-MM-TT: " + w;
    } else if (a == "--longitude") {
      opt.laenge = w;
    } else if (a == "--latitude") {
      opt.breite = w;
    } else if (a == "--standard-altitude") {
      if (!Eines(w, {"normal", "centre", "geometric"})) return "unbekannte Standardhöhe: " + w;
      opt.hoehe = w;
    } else if (a == "--time") {
      if (!Eines(w, {"ut", "cet", "lmt"})) return "unbekannte Zeitangabe: " + w;
      opt.zeit = w;
    } else if (a == "--azimuth-reference") {
      if (!Eines(w, {"sn", "north"})) return "unbekannter Azimutbezug: " + w;
      opt.azimutSN = w == "sn";
    } else {
      return "unbekannte Option: " + a;
    }
  }
  if (opt.sommerzeit && opt.zeit != "cet") return "--summer-time gilt nur mit --time cet";
  return "";
}

void LaufEinstellen(Kern& kern, const StapelOptionen& opt) {
  Laufzustand& z = kern.Zustand();
  if (opt.modus == "day-arc") kern.Tagesbogen1Click();
  if (opt.modus == "horizon-arc") kern.Horizontbogen1Click();
  if (opt.modus == "horizon-circle") kern.Horizontkreis1Click();
  if (opt.modus == "time-circle") kern.Zeitkreis1Click();
  z.MEZ1.Checked = opt.zeit == "cet";
  z.Sommerzeit1.Checked = opt.sommerzeit;
  z.Ortszeit1.Checked = opt.zeit == "lmt" || opt.modus == "time-circle";
  if (opt.hoehe == "normal") kern.AufUnter1Click();
  if (opt.hoehe == "centre") kern.AufUnter2Click();
  if (opt.hoehe == "geometric") kern.AufUnter3Click();
  z.AzimutSN.Checked = z.Eingabe.AzimutAufSN = opt.azimutSN;
  if (opt.modus != "horizon-arc") kern.RadioIndexSetzen(opt.variante - 1);
  kern.EditSetzen(Edit::Jahr, opt.jahr);
  kern.EditSetzen(Edit::Monat, opt.monat);
  kern.EditSetzen(Edit::Tag, opt.tag);
  kern.EditSetzen(Edit::Laenge, opt.laenge);
  kern.EditSetzen(Edit::Breite, opt.breite);
}

int StapelLauf(const ErdReihen& reihen, const StapelOptionen& opt, std::ostream& aus,
               std::ostream& fehler) {
  Laufzustand z = Startzustand(1280, 1024, opt.csv ? '.' : opt.dezimaltrenner, false);
  Sonnenrechner sonne(reihen);
  StapelOberflaeche ob;
  Szene szene;
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;

  LaufEinstellen(kern, opt);
  kern.ButtonBerechnenClick();

  if (!ob.meldungen.empty()) {
    for (const auto& m : ob.meldungen) fehler << m << "\n";
    return 1;
  }
  if (opt.csv) {
    if (Tagesausgabe(z)) {
      aus << "Nummer,Datum,AzimutAuf,AzimutUnt,MittHoehe,ZeitAuf,ZeitUnt\n";
    } else if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
      aus << "Nummer,geogrBr,ZeitA 21/6.,ZeitU 21/6.,ZeitBogen(h),ZeitA 21/12.,ZeitU 21/12.\n";
    } else {
      aus << "Nummer,geogrBr,AziAuf 21/6.,AziU 21/6.,HorBogen(°),AziAuf 21/12.,AziU 21/12.\n";
    }
    for (const auto& zeile : ob.zeilen) aus << CsvZeile(zeile) << "\n";
    return 0;
  }
  for (const auto& zeile : ob.kopf) aus << zeile << "\n";
  for (const auto& zeile : ob.zeilen) aus << zeile << "\n";
  return 0;
}

}  // namespace velmora
