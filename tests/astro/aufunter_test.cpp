// Rise, transit and set: worked days, polar days, the time scales, the date
// line, and the polar-period count.
#include "astro/aufunter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "testhilfe.h"

namespace velmora {
namespace {

class AufUnterTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }

  static AufUnterEingabe Ein(double breite, double laenge, double h0 = kHoeheNormal,
                             bool mez = false, bool ortszeit = false) {
    return AufUnterEingabe{breite, laenge, h0, mez, ortszeit};
  }
  AufUnterErgebnis Rechne(const AufUnterEingabe& e, int32_t j, int32_t m, int32_t t) {
    return AufUnterRechnen(sonne, e, JulianischerTag(j, m, t));
  }

  Sonnenrechner sonne{test::EchteReihen().reihen};
};

// Difference a - b of two day fractions on the circle of one day, in minutes,
// in (-720, 720].
double MinutenAbstand(double a, double b) {
  double d = std::fmod((a - b) * 1440.0, 1440.0);
  if (d > 720) d -= 1440;
  if (d <= -720) d += 1440;
  return d;
}

double Bruch(const char* hhmm) {
  return (std::atoi(hhmm) * 60 + std::atoi(hhmm + 3)) / 1440.0;
}

// --- Worked days ----------------------------------------------------------------

TEST_F(AufUnterTest, BekannteTage) {
  struct Fall {
    const char* name;
    double breite, laenge;
    int32_t j, m, t;
    double h0;
    const char *kulmination, *aufgang, *untergang;  // UT
    double azAufgang, azUntergang, mittagshoehe;
  };
  // Azimuths as PyEphem gives them at the event (Sun's centre at h0, no
  // refraction), to within 0.02 deg.
  const Fall faelle[] = {
      // Local noon at 10 deg East is 40 min before 12:00 UT, shifted by the
      // equation of time.
      {"53.5N 10E equinox", 53.5, -10, 2014, 3, 21, kHoeheNormal, "11:27", "05:21", "17:35",
       -91.466, 91.805, 36.8},
      // Southern latitude: azimuths from the North.
      {"33.9S 18.4E December", -33.9, -18.4, 2014, 12, 21, kHoeheNormal, "10:44", "03:32", "17:57",
       -119.268, 119.271, 79.5},
      {"53.5N 10E June", 53.5, -10, 2014, 6, 21, kHoeheNormal, "11:22", "02:51", "19:53", -133.494,
       133.494, 59.94},
      // The geometric horizon shortens the day by a quarter of an hour.
      {"53.5N 10E June, h0 0", 53.5, -10, 2014, 6, 21, kHoeheGeometrisch, "11:22", "02:58", "19:45",
       -131.955, 131.955, 59.94},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const AufUnterErgebnis r = Rechne(Ein(f.breite, f.laenge, f.h0), f.j, f.m, f.t);
    EXPECT_TRUE(r.GehtAufUndUnter);
    EXPECT_TRUE(r.CosH0 > -1 && r.CosH0 < 1) << r.CosH0;
    EXPECT_NEAR(MinutenAbstand(r.ZeitKulmination, Bruch(f.kulmination)), 0, 2)
        << "transit " << r.ZeitKulmination * 24 << " h";
    EXPECT_NEAR(MinutenAbstand(r.ZeitAufgang, Bruch(f.aufgang)), 0, 2)
        << "rise " << r.ZeitAufgang * 24 << " h";
    EXPECT_NEAR(MinutenAbstand(r.ZeitUntergang, Bruch(f.untergang)), 0, 2)
        << "set " << r.ZeitUntergang * 24 << " h";
    EXPECT_EQ(r.ZeitTextKulmination, f.kulmination);
    EXPECT_EQ(r.ZeitTextAufgang, f.aufgang);
    EXPECT_EQ(r.ZeitTextUntergang, f.untergang);
    EXPECT_NEAR(r.AzimutAufgang, f.azAufgang, 0.02) << r.AzimutAufgang;
    EXPECT_NEAR(r.AzimutUntergang, f.azUntergang, 0.02) << r.AzimutUntergang;
    EXPECT_NEAR(r.Mittagshoehe, f.mittagshoehe, 0.1) << r.Mittagshoehe;
  }
}

// --- Days without rise and set --------------------------------------------------------

