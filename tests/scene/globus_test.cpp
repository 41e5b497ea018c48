// The globe with its latitude dot and the sky-disk background on the
// recording canvas.
#include "scene/globus.h"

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

class GlobusTest : public testing::Test {
 protected:
  GlobusTest() : sonne(ErdReihen{}) {
    z.Eingabe.Modus = Darstellung::Horizontbogen;
    l.StiftFarbe(clWhite);  // as the centre mark leaves it
  }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung l;
  test::TestOberflaeche port;
};

TEST_F(GlobusTest, KugelUntenLinksUndPunktAufDerBreite) {
  const struct {
    int32_t breite, hoehe;
    double geoBreite;
    std::vector<int32_t> kugel;  // empty: not drawn
    std::vector<int32_t> punkt;
  } faelle[] = {
      // g = 92; the dot at 10 + 92 + Round(0.5948 * 92), 1024 - 102 -
      // Round(0.8039 * 92).
      {1280, 1024, 53.5, {10, 830, 194, 1014}, {153, 844, 161, 852}},
      {1280, 1024, 0.0, {10, 830, 194, 1014}, {190, 918, 198, 926}},
      {1280, 1024, 90.0, {10, 830, 194, 1014}, {98, 826, 106, 834}},
      {1280, 1024, -90.0, {10, 830, 194, 1014}, {98, 1010, 106, 1018}},
      {1024, 768, 53.5, {10, 610, 158, 758}, {124, 621, 132, 629}},  // g = 74
      {480, 400, 0.0, {10, 322, 78, 390}, {74, 352, 82, 360}},       // g = Round(34.5) = 34
      // Too narrow for a globe: only the dot.
      {5, 400, 53.5, {}, {6, 386, 14, 394}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + " " +
                 std::to_string(f.geoBreite));
    l.aufrufe.clear();
    MetrikenFuerGroesse(z, f.breite, f.hoehe);
    z.Eingabe.GeoBreite = f.geoBreite;
    GlobusZeichnen(z, l);
    std::size_t i = 0;
    if (!f.kugel.empty()) {
      ASSERT_EQ(l.aufrufe.size(), 2u);
      const Aufruf& kugel = l.aufrufe[i++];
      EXPECT_EQ(kugel.art, Aufruf::Art::Bild);
      EXPECT_EQ(kugel.bild, kErdkugel);
      EXPECT_TRUE(kugel.transparent);
      EXPECT_EQ(kugel.p, f.kugel);
    }
    ASSERT_EQ(l.aufrufe.size(), i + 1);
    const Aufruf& punkt = l.aufrufe[i];
    EXPECT_EQ(punkt.art, Aufruf::Art::Ellipse);
    EXPECT_EQ(punkt.p, f.punkt);
    // Red inside, outlined with the pen the picture before left.
    EXPECT_EQ(punkt.pinsel.farbe, clRed);
    EXPECT_EQ(punkt.pinsel.art, Pinselart::Solid);
    EXPECT_EQ(punkt.stift.farbe, clWhite);
  }
}

TEST_F(GlobusTest, BreiteOhneZahlLaesstNurDenPunktWeg) {
  MetrikenFuerGroesse(z, 1280, 1024);
  z.Eingabe.GeoBreite = std::numeric_limits<double>::quiet_NaN();
  GlobusZeichnen(z, l);
  ASSERT_EQ(l.aufrufe.size(), 1u);
  EXPECT_EQ(l.aufrufe[0].art, Aufruf::Art::Bild);
}

TEST_F(GlobusTest, HimmelsscheibeUmDieMitteDesHorizontbogens) {
  const struct {
    int32_t breite, hoehe;
    std::vector<int32_t> rechteck;  // empty: not drawn
  } faelle[] = {
      // Radius 256: cx 640, cy 562.
      {1280, 1024, {640 - 278, 562 - 275, 640 + 276, 562 + 275}},
      // Radius 192: Round(208.5) = 208, Round(206.25) = 206, 207.
      {960, 768, {480 - 208, 422 - 206, 480 + 207, 422 + 206}},
      {1024, 768, {512 - 223, 422 - 220, 512 + 221, 422 + 220}},  // radius 205
      {2, 0, {}},                                                 // radius 0
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    l.aufrufe.clear();
    MetrikenFuerGroesse(z, f.breite, f.hoehe);
    HimmelsscheibeZeichnen(z, l);
    if (f.rechteck.empty()) {
      EXPECT_TRUE(l.aufrufe.empty());
      continue;
    }
    ASSERT_EQ(l.aufrufe.size(), 1u);
    EXPECT_EQ(l.aufrufe[0].art, Aufruf::Art::Bild);
    EXPECT_EQ(l.aufrufe[0].bild, kHimmelsscheibe);
    EXPECT_TRUE(l.aufrufe[0].transparent);
    EXPECT_EQ(l.aufrufe[0].p, f.rechteck);
  }
}

TEST_F(GlobusTest, RiesigerRadiusOhneUeberlauf) {
  // The disc is drawn while its rectangle lies within the canvas's reach
  // and left out beyond it; 278 * radius (beyond 32 bits at the largest
  // window) does not wrap round.
  MetrikenFuerGroesse(z, 16'000'000, 16'000'000);  // radius 3200000
  HimmelsscheibeZeichnen(z, l);
  ASSERT_EQ(l.aufrufe.size(), 1u);
  EXPECT_EQ(l.aufrufe[0].p, (std::vector<int32_t>{4525000, 5343750, 11450000, 12218750}));
  z.Metrik.MitteX = kReichweite - 10;
  HimmelsscheibeZeichnen(z, l);
  MetrikenFuerGroesse(z, INT32_MAX, INT32_MAX);
  HimmelsscheibeZeichnen(z, l);
  EXPECT_EQ(l.aufrufe.size(), 1u);
}

}  // namespace
}  // namespace velmora
