/*
 * Computes the Sun's geocentric place from the Earth's heliocentric series, and the quantities
 * that go with it: mean obliquity, a four-term nutation, mean and apparent sidereal time at
 * Greenwich, and Delta T. SonneGeozentrisch sums the series through Reihenwert, and
 * Sonnenrechner::Position puts an eight-slot cache in front of it, keyed on the exact bits of the
 * Julian day. SternzeitScheinbar adds to the mean sidereal time the nutation in longitude
 * projected by the true obliquity, which is the mean obliquity plus the nutation in obliquity.
 * Aequatorial rotates with the mean obliquity only.
 */
#include "astro/sonne.h"

#include "astro/kalender.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kJ2000 = 2451545.0;
// 180/pi; the series sums for L and B are in radians and are turned into degrees with this.
constexpr double kRadInGrad = 57.29577951308238;

double JahrhunderteSeitJ2000(double jd) { return (jd - kJ2000) / 36525.0; }

// One quantity (L, R or B): the six series summed and weighted by powers
// of tau, in the table's units divided by 1e8.
double Reihenwert(const ErdReihen& reihen, int ersteGruppe, const double (&tauPotenz)[6]) {
  double wert = 0;
  for (int k = 0; k < 6; ++k) {
    // Group ersteGruppe + k holds the terms of power k, rows g.erste to g.erste + g.anzahl - 1 of
    // the table; each term is A cos(B + C tau), with tau taken from tauPotenz[1].
    const ErdReihenGruppe g = kErdReihenGruppen[ersteGruppe + k];
    double s = 0;
    for (int zeile = g.erste; zeile < g.erste + g.anzahl; ++zeile) {
      const ErdReihenTerm& t = reihen[zeile];
      s += t.A * std::cos(t.B + t.C * tauPotenz[1]);
    }
    // Weighted by tau^k, so a quantity comes out as X0 + X1 tau + ... + X5 tau^5.
    wert += s * tauPotenz[k];
  }
  return wert / 100000000.0;
}

}  // namespace

SonneGeo SonneGeozentrisch(const ErdReihen& reihen, double jd) {
  // Julian millennia from J2000.0 (365250 days each).
  const double tau = (jd - kJ2000) / 365250.0;
  double potenz[6];
  potenz[0] = 1.0;
  potenz[1] = tau;
  for (int k = 2; k < 6; ++k) potenz[k] = potenz[k - 1] * tau;
  // Groups 0-5 give L, 6-11 give R and 12-17 give B; R stays in au.
  const double l = Reihenwert(reihen, 0, potenz) * kRadInGrad;
  const double r = Reihenwert(reihen, 6, potenz);
  const double b = Reihenwert(reihen, 12, potenz) * kRadInGrad;
  // The Earth's heliocentric place turned into the Sun's geocentric place: longitude plus 180,
  // latitude negated, same distance. The inner Winkel360 reduces l, which may span many turns, and
  // the outer one takes the +180 back into [0, 360).
  return {Winkel360(Winkel360(l) + 180.0), -b, r};
}

SonneGeo Sonnenrechner::Position(double jd) {
  // Only a bit-identical jd hits the cache; 0.0 and -0.0, for example, are different keys.
  const uint64_t bits = std::bit_cast<uint64_t>(jd);
  for (const Eintrag& e : eintraege_) {
    if (e.belegt && e.jdBits == bits) return e.wert;
  }
  // On a miss the slots are overwritten round-robin, so once all 8 are full the oldest entry goes.
  Eintrag& neu = eintraege_[naechster_];
  naechster_ = (naechster_ + 1) % eintraege_.size();
  // belegt keeps an empty slot, whose bits are 0, from matching jd = 0.0.
  neu = {bits, true, SonneGeozentrisch(reihen_, jd)};
  return neu.wert;
}

Aequatorialkoordinaten Aequatorial(double jd, double lambda, double beta) {
  const double eps = SchiefeMittel(jd) * kGrad;
  const double l = lambda * kGrad;
  const double b = beta * kGrad;
  // The ecliptic unit vector rotated about the x axis by the obliquity gives the equatorial vector
  // (x, y, z).
  const double x = std::cos(b) * std::cos(l);
  const double y = std::cos(eps) * std::sin(l) * std::cos(b) - std::sin(eps) * std::sin(b);
  const double z = std::sin(eps) * std::sin(l) * std::cos(b) + std::cos(eps) * std::sin(b);
  const double r = std::sqrt(x * x + y * y);

  double alpha = 0;  // direction of (x, y); none at the poles
  if (r != 0) {
    // Half-angle form: 2 atan(y / (|x| + r)) is the direction of (|x|, y), in (-pi/2, pi/2]. For x
    // < 0 it is mirrored to pi minus that, and a negative y with x >= 0 gets 2 pi added, so alpha
    // ends in [0, 2 pi]. Example: x = -1, y = 0 gives 0, and then pi.
    alpha = 2.0 * std::atan(y / (std::abs(x) + r));
    if (x < 0) {
      alpha = std::numbers::pi - alpha;
    } else if (y < 0) {
      alpha += 2.0 * std::numbers::pi;
    }
  }
  double delta;
  if (r != 0) {
    delta = std::atan(z / r) / kGrad;
  } else {
    delta = z > 0 ? 90.0 : (z < 0 ? -90.0 : 0.0);
  }
  // Winkel360 also folds an alpha that rounds to exactly 2 pi back to 0.
  return {Winkel360(alpha / kGrad), delta};
}

