// Calendar, Julian day and the small numeric helpers every other unit uses.
#include "astro/kalender.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "testhilfe.h"

namespace velmora {
namespace {

// --- Julian day ---------------------------------------------------------------

TEST(JulianischerTag, BekannteDaten) {
  struct Fall {
    int32_t jahr, monat, tag;
    double jd;
  };
  const Fall faelle[] = {
      {2000, 1, 1, 2451544.5},   {1957, 10, 4, 2436115.5},  // Meeus 7.a
      {333, 1, 27, 1842712.5},                              // Meeus 7.b, Julian calendar
      {-4712, 1, 1, -0.5},                                  // origin of the count
      {1582, 10, 4, 2299159.5},                             // last Julian day ...
      {1582, 10, 15, 2299160.5},  // ... and the first Gregorian one follows it
      {1582, 10, 10, 2299165.5},  // inside the gap: counted as a Julian date
      {-5000, 1, 1, -105192.5},  {7000, 12, 31, 4278121.5},
      {1600, 3, 1, 2305507.5},  // Gregorian century leap year
      {1900, 3, 1, 2415079.5},  // Gregorian century common year
      {-1, 3, 1, 1720751.5},    // negative year, month after February
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.jahr << "-" << f.monat << "-" << f.tag);
    EXPECT_EQ(JulianischerTag(f.jahr, f.monat, f.tag), f.jd);
  }
}

TEST(JulianischerTag, MonatsgrenzenUndUeberlauf) {
  // January and February count as months 13 and 14 of the year before.
  EXPECT_EQ(JulianischerTag(2014, 3, 1) - JulianischerTag(2014, 2, 28), 1.0);
  EXPECT_EQ(JulianischerTag(2012, 3, 1) - JulianischerTag(2012, 2, 28), 2.0);
  EXPECT_EQ(JulianischerTag(2014, 1, 1) - JulianischerTag(2013, 12, 31), 1.0);
  // A day beyond the end of its month runs on into the next one.
  EXPECT_EQ(JulianischerTag(2014, 2, 31), JulianischerTag(2014, 3, 3));
  EXPECT_EQ(JulianischerTag(2014, 4, 31), JulianischerTag(2014, 5, 1));
}

// Month starts over the whole range: each maps back to itself and the step to
// the next month start is that month's length (Julian leap rule before the
// reform, Gregorian after it, October 1582 lost ten days).
TEST(JulianischerTag, MonatslaengenUeberSiebentausendJahre) {
  auto laenge = [](int32_t j, int32_t m) {
    static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (j == 1582 && m == 10) return 21;
    if (m != 2) return tage[m - 1];
    const bool schalt = j < 1582 ? j % 4 == 0 : (j % 4 == 0 && (j % 100 != 0 || j % 400 == 0));
    return schalt ? 29 : 28;
  };
  int fehler = 0;
  for (int32_t j = -1500; j <= 5500 && fehler < 5; ++j) {
    for (int32_t m = 1; m <= 12; ++m) {
      const double jd = JulianischerTag(j, m, 1);
      const double naechster =
          m == 12 ? JulianischerTag(j + 1, 1, 1) : JulianischerTag(j, m + 1, 1);
      const Kalenderdatum d = KalenderDatum(jd);
      if (naechster - jd != laenge(j, m) || d.Jahr != j || d.Monat != m || d.Tag != 1.0) {
        ADD_FAILURE() << j << "-" << m << "-1: JD " << jd << ", next month start " << naechster
                      << " (length " << naechster - jd << ", expected " << laenge(j, m)
                      << "), back to " << d.Jahr << "-" << d.Monat << "-" << d.Tag;
        ++fehler;
      }
    }
  }
}

// --- Calendar date ----------------------------------------------------------------

TEST(KalenderDatum, BekannteTage) {
  struct Fall {
    double jd;
    int32_t jahr, monat;
    double tag;
  };
  const Fall faelle[] = {
      {2451545.0, 2000, 1, 1.5},    {2299160.5, 1582, 10, 15.0}, {2299159.5, 1582, 10, 4.0},
      {2436116.31, 1957, 10, 4.81},  // Meeus 7.c
      {1842713.0, 333, 1, 27.5},     // Meeus 7.c
      {-0.5, -4712, 1, 1.0},        {-105192.5, -5000, 1, 1.0},  {4278121.5, 7000, 12, 31.0},
      {2446822.5, 1987, 1, 27.0},   {2447187.5, 1988, 1, 27.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "JD " << f.jd);
    const Kalenderdatum d = KalenderDatum(f.jd);
    EXPECT_EQ(d.Jahr, f.jahr);
    EXPECT_EQ(d.Monat, f.monat);
    EXPECT_NEAR(d.Tag, f.tag, 1e-8) << "day " << d.Tag << " expected " << f.tag;
  }
}

// Every 37th day from the year -1000 to 5000: the date of a JD gives that JD
// back. (Dates in the skipped days 1582-10-05..14 have no JD of their own, so
// only this direction is exact for every day.)
TEST(KalenderDatum, UmkehrungUeberDenGanzenBereich) {
  const double von = JulianischerTag(-1000, 1, 1);
  const double bis = JulianischerTag(5000, 12, 31);
  int fehler = 0;
  for (double jd = von; jd <= bis && fehler < 5; jd += 37.0) {
    const Kalenderdatum d = KalenderDatum(jd);
    const bool ganz = d.Tag == std::floor(d.Tag) && d.Tag >= 1 && d.Tag <= 31;
    const bool gueltig = ganz && d.Monat >= 1 && d.Monat <= 12;
    const double zurueck =
        gueltig ? JulianischerTag(d.Jahr, d.Monat, static_cast<int32_t>(d.Tag)) : 0;
    if (!gueltig || zurueck != jd) {
      ADD_FAILURE() << "JD " << jd << " -> " << d.Jahr << "-" << d.Monat << "-" << d.Tag
                    << " -> JD " << zurueck;
      ++fehler;
    }
  }
}

// --- Leap years, angles ---------------------------------------------------------------

TEST(Schaltjahr, GregorianischeRegelFuerJedesJahr) {
  struct Fall {
    int32_t jahr;
    bool schalt;
  };
  const Fall faelle[] = {{2000, true},  {1900, false}, {2012, true},  {2014, false}, {1500, false},
                         {0, true},     {-1, false},   {-4, true},    {-100, false}, {-400, true},
                         {2100, false}, {2400, true},  {1582, false}, {4, true}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Schaltjahr(f.jahr), f.schalt) << "year " << f.jahr;
  }
}

