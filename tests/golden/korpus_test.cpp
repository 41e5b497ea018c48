// Pins the program's visible output while its code changes shape: the
// listings of about forty batch runs (tests/golden/listen/NAME.txt) and the
// canvas calls of about twenty frames (tests/golden/bilder/NAME.txt), one
// test per case. A difference is shown as a unified diff of its lines.
//
// After an intended change of output, write the files again with
//   VELMORA_KORPUS_SCHREIBEN=1 build/default/tests/velmora_golden_tests
// and read `git diff tests/golden` before committing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/kalender.h"
#include "astro/sonne.h"
#include "cli/stapel.h"
#include "daten/ortsliste.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/aufzeichnung.h"
#include "scene/bilder.h"
#include "scene/diagramme.h"
#include "scene/geometrie.h"
#include "testhilfe/tabellenzone.h"

namespace velmora {
namespace {

// Turns each case into text and compares it with a pinned file under the golden directory. A
// listing case goes through option parsing, place and zone substitution and a batch run, and
// becomes one text holding the status, stdout and stderr. Frame and year-chart cases are drawn
// into a recording surface and written out call by call by Beschreibung. Vergleichen either writes
// the text and skips the test, when the environment variable is set, or reads the file and reports
// a mismatch as one diff hunk from Unterschied. Three parameterized suites take their cases from
// kListen, kBilder and kDiagramme and name each test after the case's name. Frame and chart files
// share one folder, so their names must not collide.
const std::string kListenOrdner = VELMORA_GOLDEN_DIR "/listen/";
// Both folders end in a slash because the case name and ".txt" are appended directly.
const std::string kBilderOrdner = VELMORA_GOLDEN_DIR "/bilder/";

// The earth series are parsed once per process into a function-local static, and every case shares
// that copy. A load failure aborts the whole test binary instead of failing one test.
const ErdReihen& Reihen() {
  static const ErdReihen reihen = [] {
    ErdReihenErgebnis e = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) std::abort();
    return e.reihen;
  }();
  return reihen;
}

// Splits only on whitespace, with no quoting. A case's argument string therefore cannot hold a
// value that contains a space. For example, "--latitude -33.9" gives two words.
std::vector<std::string> Worte(const std::string& zeile) {
  std::istringstream in(zeile);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// --- Listings -----------------------------------------------------------------

struct Listenfall {
  // The name is both the pinned file's base name and the gtest test name. gtest accepts only
  // letters, digits and underscores there.
  const char* name;
  const char* argumente;
};

// Modes, variants, poles, equator, both hemispheres, the three time scales
// and standard altitudes, years far apart, input the run refuses.
const Listenfall kListen[] = {
    {"hk1_nord", "--mode horizon-circle --variant 1"},
    {"hk1_sued", "--mode horizon-circle --variant 1 --latitude -33.9 --longitude -18.4"},
    {"hk1_aequator", "--mode horizon-circle --variant 1 --latitude 0"},
    {"hk1_nordpol", "--mode horizon-circle --variant 1 --latitude 90"},
    {"hk1_suedpol", "--mode horizon-circle --variant 1 --latitude -90"},
    {"hk1_polarkreis",
     "--mode horizon-circle --variant 1 --latitude 69.6 --standard-altitude centre"},
    {"hk1_geometrisch",
     "--mode horizon-circle --variant 1 --latitude 48.2 --standard-altitude geometric"},
    {"hk2", "--mode horizon-circle --variant 2"},
    {"hk3_nord", "--mode horizon-circle --variant 3 --latitude 60"},
    {"hk3_sued", "--mode horizon-circle --variant 3 --latitude -45 --standard-altitude centre"},
    {"hk3_geometrisch",
     "--mode horizon-circle --variant 3 --latitude 10 --standard-altitude geometric"},
    {"zk1_nord", "--mode time-circle --variant 1 --date 2024-01-01 --latitude 51 --longitude -7"},
    {"zk1_sued", "--mode time-circle --variant 1 --latitude -70 --longitude -150"},
    {"zk1_aequator", "--mode time-circle --variant 1 --latitude 0 --longitude 179"},
    {"zk1_pol", "--mode time-circle --variant 1 --latitude 89.9 --standard-altitude geometric"},
    {"zk1_mittelpunkt", "--mode time-circle --variant 1 --latitude 66 --standard-altitude centre"},
    {"zk3_nord", "--mode time-circle --variant 3 --latitude 30"},
    {"zk3_sued", "--mode time-circle --variant 3 --latitude -80 --standard-altitude centre"},
    {"zk3_nordsn", "--mode time-circle --variant 3 --latitude 75 --azimuth-reference north"},
    {"tb1", "--mode day-arc --variant 1"},
    {"tb1_mez", "--mode day-arc --variant 1 --time cet --latitude 52.5 --longitude -13.4"},
    {"tb1_oz", "--mode day-arc --variant 1 --time lmt --latitude 52.5 --longitude -13.4"},
    {"tb1_nord_bezug", "--mode day-arc --variant 1 --azimuth-reference north --latitude -34"},
    {"tb1_nordpol", "--mode day-arc --variant 1 --latitude 90 --date 2000-01-01"},
    {"tb1_suedpol_mez", "--mode day-arc --variant 1 --latitude -89.5 --time cet"},
    {"tb1_aequator",
     "--mode day-arc --variant 1 --latitude 0 --longitude 0 --standard-altitude centre"},
    {"tb1_altertum",
     "--mode day-arc --variant 1 --date -500-03-21 --latitude 37.9 --longitude -23.7"},
    {"tb1_fern", "--mode day-arc --variant 1 --date 4999-12-31 --latitude 40 --longitude 74"},
    {"tb1_julianisch",
     "--mode day-arc --variant 1 --date 1582-10-01 --latitude 41.9 --longitude -12.5"},
    {"tb1_schaltjahr",
     "--mode day-arc --variant 1 --date 2000-02-28 --latitude 65 --standard-altitude geometric"},
    {"tb1_datumsgrenze", "--mode day-arc --variant 1 --longitude 180 --time lmt --latitude -15"},
    {"tb1_csv", "--mode day-arc --variant 1 --csv --latitude 78.2 --time cet"},
    {"tb2", "--mode day-arc --variant 2"},
    {"tb3", "--mode day-arc --variant 3 --date 2024-06-21 --latitude 47.4"},
    {"hb", "--mode horizon-arc --latitude 20"},
    {"zk3_csv", "--mode time-circle --variant 3 --csv --latitude -20"},
    {"hk3_csv_komma", "--mode horizon-circle --variant 3 --csv --latitude 0"},
    {"fehler_breite", "--mode day-arc --latitude 91"},
    {"fehler_jahr", "--mode time-circle --date 5000-01-01"},
    {"fehler_text", "--mode horizon-circle --latitude abc"},
    {"zk3_probe", "--mode time-circle --variant 3 --latitude 64 --date 1999-08-11"},
    {"sk1", "--mode sculpture --variant 1 --latitude -33.9 --longitude -18.4"},
    {"sk3", "--mode sculpture --variant 3 --latitude 60 --csv"},
    // Places and their zones' clocks (zones from fixed tables, below).
    {"tb1_ort_berlin_zone", "--mode day-arc --variant 1 --place Berlin --time zone"},
    {"tb1_ort_muenchen_utc", "--mode day-arc --variant 1 --place muenchen"},
    {"tb1_zone_newyork_csv",
     "--mode day-arc --variant 1 --zone America/New_York --latitude 40.71 --longitude 74.01 "
     "--time zone --csv"},
    {"zk1_ort_sydney", "--mode time-circle --variant 1 --place Sydney --time zone"},  // keeps OZ
    {"hk3_ort_sydney", "--mode horizon-circle --variant 3 --place Sydney --time zone"},
};

// gtest finds this through argument-dependent lookup and uses it to print the parameter in failure
// output. Only the arguments are shown, because the name is already part of the test name.
void PrintTo(const Listenfall& f, std::ostream* aus) {
  *aus << f.argumente;
}

// Three zones of 2014 and 2015 as fixed tables, so that the corpus does not
// depend on the system's time zone data.
std::shared_ptr<const Zeitzone> Tabellenzone(const std::string& name) {
  using W = test::TabellenZone::Wechsel;
  // Turns a calendar date and a UT hour into a Julian day: the hour is added as h/24. For example,
  // ut(2014, 3, 30, 1) is 01:00 UT on 30 March 2014.
  const auto ut = [](int j, int m, int t, double h) { return JulianischerTag(j, m, t) + h / 24; };
  std::vector<W> w;
  if (name == "Europe/Berlin") {
    // Each entry pairs a switch instant with an offset in seconds (3600 is one hour), a
    // summer-time flag and an abbreviation. The first entry, at instant 0, covers all time before
    // the first listed switch.
    w = {{0, {3600, false, "CET"}},
         {ut(2014, 3, 30, 1), {7200, true, "CEST"}},
         {ut(2014, 10, 26, 1), {3600, false, "CET"}},
         {ut(2015, 3, 29, 1), {7200, true, "CEST"}},
         {ut(2015, 10, 25, 1), {3600, false, "CET"}}};
  } else if (name == "America/New_York") {
    // The switches at 07:00 and 06:00 UT both fall at 02:00 local time: 7 − 5 h and 6 − 4 h.
    w = {{0, {-18000, false, "EST"}},
         {ut(2014, 3, 9, 7), {-14400, true, "EDT"}},
         {ut(2014, 11, 2, 6), {-18000, false, "EST"}},
         {ut(2015, 3, 8, 7), {-14400, true, "EDT"}},
         {ut(2015, 11, 1, 6), {-18000, false, "EST"}}};
  } else if (name == "Australia/Sydney") {
    // Sydney starts in summer time because the southern summer spans the new year. 16:00 UT is
    // 03:00 local the next day at +11 h and 02:00 at +10 h.
    w = {{0, {39600, true, "AEDT"}},
         {ut(2014, 4, 5, 16), {36000, false, "AEST"}},
         {ut(2014, 10, 4, 16), {39600, true, "AEDT"}},
         {ut(2015, 4, 4, 16), {36000, false, "AEST"}},
         {ut(2015, 10, 3, 16), {39600, true, "AEDT"}}};
  } else {
    // An unknown name gives nullptr. OrtEinsetzen reports that as "zone NAME" instead of falling
    // back to system data.
    return nullptr;
  }
  return std::make_shared<test::TabellenZone>(name, std::move(w));
}

// --place from the shipped place list, --zone from the tables above.
std::string OrtEinsetzen(StapelOptionen& opt) {
  // Fills the display name, latitude and west longitude from the shipped list. The place's own
  // zone is used only when --zone was not given, so an explicit zone wins.
  if (!opt.ort.empty()) {
    OrtslisteErgebnis e = OrtslisteLaden(VELMORA_DATA_DIR "/Orte.txt");
    // Errors come back as short texts, and Listing prefixes them with "options: ". A bad place or
    // zone is then pinned as text instead of stopping the test.
    if (!e.ok()) return "place list";
    const Ortsliste liste(std::move(e.orte));
    const Ort* ort = liste.Finden(opt.ort).ort;
    if (ort == nullptr) return "place " + opt.ort;
    opt.ortName = OrtMitLand(*ort);
    opt.ortBreite = ort->Breite;
    opt.ortLaengeWest = GeoLaengeWest(*ort);
    if (opt.zone.empty()) opt.zone = ort->Zone;
  }
  // Any zone, whether from --zone or from the place, must be one of the three tables. Its clock
  // replaces opt.uhr.
  if (!opt.zone.empty()) {
    opt.uhr = Tabellenzone(opt.zone);
    if (opt.uhr == nullptr) return "zone " + opt.zone;
  }
  return "";
}

// Parsing comes first, then substitution, then the run. If either of the first two fails, the
// pinned text is only "options: ..." with no status line. Otherwise the text is the status line,
// stdout, a "--- stderr" separator and stderr. This also pins refused input that reaches the run.
std::string Listing(const std::string& argumente) {
  StapelOptionen opt;
  std::string fehler = StapelOptionenLesen(Worte(argumente), opt);
  if (fehler.empty()) fehler = OrtEinsetzen(opt);
  if (!fehler.empty()) return "options: " + fehler;
  std::ostringstream aus, err;
  const int status = StapelLauf(Reihen(), opt, aus, err);
  return "status " + std::to_string(status) + "\n" + aus.str() + "--- stderr\n" + err.str();
}

// --- Frames -------------------------------------------------------------------

// Ends the run once frame `letztes` is shown and keeps that frame's calls.
class BildOberflaeche : public OhneFenster {
 public:
  // b and h are the screen size reported to the core. letztes is the count of shown frames at
  // which the calls are kept.
  BildOberflaeche(Aufzeichnung& l, int32_t b, int32_t h, int32_t letztes)
      : l_(l), b_(b), h_(h), letztes_(letztes) {}
  // Must be set once the Kern exists and before LaufStarten. Kern is built with this surface, so
  // the pointer can only be wired afterwards.
  Kern* kern = nullptr;
  // A copy of the recorded calls of frame letztes. It stays empty if the run ends before that
  // frame is shown.
  std::vector<Aufruf> bild;
  // The data window's twelve texts of that frame, joined with '|'.
  std::string daten;

  // On each message pass, the number of frames shown so far and the target are handed to
  // Kern::BisBildSteuern.
  void NachrichtenVerarbeiten() override { kern->BisBildSteuern(gezeigt_, letztes_); }
  int32_t BildschirmBreite() override { return b_; }
  int32_t BildschirmHoehe() override { return h_; }
  // Clearing the recording on every clear call means l_.aufrufe holds only the current frame's
  // calls when BildZeigen copies them.
  void BildLoeschen() override { l_.aufrufe.clear(); }
  // Frames shown while kern is unset or the run has stopped are not counted. For example, schritt
  // 95 keeps the 95th counted frame. Later frames are counted but not kept.
  void BildZeigen() override {
    if (kern == nullptr || !kern->Laeuft()) return;
    ++gezeigt_;
    if (gezeigt_ == letztes_) {
      bild = l_.aufrufe;
      const DatenfensterTexte& d = kern->Zustand().Daten.Datenfenster;
      // The field order is fixed. Reordering it rewrites every frame file.
      daten = d.TitelDatum + "|" + d.LabelDatum + "|" + d.TitelAufgang + "|" + d.LabelAufgang +
              "|" + d.TitelHoehe + "|" + d.LabelHoehe + "|" + d.TitelUntergang + "|" +
              d.LabelUntergang + "|" + d.TitelZeitA + "|" + d.LabelZeitA + "|" + d.TitelZeitU +
              "|" + d.LabelZeitU;
    }
  }

 private:
  Aufzeichnung& l_;
  int32_t b_, h_, letztes_;
  int32_t gezeigt_ = 0;
};

struct Bildfall {
  const char* name;
  const char* argumente;  // run options as for --listing
  // schritt becomes the surface's letztes, the 1-based frame that is kept.
  int32_t breite, hoehe, schritt;
  const char* menue;  // view items to toggle, by handler letter
  // Passed to Startzustand. The two start cases set it and leave the arguments empty.
  bool startbild;
};

// View items toggled before the run: g globe, h altitude display,
// t ticks, s sky disk, l horizon-arc lines, u horizon-arc sunset.
const Bildfall kBilder[] = {
    {"start", "", 1280, 1024, 1, "", true},
    {"start_klein", "", 800, 600, 1, "", true},
    {"tb_tag1", "--mode day-arc --variant 1", 1280, 1024, 1, "", false},
    {"tb_sommer", "--mode day-arc --variant 1 --latitude 60", 1920, 1080, 95, "", false},
    {"tb_ohne", "--mode day-arc --variant 1 --latitude -40", 1280, 1024, 200, "ght", false},
    {"tb_polar", "--mode day-arc --variant 1 --latitude 80", 1024, 768, 300, "", false},
    {"tb_einzeltag", "--mode day-arc --variant 3 --latitude 0", 1280, 1024, 3, "", false},
    {"hb", "--mode horizon-arc --latitude 50", 1280, 1024, 2, "", false},
    {"hb_sued_linien", "--mode horizon-arc --latitude -30", 1600, 900, 2, "lus", false},
    {"hb_pol", "--mode horizon-arc --latitude 90", 1280, 1024, 1, "u", false},
    {"hk1", "--mode horizon-circle --variant 1", 1280, 1024, 40, "", false},
    {"hk1_ticks", "--mode horizon-circle --variant 1 --latitude -35", 1920, 1080, 180, "t", false},
    {"hk1_polar", "--mode horizon-circle --variant 1 --latitude 75", 1280, 1024, 10, "", false},
    {"hk2", "--mode horizon-circle --variant 2 --latitude 20", 1280, 1024, 2, "g", false},
    {"hk3_wechsel", "--mode horizon-circle --variant 3 --latitude 5", 1280, 1024, 190, "t", false},
    {"zk1", "--mode time-circle --variant 1 --latitude 51", 1280, 1024, 100, "", false},
    {"zk1_polar", "--mode time-circle --variant 1 --latitude 70", 1024, 768, 200, "t", false},
    {"zk1_66", "--mode time-circle --variant 1 --latitude 66 --standard-altitude centre", 1280,
     1024, 5, "", false},
    {"zk3_sued", "--mode time-circle --variant 3 --standard-altitude geometric", 1280, 1024, 170,
     "", false},
    {"zk3_wechsel", "--mode time-circle --variant 3 --latitude 88", 1920, 1200, 127, "t", false},
    {"hk1_grosser_ring", "--mode horizon-circle --variant 1 --latitude 85", 1280, 1024, 20, "t",
     false},
    {"zk1_grosser_ring", "--mode time-circle --variant 1 --latitude -89", 1280, 1024, 20, "",
     false},
    {"hk1_aequator", "--mode horizon-circle --variant 1 --latitude 1", 1280, 1024, 60, "t", false},
    {"hk1_schmal", "--mode horizon-circle --variant 1 --latitude 45", 600, 1000, 30, "", false},
    {"sk1", "--mode sculpture --variant 1", 1280, 1024, 92, "", false},
    {"sk2", "--mode sculpture --variant 2 --latitude 20", 1920, 1080, 2, "g", false},
    {"sk3", "--mode sculpture --variant 3 --latitude 80", 800, 600, 100, "", false},
};

void PrintTo(const Bildfall& f, std::ostream* aus) {
  *aus << f.argumente;
}

// Letters are applied in order, and each one is a toggle, so a letter given twice cancels itself.
// Letters not listed are ignored.
void Umschalten(Kern& kern, const std::string& menue) {
  for (char c : menue) {
    if (c == 'g') kern.GlobusUmschalten();
    if (c == 'h') kern.HoehenanzeigeUmschalten();
    if (c == 't') kern.TeilstricheUmschalten();
    if (c == 's') kern.HimmelsscheibeUmschalten();
    if (c == 'l') kern.HorizontbogenLinienUmschalten();
    if (c == 'u') kern.HorizontbogenUntergangUmschalten();
  }
}

// The pen kind is written as its integer value, so renumbering that enum changes every frame file.
std::string Stift(const velmora::Stift& s) {
  return std::to_string(s.farbe) + "/" + std::to_string(s.breite) + "/" +
         std::to_string(static_cast<int>(s.art));
}

// Writes one line per call: kind, every integer parameter, the quoted text, the image number with
// t (transparent) or o (opaque), then pen, brush and font. Every field is included, so a change in
// any of them shows in the diff.
std::string Beschreibung(const std::vector<Aufruf>& aufrufe) {
  std::string s;
  for (const Aufruf& a : aufrufe) {
    s += std::to_string(static_cast<int>(a.art));
    for (int32_t p : a.p) s += " " + std::to_string(p);
    s += " '" + a.text + "' " + std::to_string(a.bild) + (a.transparent ? "t" : "o");
    s += " S" + Stift(a.stift) + " P" + std::to_string(a.pinsel.farbe) + "/" +
         std::to_string(static_cast<int>(a.pinsel.art));
    s += " F" + a.schrift.name + "/" + std::to_string(a.schrift.groesse) + "/" +
         std::to_string(a.schrift.farbe) + "\n";
  }
  return s;
}

// Builds the same chain of objects for each case: state, sun calculator, recording, surface, scene
// and core. The surface's kern pointer is wired after the core exists. An option error is reported
// with EXPECT, but the frame is still drawn. Settings come first, then the toggles, then
// LaufStarten. The text is read from the surface after LaufStarten returns: first the call count,
// then the data line, then the calls.
std::string Bild(const Bildfall& f) {
  // ',' is the decimal separator, so the numbers in the pinned texts use commas.
  Laufzustand z = Startzustand(f.breite, f.hoehe, ',', f.startbild);
  Sonnenrechner sonne(Reihen());
  Aufzeichnung l;
  BildOberflaeche ob(l, f.breite, f.hoehe, f.schritt);
  Bilder szene(z, l, ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  StapelOptionen opt;
  EXPECT_EQ(StapelOptionenLesen(Worte(f.argumente), opt), "") << f.name;
  LaufEinstellen(kern, opt);
  Umschalten(kern, f.menue);
  kern.LaufStarten();
  return std::to_string(ob.bild.size()) + " calls\n" + ob.daten + "\n" + Beschreibung(ob.bild);
}

// --- Year charts -----------------------------------------------------------------

struct Diagrammfall {
  const char* name;
  const char* argumente;  // run options as for --listing
  Diagrammart art;
  int32_t breite, hoehe;
  // Minutes after midnight: 720 is 12:00 and 540 is 09:00.
  int32_t minuten;  // the analemma's clock time
};

// Each chart once: summer-time jumps, polar day and night, the southern
// hemisphere with azimuths from the north, another clock time and year.
const Diagrammfall kDiagramme[] = {
    {"diagramm_zeiten", "--time cet --summer-time", Diagrammart::Zeiten, 1280, 1024, 720},
    {"diagramm_azimut_polar", "--latitude 70 --longitude 0", Diagrammart::Azimut, 1280, 1024, 720},
    {"diagramm_mittagshoehe_sued", "--latitude -35 --longitude 0 --azimuth-reference north",
     Diagrammart::Mittagshoehe, 1024, 768, 720},
    {"diagramm_analemma", "--time cet --date 2024-05-05", Diagrammart::Analemma, 1280, 1024, 540},
    {"diagramm_sonnenstand_polar", "--latitude 70 --longitude 0 --time lmt",
     Diagrammart::Sonnenstand, 1920, 1080, 720},
};

void PrintTo(const Diagrammfall& f, std::ostream* aus) {
  *aus << f.argumente;
}

// Uses the same setup as Bild, with letztes 1 and no run. The options pass through LaufEinstellen
// so that the chart settings are derived from them. Only the analemma minutes are then overridden.
// The chart is drawn into its own recording, separate from l.
std::string Diagramm(const Diagrammfall& f) {
  Laufzustand z = Startzustand(f.breite, f.hoehe, ',', false);
  Sonnenrechner sonne(Reihen());
  Aufzeichnung l;
  BildOberflaeche ob(l, f.breite, f.hoehe, 1);
  Bilder szene(z, l, ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  StapelOptionen opt;
  EXPECT_EQ(StapelOptionenLesen(Worte(f.argumente), opt), "") << f.name;
  LaufEinstellen(kern, opt);
  DiagrammEinstellungen e = DiagrammEinstellungenAus(z, kern.Feld());
  e.AnalemmaMinuten = f.minuten;
  Aufzeichnung bild;
  DiagrammZeichnen(bild, DiagrammdatenRechnen(sonne, e, f.art), f.breite, f.hoehe);
  return std::to_string(bild.aufrufe.size()) + " calls\n" + Beschreibung(bild.aufrufe);
}

// --- The files -------------------------------------------------------------------

bool Schreiben() {
  // Only the variable's presence is checked. Any value, even an empty one or "0", switches to
  // writing.
  return std::getenv("VELMORA_KORPUS_SCHREIBEN") != nullptr;
}

// getline drops the final newline, so "a\nb\n" gives two lines. A text without a final newline
// gets a marker on its last line, so it still differs from the same text with one. An empty text
// gives no lines, and the empty check keeps back() and z.back() from being called on nothing.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream in(text);
  for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
  if (!text.empty() && text.back() != '\n') z.back() += "\\ no newline at end";
  return z;
}

// The part between the common beginning and the common end, as one hunk of
// a unified diff with three lines of context, at most 40 lines a side.
std::string Unterschied(const std::string& soll, const std::string& ist) {
  const std::vector<std::string> a = Zeilen(soll);
  const std::vector<std::string> b = Zeilen(ist);
  std::size_t vorn = 0;
  while (vorn < a.size() && vorn < b.size() && a[vorn] == b[vorn]) ++vorn;
  std::size_t hinten = 0;
  // hinten is bounded by what remains after vorn on each side, so the common prefix and suffix
  // never overlap. For "a\nb\n" against "a\nb\nc\n": vorn = 2 and the bound for a is 0, so hinten
  // = 0.
  while (hinten < a.size() - vorn && hinten < b.size() - vorn &&
         a[a.size() - 1 - hinten] == b[b.size() - 1 - hinten]) {
    ++hinten;
  }
  const std::size_t anfang = vorn >= 3 ? vorn - 3 : 0;
  // Three lines of trailing context, clamped at each side's end. For the eight-line test case:
  // min(8, 8 − 3 + 3) = 8, so the count is 8 − 1 = 7, giving "@@ -2,7 +2,7 @@".
  const std::size_t endeA = std::min(a.size(), a.size() - hinten + 3);
  const std::size_t endeB = std::min(b.size(), b.size() - hinten + 3);
  std::ostringstream d;
  d << "--- pinned\n+++ now\n@@ -" << anfang + 1 << "," << endeA - anfang << " +" << anfang + 1
    << "," << endeB - anfang << " @@\n";
  // The leading context is printed from a; it is equal in b by construction.
  for (std::size_t i = anfang; i < vorn; ++i) d << " " << a[i] << "\n";
  constexpr std::size_t kHoechstens = 40;
  // Prints one side's changed lines, capped at forty, then a summary. For example, 45 changed
  // lines print 40 and then "... 5 more".
  auto seite = [&](const std::vector<std::string>& z, char zeichen) {
    const std::size_t bis = z.size() - hinten;
    for (std::size_t i = vorn; i < bis && i < vorn + kHoechstens; ++i) d << zeichen << z[i] << "\n";
    if (bis > vorn + kHoechstens) d << zeichen << "... " << bis - vorn - kHoechstens << " more\n";
  };
  seite(a, '-');
  seite(b, '+');
  // The trailing context is printed from b, from the first common suffix line up to endeB.
  for (std::size_t i = b.size() - hinten; i < endeB; ++i) d << " " << b[i] << "\n";
  return d.str();
}

// In write mode the text is written in binary, so "\n" stays as it is, and GTEST_SKIP returns from
// the function. A write run therefore never reports a difference. The target folder must already
// exist.
void Vergleichen(const std::string& datei, const std::string& ist) {
  if (Schreiben()) {
    std::ofstream(datei, std::ios::binary) << ist;
    GTEST_SKIP() << "written " << datei;
  }
  std::ifstream in(datei, std::ios::binary);
  // ASSERT returns from the function, so a missing file is one failure with a hint and no diff.
  ASSERT_TRUE(in) << datei << " is missing; write it with VELMORA_KORPUS_SCHREIBEN=1";
  std::stringstream gelesen;
  gelesen << in.rdbuf();
  // The difference is shown as soll = pinned and ist = now, which matches the "---"/"+++" header.
  if (gelesen.str() != ist) ADD_FAILURE() << datei << "\n" << Unterschied(gelesen.str(), ist);
}

class ListenKorpus : public testing::TestWithParam<Listenfall> {};
class BilderKorpus : public testing::TestWithParam<Bildfall> {};

TEST_P(ListenKorpus, WieGepinnt) {
  Vergleichen(kListenOrdner + GetParam().name + ".txt", Listing(GetParam().argumente));
}

TEST_P(BilderKorpus, WieGepinnt) {
  Vergleichen(kBilderOrdner + GetParam().name + ".txt", Bild(GetParam()));
}

class DiagrammKorpus : public testing::TestWithParam<Diagrammfall> {};

TEST_P(DiagrammKorpus, WieGepinnt) {
  Vergleichen(kBilderOrdner + GetParam().name + ".txt", Diagramm(GetParam()));
}

// Each suite names its tests after the case's name field, so the case names within a suite must be
// unique.
INSTANTIATE_TEST_SUITE_P(Korpus, DiagrammKorpus, testing::ValuesIn(kDiagramme),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Korpus, ListenKorpus, testing::ValuesIn(kListen),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Korpus, BilderKorpus, testing::ValuesIn(kBilder),
                         [](const auto& info) { return std::string(info.param.name); });

// The diff shown on failure: the changed lines with their context.
TEST(KorpusDiff, ZeigtDieGeaendertenZeilen) {
  // Checks the two worked cases traced above: a one-line change in the middle with three lines of
  // context on each side, and a line added at the end with no trailing context.
  EXPECT_EQ(Unterschied("a\nb\nc\nd\ne\nf\ng\nh\n", "a\nb\nc\nd\nE\nf\ng\nh\n"),
            "--- pinned\n+++ now\n@@ -2,7 +2,7 @@\n b\n c\n d\n-e\n+E\n f\n g\n h\n");
  EXPECT_EQ(Unterschied("a\nb\n", "a\nb\nc\n"),
            "--- pinned\n+++ now\n@@ -1,2 +1,3 @@\n a\n b\n+c\n");
}

}  // namespace
}  // namespace velmora
