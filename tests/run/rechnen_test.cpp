// The run's use of the astronomy: the standard altitude menu, the inputs
// taken from the run state and the results written into it.
#include "run/rechnen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "astro/kalender.h"
#include "astro/testhilfe.h"

namespace velmora {
namespace {

class RechnenTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }

  static Laufzustand Zustand(double breite, double laenge, double h0 = kHoeheNormal) {
    Laufzustand z;
    z.Eingabe.GeoBreite = breite;
    z.Eingabe.GeoLaenge = laenge;
    z.Eingabe.Standardhoehe = h0;
    return z;
  }

  Sonnenrechner sonne{test::EchteReihen().reihen};
};

// --- Standard altitude menu -----------------------------------------------------------------

TEST(Standardhoehe, Auswahl) {
  const std::pair<Standardhoehenart, double> faelle[] = {{Standardhoehenart::Normal, -0.8333},
                                                         {Standardhoehenart::Mittelpunkt, -0.5667},
                                                         {Standardhoehenart::Geometrisch, -0.0}};
  for (const auto& [art, erwartet] : faelle) {
    Laufzustand z;
    z.Eingabe.Hoehenart = art;
    const double h0 = StandardhoeheWaehlen(z);
    EXPECT_EQ(h0, erwartet) << static_cast<int>(art);
    EXPECT_EQ(std::signbit(h0), std::signbit(erwartet)) << static_cast<int>(art);
  }
}

// The run-state form takes its inputs from the state, the standard altitude
// from Standardhoehe (fixed at run start), not from the menu.
TEST_F(RechnenTest, BerechnungSchreibtDasErgebnisInDenZustand) {
  Laufzustand z = Zustand(53.5, -10, 0.0);
  z.Eingabe.Uhr.Buergerlich = Zeitskala::Mez;
  const AufUnterEingabe e = AufUnterEingabeAus(z);
  EXPECT_EQ(e.Breite, 53.5);
  EXPECT_EQ(e.Laenge, -10);
  EXPECT_EQ(e.Standardhoehe, 0.0);
  EXPECT_TRUE(e.MEZ);
  EXPECT_FALSE(e.Ortszeit);

  const double jd = JulianischerTag(2014, 6, 21);
  const AufUnterErgebnis r =
      AufUnterRechnen(sonne, AufUnterEingabe{53.5, -10, 0.0, true, false}, jd);
  AufUnterBerechnung(z, sonne, jd);
  EXPECT_EQ(z.Heute.ZeitKulmination, r.ZeitKulmination);
  EXPECT_EQ(z.Heute.ZeitAufgang, r.ZeitAufgang);
  EXPECT_EQ(z.Heute.ZeitUntergang, r.ZeitUntergang);
  EXPECT_EQ(z.Heute.ZeitTextKulmination, r.ZeitTextKulmination);
  EXPECT_EQ(z.Heute.ZeitTextAufgang, "03:58");
  EXPECT_EQ(z.Heute.ZeitTextUntergang, r.ZeitTextUntergang);
  EXPECT_EQ(z.Heute.Mittagshoehe, r.Mittagshoehe);
  EXPECT_EQ(z.Heute.AzimutAufgang, r.AzimutAufgang);
  EXPECT_EQ(z.Heute.AzimutUntergang, r.AzimutUntergang);
  EXPECT_TRUE(z.Heute.GehtAufUndUnter);
  EXPECT_EQ(z.Heute.CosH0, r.CosH0);
}

// With summer time the state's texts read the clock (UT + 2 h at midsummer)
// and say so; the day fractions stay in CET for the time circle.
TEST_F(RechnenTest, SommerzeitInDenZustand) {
  Laufzustand z = Zustand(53.5, -10, 0.0);
  z.Eingabe.Uhr.Buergerlich = Zeitskala::Mez;
  z.Eingabe.Uhr.Sommerzeit = true;
  EXPECT_TRUE(AufUnterEingabeAus(z).Sommerzeit);
  const double jd = JulianischerTag(2014, 6, 21);
  const AufUnterErgebnis mez =
      AufUnterRechnen(sonne, AufUnterEingabe{53.5, -10, 0.0, true, false}, jd);
  AufUnterBerechnung(z, sonne, jd);
  EXPECT_EQ(z.Heute.ZeitTextAufgang, "04:58");
  EXPECT_TRUE(z.Heute.SommerzeitAufgang);
  EXPECT_TRUE(z.Heute.SommerzeitUntergang);
  EXPECT_TRUE(z.Heute.SommerzeitKulmination);
  EXPECT_EQ(z.Heute.ZeitAufgang, mez.ZeitAufgang);
  EXPECT_EQ(z.Heute.ZeitKulmination, mez.ZeitKulmination);

  // A polar night keeps the flags with the kept texts.
  z.Eingabe.GeoBreite = 80;
  AufUnterBerechnung(z, sonne, JulianischerTag(2014, 12, 21));
  ASSERT_FALSE(z.Heute.GehtAufUndUnter);
  EXPECT_EQ(z.Heute.ZeitTextAufgang, "04:58");
  EXPECT_TRUE(z.Heute.SommerzeitAufgang);
  EXPECT_FALSE(z.Heute.SommerzeitKulmination);
}

// On a polar day the rise and set texts in the state stay those of the last
// day that had them.
TEST_F(RechnenTest, PolartagBehaeltDieTexteImZustand) {
  for (const auto& [breite, monat] : {std::pair{80.0, 6}, {80.0, 12}, {-80.0, 6}, {-80.0, 12}}) {
    SCOPED_TRACE(testing::Message() << "latitude " << breite << ", month " << monat);
    const AufUnterErgebnis r =
        AufUnterRechnen(sonne, AufUnterEingabe{breite, -10, kHoeheNormal, false, false},
                        JulianischerTag(2014, monat, 21));
    Laufzustand z = Zustand(breite, -10);
    AufUnterBerechnung(z, sonne, JulianischerTag(2014, 3, 21));
    ASSERT_TRUE(z.Heute.GehtAufUndUnter);
    const std::string auf = z.Heute.ZeitTextAufgang, unter = z.Heute.ZeitTextUntergang;
    ASSERT_TRUE(test::ZeitTextWohlgeformt(auf)) << auf;
    AufUnterBerechnung(z, sonne, JulianischerTag(2014, monat, 21));
    EXPECT_FALSE(z.Heute.GehtAufUndUnter);
    EXPECT_EQ(z.Heute.CosH0, r.CosH0);
    EXPECT_EQ(z.Heute.AzimutAufgang, 0.0);
    EXPECT_EQ(z.Heute.AzimutUntergang, 0.0);
    EXPECT_EQ(z.Heute.ZeitTextAufgang, auf);
    EXPECT_EQ(z.Heute.ZeitTextUntergang, unter);
    EXPECT_EQ(z.Heute.ZeitTextKulmination, r.ZeitTextKulmination);
  }
}

}  // namespace
}  // namespace velmora
