// The system's time zone data through QTimeZone, on known switch days.
#include "platform/qtzeitzone.h"

#include <gtest/gtest.h>

#include <limits>

#include "astro/kalender.h"

namespace velmora {
namespace {

// jd of a UT instant.
double Ut(int j, int m, int t, double stunde) {
  return JulianischerTag(j, m, t) + stunde / 24;
}

TEST(QtZeitzone, UmstellungenBekannterTage) {
  struct Fall {
    const char* zone;
    double jd;
    int versatzMinuten;
    bool sommer;
    const char* kuerzel;  // as ZonenKuerzel shows it
  };
  const Fall faelle[] = {
      // Berlin: the first summer time since 1949 began on 6 April 1980.
      {"Europe/Berlin", Ut(1980, 4, 6, 0.99), 60, false, "MEZ"},
      {"Europe/Berlin", Ut(1980, 4, 6, 1.01), 120, true, "MESZ"},
      {"Europe/Berlin", Ut(1980, 9, 28, 0.99), 120, true, "MESZ"},
      {"Europe/Berlin", Ut(1980, 9, 28, 1.01), 60, false, "MEZ"},
      // From 1996 on summer time ends in late October instead of September.
      {"Europe/Berlin", Ut(1996, 9, 29, 1.5), 120, true, "MESZ"},
      {"Europe/Berlin", Ut(1996, 10, 27, 0.99), 120, true, "MESZ"},
      {"Europe/Berlin", Ut(1996, 10, 27, 1.01), 60, false, "MEZ"},
      {"Europe/Berlin", Ut(2014, 3, 30, 1.01), 120, true, "MESZ"},
      {"Europe/Berlin", Ut(2014, 10, 26, 1.01), 60, false, "MEZ"},
      // Summer time of 1945 to 1949, which the MESZ item does not know.
      {"Europe/Berlin", Ut(1947, 6, 15, 12), 180, true, "MEHSZ"},
      // New York: from 2007 second Sunday of March to first of November.
      {"America/New_York", Ut(2007, 3, 11, 6.99), -300, false, "EST"},
      {"America/New_York", Ut(2007, 3, 11, 7.01), -240, true, "EDT"},
      {"America/New_York", Ut(2007, 10, 28, 12), -240, true, "EDT"},  // before 2007: EST
      {"America/New_York", Ut(2006, 10, 29, 12), -300, false, "EST"},
      {"America/New_York", Ut(2014, 3, 9, 7.01), -240, true, "EDT"},
      {"America/New_York", Ut(2014, 11, 2, 5.99), -240, true, "EDT"},
      {"America/New_York", Ut(2014, 11, 2, 6.01), -300, false, "EST"},
      // Sydney: summer in January; 2014 it ended on 6 April, began 5 October.
      {"Australia/Sydney", Ut(2014, 1, 15, 0), 660, true, "AEDT"},
      {"Australia/Sydney", Ut(2014, 4, 5, 15.99), 660, true, "AEDT"},
      {"Australia/Sydney", Ut(2014, 4, 5, 16.01), 600, false, "AEST"},
      {"Australia/Sydney", Ut(2014, 10, 4, 16.01), 660, true, "AEDT"},
      // Kolkata: no summer time.
      {"Asia/Kolkata", Ut(2014, 6, 21, 0), 330, false, "UTC+05:30"},
      {"Asia/Kolkata", Ut(2014, 12, 21, 0), 330, false, "UTC+05:30"},
      // Moscow changed its rules: summer time all year from 2011 to 2014,
      // then UTC + 3 h as standard time.
      {"Europe/Moscow", Ut(2010, 1, 15, 0), 180, false, "MSK"},
      {"Europe/Moscow", Ut(2012, 1, 15, 0), 240, false, "UTC+04:00"},
      {"Europe/Moscow", Ut(2014, 10, 25, 21.99), 240, false, "UTC+04:00"},
      {"Europe/Moscow", Ut(2014, 10, 25, 22.01), 180, false, "UTC+03:00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.zone) + " " + std::to_string(f.jd));
    const auto zone = ZeitzoneAusName(f.zone);
    ASSERT_NE(zone, nullptr);
    const Zonenstand s = zone->Stand(f.jd);
    EXPECT_EQ(s.Versatz, f.versatzMinuten * 60);
    EXPECT_EQ(s.Sommerzeit, f.sommer);
    EXPECT_EQ(ZonenKuerzel(*zone, f.jd), f.kuerzel);
  }
}

TEST(QtZeitzone, NamenUndBezeichnungen) {
  EXPECT_EQ(ZeitzoneAusName("Europe/Nirgendwo"), nullptr);
  EXPECT_EQ(ZeitzoneAusName(""), nullptr);
  EXPECT_EQ(ZeitzoneAusName("../../etc/passwd"), nullptr);
  const auto berlin = ZeitzoneAusName("Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->Name(), "Europe/Berlin");
  EXPECT_EQ(ZonenBezeichnung(*berlin, 2014), "Europe/Berlin, MEZ/MESZ");
  EXPECT_EQ(ZonenBezeichnung(*ZeitzoneAusName("America/New_York"), 2014),
            "America/New_York, EST/EDT");
  EXPECT_EQ(ZonenBezeichnung(*ZeitzoneAusName("Asia/Kolkata"), 2014), "Asia/Kolkata, UTC+05:30");
  // A far-off or broken instant gives a clock, not a crash.
  EXPECT_NO_THROW(berlin->Stand(1e300));
  EXPECT_NO_THROW(berlin->Stand(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace velmora
