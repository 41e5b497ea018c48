// The Sun's geocentric and apparent position, obliquity, nutation, sidereal
// time and Delta T (Meeus, Astronomical Algorithms). Every Julian day given
// to these routines is taken as dynamical time. T is Julian centuries from
// J2000.0: (JD - 2451545) / 36525.
#pragma once

#include "astro/erdreihen.h"

#include <array>
#include <cstdint>

namespace velmora {

struct SonneGeo {
  double Theta;  // geometric geocentric longitude, degrees in [0, 360)
  double Beta;   // geocentric latitude, degrees
  double R;      // Earth-Sun distance, au
};

// Geocentric position of the Sun from the heliocentric position of the Earth
// (all 200 terms, no conversion to FK5).
SonneGeo SonneGeozentrisch(const ErdReihen& reihen, double jd);

// The same, remembering the last few days evaluated: the rise and set
// computation asks for three consecutive days at a time, so stepping through
// days evaluates the series once per day. Results are bit-identical to
// SonneGeozentrisch.
class Sonnenrechner {
 public:
  explicit Sonnenrechner(const ErdReihen& reihen) : reihen_(reihen) {}
  SonneGeo Position(double jd);
  const ErdReihen& Reihen() const { return reihen_; }

 private:
  struct Eintrag {
    uint64_t jdBits = 0;
    bool belegt = false;
    SonneGeo wert{};
  };
  ErdReihen reihen_;
  std::array<Eintrag, 8> eintraege_{};
  unsigned naechster_ = 0;
};

struct Aequatorialkoordinaten {
  double Alpha;  // right ascension, degrees in [0, 360)
  double Delta;  // declination, degrees
};

// Ecliptical to equatorial coordinates with the mean obliquity at jd.
Aequatorialkoordinaten Aequatorial(double jd, double lambda, double beta);

// Mean obliquity of the ecliptic (Laskar), degrees.
double SchiefeMittel(double jd);

// Nutation in longitude and in obliquity, short four-term form, arcseconds.
double NutationLaenge(double jd);
double NutationSchiefe(double jd);

// Mean sidereal time at Greenwich, degrees in [0, 360).
double SternzeitMittel(double jd);

// Apparent sidereal time at Greenwich, degrees; not reduced again, so it may
// lie a few thousandths of a degree outside [0, 360).
double SternzeitScheinbar(double jd);

// Delta T = TD - UT in seconds, piecewise polynomials in T.
double DeltaT(double jd);

}  // namespace velmora
