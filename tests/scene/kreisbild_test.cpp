// The horizon-circle and time-circle pictures with the year ring, drawn by
// real runs of the engine onto the recording canvas.
#include "scene/kreisbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "astro/sonne.h"
#include "astro/testhilfe.h"
#include "run/jahresring.h"
#include "run/kern.h"
#include "run/oberflaeche.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/aufzeichnung.h"
#include "scene/bilder.h"
#include "scene/geometrie.h"
#include "zustand/laufzustand.h"

namespace velmora {
namespace {

using test::EchteReihen;
using Art = Aufruf::Art;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A port without windows whose client area the test chooses. The canvas
// keeps only the frame being drawn; the run stops at the end of pass
// `bilder`, so the recording holds that pass's picture.
class KreisPort : public OhneFenster {
 public:
  Kern* kern = nullptr;
  Laufzustand* zustand = nullptr;  // the run's state, for vorBild
  Aufzeichnung* leinwand = nullptr;
  int32_t breite = 1280;
  int32_t hoehe = 1024;
  int bilder = 1;
  // Called in the last pass after the day's values, before its picture.
  std::function<void(Laufzustand&)> vorBild;
  std::vector<std::string> meldungen;

  // Before a new run.
  void Neu() { schritt_ = 0; }

  void NachrichtenVerarbeiten() override {
    Laufzustand& z = *zustand;
    if (z.Lauf.Schritt != schritt_) {
      schritt_ = z.Lauf.Schritt;
      if (z.Lauf.Schritt == bilder && vorBild) vorBild(z);
      return;
    }
    if (z.Lauf.Schritt >= bilder) kern->LaufBeenden();
  }
  int32_t ClientBreite() override { return breite; }
  int32_t ClientHoehe() override { return hoehe; }
  void BildLoeschen() override { leinwand->aufrufe.clear(); }
  void Meldung(const std::string& text, const std::string&) override { meldungen.push_back(text); }

 private:
  int schritt_ = 0;
};

enum class Modus { Horizont, Zeit };

struct Start {
  Modus modus = Modus::Horizont;
  std::string breite = "53,5";
  int bilder = 1;
  std::string jahr = "2014";
  std::string monat = "3";
  std::string tag = "21";
  bool teilstriche = false;
  int aufUnter = 1;  // which of the three standard altitudes
};

class KreisbildTest : public testing::Test {
 protected:
  KreisbildTest()
      : sonne(EchteReihen().reihen), bilder(z, leinwand, port), kern(z, sonne, port, bilder) {
    z = Startzustand(1280, 1024, ',', false);
    port.kern = &kern;
    port.zustand = &z;
    port.leinwand = &leinwand;
  }
  void SetUp() override { ASSERT_TRUE(EchteReihen().ok()); }

  void Laufen(const Start& s) {
    if (s.modus == Modus::Zeit) {
      kern.ZeitkreisWaehlen();
    } else {
      kern.HorizontkreisWaehlen();
    }
    z.Steuerung.StartbildAktiv = false;
    z.Eingabe.Ansicht.Teilstriche = s.teilstriche;
    if (s.aufUnter == 1) kern.StandardhoeheNormalWaehlen();
    if (s.aufUnter == 2) kern.StandardhoeheMittelpunktWaehlen();
    if (s.aufUnter == 3) kern.StandardhoeheGeometrischWaehlen();
    kern.EditSetzen(Edit::Jahr, s.jahr);
    kern.EditSetzen(Edit::Monat, s.monat);
    kern.EditSetzen(Edit::Tag, s.tag);
    kern.EditSetzen(Edit::Breite, s.breite);
    port.bilder = s.bilder;
    port.Neu();
    kern.LaufStarten();
    ASSERT_TRUE(port.meldungen.empty());
    ASSERT_EQ(z.Lauf.Schritt, s.bilder);
  }