double SchiefeMittel(double jd) {
  // u counts units of 10000 Julian years from J2000.0.
  const double u = (jd - kJ2000) / 3652500.0;
  // Laskar's polynomial in arcseconds, highest power first.
  constexpr double kKoeff[] = {2.45,    5.79,  27.87,    7.12,     -39.05, -249.67,
                               -51.38, 1999.25, -1.55, -4680.93, 84381.448};
  double s = 0;
  // Horner's scheme from the u^10 term down to the constant; at u = 0 this is 84381.448 / 3600 =
  // 23.4393 degrees.
  for (double k : kKoeff) s = s * u + k;
  return s / 3600.0;
}

namespace {
struct NutationsArgumente {
  double omega, l, lStrich;  // radians
};
NutationsArgumente Nutationsargumente(double jd) {
  const double t = JahrhunderteSeitJ2000(jd);
  // Three angles linear in T, in degrees, converted to radians for the sine and cosine series.
  return {(125.04452 - 1934.136261 * t) * kGrad, (280.4665 + 36000.7698 * t) * kGrad,
          (218.3165 + 481267.8813 * t) * kGrad};
}
}  // namespace

double NutationLaenge(double jd) {
  const auto a = Nutationsargumente(jd);
  return -17.2 * std::sin(a.omega) - 1.32 * std::sin(2 * a.l) - 0.23 * std::sin(2 * a.lStrich) +
         0.21 * std::sin(2 * a.omega);
}

double NutationSchiefe(double jd) {
  const auto a = Nutationsargumente(jd);
  return 9.2 * std::cos(a.omega) + 0.57 * std::cos(2 * a.l) + 0.1 * std::cos(2 * a.lStrich) -
         0.09 * std::cos(2 * a.omega);
}

double SternzeitMittel(double jd) {
  const double t = JahrhunderteSeitJ2000(jd);
  // Reduced to [0, 360); at jd = 2451545.0 this is 280.46061837.
  return Winkel360(280.46061837 + 360.98564736629 * (jd - kJ2000) + 0.000387933 * t * t -
                   t * t * t / 38710000.0);
}

double SternzeitScheinbar(double jd) {
  const double eps = SchiefeMittel(jd) + NutationSchiefe(jd) / 3600.0;
  // Nutation in longitude times the cosine of the true obliquity, from arcseconds to degrees; the
  // sum is not reduced again.
  return SternzeitMittel(jd) + NutationLaenge(jd) * std::cos(eps * kGrad) / 3600.0;
}

double DeltaT(double jd) {
  const double t = JahrhunderteSeitJ2000(jd);
  // Horner evaluation of a quartic in the shifted argument u.
  auto p4 = [](double u, double a0, double a1, double a2, double a3, double a4) {
    return a0 + u * (a1 + u * (a2 + u * (a3 + u * a4)));
  };
  // Pieces are chosen by T; below -10.52 means before about the year 948.
  if (t < -10.52) return 2715.6 + 573.36 * t + 46.5 * t * t;
  if (t < -3.8) return 50.6 + 67.5 * t + 22.5 * t * t;
  if (t < -3.1) return p4(t + 3.45, 40.3, -107.0, 50.0, -454.0, 1244.0);
  if (t < -2.3) return p4(t + 2.7, 10.2, 11.3, -1.0, -16.0, 70.0);
  if (t < -1.8) return p4(t + 2.05, 14.7, -18.8, -22.0, 173.0, 6.0);
  if (t < -1.3) return p4(t + 1.55, 5.7, 12.7, 111.0, -534.0, -1654.0);
  if (t < -1.0) return p4(t + 1.15, -5.8, -14.6, 27.0, 101.0, 8234.0);
  if (t < -0.6) return p4(t + 0.8, 21.4, 67.0, -443.0, 19.0, 4441.0);
  if (t < -0.1) return p4(t + 0.35, 36.2, 74.0, 189.0, -140.0, -1883.0);
  if (t < 0) return p4(t + 0.05, 60.8, 82.0, -188.0, -5034.0, 0.0);
  // From J2000.0 on, linear: at jd = 2451545.0 it gives 63 s.
  return 63.0 + 100.0 * t;
}

}  // namespace velmora
