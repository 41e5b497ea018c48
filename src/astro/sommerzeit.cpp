#include "astro/sommerzeit.h"

#include <cmath>

#include "astro/kalender.h"

namespace velmora {

namespace {

constexpr double kEineStunde = 1.0 / 24.0;

// 0h UT of the last Sunday of a month of tage days.
double LetzterSonntag(int32_t jahr, int32_t monat, int32_t tage) {
  const double letzter = JulianischerTag(jahr, monat, tage);
  // Weekday of a date at 0h UT: 0 is Sunday.
  const double wochentag = std::fmod(std::floor(letzter + 1.5), 7.0);
  return letzter - wochentag;
}

}  // namespace

std::optional<Sommerzeitraum> SommerzeitraumDesJahres(int32_t jahr) {
  if (jahr < 1980) return std::nullopt;
  if (jahr == 1980) {
    return Sommerzeitraum{JulianischerTag(1980, 4, 6) + kEineStunde,
                          JulianischerTag(1980, 9, 28) + kEineStunde};
  }
  const double beginn = LetzterSonntag(jahr, 3, 31);
  const double ende = jahr <= 1995 ? LetzterSonntag(jahr, 9, 30) : LetzterSonntag(jahr, 10, 31);
  return Sommerzeitraum{beginn + kEineStunde, ende + kEineStunde};
}

bool IstSommerzeit(double jd) {
  if (!std::isfinite(jd)) return false;
  const auto zeitraum = SommerzeitraumDesJahres(KalenderDatum(jd).Jahr);
  return zeitraum && zeitraum->Beginn <= jd && jd < zeitraum->Ende;
}

}  // namespace velmora
