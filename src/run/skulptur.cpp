#include "run/skulptur.h"

#include <algorithm>
#include <cmath>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "astro/sonnenstand.h"
#include "run/rechnen.h"

namespace velmora {

double KompassAzimut(double azimut, double breite) {
  return Winkel360(breite >= 0 ? 180.0 + azimut : -azimut);
}

void SkulpturTagRechnen(Laufzustand& z, Sonnenrechner& sonne, double jd) {
  const AufUnterEingabe ein = AufUnterEingabeAus(z);
  const AufUnterErgebnis e = AufUnterRechnen(sonne, ein, jd);
  // Local mean noon is near enough to the transit for the declination,
  // which moves by less than half a degree a day.
  const double mittag = jd + 0.5 + ein.Laenge / 360.0;
  const Sonnenstand s = SonnenstandRechnen(sonne, {mittag, ein.Breite, ein.Laenge, false});
  Skulpturtag& t = z.Skulptur.Tag;
  t.Gueltig = true;
  t.Breite = ein.Breite;
  t.Deklination = s.Deklination;
  // The declination is reckoned with the mean obliquity: its extremes.
  t.Schiefe = SchiefeMittel(mittag);
  t.Mittagshoehe = e.Mittagshoehe;
  t.GehtAufUndUnter = e.GehtAufUndUnter;
  t.AufgangKompass = KompassAzimut(e.AzimutAufgang, ein.Breite);
  t.UntergangKompass = KompassAzimut(e.AzimutUntergang, ein.Breite);
}

Skulpturansicht AnsichtBegrenzt(Skulpturansicht a) {
  const Skulpturansicht start;
  a.Azimut = std::isfinite(a.Azimut) ? Winkel360(a.Azimut) : start.Azimut;
  a.Hoehe = std::isfinite(a.Hoehe) ? std::clamp(a.Hoehe, kSkulpturHoeheMin, kSkulpturHoeheMax)
                                   : start.Hoehe;
  a.Zoom =
      std::isfinite(a.Zoom) ? std::clamp(a.Zoom, kSkulpturZoomMin, kSkulpturZoomMax) : start.Zoom;
  return a;
}

// Turning the sculpture one way is the eye going round the other way.
Skulpturansicht AnsichtGedreht(Skulpturansicht a, double dAzimut, double dHoehe) {
  if (std::isfinite(dAzimut)) a.Azimut = Winkel360(a.Azimut - dAzimut);
  if (std::isfinite(dHoehe)) a.Hoehe = a.Hoehe + dHoehe;
  return AnsichtBegrenzt(a);
}

Skulpturansicht AnsichtGezoomt(Skulpturansicht a, double faktor) {
  if (std::isfinite(faktor) && faktor > 0) a.Zoom *= faktor;
  return AnsichtBegrenzt(a);
}

}  // namespace velmora
