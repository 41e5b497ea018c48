// Whole runs through the scripted port: step counts, listing, pause and
// single steps, the endings of a run, pulsing, equator crossings, the input
// check and "&Start" during a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "output/csvliste.h"
#include "run/menue.h"
#include "run/testport.h"

namespace velmora::test {
namespace {

using Modus = void (Kern::*)();

constexpr const char* kMeeus =
    "Daten ermittelt nach den in Jean Meeus, Astronomische Algorhythmen angegebenen Verfahren - "
    "Angaben ohne Gewähr";
constexpr const char* kSpalten =
    "Nummer   -    Datum    -    AzimutAuf - AzimutUnt - Mitt.Hoehe - ZeitAuf - ZeitUnt";
constexpr const char* kAufloesung =
    "Die Bildschirmauflösung wurde zur Laufzeit verändert.\r"
    "Bitte schließen Sie das Programm und starten Sie es neu.  ";

std::string Nummer(const std::string& zeile) {
  return Felder(zeile).at(0);
}
std::string Datum(const std::string& zeile) {
  return Felder(zeile).at(1);
}

// --- Year runs and the listing ------------------------------------------------------

TEST_F(LaufTest, JahreslaufZaehltDieTageDesFebruarsDenErDurchlaeuft) {
  struct Fall {
    const char *jahr, *monat, *tag;
    std::size_t tage;
    const char* letzterTag;
  };
  const Fall faelle[] = {
      {"2015", "3", "1", 366, "2016 - 2 - 29"},  // passes February 2016
      {"2016", "3", "1", 365, "2017 - 2 - 28"},
      {"2016", "2", "28", 366, "2017 - 2 - 27"},
      {"2014", "3", "21", 365, "2015 - 3 - 20"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.jahr) + "-" + f.monat + "-" + f.tag);
    StartdatumSetzen(f.jahr, f.monat, f.tag);
    const int gezeigtVorher = port.Gezeigt();
    Start();
    ASSERT_EQ(port.zeilen.size(), f.tage);
    for (std::size_t i = 0; i < f.tage; ++i)
      ASSERT_EQ(Nummer(port.zeilen[i]), std::to_string(i + 1));
    EXPECT_EQ(Datum(port.zeilen.back()), f.letzterTag);
    EXPECT_EQ(port.Gezeigt() - gezeigtVorher, static_cast<int>(f.tage));
    // Used up, not stopped: the controls stay disabled until "Stop".
    EXPECT_FALSE(z.Steuerung.StopAngefordert);
    EXPECT_FALSE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
    EXPECT_FALSE(kern.Feld().RadioEnabled);
  }
  EXPECT_TRUE(port.meldungen.empty());
}

TEST_F(LaufTest, ErsteZeileUndDezimaltrenner) {
  struct Fall {
    char trenner;
    const char* zeile;
    const char* aufgang;
  };
  const Fall faelle[] = {
      {',', "1\t2014 - 3 - 21\t-91,47\t91,81\t36,80\t05:21\t17:35", "-91,47"},
      {'.', "1\t2014 - 3 - 21\t-91.47\t91.81\t36.80\t05:21\t17:35", "-91.47"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.trenner);
    z.Daten.Dezimaltrenner = f.trenner;
    port.BeiAufruf(port.aufrufe + 2, [this] { kern.LaufBeenden(); });
    Start();
    ASSERT_EQ(port.zeilen.size(), 1u);
    EXPECT_EQ(port.zeilen[0], f.zeile);
    EXPECT_EQ(z.Daten.Datenfenster.LabelAufgang, f.aufgang);
    EXPECT_EQ(z.Daten.Datenfenster.LabelDatum, "2014 - 3 - 21");
    EXPECT_EQ(port.memoBreite, 750);  // 1280 / 1.706667
  }
}

TEST_F(LaufTest, ListenkopfJeNachDarstellungLaufartUndZeit) {
  const std::string azimutWende =
      "Sommer-/Wintersonnenwende nach maxim./minim. Azimut:   2014 - 6 - 21  bzw.  2014 - 12 - 22";
  // At 53.5 N and 10 E the earliest local sunrise comes before the June
  // solstice, the latest after the December one.
  const std::string zeitWende =
      "Sommer-/Wintersonnenwende nach maxim./minim. Aufgangszeit:   2014 - 6 - 17    2014 - 12 - "
      "30";
  const std::string keine = "bei dieser Option keine Datenausgabe";
  struct Fall {
    const char* name;
    Modus modus;
    int radio;
    bool mez, oz;
    std::vector<std::string> kopf;
  };
  const std::vector<Fall> faelle = {
      {"Horizontkreis, Lauf 1 Jahr, UT",
       &Kern::HorizontkreisWaehlen,
       0,
       false,
       false,
       {"Datenausgabe", "", kMeeus, "", azimutWende, "", std::string(kSpalten) + "(UT)", ""}},
      {"Horizontkreis, MEZ und OZ",
       &Kern::HorizontkreisWaehlen,
       0,
       true,
       true,
       {"Datenausgabe", "", kMeeus, "", azimutWende, "", std::string(kSpalten) + "(OZ)", ""}},
      {"Tagesbogen, Lauf 1 Jahr",
       &Kern::TagesbogenWaehlen,
       0,
       false,
       false,
       {"Datenausgabe", "", kMeeus, "", "", std::string(kSpalten) + "(UT)", ""}},
      {"Tagesbogen, 1 Tag anzeigen, MEZ",
       &Kern::TagesbogenWaehlen,
       2,
       true,
       false,
       {"Datenausgabe", "", kMeeus, "", "", std::string(kSpalten) + "(MEZ)", ""}},
      {"Zeitkreis, Lauf 1 Jahr",
       &Kern::ZeitkreisWaehlen,
       0,
       false,
       false,
       {"Datenausgabe", "", kMeeus, "", zeitWende, "", std::string(kSpalten) + "(OZ)", ""}},
      {"Horizontkreis, Pulsieren",
       &Kern::HorizontkreisWaehlen,
       2,
       false,
       false,
       {"Datenausgabe", "", kMeeus, "",
        "Sommer-/Wintersonnenwende (bei 53,5°) nach maxim./minim. Azimut:   2014 - 6 - 21  bzw.  "
        "2014 - 12 - 22",
        "",
        "Nummer - geogrBr - AziAuf 21/6. - AziU 21/6. - HorBogen(°) - AziAuf 21/12. - AziU 21/12.",
        ""}},
      {"Zeitkreis, Pulsieren",
       &Kern::ZeitkreisWaehlen,
       2,
       false,
       false,
       {"Datenausgabe", "", kMeeus, "",
        "Sommer-/Wintersonnenwende (bei 53,5°) nach maxim./minim. Aufgangszeit:   2014 - 6 - 17    "
        "2014 - 12 - 30",
        "",
        "Nummer - geogrBr - ZeitA 21/6. - ZeitU 21/6. - ZeitBogen(h) - ZeitA 21/12. - ZeitU 21/12.",
        ""}},
      {"Tagesbogen, kontinuierlich", &Kern::TagesbogenWaehlen, 1, false, false, {keine}},
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, 0, false, false, {keine}},
      {"Horizontkreis, breitenabhängig", &Kern::HorizontkreisWaehlen, 1, false, false, {keine}},
      {"Zeitkreis, breitenabhängig", &Kern::ZeitkreisWaehlen, 1, false, false, {keine}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    kern.RadioIndexSetzen(f.radio);
    if ((z.Eingabe.Uhr.Buergerlich == Zeitskala::Mez) != f.mez) kern.MezUmschalten();
    if (z.Eingabe.Uhr.Ortszeit != f.oz) kern.OrtszeitUmschalten();
    port.BeiAufruf(port.aufrufe + 10, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_EQ(port.kopf, f.kopf);
    if (f.kopf.size() == 1) {
      EXPECT_TRUE(port.zeilen.empty());
    }
    EXPECT_TRUE(port.meldungen.empty());
  }
}

// A run that sleeps s seconds per pass idles out after 300 / s passes; the
// tests stop earlier.
TEST_F(LaufTest, WartezeitJeDurchgang) {
  struct Fall {
    const char* name;
    Modus modus;
    int radio;
    int regler;  // -1: as the mode leaves it
    int ms;
  };
  const Fall faelle[] = {
      {"Geschwindigkeit 10", &Kern::HorizontkreisWaehlen, 0, -1, 50},
      {"Geschwindigkeit 20", &Kern::HorizontkreisWaehlen, 0, 20, 0},
      {"Geschwindigkeit 0", &Kern::TagesbogenWaehlen, 1, 0, 100},
      {"Pulsieren, Geschwindigkeit 4", &Kern::ZeitkreisWaehlen, 2, 4, 80},
      {"Regler als Breite", &Kern::HorizontkreisWaehlen, 1, -1, 20},
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, 0, -1, 20},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    kern.RadioIndexSetzen(f.radio);
    if (f.regler >= 0) kern.ReglerPositionSetzen(f.regler);
    const bool horizontbogen = z.Eingabe.Modus == Darstellung::Horizontbogen;
    // Ten passes: two message points per pass of the day loop, one per
    // pass of the horizon-arc loop.
    port.BeiAufruf(port.aufrufe + (horizontbogen ? 10 : 20), [this] { kern.LaufBeenden(); });
    port.schlafMs = 0;
    Start();
    EXPECT_EQ(port.schlafMs, 10 * f.ms);
  }
}

// A clock or azimuth reference changed during a run: the listing says so
// before the first row written in it, and the CSV carries each row's.
TEST_F(LaufTest, EinstellungswechselImLaufStehtInDerListe) {
  kern.TagesbogenWaehlen();
  port.BeiDurchgang(2, Punkt::Ende, [this] { kern.MezUmschalten(); });
  port.BeiDurchgang(3, Punkt::Mitte, [this] { kern.AzimutbezugUmschalten(); });
  port.BeiDurchgang(4, Punkt::Ende, [this] {
    kern.MezUmschalten();
    kern.OrtszeitUmschalten();
  });
  port.BeiDurchgang(5, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();

  std::vector<std::string> anfang;
  for (const std::string& zeile : port.zeilen) anfang.push_back(zeile.substr(0, 15));
  EXPECT_EQ(anfang,
            (std::vector<std::string>{"1\t2014 - 3 - 21", "2\t2014 - 3 - 22", "ab hier: Zeiten",
                                      "ab hier: Azimut", "3\t2014 - 3 - 23", "4\t2014 - 3 - 24",
                                      "ab hier: Zeiten", "5\t2014 - 3 - 25"}));
  EXPECT_EQ(port.zeilen[2], "ab hier: Zeiten in MEZ");
  EXPECT_EQ(port.zeilen[3], "ab hier: Azimut von Nord");
  EXPECT_EQ(port.zeilen[6], "ab hier: Zeiten in OZ");
  const std::string csv = ListeAlsCsv(Listenart::Tage, port.werte);
  std::vector<std::string> bezug;
  std::istringstream ein(csv);
  for (std::string zeile; std::getline(ein, zeile);) {
    bezug.push_back(zeile.substr(zeile.rfind(',', zeile.rfind(',') - 1) + 1));
  }
  EXPECT_EQ(bezug, (std::vector<std::string>{"Uhr,Azimutbezug", "UT,S", "UT,S", "MEZ,N", "MEZ,N",
                                             "OZ,N"}));
}

// --- Pause and single steps ------------------------------------------------------------

TEST_F(LaufTest, PauseUndEinzelschrittImJahreslauf) {
  bool einzelImPause = false, vorImPause = true;
  port.BeiDurchgang(3, Punkt::Ende, [this] { kern.PauseUmschalten(); });
  port.BeiDurchgang(4, Punkt::Mitte, [&] {
    einzelImPause = kern.Feld().EinzelEnabled;
    vorImPause = kern.Feld().VorEnabled;
  });
  // Each single step lists the day it goes to, whichever message
  // processing of the pass saw the request; held days are not listed again.
  port.BeiDurchgang(6, Punkt::Mitte, [this] { kern.EinzelschrittAnfordern(); });
  port.BeiDurchgang(8, Punkt::Ende, [this] { kern.EinzelschrittAnfordern(); });
  port.BeiDurchgang(10, Punkt::Ende, [this] { kern.PauseUmschalten(); });
  port.BeiDurchgang(12, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();

  const std::vector<std::pair<std::string, std::string>> erwartet = {
      {"1", "2014 - 3 - 21"}, {"2", "2014 - 3 - 22"}, {"3", "2014 - 3 - 23"},
      {"4", "2014 - 3 - 24"}, {"5", "2014 - 3 - 25"}, {"6", "2014 - 3 - 26"},
      {"7", "2014 - 3 - 27"}};
  ASSERT_EQ(port.zeilen.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(Nummer(port.zeilen[i]), erwartet[i].first) << i;
    EXPECT_EQ(Datum(port.zeilen[i]), erwartet[i].second) << i;
  }
  // The paused passes draw the held day again; the stopped pass is not shown.
  EXPECT_EQ(szene.n["Kreisbild"], 12);
  EXPECT_EQ(port.Gezeigt(), 11);
  // Horizon circle: single steps forward only.
  EXPECT_TRUE(einzelImPause);
  EXPECT_FALSE(vorImPause);
  EXPECT_FALSE(kern.Feld().EinzelEnabled);
  EXPECT_FALSE(kern.Feld().VorEnabled);
}

// The same clicks at the same halts give the same listing when a clock
// drives the run: "Start" returns at the first halt, and each tick goes on
// to the next one. A day waits as the speed asks (50 ms at the preset), a
// paused pass 10 ms more.
TEST_F(LaufTest, AmTaktWieInDerSchleife) {
  port.getaktet = true;
  Start();
  ASSERT_TRUE(kern.Laeuft());
  ASSERT_EQ(port.angefordert, std::vector<int>{50});
  const auto halt = [](int durchgang, Punkt p) { return 2 * durchgang - (p == Punkt::Mitte); };
  const std::map<int, std::function<void()>> klicks = {
      {halt(3, Punkt::Ende), [this] { kern.PauseUmschalten(); }},
      {halt(6, Punkt::Mitte), [this] { kern.EinzelschrittAnfordern(); }},
      {halt(8, Punkt::Ende), [this] { kern.EinzelschrittAnfordern(); }},
      {halt(10, Punkt::Ende), [this] { kern.PauseUmschalten(); }},
      {halt(12, Punkt::Ende), [this] { kern.LaufBeenden(); }}};
  int nachrichten = 0;
  for (int takt = 0; kern.Laeuft(); ++takt) {
    ASSERT_LT(takt, 1000);
    if (port.angefordert.back() == 0) {
      const auto klick = klicks.find(++nachrichten);
      if (klick != klicks.end()) klick->second();
    }
    kern.Takt();
  }
  EXPECT_EQ(port.aufrufe, 0);  // no message processing of its own
  ASSERT_EQ(port.zeilen.size(), 7u);
  for (std::size_t i = 0; i < port.zeilen.size(); ++i) {
    EXPECT_EQ(Nummer(port.zeilen[i]), std::to_string(i + 1)) << i;
  }
  EXPECT_EQ(Datum(port.zeilen.back()), "2014 - 3 - 27");
  EXPECT_EQ(szene.n["Kreisbild"], 12);
  EXPECT_EQ(port.Gezeigt(), 11);
  EXPECT_EQ(std::count(port.angefordert.begin(), port.angefordert.end(), 50), 12);
  EXPECT_EQ(std::count(port.angefordert.begin(), port.angefordert.end(), 10), 7);
}

TEST_F(LaufTest, EinTagAnzeigenPausiertSichUndGehtMitZurueckRueckwaerts) {
  kern.TagesbogenWaehlen();
  kern.RadioIndexSetzen(2);
  bool einzel = false, vor = false, pausiert = false;
  port.BeiDurchgang(2, Punkt::Mitte, [&] {
    pausiert = z.Steuerung.Pausiert;
    einzel = kern.Feld().EinzelEnabled;
    vor = kern.Feld().VorEnabled;
  });
  port.BeiDurchgang(3, Punkt::Mitte, [this] { kern.EinzelschrittAnfordern(); });
  port.BeiDurchgang(5, Punkt::Mitte, [this] {
    kern.VorSetzen(true);
    kern.EinzelschrittAnfordern();
  });
  port.BeiDurchgang(7, Punkt::Mitte, [this] { kern.EinzelschrittAnfordern(); });
  port.BeiDurchgang(9, Punkt::Mitte, [this] { kern.EinzelschrittAnfordern(); });
  port.BeiDurchgang(10, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();

  EXPECT_TRUE(pausiert);
  EXPECT_TRUE(einzel);
  EXPECT_TRUE(vor);
  // The first day once, then the day each step goes to: on, and back
  // with "zurück".
  const std::vector<std::pair<std::string, std::string>> erwartet = {{"1", "2014 - 3 - 21"},
                                                                     {"2", "2014 - 3 - 22"},
                                                                     {"1", "2014 - 3 - 21"},
                                                                     {"0", "2014 - 3 - 20"},
                                                                     {"-1", "2014 - 3 - 19"}};
  ASSERT_EQ(port.zeilen.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(Nummer(port.zeilen[i]), erwartet[i].first) << i;
    EXPECT_EQ(Datum(port.zeilen[i]), erwartet[i].second) << i;
  }
  EXPECT_EQ(szene.n["Tagesbogen"], 10);
}

// --- Endings ---------------------------------------------------------------------------------

TEST_F(LaufTest, StopAnDenPruefpunkten) {
  struct Fall {
    const char* name;
    Modus modus;
    const char* bild;
    int aufruf;  // message processing at which Stop is pressed
    int gezeichnet, zeilen, gezeigt;
    bool radioFrei;
  };
  const Fall faelle[] = {
      // Third pass, before its picture: nothing of it is drawn.
      {"Tagesbogen, Mitte", &Kern::TagesbogenWaehlen, "Tagesbogen", 5, 2, 2, 2, true},
      // Third pass, at its tail: drawn and listed, not shown.
      {"Tagesbogen, Ende", &Kern::TagesbogenWaehlen, "Tagesbogen", 6, 3, 3, 2, true},
      {"Horizontkreis, Mitte", &Kern::HorizontkreisWaehlen, "Kreisbild", 5, 2, 2, 2, true},
      {"Horizontkreis, Ende", &Kern::HorizontkreisWaehlen, "Kreisbild", 6, 3, 3, 2, true},
      // The horizon arc shows each picture before it processes messages;
      // Stop leaves its radio group disabled.
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, "Horizontbogen", 3, 3, 0, 3, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    szene.n.clear();
    port.bild.clear();
    port.BeiAufruf(port.aufrufe + f.aufruf, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_EQ(szene.n[f.bild], f.gezeichnet);
    EXPECT_EQ(static_cast<int>(port.zeilen.size()), f.zeilen);
    EXPECT_EQ(port.Gezeigt(), f.gezeigt);
    EXPECT_TRUE(Menuestand(z, Menuewahl::HoeheNormal).Enabled &&
                Menuestand(z, Menuewahl::HoeheMittelpunkt).Enabled &&
                Menuestand(z, Menuewahl::HoeheGeometrisch).Enabled);
    EXPECT_EQ(kern.Feld().RadioEnabled, f.radioFrei);
  }
}

TEST_F(LaufTest, DarstellungswechselBeendetDenLaufMitSchwarzemBild) {
  kern.RadioIndexSetzen(2);  // pulsing
  port.BeiDurchgang(5, Punkt::Mitte, [this] { kern.HorizontkreisWaehlen(); });
  Start();
  // Pass 5 draws nothing; the screen ends black.
  EXPECT_EQ(szene.n["Kreisbild"], 4);
  EXPECT_EQ(port.zeilen.size(), 4u);
  ASSERT_GE(port.bild.size(), 2u);
  EXPECT_EQ(port.bild[port.bild.size() - 2], "loeschen");
  EXPECT_EQ(port.bild.back(), "zeigen");
  EXPECT_EQ(port.aufrufe, 10);
  // "Lauf 1 Jahr" at speed 10.
  EXPECT_EQ(kern.Feld().RadioIndex, 0);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Jahreslauf);
  EXPECT_EQ(kern.Feld().Max, 20);
  EXPECT_EQ(kern.Feld().Position, 10);
  EXPECT_EQ(kern.Feld().ReglerText, kReglerGeschwindigkeit);
}

class LeerlaufTest : public LaufTest {
 protected:
  // "kontinuierlich" at speed 0: 100 ms per pass, no end of its own.
  void SetUp() override {
    LaufTest::SetUp();
    kern.TagesbogenWaehlen();
    kern.RadioIndexSetzen(1);
    kern.ReglerPositionSetzen(0);
    port.bild.clear();
    start = port.uhr;
  }
  void Beendet() {
    EXPECT_FALSE(port.notbremseGezogen);
    EXPECT_TRUE(z.Steuerung.StopAngefordert);
    EXPECT_TRUE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
    EXPECT_TRUE(kern.Feld().RadioEnabled);
    // The last picture was shown.
    EXPECT_EQ(port.Gezeigt(), szene.n["Tagesbogen"]);
  }
  double start = 0;
};

TEST_F(LeerlaufTest, FuenfMinutenOhneBedienung) {
  Start();
  Beendet();
  // The clock starts at the first pass's tail and the run ends at the
  // first pass that finds more than five minutes gone.
  EXPECT_NEAR((z.Steuerung.LetzteAktivitaet - start) * kMsProTag, 100, 1e-3);
  EXPECT_GT(port.SekundenSeit(z.Steuerung.LetzteAktivitaet), 300.0);
  EXPECT_LE(port.SekundenSeit(z.Steuerung.LetzteAktivitaet), 300.1 + 1e-6);
}

TEST_F(LeerlaufTest, WeiterNachPauseSetztDieUhrNichtZurueck) {
  double pause = 0, weiter = 0;
  port.BeiDurchgang(10, Punkt::Ende, [&] {
    kern.PauseUmschalten();
    pause = port.uhr;
  });
  port.Wenn([&] { return pause > 0 && weiter == 0 && port.SekundenSeit(pause) >= 120; },
            [&] {
              kern.PauseUmschalten();
              weiter = port.uhr;
            });
  Start();
  Beendet();
  ASSERT_GT(weiter, 0);
  EXPECT_FALSE(z.Steuerung.Pausiert);
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, pause);
  // Three minutes after the resume, not five.
  EXPECT_GT(port.SekundenSeit(pause), 300.0);
  EXPECT_LE(port.SekundenSeit(pause), 300.11 + 1e-6);
}

TEST_F(LeerlaufTest, ReglerbewegungStartetDieUhrNeu) {
  double regler = 0;
  port.Wenn([&] { return regler == 0 && port.SekundenSeit(start) >= 200; },
            [&] {
              kern.ReglerPositionSetzen(1);
              regler = port.uhr;
            });
  Start();
  Beendet();
  ASSERT_GT(regler, 0);
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, regler);
  EXPECT_GT(port.SekundenSeit(regler), 300.0);
  EXPECT_LE(port.SekundenSeit(regler), 300.1 + 1e-6);
}

// The horizon-arc loop starts the idle clock itself: with the slider
// already where the run puts it, nothing else does.
TEST_F(LaufTest, HorizontbogenLaeuftBisZumLeerlauf) {
  kern.HorizontbogenWaehlen();  // latitude 0 of the last set-up: slider 90
  kern.EditSetzen(Edit::Breite, "0");
  port.uhr += 600 / 86400.0;  // ten minutes without activity
  const double start = port.uhr;
  Start();
  EXPECT_FALSE(port.notbremseGezogen);
  EXPECT_GT(szene.n["Horizontbogen"], 1000);
  EXPECT_TRUE(z.Steuerung.StopAngefordert);
  EXPECT_NEAR((z.Steuerung.LetzteAktivitaet - start) * kMsProTag, 20, 1e-3);
  EXPECT_GT(port.SekundenSeit(z.Steuerung.LetzteAktivitaet), 300.0);
  EXPECT_LE(port.SekundenSeit(z.Steuerung.LetzteAktivitaet), 300.02 + 1e-6);
}

TEST_F(LaufTest, GeaenderteAufloesungBeendetDieTagesschleife) {
  port.BeiDurchgang(3, Punkt::Mitte, [this] { port.bildschirmBreite = 1024; });
  Start();
  ASSERT_EQ(port.meldungen.size(), 1u);
  EXPECT_EQ(port.meldungen[0].text, kAufloesung);
  EXPECT_EQ(port.meldungen[0].titel, "Warnung !");
  EXPECT_EQ(port.zeilen.size(), 2u);
  EXPECT_EQ(port.Gezeigt(), 2);
  // Ended without "Stop".
  EXPECT_FALSE(z.Steuerung.StopAngefordert);
  EXPECT_FALSE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);

  // Every later run of the day loop ends at its first pass.
  Start();
  EXPECT_EQ(port.meldungen.size(), 2u);
  EXPECT_TRUE(port.zeilen.empty());

  // The horizon-arc loop does not look.
  kern.HorizontbogenWaehlen();
  port.BeiAufruf(port.aufrufe + 5, [this] { kern.LaufBeenden(); });
  Start();
  EXPECT_EQ(port.meldungen.size(), 2u);
}

// --- Pulsing ---------------------------------------------------------------------------------

TEST_F(LaufTest, PulsierenSchwingtZwischenDenPolenUndListetBis3660) {
  kern.RadioIndexSetzen(2);
  kern.EditSetzen(Edit::Breite, "10");
  port.BeiDurchgang(3700, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();
  EXPECT_EQ(szene.n["Kreisbild"], 3700);
  ASSERT_EQ(port.zeilen.size(), 3660u);
  EXPECT_EQ(Nummer(port.zeilen.back()), "3660");

  // From the reset latitude 53.5: 55 up to 90, down to -90, up again.
  std::vector<int> breiten;
  for (int b = 55; b <= 90; ++b) breiten.push_back(b);
  for (int b = 89; b >= -90; --b) breiten.push_back(b);
  for (int b = -89; b <= 90; ++b) breiten.push_back(b);
  for (std::size_t i = 0; i < breiten.size(); ++i) {
    ASSERT_EQ(Felder(port.zeilen[i]).at(1), std::to_string(breiten[i]) + ",00") << "row " << i + 1;
  }
  EXPECT_EQ(kern.Feld().EditBreite, "53,5");
}

// While a pulsing run is paused, its latitude stands still: every paused
// pass draws the latitude of the pass before the pause and lists nothing;
// after the pause the swing goes on from there.
TEST_F(LaufTest, PulsierenStehtWaehrendDerPause) {
  kern.RadioIndexSetzen(2);
  std::vector<double> breiten;
  szene.bei = [&](const std::string& bild) {
    if (bild == "Kreisbild") breiten.push_back(z.Eingabe.GeoBreite);
  };
  port.BeiDurchgang(5, Punkt::Ende, [this] { kern.PauseUmschalten(); });
  port.BeiDurchgang(14, Punkt::Ende, [this] { kern.PauseUmschalten(); });
  port.BeiDurchgang(18, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();
  std::vector<double> erwartet = {55, 56, 57, 58, 59};
  erwartet.insert(erwartet.end(), 9, 59);  // passes 6 to 14, paused
  for (double b : {60, 61, 62, 63}) erwartet.push_back(b);
  EXPECT_EQ(breiten, erwartet);
  ASSERT_EQ(port.zeilen.size(), 9u);
  EXPECT_EQ(Felder(port.zeilen[4]).at(1), "59,00");
  EXPECT_EQ(Felder(port.zeilen[5]).at(1), "60,00");
}

TEST_F(LaufTest, AequatorquerungSuchtDieWendenNeu) {
  struct Suche {
    int schritt;
    double breite;
    bool nord;
    double azimut;  // the last December day the search examined
    double sommerwende, winterwende;
  };
  std::vector<Suche> suchen;
  // A search leaves its traces for the ring's marks of the same pass.
  szene.bei = [&](const std::string& bild) {
    if (bild == "Jahresring" && z.Lauf.NordhalbkugelVorher != z.Lauf.Nordhalbkugel) {
      suchen.push_back({z.Lauf.Schritt, z.Eingabe.GeoBreite, z.Lauf.Nordhalbkugel,
                        z.Heute.AzimutAufgang, z.Wenden.SommerwendeJD, z.Wenden.WinterwendeJD});
    }
  };
  kern.RadioIndexSetzen(2);
  port.BeiDurchgang(320, Punkt::Ende, [this] { kern.LaufBeenden(); });
  Start();

  // 55 at step 1, 90 at step 36, -1 at step 127, -90 at step 216, 0 at 306.
  ASSERT_EQ(suchen.size(), 2u);
  EXPECT_EQ(suchen[0].schritt, 127);
  EXPECT_EQ(suchen[0].breite, -1);
  EXPECT_FALSE(suchen[0].nord);
  EXPECT_EQ(suchen[1].schritt, 306);
  EXPECT_EQ(suchen[1].breite, 0);
  EXPECT_TRUE(suchen[1].nord);

  // Later searches run at 53.5 on the run's hemisphere; in the south the
  // June day is the rising point nearest the north, the December day the
  // farthest from it.
  Sonnenrechner s(EchteReihen().reihen);
  const auto azimut = [&](double breite, double jd) {
    return AufUnterRechnen(s, {breite, -10, kHoeheNormal, false, false}, jd).AzimutAufgang;
  };
  const double juni0 = JulianischerTag(2014, 6, 15), dezember0 = JulianischerTag(2014, 12, 15);
  for (std::size_t k = 0; k < suchen.size(); ++k) {
    SCOPED_TRACE(k);
    const double breite = suchen[k].nord ? 53.5 : -53.5;
    EXPECT_EQ(suchen[k].azimut, azimut(breite, dezember0 + 10));
    const double juni = std::abs(azimut(breite, suchen[k].sommerwende));
    const double dezember = std::abs(azimut(breite, suchen[k].winterwende));
    for (int i = 1; i <= 10; ++i) {
      const double j = std::abs(azimut(breite, juni0 + i));
      const double d = std::abs(azimut(breite, dezember0 + i));
      if (suchen[k].nord) {
        EXPECT_GE(juni, j) << i;
        EXPECT_LE(dezember, d) << i;
      } else {
        EXPECT_LE(juni, j) << i;
        EXPECT_GE(dezember, d) << i;
      }
    }
  }
}

// Where the slider is the latitude, a move during the run takes effect in
// the same pass and is written back into the latitude edit.
TEST_F(LaufTest, ReglerAlsBreiteWaehrendDesLaufs) {
  struct Fall {
    const char* name;
    Modus modus;
    int radio;
    int aufruf;  // message processing at which the slider moves
    int position;
    const char* edit;
    int suchen;  // solstice searches after an equator crossing
  };
  const Fall faelle[] = {
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, 0, 3, 100, "10", 0},
      {"Horizontkreis, breitenabhängig", &Kern::HorizontkreisWaehlen, 1, 5, 30, "-60", 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    kern.RadioIndexSetzen(f.radio);
    szene.n.clear();
    int suchen = 0;
    szene.bei = [&](const std::string& bild) {
      if (bild == "Jahresring" && z.Lauf.NordhalbkugelVorher != z.Lauf.Nordhalbkugel) ++suchen;
    };
    double bewegt = 0;
    port.BeiAufruf(port.aufrufe + f.aufruf, [&] {
      kern.ReglerPositionSetzen(f.position);
      bewegt = port.uhr;
    });
    port.BeiAufruf(port.aufrufe + f.aufruf + 1, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_EQ(z.Eingabe.GeoBreite, f.position - 90);
    EXPECT_EQ(kern.Feld().EditBreite, f.edit);
    EXPECT_FALSE(z.Steuerung.BreiteVomRegler);  // cleared by writing the edit
    EXPECT_EQ(z.Daten.Datenfenster.LabelDatum, std::string(f.edit) + ",00");
    EXPECT_EQ(z.Steuerung.LetzteAktivitaet, bewegt);
    EXPECT_EQ(suchen, f.suchen);
  }
}

// --- Input ----------------------------------------------------------------------------------

TEST_F(LaufTest, EingabepruefungMeldetDenErstenFehler) {
  struct Fall {
    const char *jahr, *monat, *tag, *laenge, *breite;
    const char* meldung;
  };
  const char* jahr = "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein   ";
  const char* monat = "Bitte geben Sie einen Monat von 1 bis 12 ein   ";
  const char* tag = "Bitte geben Sie einen Tag von 1 bis 31 ein    ";
  const char* laenge = "Die geographische Länge muß zwischen -180 und +180 liegen   ";
  const char* breite = "Die geographische Breite muß zwischen -90 und +90 liegen   ";
  const Fall faelle[] = {
      {"-1000", "3", "21", "-10", "53,5", jahr},
      {"5000", "3", "21", "-10", "53,5", jahr},
      {"2147483647", "3", "21", "-10", "53,5", jahr},
      {"2014", "0", "21", "-10", "53,5", monat},
      {"2014", "13", "21", "-10", "53,5", monat},
      {"2014", "3", "0", "-10", "53,5", tag},
      {"2014", "3", "32", "-10", "53,5", tag},
      {"2014", "3", "21", "-180,01", "53,5", laenge},
      {"2014", "3", "21", "181", "53,5", laenge},
      {"2014", "3", "21", "-10", "90,01", breite},
      {"2014", "3", "21", "-10", "-95", breite},
      {"5000", "13", "32", "200", "95", jahr},
      {"2014", "3", "21", "200", "95", laenge},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.jahr) + " " + f.monat + " " + f.tag + " " + f.laenge + " " +
                 f.breite);
    StartdatumSetzen(f.jahr, f.monat, f.tag);
    kern.EditSetzen(Edit::Laenge, f.laenge);
    kern.EditSetzen(Edit::Breite, f.breite);
    port.meldungen.clear();
    port.memoGesetzt = 0;
    szene.n.clear();
    const int gezeigt = port.Gezeigt();
    Start();
    ASSERT_EQ(port.meldungen.size(), 1u);
    EXPECT_EQ(port.meldungen[0].text, f.meldung);
    EXPECT_EQ(port.meldungen[0].titel, "Eingabefehler");
    // The header is written before the check; no step follows.
    EXPECT_EQ(port.memoGesetzt, 1);
    EXPECT_EQ(port.kopf.at(0), "Datenausgabe");
    EXPECT_TRUE(port.zeilen.empty());
    EXPECT_EQ(port.Gezeigt(), gezeigt);
    EXPECT_EQ(szene.n["Kreisbild"], 0);
    // The controls stay disabled until "Stop".
    EXPECT_FALSE(Menuestand(z, Menuewahl::HoeheMittelpunkt).Enabled);
    EXPECT_FALSE(kern.Feld().RadioEnabled);
    kern.LaufBeenden();
    EXPECT_TRUE(Menuestand(z, Menuewahl::HoeheMittelpunkt).Enabled);
    EXPECT_TRUE(kern.Feld().RadioEnabled);
  }
}

TEST_F(LaufTest, TextStattZahlMeldetDasFeld) {
  struct Fall {
    int feld;
    const char* text;
    const char* meldung;
  };
  const Fall faelle[] = {
      {0, "20x4", "Bitte geben Sie für das Jahr eine ganze Zahl ein   "},
      {0, "2014,0", "Bitte geben Sie für das Jahr eine ganze Zahl ein   "},
      {1, "", "Bitte geben Sie für den Monat eine ganze Zahl ein   "},
      {2, "2,5", "Bitte geben Sie für den Tag eine ganze Zahl ein   "},
      {3, "zehn", "Bitte geben Sie für die geographische Länge eine Zahl ein   "},
      {3, "inf", "Bitte geben Sie für die geographische Länge eine Zahl ein   "},
      {4, "nan", "Bitte geben Sie für die geographische Breite eine Zahl ein   "},
      {4, "-Inf", "Bitte geben Sie für die geographische Breite eine Zahl ein   "},
      {4, "1e999", "Bitte geben Sie für die geographische Breite eine Zahl ein   "},
      {4, "53,5,1", "Bitte geben Sie für die geographische Breite eine Zahl ein   "},
  };
  const std::string standard[] = {"2014", "3", "21", "-10", "53,5"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.feld) + " '" + f.text + "'");
    for (int i = 0; i < 5; ++i)
      kern.EditSetzen(static_cast<Edit>(i), i == f.feld ? f.text : standard[i]);
    port.meldungen.clear();
    szene.n.clear();
    Start();
    ASSERT_EQ(port.meldungen.size(), 1u);
    EXPECT_EQ(port.meldungen[0].text, f.meldung);
    EXPECT_EQ(port.meldungen[0].titel, "Eingabefehler");
    // Ends before the prelude; the set-up's disabling stays.
    EXPECT_EQ(szene.n["LaufBeginn"], 0);
    EXPECT_EQ(port.memoGesetzt, 0);
    EXPECT_EQ(port.Gezeigt(), 0);
    EXPECT_FALSE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
    kern.LaufBeenden();
  }

