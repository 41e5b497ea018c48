// The sculpture in 3D: the horizon ring, the hour ring in the plane of the
// equator, the Sun's arcs of the day, of the solstices and of the
// equinoxes, and the world's axis, seen in perspective from a point the
// user turns. Drawn on the canvas like every picture, so it prints, saves
// as PNG, SVG and PDF and renders in batch: the rings are cut into short
// segments and everything is drawn from far to near.
#pragma once

#include <cstdint>

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

// A point of the sculpture: x east, y north, z up; the horizon ring has
// radius 1 about the origin.
struct Raumpunkt {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The hour ring sits just inside the Sun's sphere, as in an armillary, so
// that at the poles it does not cover the horizon ring.
inline constexpr double kStundenringRadius = 0.88;

// The point at compass azimuth `kompass` (degrees from north through east)
// and altitude `hoehe` on the sphere of radius r.
Raumpunkt Himmelsrichtung(double kompass, double hoehe, double r = 1.0);
// The point at hour angle `stundenwinkel` (0 on the meridian, positive
// towards the west) and declination `deklination` for the latitude, on the
// sphere of radius r.
Raumpunkt AmHimmel(double breite, double deklination, double stundenwinkel, double r = 1.0);
// The north pole of the sky, a unit vector.
Raumpunkt Nordpol(double breite);

// The perspective from the view onto a picture of the given size.
class Skulpturprojektion {
 public:
  Skulpturprojektion(const Skulpturansicht& ansicht, int32_t breite, int32_t hoehe);

  struct Bildort {
    double x;
    double y;
    double tiefe;  // distance from the eye along the line of sight
  };
  Bildort Abbilden(const Raumpunkt& p) const;
  // Picture pixels per unit of length at a depth.
  double Massstab(double tiefe) const { return brennweite_ / tiefe; }
  // The depth of the sculpture's centre: nearer points are in front.
  double MitteTiefe() const { return abstand_; }

 private:
  Raumpunkt auge_, vorn_, rechts_, oben_;
  double abstand_;
  double brennweite_;
  double mx_, my_;
};

// The whole picture, from z.Skulptur (view and day); nothing but black when
// no step has worked out a day yet.
void SkulpturZeichnen(const Laufzustand& z, Leinwand& l);

}  // namespace velmora
