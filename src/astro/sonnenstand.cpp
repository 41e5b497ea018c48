#include "astro/sonnenstand.h"

#include <algorithm>
#include <cmath>

#include "astro/kalender.h"

namespace velmora {

double Refraktion(double hoehe) {
  if (!(hoehe >= -1.0)) return 0.0;
  const double bogenminuten = 1.02 / std::tan((hoehe + 10.3 / (hoehe + 5.11)) * kGradInBogen);
  return bogenminuten / 60.0;
}

Sonnenstand SonnenstandRechnen(Sonnenrechner& sonne, const SonnenstandEingabe& ein) {
  // The Sun's apparent place at the instant in dynamical time, as the rise
  // and set computation takes it: nutation and aberration in longitude,
  // the mean obliquity.
  const double jde = ein.JD + DeltaT(ein.JD) / 86400.0;
  const SonneGeo s = sonne.Position(jde);
  const double lambda = s.Theta + NutationLaenge(jde) / 3600.0 - 20.4898 / s.R / 3600.0;
  const Aequatorialkoordinaten a = Aequatorial(jde, lambda, s.Beta);

  const double h = Winkel360(SternzeitScheinbar(ein.JD) - ein.Laenge - a.Alpha);
  const double phi = ein.Breite * kGradInBogen;
  const double delta = a.Delta * kGradInBogen;
  const double hw = h * kGradInBogen;
  const double sinHoehe =
      std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hw);
  double hoehe = std::asin(std::clamp(sinHoehe, -1.0, 1.0)) / kGradInBogen;
  // Azimuth from the south towards the west, turned to north and east.
  const double vonSued =
      std::atan2(std::sin(hw), std::cos(hw) * std::sin(phi) - std::tan(delta) * std::cos(phi)) /
      kGradInBogen;
  if (ein.Refraktion) hoehe += Refraktion(hoehe);
  return {hoehe, Winkel360(vonSued + 180.0), h, a.Delta};
}

}  // namespace velmora
