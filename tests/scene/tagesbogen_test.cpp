// The day-arc and horizon-arc pictures on the recording canvas: their calls
// in order with the numbers of the day, the pens and brushes they draw with,
// and degenerate input that must leave elements out instead of failing.
#include "scene/tagesbogen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "run/startzustand.h"
#include "run/testport.h"
#include "scene/aufzeichnung.h"
#include "scene/geometrie.h"

namespace velmora {
namespace {

// One call as "Art x y ... [text]".
std::string Zeile(const Aufruf& a) {
  static const char* const kArten[] = {"Linie", "Ellipse", "Arc", "Text", "Bild"};
  std::string s = kArten[static_cast<int>(a.art)];
  for (const int32_t v : a.p) s += " " + std::to_string(v);
  if (a.art == Aufruf::Art::Text) s += " " + a.text;
  return s;
}

std::vector<std::string> Zeilen(const Aufzeichnung& l, std::size_t ab = 0) {
  std::vector<std::string> z;
  for (std::size_t i = ab; i < l.aufrufe.size(); ++i) z.push_back(Zeile(l.aufrufe[i]));
  return z;
}

std::vector<const Aufruf*> Von(const Aufzeichnung& l, Aufruf::Art art) {
  std::vector<const Aufruf*> v;
  for (const Aufruf& a : l.aufrufe)
    if (a.art == art) v.push_back(&a);
  return v;
}

class BildTest : public testing::Test {
 protected:
  BildTest() : sonne(ErdReihen{}) {
    z.Eingabe.Modus = Darstellung::Tagesbogen;
    // As the start screen and the run prelude leave the canvas.
    l.SchriftName("Arial");
    l.StiftFarbe(clWhite);
    l.SchriftFarbe(clWhite);
  }
  void Fenster(int32_t breite, int32_t hoehe) { MetrikenFuerGroesse(z, breite, hoehe); }
  // A day as the astronomy reports it; without rise and set its azimuths
  // are 0.
  void Tag(double aufgang, double untergang, double mittagshoehe) {
    z.Heute.GehtAufUndUnter = aufgang != 0 && untergang != 0;
    z.Heute.AzimutAufgang = aufgang;
    z.Heute.AzimutUntergang = untergang;
    z.Heute.Mittagshoehe = mittagshoehe;
  }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung l;
  test::TestOberflaeche port;
};

// --- Day arc --------------------------------------------------------------------------

using Tagesbogen = BildTest;

TEST_F(Tagesbogen, Tagundnachtgleiche535NordGanzesBild) {
  Fenster(1280, 1024);  // cx 640, cy 612, u 1080
  z.Eingabe.GeoBreite = 53.5;
  Tag(-91.36, 91.54, 36.80);
  TagesbogenZeichnen(z, l);
  // R = 640 - 274, N = 612 - 110, S = 640 + 275; the circle through R and N
  // has its centre at y 898.25 and the radius 396.
  EXPECT_EQ(Zeilen(l), (std::vector<std::string>{
                           "Arc 244 502 1036 1294 915 612 366 612",
                           "Linie 100 612 1180 612",
                           "Ellipse 361 607 371 617",
                           "Ellipse 635 497 645 507",
                           "Ellipse 910 607 920 617",
                           "Linie 640 607 640 617",
                           "Text 635 622 S",
                           "Linie 370 607 370 617",
                           "Text 365 622 O",
                           "Linie 910 607 910 617",
                           "Text 905 622 W",
                           "Linie 100 607 100 617",
                           "Text 95 622 N",
                           "Linie 1180 607 1180 617",
                           "Text 1175 622 N",
                           "Linie 640 342 640 612",
                           "Linie 635 477 645 477",
                           "Text 650 469 45°",
                           "Linie 635 342 645 342",
                           "Text 650 334 90°",
                       }));
}

TEST_F(Tagesbogen, StiftPinselUndSchrift) {
  Fenster(1280, 1024);
  Tag(-91.36, 91.54, 36.80);
  TagesbogenZeichnen(z, l);
  for (const Aufruf& a : l.aufrufe) {
    SCOPED_TRACE(Zeile(a));
    EXPECT_EQ(a.stift.farbe, clWhite);
    EXPECT_EQ(a.stift.breite, 1);
    EXPECT_EQ(a.stift.art, Stiftart::Solid);
  }
  EXPECT_EQ(Von(l, Aufruf::Art::Arc).at(0)->pinsel.farbe, clBtnFace);
  const auto punkte = Von(l, Aufruf::Art::Ellipse);
  ASSERT_EQ(punkte.size(), 3u);
  EXPECT_EQ(punkte[0]->pinsel.farbe, clRed);
  EXPECT_EQ(punkte[1]->pinsel.farbe, clYellow);
  EXPECT_EQ(punkte[2]->pinsel.farbe, clMaroon);
  for (const Aufruf* t : Von(l, Aufruf::Art::Text)) {
    EXPECT_EQ(t->pinsel.farbe, clBlack);
    EXPECT_EQ(t->pinsel.art, Pinselart::Solid);
    EXPECT_EQ(t->schrift.groesse, 10);
    EXPECT_EQ(t->schrift.farbe, clWhite);
    EXPECT_EQ(t->schrift.name, "Arial");
  }
}

TEST_F(Tagesbogen, EinNeuerLeinwandzustandZeichntTrotzdemWeiss) {
  Fenster(1280, 1024);
  Tag(-91.36, 91.54, 36.80);
  l.Zuruecksetzen();  // a surface renewed during the run: black pen and font
  TagesbogenZeichnen(z, l);
  for (const Aufruf& a : l.aufrufe) {
    EXPECT_EQ(a.stift.farbe, clWhite);
    if (a.art == Aufruf::Art::Text) {
      EXPECT_EQ(a.schrift.farbe, clWhite);
    }
  }
}

TEST_F(Tagesbogen, KompassbuchstabenNachHalbkugel) {
  const struct {
    double breite;
    const char* buchstaben;
  } faelle[] = {{53.5, "SOWNN"}, {0.0, "SOWNN"}, {-0.0, "SOWNN"}, {-33.9, "NOWSS"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.breite);
    l.aufrufe.clear();
    Fenster(1280, 1024);
    z.Eingabe.GeoBreite = f.breite;
    Tag(-60, 60, 50);
    TagesbogenZeichnen(z, l);
    std::string buchstaben;
    std::vector<int32_t> xs;
    for (const Aufruf* t : Von(l, Aufruf::Art::Text)) {
      if (t->text.size() != 1) continue;
      buchstaben += t->text;
      xs.push_back(t->p[0]);
      EXPECT_EQ(t->p[1], 622);
    }
    EXPECT_EQ(buchstaben, f.buchstaben);
    // The right-hand end letter stands at cx + a2 - 5.
    EXPECT_EQ(xs, (std::vector<int32_t>{635, 365, 905, 95, 1175}));
  }
}

TEST_F(Tagesbogen, BogenUndSonnenpunkteJeNachTag) {
  struct Fall {
    const char* name;
    double aufgang, untergang, hoehe;
    std::vector<std::string> bogenUndPunkte;  // Arc and Ellipse calls
  };
  const Fall faelle[] = {
      {"Mittsommer: Aufgang nördlich von Ost",
       -133.6,
       133.6,
       60,
       {"Arc 103 432 1177 1506 1041 612 239 612", "Ellipse 234 607 244 617",
        "Ellipse 635 427 645 437", "Ellipse 1036 607 1046 617"}},
      // The centre stays below the line at noon, yet the Sun rises: N is the
      // circle's lowest point and the arc runs under it from rise to set.
      {"Mittag knapp unter dem Horizont",
       -5,
       5,
       -0.44,
       {"Arc 527 387 753 613 625 612 655 612", "Ellipse 620 607 630 617", "Ellipse 635 608 645 618",
        "Ellipse 650 607 660 617"}},
      // Noon rounds onto the line: the circle would be too large to draw.
      {"Mittag auf der Horizontlinie",
       -80,
       80,
       0.1,
       {"Ellipse 395 607 405 617", "Ellipse 635 607 645 617", "Ellipse 875 607 885 617"}},
      {"Polarnacht", 0, 0, -10, {"Ellipse 635 637 645 647"}},
      {"Polartag", 0, 0, 20, {"Ellipse 635 547 645 557"}},
      {"nur der Aufgang fehlt", 0, 100, 5, {"Ellipse 635 592 645 602"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    l.aufrufe.clear();
    Fenster(1280, 1024);
    z.Eingabe.GeoBreite = 53.5;
    Tag(f.aufgang, f.untergang, f.hoehe);
    TagesbogenZeichnen(z, l);
    std::vector<std::string> gezeichnet;
    for (const Aufruf& a : l.aufrufe)
      if (a.art == Aufruf::Art::Arc || a.art == Aufruf::Art::Ellipse)
        gezeichnet.push_back(Zeile(a));
    EXPECT_EQ(gezeichnet, f.bogenUndPunkte);
    // The noon dot is always yellow.
    for (const Aufruf* e : Von(l, Aufruf::Art::Ellipse)) {
      if (e->p[0] == 635) {
        EXPECT_EQ(e->pinsel.farbe, clYellow);
      }
    }
  }
}

TEST_F(Tagesbogen, TeilstricheUndHoehenskalaBeiHalbenLaengen) {
  // Width 1920: u 1620, a8 = Round(202.5) = 202, a38 = Round(607.5) = 608,
  // a16 = Round(101.25) = 101; cx 960, cy 645.
  const std::vector<std::string> teilstriche{
      "Linie 758 641 758 649",   "Linie 352 641 352 649",   "Linie 1568 641 1568 649",
      "Linie 1162 641 1162 649", "Linie 1061 642 1061 648", "Linie 859 642 859 648",
      "Linie 1263 642 1263 648", "Linie 657 642 657 648",   "Linie 1465 642 1465 648",
      "Linie 455 642 455 648",   "Linie 1667 642 1667 648", "Linie 253 642 253 648",
  };
  const std::vector<std::string> hoehen{
      "Linie 960 240 960 645", "Linie 955 443 965 443", "Text 970 435 45°",
      "Linie 955 240 965 240", "Text 970 232 90°",
  };
  const std::vector<std::string> hoehenteile{"Linie 956 544 964 544", "Linie 956 342 964 342"};
  const struct {
    bool teil, hoehe;
    std::vector<std::string> schluss;  // everything after the compass
  } faelle[] = {
      {false, false, {}},
      {true, false, teilstriche},
      {false, true, hoehen},
      {true, true,
       [&] {
         auto v = teilstriche;
         v.insert(v.end(), hoehen.begin(), hoehen.end());
         v.insert(v.end(), hoehenteile.begin(), hoehenteile.end());
         return v;
       }()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.teil ? "Teilstriche " : "") + (f.hoehe ? "Hoehenanzeige" : ""));
    l.aufrufe.clear();
    Fenster(1920, 1080);
    z.Eingabe.Ansicht.Teilstriche = f.teil;
    z.Eingabe.Ansicht.Hoehenanzeige = f.hoehe;
    Tag(-91, 91, 37);
    TagesbogenZeichnen(z, l);
    // Arc, horizon line, three dots, five ticks with letters.
    ASSERT_GE(l.aufrufe.size(), 15u);
    EXPECT_EQ(Zeile(l.aufrufe[14]), "Text 1765 655 N");
    EXPECT_EQ(Zeilen(l, 15), f.schluss);
  }
}

TEST_F(Tagesbogen, EntarteteGeometrieLaesstNurDasBetroffeneWeg) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    int32_t breite, hoehe;
    double aufgang, untergang, hoehe0;
    std::size_t boegen, punkte, texte;
  };
  const Fall faelle[] = {
      {"Aufgang NaN", 1280, 1024, nan, 91, 37, 0, 2, 7},
      {"Mittagshoehe unendlich", 1280, 1024, -91, 91, inf, 0, 2, 7},
      {"Fenster ohne Hoehe", 1280, 0, -91, 91, 37, 1, 3, 7},
      {"Fenster ohne Breite", 0, 1024, -91, 91, 37, 0, 3, 7},
      {"Fenster ohne Flaeche", 0, 0, -91, 91, 37, 0, 3, 7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    l.aufrufe.clear();
    Fenster(f.breite, f.hoehe);
    Tag(f.aufgang, f.untergang, f.hoehe0);
    TagesbogenZeichnen(z, l);
    EXPECT_EQ(Von(l, Aufruf::Art::Arc).size(), f.boegen);
    EXPECT_EQ(Von(l, Aufruf::Art::Ellipse).size(), f.punkte);
    EXPECT_EQ(Von(l, Aufruf::Art::Text).size(), f.texte);
  }
}

TEST_F(Tagesbogen, RiesigeKoordinatenOhneUeberlauf) {
  // Coordinates near the canvas's reach and beyond: what lies beyond it is
  // left out, nothing wraps round to a negative coordinate.
  const struct {
    const char* name;
    int32_t breite;
    int32_t mitte;  // 0 takes the window's own centre
    std::size_t mindestens;
  } faelle[] = {
      {"Fenster am Rand der Reichweite", 16'000'000, 0, 33},
      {"Mitte am Rand der Reichweite", 1280, kReichweite - 100, 15},
      {"groesstes Fenster", INT32_MAX, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    l.aufrufe.clear();
    Fenster(f.breite, f.breite);
    if (f.mitte != 0) z.Metrik.MitteX = z.Metrik.HorizontY = f.mitte;
    z.Eingabe.Ansicht.Teilstriche = true;
    Tag(-170, 170, 1);
    TagesbogenZeichnen(z, l);
    EXPECT_GE(l.aufrufe.size(), f.mindestens);
    for (const Aufruf& a : l.aufrufe) {
      SCOPED_TRACE(Zeile(a));
      for (const int32_t v : a.p) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, kReichweite);
      }
    }
  }
}

// --- Horizon arc ----------------------------------------------------------------------

class Horizontbogen : public BildTest {
 protected:
  Horizontbogen() {
    z.Eingabe.Modus = Darstellung::Horizontbogen;
    Fenster(1280, 1024);  // cx 640, cy 562, radius 256
    // As the centre mark of the previous pass left it.
    l.StiftBreite(1);
  }
  void Wenden(double dezAuf, double junAuf, double dezUnt, double junUnt) {
    z.Wenden.DezemberAufgang = dezAuf;
    z.Wenden.JuniAufgang = junAuf;
    z.Wenden.DezemberUntergang = dezUnt;
    z.Wenden.JuniUntergang = junUnt;
  }
};

std::string StiftText(const Stift& s) {
  const char* farbe = s.farbe == clWhite ? "weiss" : s.farbe == clYellow ? "gelb" : "?";
  return std::string(farbe) + "/" + std::to_string(s.breite) +
         (s.art == Stiftart::Punkt ? "/punkt" : "/solid");
}

TEST_F(Horizontbogen, RingBoegenUndLinienNachAnsichtUndHalbkugel) {
  // North: December rise at -45 (lower right), June rise at -135 (upper
  // right), sets mirrored on the left. South, azimuths from the north: the
  // seasons change places, and the arcs still run over the east for the
  // rises and over the west for the sets.
  const std::string ring = "Ellipse 376 298 904 826 weiss/1/solid";
  const std::string aufgang = "Arc 384 306 896 818 821 743 821 381 gelb/16/solid";
  const std::string untergang = "Arc 384 306 896 818 459 381 459 743 gelb/16/solid";
  // Lines to the December end first.
  const std::vector<std::string> linienAuf{"Linie 640 562 821 743 weiss/1/punkt",
                                           "Linie 640 562 821 381 weiss/1/punkt"};
  const std::vector<std::string> linienUnt{"Linie 640 562 459 743 weiss/1/punkt",
                                           "Linie 640 562 459 381 weiss/1/punkt"};
  const std::vector<std::string> linienAufSued{"Linie 640 562 821 381 weiss/1/punkt",
                                               "Linie 640 562 821 743 weiss/1/punkt"};
  const std::vector<std::string> linienUntSued{"Linie 640 562 459 381 weiss/1/punkt",
                                               "Linie 640 562 459 743 weiss/1/punkt"};
  const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Fall {
    const char* name;
    double breite;
    bool scheibe, linien, untergang;
    std::vector<std::string> aufrufe;
    double dezember = -45, juni = -135;  // rise azimuths; sets mirrored
  };
  const Fall faelle[] = {
      {"Vorgabe: Himmelsscheibe und Linien", 53.5, true, true, false, plus({aufgang}, linienAuf)},
      {"ohne Himmelsscheibe: Ring", 53.5, false, false, false, {ring, aufgang}},
      {"mit Untergang", 53.5, true, true, true,
       plus(plus(plus({aufgang}, linienAuf), {untergang}), linienUnt)},
      {"Untergang ohne Linien", 53.5, true, false, true, {aufgang, untergang}},
      {"Suedhalbkugel", -33.9, false, true, true,
       plus(plus(plus({ring, aufgang}, linienAufSued), {untergang}), linienUntSued), -135, -45},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    l.aufrufe.clear();
    l.StiftFarbe(clWhite);
    l.StiftBreite(1);
    z.Eingabe.GeoBreite = f.breite;
    z.Eingabe.Ansicht.Himmelsscheibe = f.scheibe;
    z.Eingabe.Ansicht.HorizontbogenLinien = f.linien;
    z.Eingabe.Ansicht.HorizontbogenUntergang = f.untergang;
    Wenden(f.dezember, f.juni, -f.dezember, -f.juni);
    HorizontbogenZeichnen(z, l);
    std::vector<std::string> gezeichnet;
    for (const Aufruf& a : l.aufrufe) {
      gezeichnet.push_back(Zeile(a) + " " + StiftText(a.stift));
      EXPECT_EQ(a.pinsel.art, Pinselart::Klar);
    }
    EXPECT_EQ(gezeichnet, f.aufrufe);
    // The sunset part ends with a white pen; the centre mark sets the rest.
    if (f.untergang) {
      EXPECT_EQ(l.AktuellerStift().farbe, clWhite);
    }
  }
}

TEST_F(Horizontbogen, WendeOhneSonnenaufgangLegtDasBogenendeAufDenPol) {
  // The run gives a solstice without sunrise the azimuth 180 (top) or 0
  // (bottom).
  const struct {
    const char* name;
    double breite, dezember, juni;
    const char* bogen;
  } faelle[] = {
      {"70 N: Polartag im Juni, Polarnacht im Dezember", 70, 0, 180,
       "Arc 384 306 896 818 640 818 640 306"},
      {"68 N: nur der Juni ohne Aufgang", 68, -10, 180, "Arc 384 306 896 818 684 814 640 306"},
      {"70 S: Juni 0, Dezember 180", -70, 180, 0, "Arc 384 306 896 818 640 818 640 306"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    l.aufrufe.clear();
    z.Eingabe.GeoBreite = f.breite;
    z.Eingabe.Ansicht.HorizontbogenLinien = false;
    Wenden(f.dezember, f.juni, 0, 0);
    HorizontbogenZeichnen(z, l);
    ASSERT_EQ(l.aufrufe.size(), 1u);
    EXPECT_EQ(Zeile(l.aufrufe[0]), f.bogen);
  }
}

TEST_F(Horizontbogen, UnbrauchbareAzimuteLassenNurIhreElementeWeg) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  z.Eingabe.GeoBreite = 53.5;
  z.Eingabe.Ansicht.Himmelsscheibe = false;
  z.Eingabe.Ansicht.HorizontbogenUntergang = true;
  Wenden(nan, -135, 45, 135);
  HorizontbogenZeichnen(z, l);
  // Ring, the June line, the sunset arc and its two lines.
  EXPECT_EQ(Zeilen(l), (std::vector<std::string>{
                           "Ellipse 376 298 904 826",
                           "Linie 640 562 821 381",
                           "Arc 384 306 896 818 459 381 459 743",
                           "Linie 640 562 459 743",
                           "Linie 640 562 459 381",
                       }));
}

}  // namespace
}  // namespace velmora
