// The sculpture in 3D: its geometry in space, and real runs of the engine
// drawn onto the recording canvas, measured against the listed values.
#include "scene/skulptur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "astro/sonne.h"
#include "astro/testhilfe.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/skulptur.h"
#include "run/startzustand.h"
#include "scene/aufzeichnung.h"
#include "scene/bilder.h"

namespace velmora {
namespace {

using test::EchteReihen;
using Art = Aufruf::Art;

constexpr double kGrad = std::numbers::pi / 180.0;

double Winkel(const Raumpunkt& a, const Raumpunkt& b) {
  const double s = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::acos(
             std::clamp(s / std::hypot(a.x, a.y, a.z) / std::hypot(b.x, b.y, b.z), -1.0, 1.0)) /
         kGrad;
}

// --- Geometry in space ---------------------------------------------------------

TEST(SkulpturRaum, StundenringNeigtSichMitDerBreite) {
  for (const double breite : {0.0, 23.4, 53.5, -53.5, 89.0, 90.0, -90.0}) {
    SCOPED_TRACE(breite);
    const double r = kStundenringRadius;
    // The ring's normal is the world's axis, which stands at the latitude
    // over the horizon.
    const Raumpunkt a = AmHimmel(breite, 0, 0, r), b = AmHimmel(breite, 0, 90, r);
    const Raumpunkt normale{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double neigung = Winkel(normale, {0, 0, 1});
    EXPECT_NEAR(std::min(neigung, 180 - neigung), 90.0 - std::abs(breite), 1e-9);
    EXPECT_NEAR(std::sin(Winkel(Nordpol(breite), normale) * kGrad), 0.0, 1e-7);
    EXPECT_NEAR(std::hypot(a.x, a.y, a.z), r, 1e-12);
    // 12 on the meridian, on the equator's side (at a pole any side is).
    EXPECT_NEAR(a.x, 0.0, 1e-12);
    if (breite > 0 && breite < 90) {
      EXPECT_LT(a.y, 0);
    } else if (breite < 0 && breite > -90) {
      EXPECT_GT(a.y, 0);
    }
    // 6 in the east, 18 in the west, both on the horizon.
    const Raumpunkt sechs = AmHimmel(breite, 0, -90, r);
    EXPECT_NEAR(sechs.x, r, 1e-12);
    EXPECT_NEAR(sechs.z, 0.0, 1e-12);
  }
}

TEST(SkulpturRaum, TagesbogenLiegtParallelZumStundenring) {
  // A day's circle: the declination's distance from the equator's plane.
  for (const double breite : {53.5, -33.0, 0.0}) {
    for (const double h : {-150.0, -40.0, 0.0, 75.0}) {
      const Raumpunkt p = AmHimmel(breite, 23.44, h);
      const Raumpunkt pol = Nordpol(breite);
      EXPECT_NEAR(p.x * pol.x + p.y * pol.y + p.z * pol.z, std::sin(23.44 * kGrad), 1e-12);
    }
  }
  // Noon at 53.5° N in June: 90 - 53.5 + 23.44 over the south point.
  const Raumpunkt mittag = AmHimmel(53.5, 23.44, 0);
  EXPECT_NEAR(std::asin(mittag.z) / kGrad, 59.94, 1e-9);
  EXPECT_LT(mittag.y, 0);
}

TEST(SkulpturAnsicht, BleibtInDenGrenzen) {
  const Skulpturansicht start;
  EXPECT_EQ(start.Azimut, 135.0);
  EXPECT_EQ(start.Hoehe, 25.0);
  struct Fall {
    double dAzimut, dHoehe, faktor;
    double azimut, hoehe, zoom;
  };
  const double nan = std::nan("");
  const Fall faelle[] = {
      {90, 0, 1, 45, 25, 1},       {-300, 0, 1, 75, 25, 1}, {0, 100, 1, 135, 90, 1},
      {0, -100, 1, 135, -10, 1},   {0, 0, 10, 135, 25, 3},  {0, 0, 0.1, 135, 25, 0.5},
      {nan, nan, nan, 135, 25, 1}, {0, 0, -2, 135, 25, 1},  {0, 0, 0, 135, 25, 1},
  };
  for (const Fall& f : faelle) {
    const Skulpturansicht a = AnsichtGezoomt(AnsichtGedreht(start, f.dAzimut, f.dHoehe), f.faktor);
    EXPECT_DOUBLE_EQ(a.Azimut, f.azimut) << f.dAzimut;
    EXPECT_DOUBLE_EQ(a.Hoehe, f.hoehe) << f.dHoehe;
    EXPECT_DOUBLE_EQ(a.Zoom, f.zoom) << f.faktor;
  }
}

TEST(SkulpturAnsicht, KompassAzimutAusDerListe) {
  EXPECT_DOUBLE_EQ(KompassAzimut(-120, 53.5), 60);  // from S, East negative
  EXPECT_DOUBLE_EQ(KompassAzimut(120, 53.5), 300);
  EXPECT_DOUBLE_EQ(KompassAzimut(-60, -33.0), 60);  // from N on the south side
  EXPECT_DOUBLE_EQ(KompassAzimut(60, -33.0), 300);
}

// --- Runs drawn on the recording canvas ----------------------------------------

// Stops the run once step `bilder` is shown and keeps the listing's rows.
class SkulpturPort : public OhneFenster {
 public:
  Kern* kern = nullptr;
  Aufzeichnung* leinwand = nullptr;
  int bilder = 1;
  int gezeigt = 0;
  std::vector<std::string> zeilen;
  std::vector<Aufruf> bild;  // the frame last shown

  void NachrichtenVerarbeiten() override { kern->BisBildSteuern(gezeigt, bilder); }
  void BildLoeschen() override { leinwand->aufrufe.clear(); }
  void BildZeigen() override {
    bild = leinwand->aufrufe;
    if (kern != nullptr && kern->Laeuft()) ++gezeigt;
  }
  void MemoAnfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }
};

// The listing's fields of a day row: number, date, rise and set azimuths,
// noon altitude, times.
std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> f;
  std::size_t a = 0;
  for (std::size_t t; (t = zeile.find('\t', a)) != std::string::npos; a = t + 1)
    f.push_back(zeile.substr(a, t - a));
  f.push_back(zeile.substr(a));
  return f;
}
double Zahl(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}

struct Mitte {
  double x, y;
};
Mitte ScheibeMitte(const Aufruf& a) {
  return {(a.p[0] + a.p[2]) / 2.0, (a.p[1] + a.p[3]) / 2.0};
}

class SkulpturLauf : public testing::Test {
 protected:
  SkulpturLauf()
      : sonne(EchteReihen().reihen), bilder(z, leinwand, port), kern(z, sonne, port, bilder) {
    z = Startzustand(1280, 1024, ',', false);
    port.kern = &kern;
    port.leinwand = &leinwand;
  }
  void SetUp() override { ASSERT_TRUE(EchteReihen().ok()); }

