#include "astro/kalender.h"

#include <cmath>

namespace velmora {

double RundeGerade(double x) {
  // nearbyint rounds in the current rounding mode, which is to nearest with
  // ties to even unless someone changed it.
  return std::nearbyint(x);
}

int32_t AlsInt32(double x) {
  if (!(x == x)) return 0;
  if (x <= INT32_MIN) return INT32_MIN;
  if (x >= INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(x);
}

double JulianischerTag(int32_t jahr, int32_t monat, int32_t tag) {
  double y = jahr;
  double m = monat;
  if (monat == 1 || monat == 2) {
    y = jahr - 1.0;
    m = monat + 12.0;
  }
  const bool gregorianisch = jahr > 1582 || (jahr == 1582 && monat > 10) ||
                             (jahr == 1582 && monat == 10 && tag >= 15);
  const double b = gregorianisch ? std::floor(y / 400.0) - std::floor(y / 100.0) : -2.0;
  return b + std::floor(365.25 * y) + std::floor(30.6001 * (m + 1.0)) + 1720996.5 + tag;
}

Kalenderdatum KalenderDatum(double jd) {
  const double z = std::floor(jd + 0.5);
  const double f = jd + 0.5 - z;
  double b;
  if (z < 2299161.0) {
    b = z + 1524.0;
  } else {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    b = z + alpha - std::floor(alpha / 4.0) + 1525.0;
  }
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  const double tag = b - d - std::floor(30.6001 * e) + f;
  const double monat = e - 12.0 * std::floor(e / 14.0) - 1.0;
  const double jahr = c - std::floor((monat + 7.0) / 10.0) - 4715.0;
  return {AlsInt32(jahr), static_cast<int32_t>(monat), tag};
}

bool Schaltjahr(int32_t jahr) {
  return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

double Winkel360(double x) {
  if (x > 0) return x - std::trunc(x / 360.0) * 360.0;
  const double r = x - std::floor(x / 360.0) * 360.0;
  // A tiny negative angle plus 360 rounds to 360 itself.
  return r >= 360.0 ? 0.0 : r;
}

namespace {
// Two-digit field; hours may reach 24 in the last half minute of a day.
void ZweiStellen(std::string& s, int wert) {
  s += static_cast<char>('0' + wert / 10 % 10);
  s += static_cast<char>('0' + wert % 10);
}
}  // namespace

std::string ZeitText(double f) {
  if (!std::isfinite(f)) return "--:--";
  double g = f - std::trunc(f);
  if (g < 0) g += 1.0;  // a time before midnight counts from the day before
  const double minuten = g * 1440.0;
  int hh = static_cast<int>(std::floor(minuten / 60.0));
  int mm = static_cast<int>(RundeGerade(minuten - 60.0 * hh));
  if (mm == 60) {
    mm = 0;
    hh += 1;
  }
  std::string text;
  text.reserve(5);
  ZweiStellen(text, hh);
  text += ':';
  ZweiStellen(text, mm);
  return text;
}

}  // namespace velmora
