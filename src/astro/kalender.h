// Calendar and time-of-day helpers: Julian day of a date and back, the leap
// year rule, angle reduction and the hh:mm texts of day fractions.
//
// Dates are Gregorian from 1582-10-15 on and Julian before, in astronomical
// year numbering (year 0 is 1 BC). The Julian days of dates lie at 0h UT and
// end in .5 (2000-01-01 is 2451544.5).
#pragma once

#include <cstdint>
#include <numbers>
#include <string>

namespace velmora {

// Degrees to radians and back. The program's own constant, slightly below
// pi/180; the conversion back divides by it.
inline constexpr double kGrad = 0.017453292519943278;

// Degrees to radians and back, exact to double precision (the pictures).
inline constexpr double kGradInBogen = std::numbers::pi / 180.0;
inline constexpr double kBogenInGrad = 180.0 / std::numbers::pi;

// Nearest integer, an exact half going to the even neighbour (53.5 -> 54,
// 52.5 -> 52). Returned as a double so that it is safe for any value.
double RundeGerade(double x);

// A double as a 32-bit integer, clamped into its range (NaN gives 0).
int32_t AlsInt32(double x);

// The program's one rounding to an integer: to nearest, ties to even,
// clamped into the 32-bit range, NaN as 0.
inline int32_t Runde(double x) {
  return AlsInt32(RundeGerade(x));
}

// The year after; the input check refuses absurd years only after the run
// has used this, so it must not overflow.
inline int32_t NaechstesJahr(int32_t jahr) { return jahr < INT32_MAX ? jahr + 1 : jahr; }

// Julian day of 0h UT of the date. A day beyond the end of its month counts
// on into the next month (2014-02-31 is 2014-03-03).
double JulianischerTag(int32_t jahr, int32_t monat, int32_t tag);

struct Kalenderdatum {
  int32_t Jahr;
  int32_t Monat;
  double Tag;  // day of month, the fraction being the time of day
};

// Calendar date of a Julian day (Meeus' method). Years beyond the 32-bit
// range are clamped to it.
Kalenderdatum KalenderDatum(double jd);

// Gregorian leap year rule, applied to every year (1500 is not a leap year).
bool Schaltjahr(int32_t jahr);

// The same direction in [0, 360).
double Winkel360(double grad);

// Day fraction as "hh:mm". A time in the last half minute of the day reads
// "24:00". Negative fractions are taken modulo one day; a value that is not
// finite gives "--:--".
std::string ZeitText(double tagesbruch);

// Angle of a time of day on the time circle: midnight 180, noon 0, degrees.
inline double ZeitWinkel(double tagesbruch) { return 180.0 - 360.0 * tagesbruch; }

}  // namespace velmora