TEST_F(AufUnterTest, PolartageUndPolarnaechte) {
  struct Fall {
    double breite;
    int32_t monat;
    bool polartag;  // CosH0 < -1; else polar night, CosH0 > 1
    double mittagshoehe;
  };
  const Fall faelle[] = {{80, 6, true, 33.44},
                         {80, 12, false, -13.44},
                         {-80, 6, false, -13.44},
                         {-80, 12, true, 33.44}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "latitude " << f.breite << ", 2014-" << f.monat << "-21");
    const AufUnterErgebnis r = Rechne(Ein(f.breite, -10), 2014, f.monat, 21);
    if (f.polartag) {
      EXPECT_LT(r.CosH0, -1);
    } else {
      EXPECT_GT(r.CosH0, 1);
    }
    EXPECT_FALSE(r.GehtAufUndUnter);
    EXPECT_EQ(r.AzimutAufgang, 0.0);
    EXPECT_EQ(r.AzimutUntergang, 0.0);
    EXPECT_EQ(r.ZeitAufgang, 0.0);
    EXPECT_EQ(r.ZeitUntergang, 0.0);
    EXPECT_EQ(r.ZeitTextAufgang, "");
    EXPECT_EQ(r.ZeitTextUntergang, "");
    // The transit is still computed.
    EXPECT_TRUE(test::ZeitTextWohlgeformt(r.ZeitTextKulmination)) << r.ZeitTextKulmination;
    EXPECT_NEAR(r.Mittagshoehe, f.mittagshoehe, 0.05) << r.Mittagshoehe;

    // In a series of days the rise and set texts stay those of the last day
    // that had them.
    AufUnterFolge folge;
    folge.Merken(Rechne(Ein(f.breite, -10), 2014, 3, 21));
    ASSERT_TRUE(folge.Letzter.GehtAufUndUnter);
    const std::string auf = folge.Letzter.ZeitTextAufgang, unter = folge.Letzter.ZeitTextUntergang;
    ASSERT_TRUE(test::ZeitTextWohlgeformt(auf)) << auf;
    folge.Merken(r);
    EXPECT_TRUE(folge.MitTexten);
    EXPECT_FALSE(folge.Letzter.GehtAufUndUnter);
    EXPECT_EQ(folge.Letzter.CosH0, r.CosH0);
    EXPECT_EQ(folge.Letzter.AzimutAufgang, 0.0);
    EXPECT_EQ(folge.Letzter.ZeitTextAufgang, auf);
    EXPECT_EQ(folge.Letzter.ZeitTextUntergang, unter);
    EXPECT_EQ(folge.Letzter.ZeitTextKulmination, r.ZeitTextKulmination);
  }
}

// --- Time scales -------------------------------------------------------------------------