  std::vector<Aufruf>& A() { return leinwand.aufrufe; }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung leinwand;
  KreisPort port;
  Bilder bilder;
  Kern kern;
};

// --- Helpers on the recording ------------------------------------------------

bool IstMarke(const Aufruf& a) {
  return a.art == Art::Linie && a.stift.farbe == clBlack && a.stift.art == Stiftart::Solid;
}
bool IstBuchstabe(const Aufruf& a) {
  return a.art == Art::Text && a.schrift.groesse == 12 && a.schrift.farbe == clBlack;
}
bool IstTeilstrich(const Aufruf& a) {
  return a.art == Art::Linie && a.stift.breite == 1 && a.stift.art == Stiftart::Solid &&
         (a.stift.farbe == clAqua || a.stift.farbe == clRed) && std::abs(a.p[2] - a.p[0]) <= 8 &&
         std::abs(a.p[3] - a.p[1]) <= 8;
}
double Laenge(const Aufruf& a) {
  return std::hypot(a.p[2] - a.p[0], a.p[3] - a.p[1]);
}

// Half-length class of a recorded mark: the nearest of the four.
int Klasse(const Aufruf& a) {
  int beste = 0;
  for (int h : {5, 8, 12, 28}) {
    if (beste == 0 || std::abs(Laenge(a) / 2 - h) < std::abs(Laenge(a) / 2 - beste)) beste = h;
  }
  return beste;
}

bool Gleich(const Aufruf& a, const Aufruf& b) {
  return a.art == b.art && a.p == b.p && a.text == b.text && a.stift.farbe == b.stift.farbe &&
         a.stift.breite == b.stift.breite && a.stift.art == b.stift.art &&
         a.pinsel.farbe == b.pinsel.farbe && a.pinsel.art == b.pinsel.art &&
         a.schrift.groesse == b.schrift.groesse && a.schrift.farbe == b.schrift.farbe;
}

// Every coordinate handed to the canvas lies within reach of the window.
void ErwarteVernuenftig(const std::vector<Aufruf>& aufrufe, int32_t grenze) {
  for (const Aufruf& a : aufrufe) {
    for (int32_t v : a.p) ASSERT_LE(std::abs(static_cast<int64_t>(v)), grenze);
  }
}

// The recorded marks with the day (1 = June solstice day) each stands for:
// they come in the order of the days that have one.
std::vector<std::pair<int, const Aufruf*>> MarkenMitTag(const std::vector<Aufruf>& aufrufe, int n,
                                                        double breite) {
  std::vector<std::pair<int, const Aufruf*>> marken;
  int m = 0;
  for (const Aufruf& a : aufrufe) {
    if (!IstMarke(a)) continue;
    do ++m;
    while (m <= n && TagesmarkeHalblaenge(m, n, breite) == 0);
    marken.push_back({m, &a});
  }
  return marken;
}

// Table index of day m drawn with solstice offset g.
int Tabellentag(int m, int g, int n) {
  return ((m + g - 1) % n + n) % n + 1;
}

// --- Day marks -----------------------------------------------------------------

TEST(KreisbildMarken, HalblaengeNachTagUndJahreslaenge) {
  struct Fall {
    int m;
    int n;
    double breite;
    int h;
  };
  const Fall faelle[] = {
      {10, 365, 53.5, 28},  {253, 365, 53.5, 28}, {254, 365, 53.5, 0},  {254, 366, 53.5, 28},
      {253, 366, 53.5, 0},  {345, 365, 53.5, 28}, {346, 366, 53.5, 28}, {263, 365, 53.5, 12},
      {264, 366, 53.5, 12}, {263, 366, 53.5, 0},  {365, 365, 53.5, 12}, {366, 366, 53.5, 12},
      {258, 365, 53.5, 8},  {259, 366, 53.5, 8},  {268, 366, 53.5, 0},  {360, 365, 53.5, 8},
      {1, 365, 53.5, 0},    {1, 365, 83.0, 0},    {1, 365, 83.01, 5},   {1, 366, -84, 5},
      {10, 365, 85, 28},    {20, 366, -85, 12},   {5, 365, 89, 8},      {366, 365, 85, 5},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(TagesmarkeHalblaenge(f.m, f.n, f.breite), f.h)
        << "m " << f.m << ", n " << f.n << ", Breite " << f.breite;
  }
  // Twelve month ends, 31 tenths, 36 fifths in both year lengths.
  for (int n : {365, 366}) {
    std::map<int, int> anzahl;
    for (int m = 1; m <= n; ++m) ++anzahl[TagesmarkeHalblaenge(m, n, 0)];
    EXPECT_EQ(anzahl[28], 12) << n;
    EXPECT_EQ(anzahl[12], 31) << n;
    EXPECT_EQ(anzahl[8], 36) << n;
    EXPECT_EQ(anzahl[0], n - 79) << n;
  }
}

TEST_F(KreisbildTest, MarkenAufDemRingNachJahreslaengeUndBreite) {
  struct Fall {
    const char* name;
    Start start;
    int n;
    int kurze;  // marks of half-length 5
  };
  const Fall faelle[] = {
      {"Horizontkreis 53,5, 365 Tage", {Modus::Horizont, "53,5", 1, "2014"}, 365, 0},
      {"Horizontkreis 53,5, 366 Tage", {Modus::Horizont, "53,5", 1, "2015"}, 366, 0},
      {"Zeitkreis -33,9, 365 Tage", {Modus::Zeit, "-33,9", 1, "2014"}, 365, 0},
      {"Horizontkreis 85, 365 Tage", {Modus::Horizont, "85", 1, "2014"}, 365, 365 - 79},
      {"Zeitkreis -85, 366 Tage", {Modus::Zeit, "-85", 1, "2015"}, 366, 366 - 79},
      {"Horizontkreis 83, 365 Tage", {Modus::Horizont, "83", 1, "2014"}, 365, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen(f.start);
    EXPECT_EQ(z.Lauf.Jahreslaenge, f.n);
    std::map<int, int> anzahl;
    for (const Aufruf& a : A()) {
      if (IstMarke(a)) ++anzahl[Klasse(a)];
    }
    EXPECT_EQ(anzahl[28], 12);
    EXPECT_EQ(anzahl[12], 31);
    EXPECT_EQ(anzahl[8], 36);
    EXPECT_EQ(anzahl[5], f.kurze);
  }
}

// Each letter stands beside the mark drawn just before it, shifted by its
// offset: the letter sits at the mark's centre less one pixel along the
// mark, so the offset is found to within a pixel.
TEST_F(KreisbildTest, MonatsbuchstabenMitIhremVersatz) {
  struct V {
    int dx;
    int dy;
  };
  const std::vector<V> nord = {{-5, 5},  {-14, -3}, {-19, -5}, {-18, -18}, {-12, -22}, {-6, -23},
                               {0, -24}, {15, -12}, {10, -15}, {7, -8},    {8, -1},    {0, 5}};
  const std::vector<V> sued = {{-6, -23}, {-12, -22}, {-18, -18}, {-19, -5}, {-14, -3}, {-5, 5},
                               {0, 5},    {8, -1},    {7, -8},    {10, -15}, {4, -22},  {0, -24}};
  struct Fall {
    const char* name;
    Start start;
    const std::vector<V>* spalte;
  };
  const Fall faelle[] = {
      {"Horizontkreis 53,5", {Modus::Horizont, "53,5"}, &nord},
      {"Horizontkreis -33,9", {Modus::Horizont, "-33,9"}, &sued},
      {"Zeitkreis 53,5", {Modus::Zeit, "53,5"}, &nord},
      {"Zeitkreis -33,9", {Modus::Zeit, "-33,9"}, &sued},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen(f.start);
    std::string buchstaben;
    std::size_t i = 0;
    for (std::size_t k = 0; k < A().size(); ++k) {
      const Aufruf& a = A()[k];
      if (!IstBuchstabe(a)) continue;
      buchstaben += a.text;
      ASSERT_GT(k, 0u);
      const Aufruf& marke = A()[k - 1];
      ASSERT_TRUE(IstMarke(marke));
      ASSERT_EQ(Klasse(marke), 8);
      ASSERT_LT(i, f.spalte->size());
      const double cosL = (marke.p[2] - marke.p[0]) / 16.0;
      const double sinL = (marke.p[1] - marke.p[3]) / 16.0;
      const double mx = (marke.p[0] + marke.p[2]) / 2.0 - cosL;
      const double my = (marke.p[1] + marke.p[3]) / 2.0 + sinL;
      EXPECT_NEAR(a.p[0] - mx, (*f.spalte)[i].dx, 1.1) << "Buchstabe " << i;
      EXPECT_NEAR(a.p[1] - my, (*f.spalte)[i].dy, 1.1) << "Buchstabe " << i;
      EXPECT_EQ(a.schrift.name, "Arial");
      EXPECT_EQ(a.pinsel.art, Pinselart::Klar);
      ++i;
    }
    EXPECT_EQ(buchstaben, "JASONDJFMAMJ");
  }
}

// --- The picture's pieces in order -----------------------------------------------

TEST_F(KreisbildTest, BildInSeinerFolge) {
  struct Fall {
    const char* name;
    Start start;
    bool rechts;   // today's dot right of the centre (after the June solstice)
    bool aufRing;  // today's rise height meets the ring
  };
  const Fall faelle[] = {
      {"Horizontkreis 53,5 im August", {Modus::Horizont, "53,5", 3, "2014", "8", "1"}, true, true},
      {"Zeitkreis -33,9 im März", {Modus::Zeit, "-33,9", 2, "2014", "3", "21"}, false, true},
      // Rises at nearly one height: a thin ring.
      {"Zeitkreis 0 im März", {Modus::Zeit, "0", 1, "2014", "3", "21"}, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen(f.start);
    const bool nord = z.Eingabe.GeoBreite >= 0;
    // An azimuth A on the circle about (640, 562) of radius 320, seen from
    // above with the equator side down: x = 640 - 320 sin A, y = 562 + 320 cos A.
    auto aufDemKreis = [](double azimut) {
      const double a = azimut * std::numbers::pi / 180;
      return Punkt{640 - static_cast<int32_t>(std::nearbyint(320 * std::sin(a))),
                   562 + static_cast<int32_t>(std::nearbyint(320 * std::cos(a)))};
    };
    const Punkt jr = aufDemKreis(z.Wenden.JuniAufgang);
    const Punkt js = aufDemKreis(z.Wenden.JuniUntergang);
    const Punkt dr = aufDemKreis(z.Wenden.DezemberAufgang);
    const Punkt ds = aufDemKreis(z.Wenden.DezemberUntergang);
    const int32_t k1 = static_cast<int32_t>(std::nearbyint((jr.y - js.y) / 4.0));
    const int32_t k2 = static_cast<int32_t>(std::nearbyint((dr.y - ds.y) / 4.0));
    const int32_t yH = 562 + static_cast<int32_t>(std::nearbyint(
                                 320 * std::cos(z.Metrik.HeuteWinkel * std::numbers::pi / 180)));

    struct Erwartet {
      Art art;
      std::vector<int32_t> p;  // empty: not checked here
      Farbe stift;
      int breite;  // left unchecked when 0
      Stiftart stiftart;
      Farbe pinsel;
      Pinselart pinselart;
    };
    const Pinselart K = Pinselart::Klar;
    const Pinselart S = Pinselart::Solid;
    const std::vector<Erwartet> erwartet = {
        // The ring with today's dot.
        {Art::Ellipse, {}, clOrange, 0, Stiftart::Solid, clNone, K},
        {Art::Ellipse, {}, clAqua, 1, Stiftart::Solid, clRed, S},
        // The circle about (640, 562) with radius 320.
        {Art::Ellipse, {320, 882, 960, 242}, clHellblau, 2, Stiftart::Solid, clNone, K},
        // Solstice dots, each pair a quarter of its height difference closer.
        {Art::Ellipse,
         {jr.x - 3, jr.y - k1 + 3, jr.x + 3, jr.y - k1 - 3},
         clWhite,
         1,
         Stiftart::Solid,
         clWhite,
         S},
        {Art::Ellipse,
         {js.x - 3, js.y + k1 + 3, js.x + 3, js.y + k1 - 3},
         clWhite,
         1,
         Stiftart::Solid,
         clWhite,
         S},
        {Art::Ellipse,
         {dr.x - 3, dr.y - k2 + 3, dr.x + 3, dr.y - k2 - 3},
         clWhite,
         1,
         Stiftart::Solid,
         clWhite,
         S},
        {Art::Ellipse,
         {ds.x - 3, ds.y + k2 + 3, ds.x + 3, ds.y + k2 - 3},
         clWhite,
         1,
         Stiftart::Solid,
         clWhite,
         S},
        // Dotted solstice lines from 2.5 % to 97.5 % of the width.
        {Art::Linie, {32, jr.y, 1248, js.y}, clWhite, 1, Stiftart::Punkt, clNone, K},
        {Art::Linie, {32, dr.y, 1248, ds.y}, clWhite, 1, Stiftart::Punkt, clNone, K},
        // Today's rise height.
        {Art::Linie, {32, yH, 1248, yH}, clRed, 1, Stiftart::Solid, clNone, K},
    };
    ASSERT_GT(A().size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
      SCOPED_TRACE(i);
      const Aufruf& a = A()[i];
      const Erwartet& e = erwartet[i];
      EXPECT_EQ(a.art, e.art);
      if (!e.p.empty()) {
        EXPECT_EQ(a.p, e.p);
      }
      EXPECT_EQ(a.stift.farbe, e.stift);
      if (e.breite != 0) {
        EXPECT_EQ(a.stift.breite, e.breite);
      }
      EXPECT_EQ(a.stift.art, e.stiftart);
      EXPECT_EQ(a.pinsel.art, e.pinselart);
      if (e.pinselart == S) {
        EXPECT_EQ(a.pinsel.farbe, e.pinsel);
      }
    }
    // The ring spans the two solstice rise heights, inset by 14 even when
    // its pen, half their distance, is thinner than 28.
    const Aufruf& ring = A()[0];
    EXPECT_EQ(ring.p[1], nord ? jr.y + 14 : jr.y - 14);
    EXPECT_EQ(ring.p[3], nord ? dr.y - 14 : dr.y + 14);
    EXPECT_EQ(ring.p[0] + ring.p[2], 2 * 640);
    EXPECT_EQ(ring.stift.breite, std::min(28, std::abs(jr.y - dr.y) / 2));
    // Today's dot sits on the red line, on the side of the half-year.
    const Aufruf& punkt = A()[1];
    const int32_t px = (punkt.p[0] + punkt.p[2]) / 2;
    const int32_t py = (punkt.p[1] + punkt.p[3]) / 2;
    EXPECT_EQ(punkt.p[2] - punkt.p[0], 8);
    EXPECT_EQ(punkt.p[3] - punkt.p[1], 8);
    EXPECT_NEAR(py, yH, 1);
    if (f.aufRing) {
      EXPECT_EQ(px > 640, f.rechts);
      const double rx = (ring.p[2] - ring.p[0]) / 2.0 + 14;
      const double ry = std::abs(dr.y - jr.y) / 2.0;
      const double my = (jr.y + dr.y) / 2.0;
      EXPECT_NEAR(std::hypot((px - 640) / rx, (py - my) / ry), 1.0, 0.05);
    } else {
      EXPECT_EQ(px, 640);
    }

    // The end: dotted axes, four labels, the centre mark.
    const std::size_t n = A().size() - 2;
    ASSERT_GE(n, 6u);
    const Aufruf& senkrecht = A()[n - 6];
    const Aufruf& waagrecht = A()[n - 5];
    EXPECT_EQ(senkrecht.p, (std::vector<int32_t>{640, 0, 640, 1024}));
    EXPECT_EQ(senkrecht.stift.art, Stiftart::Punkt);
    EXPECT_EQ(senkrecht.stift.farbe, clBlack);
    EXPECT_EQ(waagrecht.p[0], 0);
    EXPECT_EQ(waagrecht.p[2], 1280);
    EXPECT_EQ(waagrecht.p[1], waagrecht.p[3]);
    EXPECT_EQ(waagrecht.stift.art, Stiftart::Punkt);
    for (std::size_t i = n - 4; i < n; ++i) {
      EXPECT_EQ(A()[i].art, Art::Text);
      EXPECT_EQ(A()[i].schrift.groesse, 16);
      EXPECT_EQ(A()[i].schrift.farbe, clHellblau);
      EXPECT_EQ(A()[i].pinsel.art, Pinselart::Klar);
    }
    // Left behind: a white, solid, thin pen.
    EXPECT_EQ(leinwand.AktuellerStift().farbe, clWhite);
    EXPECT_EQ(leinwand.AktuellerStift().art, Stiftart::Solid);
    EXPECT_EQ(leinwand.AktuellerStift().breite, 1);
  }
}

TEST_F(KreisbildTest, BeschriftungNachModusUndHalbkugel) {
  using T = std::vector<std::pair<std::string, std::vector<int32_t>>>;
  struct Fall {
    const char* name;
    Start start;
    T texte;
  };
  const Fall faelle[] = {
      {"Horizontkreis Süd",
       {Modus::Horizont, "-33,9"},
       {{"S", {631, 217}}, {"N", {632, 887}}, {"O", {965, 554}}, {"W", {294, 554}}}},
      {"Zeitkreis Nord",
       {Modus::Zeit, "53,5"},
       {{"0", {635, 217}}, {"12", {627, 887}}, {"6", {965, 554}}, {"18", {291, 554}}}},
      {"Zeitkreis Süd",
       {Modus::Zeit, "-33,9"},
       {{"12", {627, 217}}, {"0", {635, 883}}, {"6", {965, 554}}, {"18", {291, 554}}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen(f.start);
    T texte;
    for (const Aufruf& a : A()) {
      if (a.art == Art::Text && a.schrift.groesse == 16) texte.push_back({a.text, a.p});
    }
    EXPECT_EQ(texte, f.texte);
  }
}

// --- Tick scale ----------------------------------------------------------------

TEST_F(KreisbildTest, TeilstricheUmDenKleinenRing) {
  Laufen({Modus::Horizont, "53,5", 1, "2014", "3", "21", true});
  std::vector<const Aufruf*> striche;
  for (const Aufruf& a : A()) {
    if (IstTeilstrich(a)) striche.push_back(&a);
  }
  ASSERT_EQ(striche.size(), 365u);
  for (std::size_t j = 0; j < striche.size(); ++j) {
    EXPECT_EQ(striche[j]->stift.farbe, j == 91 ? clRed : clAqua) << j;
    EXPECT_NEAR(Laenge(*striche[j]), 8, 1.5) << j;
  }
  // The first points right, the red one (91 of 365 days on) nearly up.
  EXPECT_EQ(striche[0]->p[1], striche[0]->p[3]);
  EXPECT_GT(striche[0]->p[2], striche[0]->p[0]);
  EXPECT_LT(std::abs(striche[91]->p[0] - 640), 3);
  EXPECT_LT(striche[91]->p[3], striche[91]->p[1]);
}

// --- The large ring beyond the polar circle -----------------------------------------

TEST_F(KreisbildTest, GrosserRingAlsRechteHaelfte) {
  for (Modus modus : {Modus::Horizont, Modus::Zeit}) {
    SCOPED_TRACE(modus == Modus::Horizont ? "Horizontkreis 80" : "Zeitkreis 80");
    Laufen({modus, "80", 1, "2014", "3", "21", true});
    ASSERT_TRUE(z.Metrik.Polarfall);
    const double r =
        (1280 / 4.0) / std::cos(z.Metrik.Tage * (360.0 / 365.0) * std::numbers::pi / 180);
    ASSERT_GT(r, 0.455 * 1280) << "Tage " << z.Metrik.Tage;

    std::vector<const Aufruf*> boegen;
    int ringEllipsen = 0;
    for (const Aufruf& a : A()) {
      if (a.art == Art::Arc) boegen.push_back(&a);
      if (a.art == Art::Ellipse && a.stift.farbe == clOrange) ++ringEllipsen;
    }
    EXPECT_EQ(ringEllipsen, 0);
    ASSERT_EQ(boegen.size(), 1u);
    const Aufruf& b = *boegen[0];
    // Rightmost point at 0.455 of the width right of the centre, from the
    // bottom counter-clockwise to the top.
    EXPECT_EQ(b.p[2], 1222);
    EXPECT_NEAR(b.p[2] - b.p[0], 2 * r, 2);
    EXPECT_NEAR(b.p[1], 562 - r, 1);
    EXPECT_NEAR(b.p[3], 562 + r, 1);
    EXPECT_NEAR(b.p[4], 1222.4 - r, 1);
    EXPECT_EQ(b.p[5], b.p[3]);
    EXPECT_EQ(b.p[6], b.p[4]);
    EXPECT_EQ(b.p[7], b.p[1]);
    EXPECT_EQ(b.stift.farbe, clOrange);
    EXPECT_EQ(b.stift.breite, 28);

    // Ticks one degree apart round the half-ring's centre (1222.4 - r, 562),
    // only right of the picture's centre; the first points right at the
    // half-ring's rightmost point.
    std::vector<const Aufruf*> striche;
    for (const Aufruf& a : A()) {
      if (IstTeilstrich(a)) striche.push_back(&a);
    }
    ASSERT_GT(striche.size(), 2u);
    EXPECT_NEAR(striche[0]->p[0], 1218, 1);
    EXPECT_EQ(striche[0]->p[2] - striche[0]->p[0], 8);
    EXPECT_EQ(striche[0]->p[1], 562);
    EXPECT_EQ(striche[0]->p[3], 562);
    double vorher = 0;
    for (std::size_t i = 0; i < striche.size(); ++i) {
      const Aufruf& a = *striche[i];
      EXPECT_GE(a.p[0], 640);
      EXPECT_EQ(a.stift.farbe, clAqua);
      EXPECT_NEAR(std::hypot(a.p[0] - (1222.4 - r), a.p[1] - 562), r - 4, 2);
      const double w = std::atan2(562 - a.p[1], a.p[0] - (1222.4 - r)) * 180 / std::numbers::pi;
      EXPECT_NEAR(w, std::round(w), 0.2) << i;
      if (i > 0 && w > vorher) {
        EXPECT_NEAR(w - vorher, 1.0, 0.2) << i;
      }
      vorher = w;
    }
    // The letters and marks are still drawn.
    int buchstaben = 0;
    for (const Aufruf& a : A()) buchstaben += IstBuchstabe(a);
    EXPECT_EQ(buchstaben, 12);
  }
}

// The marks are the tables scaled about their middle: the centre, or above
// it by the tables' ring offset in the polar case (1.15 times for the
// half-ring, which also moves them 14 pixels beyond its rightmost point).
TEST_F(KreisbildTest, MarkenUmIhreMitteGestreckt) {
  struct Fall {
    const char* breite;
    bool polar;
    bool gross;
    double versatzFaktor;
  };
  const Fall faelle[] = {{"53,5", false, false, 0.0},
                         {"-70", true, false, 2.0},
                         {"70", true, false, 2.0},
                         {"80", true, true, 1.15}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.breite);
    Laufen({Modus::Horizont, f.breite, 1});
    ASSERT_EQ(z.Metrik.Polarfall, f.polar);
    Aufzeichnung l2;
    JahresringBeginn(z, sonne);
    JahresringAktualisieren(z);
    KreisbildZeichnen(z, l2);
    const auto& w = z.Metrik.Ring;
    ASSERT_EQ(w.GrosserRing, f.gross);
    l2.aufrufe.clear();
    JahresringMarken(z);
    JahresringZeichnen(z, l2);
    const double mx = 640;
    const double my = 562 - f.versatzFaktor * w.JahreskreisVersatzRef;
    const double schub = f.gross ? 0.455 * 1280 - w.Rho + 14 : 0;
    const double fa = w.Jahreskreisfaktor;
    const auto marken = MarkenMitTag(l2.aufrufe, z.Lauf.Jahreslaenge, z.Eingabe.GeoBreite);
    EXPECT_GT(marken.size(), 10u);
    for (const auto& [m, a] : marken) {
      const int d = Tabellentag(m, z.Wenden.WendeVersatz, z.Lauf.Jahreslaenge);
      EXPECT_NEAR((a->p[0] + a->p[2]) / 2.0, w.TagesmarkeX[d - 1] * fa + (1 - fa) * mx + schub, 1)
          << m;
      EXPECT_NEAR((a->p[1] + a->p[3]) / 2.0, w.TagesmarkeY[d - 1] * fa + (1 - fa) * my, 1) << m;
    }
  }
}

// Beyond 65 degrees, and after an equator crossing, the tables are those of
// 53.5 degrees in the same hemisphere.
TEST_F(KreisbildTest, TabellenFuerEineMittlereBreite) {
  struct Fall {
    const char* breite;
    bool gewechselt;  // the latitude has just crossed the equator
    const char* bezug;
  };
  const Fall faelle[] = {
      {"70", false, "53,5"}, {"-80", false, "-53,5"}, {"10", true, "53,5"}, {"-10", true, "-53,5"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.breite);
    Jahresringwerte werte[2];
    double wende[2];
    for (int j = 0; j < 2; ++j) {
      Laufen({Modus::Zeit, j == 0 ? f.breite : f.bezug, 1});
      if (j == 0 && f.gewechselt) z.Lauf.NordhalbkugelVorher = !z.Lauf.Nordhalbkugel;
      Aufzeichnung l2;
      JahresringBeginn(z, sonne);
      werte[j] = z.Metrik.Ring;
      wende[j] = z.Wenden.SommerwendeJD;
    }
    ASSERT_EQ(wende[0], wende[1]);
    EXPECT_EQ(werte[0].JahreskreisRadiusRef, werte[1].JahreskreisRadiusRef);
    EXPECT_EQ(werte[0].JahreskreisVersatzRef, werte[1].JahreskreisVersatzRef);
    EXPECT_EQ(werte[0].TagesmarkeX, werte[1].TagesmarkeX);
    EXPECT_EQ(werte[0].TagesmarkeWinkel, werte[1].TagesmarkeWinkel);
  }
}

// Beyond the polar circle (small enough to be drawn whole) the ring is a
// circle about the picture's centre, and today's dot lies on its outer
// edge. In the time circle the June points of the polar day are mirrored
// to noon; on a polar day in summer today's line runs along the top.
TEST_F(KreisbildTest, PolarerRingUmDieBildmitte) {
  struct Fall {
    const char* name;
    Modus modus;
    const char* monat;
    int32_t juniY;
    bool polartag;
  };
  const Fall faelle[] = {{"Horizontkreis im Mai", Modus::Horizont, "5", 242, false},
                         {"Zeitkreis im Mai", Modus::Zeit, "5", 882, false},
                         {"Horizontkreis im Juni", Modus::Horizont, "6", 242, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen({f.modus, "70", 1, "2014", f.monat, "1"});
    ASSERT_TRUE(z.Metrik.Polarfall);
    const double r = 320 / std::cos(z.Metrik.Tage * (360.0 / 365.0) * std::numbers::pi / 180);
    const int32_t rj = static_cast<int32_t>(RundeGerade(r));
    ASSERT_LT(r, 0.455 * 1280);
    std::vector<const Aufruf*> ring, punkt, wende, linien, heute;
    for (const Aufruf& a : A()) {
      if (a.art == Art::Ellipse && a.stift.farbe == clOrange) ring.push_back(&a);
      if (a.art == Art::Ellipse && a.pinsel.farbe == clRed) punkt.push_back(&a);
      if (a.art == Art::Ellipse && a.pinsel.farbe == clWhite) wende.push_back(&a);
      if (a.art == Art::Linie && a.stift.art == Stiftart::Punkt && a.stift.farbe == clWhite)
        linien.push_back(&a);
      if (a.art == Art::Linie && a.stift.farbe == clRed && a.p[2] - a.p[0] > 1000)
        heute.push_back(&a);
    }
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0]->p,
              (std::vector<int32_t>{640 - rj + 14, 562 - rj + 14, 640 + rj - 14, 562 + rj - 14}));
    EXPECT_EQ(ring[0]->stift.breite, 28);
    ASSERT_EQ(heute.size(), 1u);
    if (f.polartag) {
      EXPECT_TRUE(punkt.empty());
      EXPECT_EQ(heute[0]->p, (std::vector<int32_t>{32, 242, 1248, 242}));
    } else {
      ASSERT_EQ(punkt.size(), 1u);
      const double px = (punkt[0]->p[0] + punkt[0]->p[2]) / 2.0;
      const double py = (punkt[0]->p[1] + punkt[0]->p[3]) / 2.0;
      EXPECT_NEAR(std::hypot(px - 640, py - 562), r, 1.5);
      EXPECT_NEAR(py, heute[0]->p[1], 1);
    }
    // June dots: both at one place on the vertical through the centre.
    ASSERT_EQ(wende.size(), 4u);
    EXPECT_EQ(wende[0]->p, (std::vector<int32_t>{637, f.juniY + 3, 643, f.juniY - 3}));
    EXPECT_EQ(wende[1]->p, wende[0]->p);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0]->p, (std::vector<int32_t>{32, f.juniY, 1248, f.juniY}));
  }
}

// The tables' ring lies midway between the two solstice rise heights, in
// every mode, hemisphere and choice of the standard altitude.
TEST_F(KreisbildTest, TabellenringZwischenDenWendehoehen) {
  const Start faelle[] = {
      {Modus::Horizont, "53,5"},
      {Modus::Horizont, "-33,9"},
      {Modus::Zeit, "53,5"},
      {Modus::Zeit, "-53,5"},
      {Modus::Zeit, "33,9", 1, "2014", "3", "21", false, 3},
      {Modus::Zeit, "10", 1, "2014", "3", "21", false, 3},
      {Modus::Zeit, "-10", 1, "2014", "3", "21", false, 3},
      {Modus::Horizont, "60", 1, "2014", "3", "21", false, 2},
  };
  for (const Start& s : faelle) {
    SCOPED_TRACE(std::string(s.modus == Modus::Zeit ? "Zeitkreis " : "Horizontkreis ") + s.breite +
                 ", Standardhöhe " + std::to_string(s.aufUnter));
    Laufen(s);
    Aufzeichnung l2;
    JahresringBeginn(z, sonne);
    const auto& w = z.Metrik.Ring;
    EXPECT_NEAR(w.JahreskreisRadiusRef, std::abs(w.WinterAufgangY - w.SommerAufgangY) / 2, 1e-9);
    EXPECT_NEAR(562 - w.JahreskreisVersatzRef, (w.SommerAufgangY + w.WinterAufgangY) / 2, 1e-9);
    EXPECT_EQ(w.JahreskreisVersatz, w.JahreskreisVersatzRef);
  }
}

// --- Degenerate input ----------------------------------------------------------------

// At the poles the ring's two points round to one x: the half-ring's centre
// would lie 10^9 pixels away. That arc, and the marks shifted by it, are
// left out; the rest of the picture is drawn.
TEST_F(KreisbildTest, GrosserRingMitDoppeltemMittelpunkt) {
  for (const Start& s : {Start{Modus::Horizont, "90", 1, "2014", "3", "21", true},
                         Start{Modus::Zeit, "-90", 1, "2014", "3", "21", true}}) {
    SCOPED_TRACE(s.breite);
    Laufen(s);
    ASSERT_TRUE(z.Metrik.Polarfall);
    ASSERT_EQ(z.Metrik.Halbzahl, 0);
    ErwarteVernuenftig(A(), 2000);
    std::map<Art, int> n;
    for (const Aufruf& a : A()) ++n[a.art];
    EXPECT_EQ(n[Art::Arc], 0);
    EXPECT_EQ(A()[0].art, Art::Ellipse);  // the horizon or time circle comes first
    EXPECT_EQ(A()[0].p, (std::vector<int32_t>{320, 882, 960, 242}));
    EXPECT_EQ(n[Art::Text], 4);  // the labels; the letters went with the marks
  }
}

// Any WendeVersatz reads the day tables in range: an offset of a whole year
// and more draws what the offset less that year draws.
TEST_F(KreisbildTest, WendeVersatzUeberEinJahrHinaus) {
  struct Fall {
    Modus modus;
    int32_t versatz;
    int32_t gleichwertig;
  };
  const Fall faelle[] = {
      {Modus::Horizont, 400, 35},
      {Modus::Horizont, -400, -35},
      {Modus::Zeit, 365 * 3 + 2, 2},
      {Modus::Zeit, -366, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.versatz);
    std::vector<std::vector<Aufruf>> bilder;
    for (int32_t g : {f.versatz, f.gleichwertig}) {
      port.vorBild = [g](Laufzustand& zz) { zz.Wenden.WendeVersatz = g; };
      Laufen({f.modus, "53,5", 2});
      bilder.push_back(A());
    }
    ASSERT_EQ(bilder[0].size(), bilder[1].size());
    int marken = 0;
    for (std::size_t i = 0; i < bilder[0].size(); ++i) {
      EXPECT_TRUE(Gleich(bilder[0][i], bilder[1][i])) << "Aufruf " << i;
      marken += IstMarke(bilder[0][i]);
    }
    EXPECT_EQ(marken, 79);
  }
}

// The solstice offset g draws the mark of day m at the place of table day
// m + g, its direction that of table day m turned by g days of the year
// (against the clock in the time circle north of the equator).
TEST_F(KreisbildTest, WendeVersatzVerschiebtUndDrehtDieMarken) {
  struct Fall {
    Modus modus;
    const char* breite;
    int drehsinn;
  };
  const Fall faelle[] = {{Modus::Horizont, "53,5", 1},
                         {Modus::Horizont, "-33,9", 1},
                         {Modus::Zeit, "53,5", -1},
                         {Modus::Zeit, "-33,9", 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.modus == Modus::Zeit ? "Zeitkreis " : "Horizontkreis ") + f.breite);
    Laufen({f.modus, f.breite, 1});
    Aufzeichnung l2;
    JahresringBeginn(z, sonne);
    const int g = 30;
    const int n = z.Lauf.Jahreslaenge;
    z.Wenden.WendeVersatz = g;
    JahresringAktualisieren(z);
    KreisbildZeichnen(z, l2);
    l2.aufrufe.clear();
    JahresringMarken(z);
    JahresringZeichnen(z, l2);
    const auto& w = z.Metrik.Ring;
    int lange = 0;
    for (const auto& [m, a] : MarkenMitTag(l2.aufrufe, n, z.Eingabe.GeoBreite)) {
      if (TagesmarkeHalblaenge(m, n, z.Eingabe.GeoBreite) != 28) continue;
      ++lange;
      const int d = Tabellentag(m, g, n);
      const double xb =
          w.TagesmarkeX[d - 1] * w.Jahreskreisfaktor + (1 - w.Jahreskreisfaktor) * w.MarkenMitteX;
      const double yb =
          w.TagesmarkeY[d - 1] * w.Jahreskreisfaktor + (1 - w.Jahreskreisfaktor) * w.MarkenMitteY;
      EXPECT_NEAR((a->p[0] + a->p[2]) / 2.0, xb, 1) << m;
      EXPECT_NEAR((a->p[1] + a->p[3]) / 2.0, yb, 1) << m;
      const double L = w.TagesmarkeWinkel[m - 1] + f.drehsinn * g * 2 * std::numbers::pi / n;
      const double gezeichnet = std::atan2(a->p[1] - a->p[3], a->p[2] - a->p[0]);
      EXPECT_NEAR(std::remainder(gezeichnet - L, 2 * std::numbers::pi), 0, 0.05) << m;
    }
    EXPECT_EQ(lange, 12);
  }
}

// A ring whose tables were made with radius 0 (both solstice rises at one
// height) keeps its marks where the tables put them.
TEST_F(KreisbildTest, TabellenMitRingradiusNull) {
  Laufen({Modus::Zeit, "53,5", 1});
  Aufzeichnung l2;
  JahresringBeginn(z, sonne);
  z.Metrik.Ring.JahreskreisRadiusRef = 0;
  JahresringAktualisieren(z);
  KreisbildZeichnen(z, l2);
  EXPECT_EQ(z.Metrik.Ring.Jahreskreisfaktor, 1.0);
  l2.aufrufe.clear();
  JahresringMarken(z);
  JahresringZeichnen(z, l2);
  // With factor 1 each mark is centred on its table point.
  const auto marken = MarkenMitTag(l2.aufrufe, z.Lauf.Jahreslaenge, z.Eingabe.GeoBreite);
  for (const auto& [m, a] : marken) {
    const int d = Tabellentag(m, z.Wenden.WendeVersatz, z.Lauf.Jahreslaenge);
    EXPECT_NEAR((a->p[0] + a->p[2]) / 2.0, z.Metrik.Ring.TagesmarkeX[d - 1], 1) << m;
    EXPECT_NEAR((a->p[1] + a->p[3]) / 2.0, z.Metrik.Ring.TagesmarkeY[d - 1], 1) << m;
  }
  EXPECT_EQ(marken.size(), 79u);
}

// A picture of zero size puts every point at one place: the ring has
// radius 0 and its intersection no direction. Nothing fails, and every
// table direction is a number.
TEST_F(KreisbildTest, FensterOhneFlaeche) {
  struct Fall {
    int32_t breite;
    int32_t hoehe;
    Modus modus;
    const char* breiteText;
  };
  const Fall faelle[] = {{1280, 0, Modus::Horizont, "53,5"},
                         {0, 1024, Modus::Zeit, "-33,9"},
                         {0, 0, Modus::Horizont, "70"},
                         {0, 0, Modus::Zeit, "0"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.hoehe));
    port.breite = f.breite;
    port.hoehe = f.hoehe;
    Laufen({f.modus, f.breiteText, 3, "2014", "3", "21", true});
    EXPECT_FALSE(A().empty());
    ErwarteVernuenftig(A(), 2000);

    Aufzeichnung l2;
    JahresringBeginn(z, sonne);
    EXPECT_EQ(z.Metrik.Ring.JahreskreisRadiusRef, 0.0);
    for (int i = 0; i < z.Lauf.Jahreslaenge; ++i) {
      ASSERT_TRUE(std::isfinite(z.Metrik.Ring.TagesmarkeWinkel[i])) << i;
    }
    JahresringAktualisieren(z);
    KreisbildZeichnen(z, l2);
    EXPECT_EQ(z.Metrik.Ring.Jahreskreisfaktor, 1.0);
  }
}