  // The first field that is not a number is named.
  kern.EditSetzen(Edit::Jahr, "x");
  kern.EditSetzen(Edit::Breite, "y");
  port.meldungen.clear();
  Start();
  ASSERT_EQ(port.meldungen.size(), 1u);
  EXPECT_EQ(port.meldungen[0].text, "Bitte geben Sie für das Jahr eine ganze Zahl ein   ");
}

TEST_F(LaufTest, KommaUndPunktAlsDezimaltrenner) {
  kern.TagesbogenWaehlen();
  for (const char* breite : {"48,25", "48.25", " 48.25 "}) {
    SCOPED_TRACE(breite);
    kern.EditSetzen(Edit::Laenge, "-9.5");
    kern.EditSetzen(Edit::Breite, breite);
    port.BeiAufruf(port.aufrufe + 2, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_TRUE(port.meldungen.empty());
    EXPECT_EQ(z.Eingabe.GeoBreite, 48.25);
    EXPECT_EQ(z.Eingabe.GeoLaenge, -9.5);
    EXPECT_EQ(port.zeilen.size(), 1u);
  }
}

// A latitude far outside the range moves the slider to its end, never
// beyond, and is then refused.
TEST_F(LaufTest, RiesigeBreiteErreichtDenReglerNurBegrenzt) {
  for (const auto& [text, position] : {std::pair{"1e300", 180}, std::pair{"-1e300", 0}}) {
    SCOPED_TRACE(text);
    kern.HorizontbogenWaehlen();
    kern.EditSetzen(Edit::Breite, text);
    port.meldungen.clear();
    Start();
    EXPECT_EQ(kern.Feld().Position, position);
    ASSERT_EQ(port.meldungen.size(), 1u);
    EXPECT_EQ(port.meldungen[0].text,
              "Die geographische Breite muß zwischen -90 und +90 liegen   ");

    // The refused latitude stays the run's; the handlers that place the
    // slider from it clamp as well.
    kern.HorizontkreisWaehlen();
    kern.HorizontbogenWaehlen();
    EXPECT_EQ(kern.Feld().Position, position);
    kern.HorizontkreisWaehlen();
    kern.RadioIndexSetzen(1);
    EXPECT_EQ(kern.Feld().Position, position);
    kern.RadioIndexSetzen(0);
  }
}

TEST_F(LaufTest, FebruarMit31TagenGehtDurch) {
  StartdatumSetzen("2014", "2", "31");
  port.BeiAufruf(2, [this] { kern.LaufBeenden(); });
  Start();
  EXPECT_TRUE(port.meldungen.empty());
  ASSERT_EQ(port.zeilen.size(), 1u);
  EXPECT_EQ(Datum(port.zeilen[0]), "2014 - 3 - 3");
}

TEST_F(LaufTest, SchrittzahlBisZumJahr5000) {
  kern.TagesbogenWaehlen();
  kern.RadioIndexSetzen(1);
  for (const auto& [jahr, schritte] : {std::pair{"2014", 1090656}, std::pair{"-999", 2191173}}) {
    SCOPED_TRACE(jahr);
    kern.EditSetzen(Edit::Jahr, jahr);
    port.BeiAufruf(port.aufrufe + 1, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_EQ(z.Lauf.Schrittzahl, schritte);
  }
  // From 4999 the run ends by itself after 366 days, and says why.
  kern.EditSetzen(Edit::Jahr, "4999");
  szene.n.clear();
  port.meldungen.clear();
  Start();
  EXPECT_EQ(z.Lauf.Schrittzahl, 366);
  EXPECT_EQ(szene.n["Tagesbogen"], 366);
  EXPECT_FALSE(z.Steuerung.StopAngefordert);
  ASSERT_EQ(port.meldungen.size(), 1u);
  EXPECT_EQ(port.meldungen[0].text, kJahresendeMeldung);
  EXPECT_EQ(port.meldungen[0].titel, kHinweis);

  // A stopped run and a year run end without it.
  port.meldungen.clear();
  port.BeiAufruf(port.aufrufe + 1, [this] { kern.LaufBeenden(); });
  Start();
  kern.RadioIndexSetzen(0);
  Start();
  EXPECT_TRUE(port.meldungen.empty());
}

// --- "&Start" during a run ---------------------------------------------------------------

TEST_F(LaufTest, StartWaehrendEinesLaufsBeendetIhnZuerst) {
  port.BeiDurchgang(5, Punkt::Mitte, [this] {
    for (int i = 0; i < 3; ++i) kern.LaufStarten();
  });
  port.BeiDurchgang(5, Punkt::Ende, [this] { kern.LaufStarten(); });
  Start();
  EXPECT_EQ(port.groessteTiefe, 1);
  EXPECT_EQ(szene.n["LaufBeginn"], 2);
  EXPECT_EQ(port.memoGesetzt, 2);
  // The first run ends without drawing its fifth pass; the second runs
  // its whole year.
  EXPECT_EQ(szene.n["Kreisbild"], 4 + 365);
  EXPECT_EQ(port.zeilen.size(), 365u);
  EXPECT_FALSE(z.Steuerung.StopAngefordert);
}

TEST_F(LaufTest, StopNachStartBeendetAuchDenNeuenLauf) {
  port.BeiDurchgang(5, Punkt::Mitte, [this] {
    kern.LaufStarten();
    kern.LaufBeenden();
  });
  Start();
  EXPECT_EQ(szene.n["LaufBeginn"], 1);
  EXPECT_EQ(port.zeilen.size(), 4u);
  EXPECT_TRUE(z.Steuerung.StopAngefordert);
}

// --- Start screen ----------------------------------------------------------------------------

TEST_F(LaufTest, StartbildBisWeiter) {
  z.Steuerung.StartbildAktiv = true;
  Start();
  Start();  // every paint draws it again
  EXPECT_EQ(szene.n["Startbild"], 2);
  EXPECT_EQ(szene.n["LaufBeginn"], 0);
  EXPECT_EQ(port.memoGesetzt, 0);
  EXPECT_EQ(port.datenfensterGezeigt, 0);
  EXPECT_TRUE(port.weiterSichtbar);
  EXPECT_FALSE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
  EXPECT_FALSE(kern.Feld().RadioEnabled);

  kern.StartbildVerlassen();
  EXPECT_FALSE(port.weiterSichtbar);
  EXPECT_TRUE(port.bedienfeldSichtbar);
  EXPECT_EQ(szene.n["StartbildFreigeben"], 1);
  EXPECT_TRUE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
  EXPECT_TRUE(kern.Feld().RadioEnabled);

  port.BeiAufruf(port.aufrufe + 2, [this] { kern.LaufBeenden(); });
  Start();
  EXPECT_EQ(szene.n["Startbild"], 2);
  EXPECT_EQ(szene.n["LaufBeginn"], 1);
  EXPECT_EQ(port.datenfensterGezeigt, 1);
}

}  // namespace
}  // namespace velmora::test