TEST_F(AufUnterTest, Zeitskalen) {
  struct Fall {
    double breite, laenge;
    int32_t j, m, t;
  };
  const Fall faelle[] = {{53.5, -10, 2014, 3, 21},     {53.5, -10, 2014, 6, 21},
                         {-33.9, -18.4, 2014, 12, 21}, {50, 81.35, 2014, 3, 21},
                         {0, 170, 2014, 9, 23},        {-45, -150, 2014, 1, 15}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message()
                 << f.breite << "/" << f.laenge << " " << f.j << "-" << f.m << "-" << f.t);
    const AufUnterErgebnis ut = Rechne(Ein(f.breite, f.laenge), f.j, f.m, f.t);
    const AufUnterErgebnis mez =
        Rechne(Ein(f.breite, f.laenge, kHoeheNormal, true, false), f.j, f.m, f.t);
    const AufUnterErgebnis oz =
        Rechne(Ein(f.breite, f.laenge, kHoeheNormal, false, true), f.j, f.m, f.t);
    const AufUnterErgebnis beide =
        Rechne(Ein(f.breite, f.laenge, kHoeheNormal, true, true), f.j, f.m, f.t);
    ASSERT_TRUE(ut.GehtAufUndUnter);

    const double ozVersatz = -f.laenge / 360 * 1440;  // minutes; positive West is earlier
    const double zeitUT[] = {ut.ZeitKulmination, ut.ZeitAufgang, ut.ZeitUntergang};
    const double zeitMEZ[] = {mez.ZeitKulmination, mez.ZeitAufgang, mez.ZeitUntergang};
    const double zeitOZ[] = {oz.ZeitKulmination, oz.ZeitAufgang, oz.ZeitUntergang};
    const double zeitBeide[] = {beide.ZeitKulmination, beide.ZeitAufgang, beide.ZeitUntergang};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(MinutenAbstand(zeitMEZ[i], zeitUT[i]), 60, 1e-6) << "event " << i;
      EXPECT_NEAR(MinutenAbstand(zeitOZ[i], zeitUT[i]), MinutenAbstand(ozVersatz / 1440, 0), 1e-6)
          << "event " << i;
      EXPECT_EQ(zeitBeide[i], zeitOZ[i]) << "event " << i << ": local mean time wins over CET";
    }
    EXPECT_EQ(mez.ZeitTextAufgang, ZeitText(mez.ZeitAufgang));
    EXPECT_EQ(oz.ZeitTextUntergang, ZeitText(oz.ZeitUntergang));
    EXPECT_EQ(beide.ZeitTextKulmination, oz.ZeitTextKulmination);
    // Only the times depend on the scale.
    EXPECT_EQ(mez.AzimutAufgang, ut.AzimutAufgang);
    EXPECT_EQ(oz.AzimutUntergang, ut.AzimutUntergang);
    EXPECT_EQ(oz.Mittagshoehe, ut.Mittagshoehe);
  }

  // 10 deg East: CET is one hour and local mean time 40 minutes ahead of UT.
  const AufUnterErgebnis mez = Rechne(Ein(53.5, -10, kHoeheNormal, true, false), 2014, 3, 21);
  const AufUnterErgebnis oz = Rechne(Ein(53.5, -10, kHoeheNormal, false, true), 2014, 3, 21);
  EXPECT_EQ(mez.ZeitTextAufgang + " " + mez.ZeitTextKulmination + " " + mez.ZeitTextUntergang,
            "06:21 12:27 18:35");
  EXPECT_EQ(oz.ZeitTextAufgang + " " + oz.ZeitTextKulmination + " " + oz.ZeitTextUntergang,
            "06:01 12:07 18:15");
}

// A set at 23:40 UT (50 N, 81.35 W, 2014-03-21) is 00:40 CET, not 24:40.
TEST_F(AufUnterTest, MEZUeberMitternacht) {
  const AufUnterErgebnis ut = Rechne(Ein(50, 81.35), 2014, 3, 21);
  const AufUnterErgebnis mez = Rechne(Ein(50, 81.35, kHoeheNormal, true, false), 2014, 3, 21);
  EXPECT_EQ(ut.ZeitTextUntergang, "23:40");
  EXPECT_EQ(mez.ZeitTextUntergang, "00:40");
  EXPECT_TRUE(mez.ZeitUntergang >= 0 && mez.ZeitUntergang < 1.0 / 24) << mez.ZeitUntergang;
}

// --- Summer time ----------------------------------------------------------------

// The switch days of 2014 and 1990 and the day on either side, at 53.5 N,
// 10 E: every event lies after the switch at 01:00 UT, so a day is wholly
// in one time. Summer time moves the texts only; the day fractions stay in
// CET for the time circle.
TEST_F(AufUnterTest, SommerzeitAnDenUmstellungstagen) {
  struct Fall {
    int32_t j, m, t;
    bool sommer;
    const char* texte;  // rise, transit, set as the clock shows them
  };
  const Fall faelle[] = {
      {2014, 3, 29, false, "06:01 12:25 18:50"},
      {2014, 3, 30, true, "06:59 13:24 19:51"},
      {2014, 3, 31, true, "06:56 13:24 19:53"},
      {2014, 10, 25, true, "08:05 13:04 18:02"},
      {2014, 10, 26, false, "07:07 12:04 17:00"},
      {2014, 10, 27, false, "07:09 12:04 16:58"},
      {1990, 3, 24, false, "06:14 12:26 18:40"},
      {1990, 3, 25, true, "07:11 13:26 19:42"},
      {1990, 3, 26, true, "07:09 13:26 19:44"},
      {1990, 9, 29, true, "07:17 13:10 19:02"},
      {1990, 9, 30, false, "06:19 12:10 18:00"},
      {1990, 10, 1, false, "06:21 12:10 17:58"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.j << "-" << f.m << "-" << f.t);
    AufUnterEingabe ein = Ein(53.5, -10, kHoeheNormal, true, false);
    const AufUnterErgebnis mez = Rechne(ein, f.j, f.m, f.t);
    ein.Sommerzeit = true;
    const AufUnterErgebnis r = Rechne(ein, f.j, f.m, f.t);
    EXPECT_EQ(r.ZeitTextAufgang + " " + r.ZeitTextKulmination + " " + r.ZeitTextUntergang,
              f.texte);
    EXPECT_EQ(r.SommerzeitAufgang, f.sommer);
    EXPECT_EQ(r.SommerzeitKulmination, f.sommer);
    EXPECT_EQ(r.SommerzeitUntergang, f.sommer);
    const double stunde = f.sommer ? 1.0 / 24 : 0.0;
    EXPECT_EQ(r.ZeitTextAufgang, ZeitText(mez.ZeitAufgang + stunde));
    EXPECT_EQ(r.ZeitTextKulmination, ZeitText(mez.ZeitKulmination + stunde));
    EXPECT_EQ(r.ZeitTextUntergang, ZeitText(mez.ZeitUntergang + stunde));
    EXPECT_EQ(r.ZeitAufgang, mez.ZeitAufgang);
    EXPECT_EQ(r.ZeitKulmination, mez.ZeitKulmination);
    EXPECT_EQ(r.ZeitUntergang, mez.ZeitUntergang);
    EXPECT_EQ(r.AzimutAufgang, mez.AzimutAufgang);
    // The Sun rises hours after the switch.
    EXPECT_GT(mez.ZeitAufgang - 1.0 / 24, 3.0 / 24);
  }
}