  void Laufen(const std::string& breite, const std::string& monat, int bilderZahl,
              int variante = 0) {
    kern.SkulpturWaehlen();
    z.Eingabe.Ansicht.Globus = false;  // its place mark is a red disc too
    kern.RadioIndexSetzen(variante);
    kern.EditSetzen(Edit::Jahr, "2014");
    kern.EditSetzen(Edit::Monat, monat);
    kern.EditSetzen(Edit::Tag, "1");
    kern.EditSetzen(Edit::Breite, breite);
    port.bilder = bilderZahl;
    port.gezeigt = 0;
    port.zeilen.clear();
    kern.LaufStarten();
    ASSERT_EQ(port.gezeigt, bilderZahl);
  }

  std::vector<const Aufruf*> Scheiben(Farbe f) const {
    std::vector<const Aufruf*> s;
    for (const Aufruf& a : port.bild)
      if (a.art == Art::Ellipse && a.pinsel.farbe == f && a.pinsel.art == Pinselart::Solid)
        s.push_back(&a);
    return s;
  }
  std::vector<const Aufruf*> Linien(Farbe f) const {
    std::vector<const Aufruf*> s;
    for (const Aufruf& a : port.bild)
      if (a.art == Art::Linie && a.stift.farbe == f) s.push_back(&a);
    return s;
  }
  Mitte TextMitte(const std::string& text) {
    for (const Aufruf& a : port.bild) {
      if (a.art == Art::Text && a.text == text) {
        leinwand.SchriftGroesse(a.schrift.groesse);
        return {a.p[0] + leinwand.TextWidth(text) / 2.0, a.p[1] + a.schrift.groesse * 96.0 / 144};
      }
    }
    ADD_FAILURE() << "no text " << text;
    return {0, 0};
  }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung leinwand;
  SkulpturPort port;
  Bilder bilder;
  Kern kern;
};

// Seen from straight above, the horizon ring is a circle about the
// picture's centre with north up: the rise and set points lie on it at the
// listed azimuths.
TEST_F(SkulpturLauf, AufUndUntergangAufDemHorizontringBeiDenGelistetenAzimuten) {
  for (const char* monat : {"6", "12"}) {
    SCOPED_TRACE(monat);
    kern.SkulpturAnsichtSetzen(180, 90, 1);
    Laufen("53,5", monat, 21);
    ASSERT_EQ(port.zeilen.size(), 21u);
    const auto f = Felder(port.zeilen.back());
    const double auf = 180 + Zahl(f[2]), unter = 180 + Zahl(f[3]);

    // The ring's radius from its own segments.
    const double mx = 640, my = 512;
    double radius = 0;
    const auto ring =
        Linien(Rgb(120, 220, 120)).size() ? Linien(Rgb(120, 220, 120)) : Linien(Rgb(50, 110, 50));
    for (const Aufruf* a : ring) radius = std::max(radius, std::hypot(a->p[0] - mx, a->p[1] - my));
    ASSERT_GT(radius, 300);

    const auto rot = Scheiben(clRed), braun = Scheiben(clMaroon);
    ASSERT_EQ(rot.size(), 1u);
    ASSERT_EQ(braun.size(), 1u);
    for (const auto& [scheibe, azimut] : {std::pair{rot[0], auf}, std::pair{braun[0], unter}}) {
      const Mitte m = ScheibeMitte(*scheibe);
      EXPECT_NEAR(std::hypot(m.x - mx, m.y - my), radius, 1.5);
      const double gesehen = std::atan2(m.x - mx, my - m.y) / kGrad;
      EXPECT_NEAR(std::remainder(gesehen - azimut, 360.0), 0.0, 0.3) << azimut;
    }
  }
}

// Seen from the east at the horizon's height, the meridian is the picture's
// plane: the Sun's disc stands at the listed noon altitude over the south
// point, and the hour ring's 12 over the centre line of the meridian.
TEST_F(SkulpturLauf, MittagAufDemMeridianInDerGelistetenHoehe) {
  for (const char* monat : {"6", "12"}) {
    SCOPED_TRACE(monat);
    kern.SkulpturAnsichtSetzen(90, 0, 1);
    Laufen("53,5", monat, 21);
    const double hoehe = Zahl(Felder(port.zeilen.back())[4]);
    const double mx = 640, my = 512;
    const Mitte s = TextMitte("S"), n = TextMitte("N");
    EXPECT_NEAR(s.y, my, 1);
    EXPECT_NEAR(n.y, my, 1);
    EXPECT_LT(s.x, mx);  // south on the left, seen from the east
    const auto sonne = Scheiben(clYellow);
    ASSERT_EQ(sonne.size(), 1u);
    const Mitte m = ScheibeMitte(*sonne[0]);
    // The horizon ring's radius at the centre's depth is the distance of
    // the south letter's tick's inner end: use S and N, which lie at 1.2.
    const double einheit = (n.x - s.x) / 2.4;
    EXPECT_LT(m.x, mx);
    EXPECT_NEAR(std::atan2(my - m.y, mx - m.x) / kGrad, hoehe, 0.3);
    EXPECT_NEAR(std::hypot(m.x - mx, m.y - my), einheit, 1.5);
    // The 12 lies in the meridian plane: at the picture's centre line only
    // when seen along the east-west line, so look from the south instead.
  }
  kern.SkulpturAnsichtSetzen(180, 20, 1);
  const Mitte zwoelf = TextMitte("12");
  EXPECT_NEAR(zwoelf.x, 640, 1);
  EXPECT_LT(zwoelf.y, 512);  // above the horizon at 53.5° N
}

// Turning by 90° brings north to where east was, and the picture follows
// at once after the run.
TEST_F(SkulpturLauf, DrehungUmNeunzigGradBringtNordDorthinWoOstWar) {
  kern.SkulpturAnsichtZuruecksetzen();
  Laufen("53,5", "3", 2);
  const Mitte ost = TextMitte("O");
  kern.SkulpturDrehen(90, 0);
  EXPECT_EQ(z.Skulptur.Ansicht.Azimut, 45);
  const Mitte nord = TextMitte("N");
  EXPECT_NEAR(nord.x, ost.x, 1);
  EXPECT_NEAR(nord.y, ost.y, 1);
  kern.SkulpturAnsichtZuruecksetzen();
  EXPECT_NEAR(TextMitte("O").x, ost.x, 0.5);
  // Outside the sculpture mode the mouse turns nothing.
  kern.HorizontkreisWaehlen();
  kern.SkulpturDrehen(30, 30);
  EXPECT_EQ(z.Skulptur.Ansicht.Azimut, 135);
  EXPECT_EQ(z.Skulptur.Ansicht.Hoehe, 25);
}

// At the poles and the equator every ring is drawn in full with finite
// coordinates; a latitude run tilts the hour ring step by step.
TEST_F(SkulpturLauf, PoleUndAequatorVerlierenKeinenRing) {
  for (const char* breite : {"90", "-90", "0", "89,9"}) {
    SCOPED_TRACE(breite);
    Laufen(breite, "6", 3);
    std::size_t horizont = 0, stunden = 0, bogen = 0;
    for (const Aufruf& a : port.bild) {
      if (a.art != Art::Linie) continue;
      const Farbe f = a.stift.farbe;
      if (a.stift.breite >= 2 && (f == Rgb(120, 220, 120) || f == Rgb(50, 110, 50))) ++horizont;
      if (a.stift.breite == 2 && (f == clHellblau || f == Rgb(80, 100, 135))) ++stunden;
      if (f == clOrange || f == Rgb(115, 75, 35)) ++bogen;
      for (int32_t p : a.p) EXPECT_LT(std::abs(p), 4000);
    }
    EXPECT_EQ(horizont, 120u);
    EXPECT_EQ(stunden, 120u);
    EXPECT_GT(bogen, 0u);
    EXPECT_EQ(Scheiben(clYellow).size(), 1u);
  }
}

// Seen from above the horizon, the near half of the horizon ring is the
// bright one and lies lower in the picture than the far half.
TEST_F(SkulpturLauf, VordereHaelfteDesHorizontringsHeller) {
  kern.SkulpturAnsichtZuruecksetzen();
  Laufen("53,5", "3", 1);
  const auto nah = Linien(Rgb(120, 220, 120)), fern = Linien(Rgb(50, 110, 50));
  EXPECT_EQ(nah.size(), 60u);
  EXPECT_EQ(fern.size(), 60u);
  double yNah = 0, yFern = 0;
  for (const Aufruf* a : nah) yNah += a->p[1];
  for (const Aufruf* a : fern) yFern += a->p[1];
  EXPECT_GT(yNah / 60, yFern / 60 + 100);
  for (const Aufruf* a : nah) EXPECT_EQ(a->stift.breite, 3);
}

TEST_F(SkulpturLauf, BreitenlaufNeigtDenStundenring) {
  // "Pulsieren" goes one degree a step from 53.5 towards the north pole.
  Laufen("53,5", "3", 5, 2);
  EXPECT_DOUBLE_EQ(z.Skulptur.Tag.Breite, z.Eingabe.GeoBreite);
  EXPECT_NE(z.Skulptur.Tag.Breite, 53.5);
  EXPECT_EQ(port.zeilen.size(), 5u);
}

}  // namespace
}  // namespace velmora
