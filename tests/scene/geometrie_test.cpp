// Picture metrics after a resize and at a run start, rounding with ties to
// even, the three projections and the centre mark.
#include "scene/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "run/startzustand.h"
#include "run/testport.h"
#include "scene/aufzeichnung.h"

namespace velmora {
namespace {

TEST(Pixel, RundetHalbeZurGeradenZahlUndLaesstUnpassendesAus) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x;
    std::optional<int32_t> pixel;
  } faelle[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {53.5, 54},
      {37.5, 38},
      {202.5, 202},
      {16777216.5, 16777216},  // the canvas's reach, 2^24
      {16777217.0, std::nullopt},
      {-16777216.4, -16777216},
      {-16777217.0, std::nullopt},
      {2147483647.0, std::nullopt},
      {7e14, std::nullopt},
      {nan, std::nullopt},
      {inf, std::nullopt},
      {-inf, std::nullopt},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.x);
    EXPECT_EQ(Pixel(f.x), f.pixel);
  }
}

TEST(GroesseGeaendert, MetrikenMitRundungZurGeradenZahl) {
  const struct {
    int32_t breite, hoehe;
    bool horizontbogen;
    double massstab, massstabBreite;
    int32_t mitteX, horizontY, bogenRadius, tagesbogenBreite;
  } faelle[] = {
      {1280, 1024, false, 1.0, 1.0, 640, 612, 256, 1080},
      {1280, 1024, true, 1.0, 1.0, 640, 562, 256, 1080},
      {1024, 768, true, 0.75, 0.8, 512, 422, 205, 864},  // 384 + Round(37.5)
      {1024, 768, false, 0.75, 0.8, 512, 459, 205, 864},
      {1281, 1024, false, 1.0, 1281 / 1280.0, 640, 612, 256, 1081},  // odd width
      {1920, 1280, true, 1.25, 1.5, 960, 702, 384, 1620},            // 640 + Round(62.5)
      {800, 640, false, 0.625, 0.625, 400, 382, 160, 675},           // 320 + Round(62.5)
      {0, 0, false, 0.0, 0.0, 0, 0, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe) +
                 (f.horizontbogen ? " Horizontbogen" : ""));
    Laufzustand z;
    z.Eingabe.Modus = f.horizontbogen ? Darstellung::Horizontbogen : Darstellung::Tagesbogen;
    MetrikenFuerGroesse(z, f.breite, f.hoehe);
    EXPECT_EQ(z.Metrik.Bildbreite, f.breite);
    EXPECT_EQ(z.Metrik.Bildhoehe, f.hoehe);
    EXPECT_DOUBLE_EQ(z.Metrik.Massstab, f.massstab);
    EXPECT_DOUBLE_EQ(z.Metrik.MassstabBreite, f.massstabBreite);
    EXPECT_EQ(z.Metrik.MitteX, f.mitteX);
    EXPECT_EQ(z.Metrik.HorizontY, f.horizontY);
    EXPECT_EQ(z.Metrik.BogenRadius, f.bogenRadius);
    EXPECT_EQ(TagesbogenBreite(z), f.tagesbogenBreite);
  }
}

// Without a run a new size gives the horizon line a run of the mode has:
// the circles' stands as high as the horizon arc's, above the day arc's.
TEST(GroesseGeaendert, HorizontlinieWieImLaufDesModus) {
  for (const auto& [modus, y] :
       {std::pair{Darstellung::Horizontkreis, 562}, std::pair{Darstellung::Zeitkreis, 562},
        std::pair{Darstellung::Horizontbogen, 562}, std::pair{Darstellung::Tagesbogen, 612}}) {
    Laufzustand z;
    z.Eingabe.Modus = modus;
    MetrikenFuerGroesse(z, 1280, 1024);
    EXPECT_EQ(z.Metrik.HorizontY, y) << static_cast<int>(modus);
  }
}

// A port whose client area has a chosen size.
class GroessenPort : public test::TestOberflaeche {
 public:
  int32_t breite = 1280;
  int32_t hoehe = 1024;
  int32_t ClientBreite() override { return breite; }
  int32_t ClientHoehe() override { return hoehe; }
};

// The metrics of a horizon-circle run, read when its first step processes
// messages; the run is stopped there.
struct Laufmetrik {
  int32_t mitteX, horizontY, bogenRadius, kreisRadius;
  double kreisRadiusExakt;
};
Laufmetrik KreislaufMetrik(int32_t breite, int32_t hoehe) {
  Laufzustand z = Startzustand(1280, 1024, ',', false);
  Sonnenrechner sonne(test::EchteReihen().reihen);
  GroessenPort port;
  port.breite = breite;
  port.hoehe = hoehe;
  test::TestSzene szene;
  Kern kern(z, sonne, port, szene);
  port.kern = &kern;
  Laufmetrik m{};
  port.BeiAufruf(1, [&] {
    m = {z.Metrik.MitteX, z.Metrik.HorizontY, z.Metrik.BogenRadius, z.Metrik.KreisRadius,
         z.Metrik.KreisRadiusExakt};
    kern.LaufBeenden();
  });
  kern.LaufStarten();
  return m;
}