// Summer time applies with CET only, and per event: far east on the switch
// day of spring the Sun rises before 01:00 UT and sets after it.
TEST_F(AufUnterTest, SommerzeitNurMitMEZUndJeEreignis) {
  for (const bool ortszeit : {false, true}) {
    const AufUnterEingabe ohne = Ein(53.5, -10, kHoeheNormal, false, ortszeit);
    AufUnterEingabe mit = ohne;
    mit.Sommerzeit = true;
    const AufUnterErgebnis a = Rechne(ohne, 2014, 6, 21);
    const AufUnterErgebnis b = Rechne(mit, 2014, 6, 21);
    EXPECT_EQ(b.ZeitTextAufgang + b.ZeitTextKulmination + b.ZeitTextUntergang,
              a.ZeitTextAufgang + a.ZeitTextKulmination + a.ZeitTextUntergang);
    EXPECT_FALSE(b.SommerzeitAufgang || b.SommerzeitKulmination || b.SommerzeitUntergang);
  }
  AufUnterEingabe ein = Ein(20, -82, kHoeheNormal, true, false);
  ein.Sommerzeit = true;
  const AufUnterErgebnis r = Rechne(ein, 2014, 3, 30);
  const AufUnterErgebnis mez = Rechne(Ein(20, -82, kHoeheNormal, true, false), 2014, 3, 30);
  EXPECT_LT(mez.ZeitAufgang, 2.0 / 24);  // before 01:00 UT
  EXPECT_FALSE(r.SommerzeitAufgang);
  EXPECT_EQ(r.ZeitTextAufgang, mez.ZeitTextAufgang);
  EXPECT_TRUE(r.SommerzeitKulmination);
  EXPECT_TRUE(r.SommerzeitUntergang);
  EXPECT_EQ(r.ZeitTextUntergang, ZeitText(mez.ZeitUntergang + 1.0 / 24));
  EXPECT_EQ(r.ZeitTextAufgang + " " + r.ZeitTextUntergang, "01:28 14:46");
}

// Times are brought into 0..1 whatever the longitude: next to the date line
// the raw values reach beyond one day on either side.
TEST_F(AufUnterTest, DatumsgrenzeAlleZeitskalen) {
  const int32_t monate[] = {1, 3, 6, 9, 12};
  for (double laenge : {179.9, -179.9, 180.0, -180.0}) {
    for (double breite : {50.0, -50.0, 0.0}) {
      for (int32_t monat : monate) {
        for (int skala = 0; skala < 3; ++skala) {
          SCOPED_TRACE(testing::Message() << "longitude " << laenge << ", latitude " << breite
                                          << ", 2014-" << monat << "-21, scale "
                                          << (skala == 0   ? "UT"
                                              : skala == 1 ? "CET"
                                                           : "local"));
          const AufUnterErgebnis r =
              Rechne(Ein(breite, laenge, kHoeheNormal, skala == 1, skala == 2), 2014, monat, 21);
          ASSERT_TRUE(r.GehtAufUndUnter);
          for (double zeit : {r.ZeitKulmination, r.ZeitAufgang, r.ZeitUntergang}) {
            EXPECT_TRUE(zeit >= 0 && zeit <= 1) << zeit;
          }
          for (const std::string& text :
               {r.ZeitTextKulmination, r.ZeitTextAufgang, r.ZeitTextUntergang}) {
            EXPECT_TRUE(test::ZeitTextWohlgeformt(text)) << '"' << text << '"';
          }
        }
      }
    }
  }
}

