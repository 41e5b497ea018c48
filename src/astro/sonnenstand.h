// The Sun's place in the sky of one place at one instant: altitude and
// azimuth, for charts of a whole year (the analemma, the sun-path diagram).
#pragma once

#include "astro/sonne.h"

namespace velmora {

struct SonnenstandEingabe {
  double JD;      // the instant, Julian day in UT
  double Breite;  // degrees, north positive
  double Laenge;  // degrees, west positive (as everywhere in the program)
  // Adds the mean atmospheric refraction to the altitude. Off, the altitude
  // is geometric, as the standard altitudes of rise and set count it.
  bool Refraktion = false;
};

struct Sonnenstand {
  double Hoehe;          // altitude of the Sun's centre, degrees
  double AzimutNord;     // degrees from north towards east, in [0, 360)
  double Stundenwinkel;  // local hour angle, degrees in [0, 360)
  double Deklination;    // apparent declination, degrees
};

Sonnenstand SonnenstandRechnen(Sonnenrechner& sonne, const SonnenstandEingabe& ein);

// Mean refraction at the true altitude h (degrees), in degrees (Saemundsson,
// Meeus 16.4); none below -1 degree.
double Refraktion(double hoehe);

}  // namespace velmora
