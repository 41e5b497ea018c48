// A place's civil clock: the offset from UT and the abbreviation in force at
// an instant, with the zone's whole history of summer time. The core asks
// through this interface; the windows and the batch mode answer from the
// system's time zone data, the tests from fixed tables.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The clock of a zone at one instant.
struct Zonenstand {
  int32_t Versatz = 0;      // seconds east of UT: UT + Versatz is the civil time
  bool Sommerzeit = false;  // a summer (daylight saving) time
  std::string Kuerzel;      // the abbreviation of the time zone data, "CEST", "EST", "+0530"
};

class Zeitzone {
 public:
  virtual ~Zeitzone() = default;
  // The IANA name, "Europe/Berlin".
  virtual std::string Name() const = 0;
  // The clock at the instant jd (a Julian day in UT).
  virtual Zonenstand Stand(double jd) const = 0;
};

// The abbreviation shown for a clock: MEZ, MESZ, MEHSZ, WEZ, WESZ, OEZ,
// OESZ for the European zones; the time zone data's letters for a zone that keeps
// summer time in that year ("EST", "EDT"); otherwise the offset,
// "UTC+05:30".
std::string ZonenKuerzel(const Zeitzone& zone, double jd);

// "UTC+05:30", "UTC-03:00", "UTC+00:00".
std::string UtcVersatzText(int32_t versatz);

// The zone as captions and the listing's header name it, for a year:
// "Europe/Berlin, MEZ/MESZ", "America/New_York, EST/EDT",
// "Asia/Kolkata, UTC+05:30" (standard time first, also south of the
// equator).
std::string ZonenBezeichnung(const Zeitzone& zone, int32_t jahr);

// The zone's standard time in a year, in seconds east of UT: its offset in
// mid-January, or in mid-July where January keeps summer time.
int32_t ZonenStandardversatz(const Zeitzone& zone, int32_t jahr);

}  // namespace velmora
