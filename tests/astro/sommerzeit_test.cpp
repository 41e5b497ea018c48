// The summer-time period: the German rule's three eras, the hour of the
// switch, and instants on either side of it.
#include "astro/sommerzeit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/kalender.h"

namespace velmora {
namespace {

constexpr double kStunde = 1.0 / 24.0;
constexpr double kSekunde = 1.0 / 86400.0;

TEST(Sommerzeit, ZeitraeumeDerJahre) {
  struct Fall {
    int32_t jahr;
    int32_t beginnMonat, beginnTag, endeMonat, endeTag;  // the Sundays of the switch
  };
  const Fall faelle[] = {
      {1980, 4, 6, 9, 28},    // its own dates
      {1981, 3, 29, 9, 27},   // last Sundays of March and September
      {1990, 3, 25, 9, 30},   // September ends on its last Sunday
      {1995, 3, 26, 9, 24},
      {1996, 3, 31, 10, 27},  // from now on October; March 31 is the Sunday
      {2000, 3, 26, 10, 29},
      {2014, 3, 30, 10, 26},
      {2024, 3, 31, 10, 27},
      {2100, 3, 28, 10, 31},  // the rule continues; October 31 is the Sunday
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.jahr);
    const auto z = SommerzeitraumDesJahres(f.jahr);
    ASSERT_TRUE(z.has_value());
    EXPECT_DOUBLE_EQ(z->Beginn, JulianischerTag(f.jahr, f.beginnMonat, f.beginnTag) + kStunde);
    EXPECT_DOUBLE_EQ(z->Ende, JulianischerTag(f.jahr, f.endeMonat, f.endeTag) + kStunde);
    // Both ends fall on a Sunday (weekday 0 of JD + 1.5).
    EXPECT_EQ(std::fmod(std::floor(z->Beginn + 1.5), 7.0), 0.0);
    EXPECT_EQ(std::fmod(std::floor(z->Ende + 1.5), 7.0), 0.0);
  }
  for (int32_t jahr : {1979, 1949, 1916, 0, -500}) {
    EXPECT_FALSE(SommerzeitraumDesJahres(jahr).has_value()) << jahr;
  }
}

TEST(Sommerzeit, UmschaltungUmEinUhrUT) {
  struct Fall {
    int32_t j, m, t;
    double stunden;  // UT
    bool sommer;
  };
  const Fall faelle[] = {
      {2014, 3, 30, 1.0, true},  // clocks go forward at 01:00 UT
      {2014, 10, 26, 1.0, false},  // and back at 01:00 UT
      {2014, 3, 30, 0.5, false}, {2014, 10, 26, 0.5, true},
      {2014, 3, 29, 12, false},  {2014, 3, 31, 12, true},
      {2014, 10, 25, 12, true},  {2014, 10, 27, 12, false},
      {1990, 3, 25, 1.0, true},  {1990, 9, 30, 1.0, false},
      {1990, 9, 29, 23, true},   {1990, 10, 15, 12, false},  // no October any more
      {1980, 4, 6, 1.0, true},   {1980, 4, 5, 12, false},
      {1979, 7, 1, 12, false},   {2014, 1, 15, 12, false},  {2014, 12, 31, 23.9, false},
  };
  for (const Fall& f : faelle) {
    const double jd = JulianischerTag(f.j, f.m, f.t) + f.stunden * kStunde;
    EXPECT_EQ(IstSommerzeit(jd), f.sommer) << f.j << "-" << f.m << "-" << f.t << " " << f.stunden;
  }
  // One second before each switch the old time still holds.
  const auto z = SommerzeitraumDesJahres(2014);
  ASSERT_TRUE(z.has_value());
  EXPECT_FALSE(IstSommerzeit(z->Beginn - kSekunde));
  EXPECT_TRUE(IstSommerzeit(z->Ende - kSekunde));
  EXPECT_FALSE(IstSommerzeit(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(IstSommerzeit(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace velmora