// In local mean time the Sun culminates within the equation of time (under
// 17 minutes) of noon at every longitude, rises before and sets after.
TEST_F(AufUnterTest, OrtszeitBeiJederLaenge) {
  struct Tag {
    int32_t m, t;
    bool aequinoktium;
  };
  const Tag tage[] = {{1, 15, false}, {3, 21, true}, {6, 21, false}, {9, 23, true}, {11, 3, false}};
  std::vector<double> laengen = {179.9, -179.9, 180.0};
  for (double l = -180; l <= 180; l += 3.7) laengen.push_back(l);
  int fehler = 0;
  for (double l : laengen) {
    for (double breite : {-50.0, 0.0, 50.0}) {
      for (const Tag& tag : tage) {
        const AufUnterErgebnis r =
            Rechne(Ein(breite, l, kHoeheNormal, false, true), 2014, tag.m, tag.t);
        const double mittag = MinutenAbstand(r.ZeitKulmination, 0.5);
        const bool ok =
            r.GehtAufUndUnter && std::fabs(mittag) < 17 && r.ZeitAufgang < r.ZeitKulmination &&
            r.ZeitKulmination < r.ZeitUntergang &&
            (!tag.aequinoktium || (r.ZeitAufgang > 4.0 / 24 && r.ZeitAufgang < 8.0 / 24));
        if (!ok) {
          ADD_FAILURE() << "longitude " << l << ", latitude " << breite << ", 2014-" << tag.m << "-"
                        << tag.t << ": rise " << r.ZeitTextAufgang << " (" << r.ZeitAufgang
                        << "), transit " << r.ZeitTextKulmination << " (" << r.ZeitKulmination
                        << "), set " << r.ZeitTextUntergang << " (" << r.ZeitUntergang << ")";
          if (++fehler == 10) return;
        }
      }
    }
  }
}

// --- Polar periods ---------------------------------------------------------------------------

TEST_F(AufUnterTest, TageWiederaufgang) {
  struct Fall {
    double breite;
    int32_t monat;  // start on the 21st: June in the north, December in the south
    int32_t tageMin, tageMax, halbMin, halbMax;
  };
  const Fall faelle[] = {
      {90, 6, 91, 91, 0, 0},
      {-90, 12, 91, 91, 0, 0},
      // At 80 deg the polar day ends about 70 days after the solstice (north:
      // scaled by 91/96 to about 66); about 53 days with rise and set follow
      // before the polar night.
      {80, 6, 63, 69, 24, 28},
      {-80, 12, 64, 70, 24, 28},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "latitude " << f.breite);
    const Wiederaufgang w =
        TageWiederaufgang(sonne, Ein(f.breite, -10), JulianischerTag(2014, f.monat, 21));
    EXPECT_TRUE(w.Tage >= f.tageMin && w.Tage <= f.tageMax) << "Tage " << w.Tage;
    EXPECT_TRUE(w.Halbzahl >= f.halbMin && w.Halbzahl <= f.halbMax) << "Halbzahl " << w.Halbzahl;
  }
}

// Called on a day that is no polar day at all, the count must still end
// (the Sun never stops rising at 53.5 deg). Run in a child process with an
// alarm so that an endless loop fails the test instead of hanging it.
TEST_F(AufUnterTest, TageWiederaufgangEndetAuchOhnePolarzeit) {
  EXPECT_EXIT(
      {
        ::alarm(20);
        const Wiederaufgang w =
            TageWiederaufgang(sonne, Ein(53.5, -10), JulianischerTag(2014, 3, 21));
        std::_Exit(w.Tage >= 0 && w.Tage <= 91 && w.Halbzahl >= 0 ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velmora