// A value that is no number leaves out what depends on it; the rest of the
// picture is drawn, and no coordinate reaches the canvas from it.
TEST_F(KreisbildTest, WerteOhneZahlLassenNurIhrElementAus) {
  port.vorBild = [](Laufzustand& zz) { zz.Metrik.HeuteWinkel = kNaN; };
  Laufen({Modus::Horizont, "53,5", 2, "2014", "3", "21", true});
  ErwarteVernuenftig(A(), 2000);
  int tagespunkte = 0;
  for (const Aufruf& a : A()) {
    tagespunkte +=
        a.art == Art::Ellipse && a.pinsel.farbe == clRed && a.pinsel.art == Pinselart::Solid;
  }
  EXPECT_EQ(tagespunkte, 0);
}

// Solstice values without a number: what is built on them is left out, the
// rest is drawn.
TEST_F(KreisbildTest, WendewerteOhneZahl) {
  const double unendlich = std::numeric_limits<double>::infinity();
  struct Fall {
    const char* name;
    std::function<void(Laufzustand&)> setzen;
    std::map<std::string, int> n;
  };
  const std::vector<Fall> faelle = {
      // The June set only carries its dot pair and its line.
      {"JuniUntergang",
       [](Laufzustand& zz) { zz.Wenden.JuniUntergang = kNaN; },
       {{"Ring", 1},
        {"Wendepunkte", 2},
        {"Wendelinien", 1},
        {"Marken", 79},
        {"Buchstaben", 12},
        {"Teilstriche", 365}}},
      // The rises also carry the ring, its marks and its ticks.
      {"JuniAufgang",
       [](Laufzustand& zz) { zz.Wenden.JuniAufgang = kNaN; },
       {{"Ring", 0},
        {"Wendepunkte", 2},
        {"Wendelinien", 1},
        {"Marken", 0},
        {"Buchstaben", 0},
        {"Teilstriche", 0}}},
      {"DezemberAufgang",
       [&](Laufzustand& zz) { zz.Wenden.DezemberAufgang = unendlich; },
       {{"Ring", 0},
        {"Wendepunkte", 2},
        {"Wendelinien", 1},
        {"Marken", 0},
        {"Buchstaben", 0},
        {"Teilstriche", 0}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufen({Modus::Horizont, "53,5", 2, "2014", "3", "21", true});
    Aufzeichnung l2;
    JahresringBeginn(z, sonne);
    f.setzen(z);
    JahresringTagesmarke(z);
    JahresringAktualisieren(z);
    KreisbildZeichnen(z, l2);
    JahresringMarken(z);
    JahresringZeichnen(z, l2);
    ErwarteVernuenftig(l2.aufrufe, 2000);
    std::map<std::string, int> n;
    for (const Aufruf& a : l2.aufrufe) {
      if (a.art == Art::Ellipse && a.stift.farbe == clOrange) ++n["Ring"];
      if (a.art == Art::Ellipse && a.stift.farbe == clHellblau) ++n["Kreis"];
      if (a.art == Art::Ellipse && a.pinsel.farbe == clWhite && a.pinsel.art == Pinselart::Solid)
        ++n["Wendepunkte"];
      if (a.art == Art::Linie && a.stift.art == Stiftart::Punkt && a.stift.farbe == clWhite)
        ++n["Wendelinien"];
      if (IstMarke(a)) ++n["Marken"];
      if (IstBuchstabe(a)) ++n["Buchstaben"];
      if (IstTeilstrich(a)) ++n["Teilstriche"];
      if (a.art == Art::Text && a.schrift.groesse == 16) ++n["Beschriftung"];
    }
    std::map<std::string, int> erwartet = f.n;
    erwartet["Kreis"] = 1;
    erwartet["Beschriftung"] = 4;
    for (const auto& [was, anzahl] : erwartet) EXPECT_EQ(n[was], anzahl) << was;
  }
}

}  // namespace
}  // namespace velmora