TEST(Laufbeginn, KreisradiusNachSeitenverhaeltnisUndHorizontlinieDerKreismodi) {
  ASSERT_TRUE(test::EchteReihen().ok());
  const struct {
    int32_t breite, hoehe;
    Laufmetrik m;
  } faelle[] = {
      // Exactly 1.25: a quarter of the width; only a greater ratio takes a
      // third of the height.
      {1280, 1024, {640, 562, 256, 320, 320.0}},
      {1281, 1024, {640, 562, 256, 341, 1024 / 3.0}},
      {1024, 768, {512, 422, 205, 256, 256.0}},
      {1000, 1000, {500, 549, 200, 250, 250.0}},
      // A window without height or width runs and gets a radius of 0.
      {1280, 0, {640, 0, 256, 0, 0.0}},
      {0, 0, {0, 0, 0, 0, 0.0}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    const Laufmetrik m = KreislaufMetrik(f.breite, f.hoehe);
    EXPECT_EQ(m.mitteX, f.m.mitteX);
    EXPECT_EQ(m.horizontY, f.m.horizontY);
    EXPECT_EQ(m.bogenRadius, f.m.bogenRadius);
    EXPECT_EQ(m.kreisRadius, f.m.kreisRadius);
    EXPECT_DOUBLE_EQ(m.kreisRadiusExakt, f.m.kreisRadiusExakt);
  }
}

TEST(Projektionen, RichtungenLandenAnIhrenPixeln) {
  Laufzustand z;
  z.Eingabe.Modus = Darstellung::Tagesbogen;
  MetrikenFuerGroesse(z, 1280, 1024);  // day arc: cx 640, cy 612, u 1080
  const struct {
    double azimut, hoehe;
    int32_t x, y;
  } tagesbogen[] = {
      {0, 0, 640, 612},    {-90, 0, 370, 612}, {90, 0, 910, 612}, {-180, 0, 100, 612},
      {180, 0, 1180, 612}, {0, 90, 640, 342},  {0, 37, 640, 501}, {0, -10, 640, 642},
  };
  for (const auto& f : tagesbogen) {
    SCOPED_TRACE("Tagesbogen " + std::to_string(f.azimut) + " " + std::to_string(f.hoehe));
    const auto p = TagesbogenPunkt(z, 1080, f.azimut, f.hoehe);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, f.x);
    EXPECT_EQ(p->y, f.y);
  }

  z.Metrik.HorizontY = 562;
  z.Metrik.KreisRadius = 320;
  // Horizon arc (radius 256): the equator-side point at the bottom, east on
  // the right. Horizon and time circle (radius 320): angle 0 at the bottom,
  // positive angles on the left.
  const struct {
    double winkel;
    int32_t bx, by, kx, ky;
  } kreise[] = {
      {0, 640, 818, 640, 882},   {-90, 896, 562, 960, 562}, {90, 384, 562, 320, 562},
      {180, 640, 306, 640, 242}, {-45, 821, 743, 866, 788},
  };
  for (const auto& f : kreise) {
    SCOPED_TRACE(f.winkel);
    const auto b = HorizontbogenPunkt(z, f.winkel);
    const auto k = KreisPunkt(z, f.winkel);
    ASSERT_TRUE(b && k);
    EXPECT_EQ(b->x, f.bx);
    EXPECT_EQ(b->y, f.by);
    EXPECT_EQ(k->x, f.kx);
    EXPECT_EQ(k->y, f.ky);
  }
}

TEST(Projektionen, WasNichtPasstFaelltWeg) {
  Laufzustand z;
  MetrikenFuerGroesse(z, 1280, 1024);
  z.Metrik.KreisRadius = 320;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(TagesbogenPunkt(z, 1080, nan, 0));
  EXPECT_FALSE(TagesbogenPunkt(z, 1080, 0, 1e12));
  EXPECT_FALSE(HorizontbogenPunkt(z, nan));
  EXPECT_FALSE(KreisPunkt(z, nan));
  z.Metrik.MitteX = kReichweite - 100;
  EXPECT_FALSE(TagesbogenPunkt(z, 1080, 90, 0));
  EXPECT_TRUE(TagesbogenPunkt(z, 1080, -90, 0));
}

TEST(ZentrumMarkieren, KreuzMitWeissemStiftDerBreiteEins) {
  Aufzeichnung l;
  l.StiftFarbe(clYellow);
  l.StiftBreite(16);
  l.StiftArt(Stiftart::Punkt);
  ZentrumMarkieren(l, 640, 562);
  ASSERT_EQ(l.aufrufe.size(), 2u);
  // Each stroke leaves out its end point: x - 7 .. x + 6 and y + 7 .. y - 6.
  EXPECT_EQ(l.aufrufe[0].p, (std::vector<int32_t>{633, 562, 647, 562}));
  EXPECT_EQ(l.aufrufe[1].p, (std::vector<int32_t>{640, 569, 640, 555}));
  for (const Aufruf& a : l.aufrufe) {
    EXPECT_EQ(a.art, Aufruf::Art::Linie);
    EXPECT_EQ(a.stift.farbe, clWhite);
    EXPECT_EQ(a.stift.breite, 1);
  }
  // Colour and width stay for the pictures that follow; the style is the
  // one the picture before left.
  EXPECT_EQ(l.AktuellerStift().farbe, clWhite);
  EXPECT_EQ(l.AktuellerStift().breite, 1);
  EXPECT_EQ(l.AktuellerStift().art, Stiftart::Punkt);
}

}  // namespace
}  // namespace velmora
