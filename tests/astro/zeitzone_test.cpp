// The abbreviations and captions of a zone's clock, on zones from fixed
// tables.
#include "astro/zeitzone.h"

#include <gtest/gtest.h>

#include "astro/kalender.h"
#include "testhilfe/tabellenzone.h"

namespace velmora {
namespace {

using test::TabellenZone;

// Berlin's summer time in 2014 ran from 30 March to 26 October, switching at 01:00 UT.
const double kSommerAnfang = JulianischerTag(2014, 3, 30) + 1.0 / 24;
const double kSommerEnde = JulianischerTag(2014, 10, 26) + 1.0 / 24;

TabellenZone Mitteleuropa() {
  return TabellenZone("Europe/Berlin", {{0, {3600, false, "CET"}},
                                        {kSommerAnfang, {7200, true, "CEST"}},
                                        {kSommerEnde, {3600, false, "CET"}}});
}

TEST(Zeitzone, KuerzelUndBezeichnung) {
  const TabellenZone berlin = Mitteleuropa();
  const TabellenZone newYork("America/New_York",
                             {{0, {-18000, false, "EST"}},
                              {JulianischerTag(2014, 3, 9) + 7.0 / 24, {-14400, true, "EDT"}},
                              {JulianischerTag(2014, 11, 2) + 6.0 / 24, {-18000, false, "EST"}}});
  // Summer in January: standard time is still named first.
  const TabellenZone sydney("Australia/Sydney",
                            {{0, {39600, true, "AEDT"}},
                             {JulianischerTag(2014, 4, 5) + 16.0 / 24, {36000, false, "AEST"}},
                             {JulianischerTag(2014, 10, 4) + 16.0 / 24, {39600, true, "AEDT"}}});
  const TabellenZone kolkata("Asia/Kolkata", {{0, {19800, false, "IST"}}});
  const TabellenZone sanPaulo("America/Sao_Paulo", {{0, {-10800, false, "-03"}}});
  const TabellenZone reykjavik("Atlantic/Reykjavik", {{0, {0, false, "GMT"}}});
  const TabellenZone marquesas("Pacific/Marquesas", {{0, {-34200, false, "-0930"}}});

  EXPECT_EQ(ZonenBezeichnung(berlin, 2014), "Europe/Berlin, MEZ/MESZ");
  EXPECT_EQ(ZonenBezeichnung(newYork, 2014), "America/New_York, EST/EDT");
  EXPECT_EQ(ZonenBezeichnung(sydney, 2014), "Australia/Sydney, AEST/AEDT");
  EXPECT_EQ(ZonenBezeichnung(kolkata, 2014), "Asia/Kolkata, UTC+05:30");
  EXPECT_EQ(ZonenBezeichnung(sanPaulo, 2014), "America/Sao_Paulo, UTC-03:00");
  EXPECT_EQ(ZonenBezeichnung(reykjavik, 2014), "Atlantic/Reykjavik, UTC+00:00");
  EXPECT_EQ(ZonenBezeichnung(marquesas, 2014), "Pacific/Marquesas, UTC-09:30");

  // Each instant its own abbreviation, right at the switch.
  EXPECT_EQ(ZonenKuerzel(berlin, kSommerAnfang - 1e-6), "MEZ");
  EXPECT_EQ(ZonenKuerzel(berlin, kSommerAnfang), "MESZ");
  EXPECT_EQ(ZonenKuerzel(berlin, kSommerEnde), "MEZ");
  EXPECT_EQ(ZonenKuerzel(newYork, JulianischerTag(2014, 7, 1)), "EDT");
  EXPECT_EQ(ZonenKuerzel(kolkata, JulianischerTag(2014, 7, 1)), "UTC+05:30");
}

TEST(Zeitzone, UtcVersatz) {
  EXPECT_EQ(UtcVersatzText(0), "UTC+00:00");
  EXPECT_EQ(UtcVersatzText(19800), "UTC+05:30");
  EXPECT_EQ(UtcVersatzText(-12600), "UTC-03:30");
  EXPECT_EQ(UtcVersatzText(50400), "UTC+14:00");
  // An offset with seconds (local mean time of old zones) drops them.
  EXPECT_EQ(UtcVersatzText(3208), "UTC+00:53");
}

}  // namespace
}  // namespace velmora