TEST(Winkel360, Reduktion) {
  struct Fall {
    double grad, erwartet;
  };
  const Fall faelle[] = {{-10, 350}, {360, 0},          {725, 5},         {0, 0},
                         {-360, 0},  {-725, 355},       {359.75, 359.75}, {1000000.5, 280.5},
                         {-1e6, 80}, {719.999, 359.999}};
  for (const Fall& f : faelle) {
    EXPECT_NEAR(Winkel360(f.grad), f.erwartet, 1e-9)
        << "Winkel360(" << f.grad << ") = " << Winkel360(f.grad);
  }
}

// The result stays in [0, 360) also where the subtraction rounds: a tiny
// negative angle must not come out as 360.
TEST(Winkel360, ErgebnisImmerInNullBis360) {
  const double werte[] = {-1e-14,
                          -1e-300,
                          -0.0,
                          1e-300,
                          359.99999999999994,
                          -359.99999999999994,
                          -720.0000000000001,
                          1e15 + 0.5,
                          -1e15 - 0.5,
                          123456.789};
  for (double w : werte) {
    const double r = Winkel360(w);
    EXPECT_TRUE(r >= 0.0 && r < 360.0) << "Winkel360(" << w << ") = " << r;
  }
}

// --- Times of day -----------------------------------------------------------------------

TEST(ZeitText, Tabelle) {
  struct Fall {
    double bruch;
    const char* text;
  };
  const Fall faelle[] = {
      {0.25, "06:00"},
      {0.5 + 5.0 / 1440, "12:05"},
      {0.0, "00:00"},
      {0.999999, "24:00"},  // last half minute of the day
      {1.0, "00:00"},
      {0.0417, "01:00"},
      {0.6, "14:24"},  // a duration: 14 h 24 min
      {23.0 / 24 + 59.4 / 1440, "23:59"},
      {1.25, "06:00"},
      {-0.0, "00:00"},
      {-0.25, "18:00"},  // negative: modulo one day
      {-1.75, "06:00"},
      {-0.5 - 5.0 / 1440, "11:55"},
      {-1e-9, "24:00"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ZeitText(f.bruch), f.text) << "ZeitText(" << f.bruch << ")";
  }
}

TEST(ZeitText, JederWertGibtEinenGueltigenText) {
  std::vector<double> werte = {-DBL_MAX,    -1e300,
                               -1e15 - 0.3, -123.456,
                               -1.0,        -0.5,
                               -1e-300,     -std::numeric_limits<double>::denorm_min(),
                               0.0,         std::numeric_limits<double>::denorm_min(),
                               1e-300,      std::nextafter(1.0, 0.0),
                               1.0000001,   37.77,
                               1e15 + 0.3,  1e300,
                               DBL_MAX};
  for (int i = -30000; i <= 30000; ++i) werte.push_back(i / 10007.0);
  for (double w : werte) {
    const std::string t = ZeitText(w);
    ASSERT_TRUE(test::ZeitTextWohlgeformt(t)) << "ZeitText(" << w << ") = \"" << t << "\"";
  }
  EXPECT_EQ(ZeitText(std::nan("")), "--:--");
  EXPECT_EQ(ZeitText(std::numeric_limits<double>::infinity()), "--:--");
  EXPECT_EQ(ZeitText(-std::numeric_limits<double>::infinity()), "--:--");
}

TEST(ZeitWinkel, Zeitkreis) {
  EXPECT_DOUBLE_EQ(ZeitWinkel(0.25), 90.0);
  EXPECT_DOUBLE_EQ(ZeitWinkel(0.75), -90.0);
  EXPECT_DOUBLE_EQ(ZeitWinkel(0.0), 180.0);
  EXPECT_DOUBLE_EQ(ZeitWinkel(0.5), 0.0);
}

// --- Rounding -------------------------------------------------------------------

TEST(RundeGerade, HalbeZurGeradenNachbarzahl) {
  struct Fall {
    double x, erwartet;
  };
  const Fall faelle[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {53.5, 54},
      {52.5, 52},
      {-1.5, -2},
      {-2.5, -2},
      {0.4, 0},
      {0.6, 1},
      {-0.6, -1},
      {7.0, 7},
      {0.49999999999999994, 0},                  // floor(x + 0.5) would give 1
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: x + 0.5 rounds up
      {-4503599627370497.0, -4503599627370497.0},
      {1e300, 1e300},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(RundeGerade(f.x), f.erwartet) << "RundeGerade(" << f.x << ") = " << RundeGerade(f.x);
  }
  const double minusNull = RundeGerade(-0.5);
  EXPECT_EQ(minusNull, 0.0);
  EXPECT_TRUE(std::signbit(minusNull)) << "RundeGerade(-0.5) should be -0";
  EXPECT_EQ(RundeGerade(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(RundeGerade(std::nan(""))));
}

}  // namespace
}  // namespace velmora
