#include "astro/wenden.h"

#include "astro/aufunter.h"
#include "astro/kalender.h"

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

constexpr double kErsatzbreite = 53.5;

// Scans the June and December windows at the state's current latitude.
// Returns whether any examined day had no rise and set.
bool FensterDurchsuchen(Laufzustand& z, Sonnenrechner& sonne) {
  const double phi = z.GeoBreite;
  bool polartag = false;

  if (z.Horizontkreis1.Checked || z.Horizontbogen1.Checked) {
    // June: the rising point farthest from the equator side of the horizon
    // (north) or nearest to it (south); December the reverse.
    double besterJuni = phi >= 0 ? 0 : 1000;
    double besterDezember = phi >= 0 ? 1000 : 0;
    const double juni0 = JulianischerTag(z.Bezugsjahr, 6, 15);
    const double dezember0 = JulianischerTag(z.StartJahr, 12, 15);
    for (int i = 1; i <= 10; ++i) {
      AufUnterBerechnung(z, sonne, juni0 + i);
      polartag |= z.AufUnterStatus == 0;
      const double a = z.AzimutAufgang;
      z.JuniAufgang = a;
      if ((phi >= 0 && std::abs(a) > std::abs(besterJuni)) ||
          (phi < 0 && std::abs(a) < std::abs(besterJuni))) {
        besterJuni = a;
        z.SommerwendeJD = juni0 + i;
      }
      AufUnterBerechnung(z, sonne, dezember0 + i);
      polartag |= z.AufUnterStatus == 0;
      const double d = z.AzimutAufgang;
      z.DezemberAufgang = d;
      if ((phi >= 0 && std::abs(d) < std::abs(besterDezember)) ||
          (phi < 0 && std::abs(d) > std::abs(besterDezember))) {
        besterDezember = d;
        z.WinterwendeJD = dezember0 + i;
      }
    }
  }

  if (z.Zeitkreis1.Checked) {
    // North: earliest sunrise in June, latest in December; south the
    // reverse. At the equator the December value starts where the
    // northern test can beat it.
    double besterJuni = phi >= 0 ? 1000 : 0;
    double besterDezember = phi >= 0 ? 0 : 1000;
    const double juni0 = JulianischerTag(z.Bezugsjahr, 6, 9);
    const double dezember0 = JulianischerTag(z.StartJahr, 12, 9);
    for (int i = 1; i <= 22; ++i) {
      AufUnterBerechnung(z, sonne, juni0 + i);
      polartag |= z.AufUnterStatus == 0;
      const double t = z.ZeitAufgang;
      z.JuniAufgang = t;
      if ((phi >= 0 && std::abs(t) < std::abs(besterJuni)) ||
          (phi < 0 && std::abs(t) >= std::abs(besterJuni))) {
        besterJuni = t;
        z.SommerwendeJD = juni0 + i;
      }
      AufUnterBerechnung(z, sonne, dezember0 + i);
      polartag |= z.AufUnterStatus == 0;
      const double d = z.ZeitAufgang;
      z.DezemberAufgang = d;
      if ((phi >= 0 && std::abs(d) > std::abs(besterDezember)) ||
          (phi < 0 && std::abs(d) < std::abs(besterDezember))) {
        besterDezember = d;
        z.WinterwendeJD = dezember0 + i;
      }
    }
  }
  return polartag;
}

}  // namespace

void WendenFinden(Laufzustand& z, Sonnenrechner& sonne) {
  z.Bezugsjahr = (z.StartMonat >= 6 && z.StartTag > 20) ? NaechstesJahr(z.StartJahr) : z.StartJahr;

  // Later searches of a run and the normal standard altitude search at
  // +-53.5; the first search with the other altitudes at the user's
  // latitude, unless polar days or nights there leave the extremes
  // undefined.
  const double breite = z.GeoBreite;
  const double ersatz = breite >= 0 ? kErsatzbreite : -kErsatzbreite;
  bool ersetzt = z.WendenGesucht || z.AufUnter1.Checked;
  if (ersetzt) z.GeoBreite = ersatz;
  if (FensterDurchsuchen(z, sonne) && !ersetzt) {
    ersetzt = true;
    z.GeoBreite = ersatz;
    FensterDurchsuchen(z, sonne);
  }

  const Kalenderdatum juni = KalenderDatum(z.SommerwendeJD);
  z.Jahr = juni.Jahr;
  z.Monat = juni.Monat;
  z.Tag = juni.Tag;
  z.SommerwendeTag = AlsInt32(RundeGerade(juni.Tag));

  const Kalenderdatum dezember = KalenderDatum(z.WinterwendeJD);
  z.WinterwendeJahr = dezember.Jahr;
  z.WinterwendeMonat = dezember.Monat;
  z.WinterwendeTagGenau = dezember.Tag;
  z.WinterwendeTag = AlsInt32(RundeGerade(dezember.Tag));

  double versatz = RundeGerade(JulianischerTag(z.Bezugsjahr, 6, 21) - z.SommerwendeJD);
  if (std::abs(versatz) > 100)
    versatz = RundeGerade(JulianischerTag(z.StartJahr, 6, 21) - z.SommerwendeJD);
  z.WendeVersatz = AlsInt32(versatz);

  if (ersetzt) z.GeoBreite = breite;
  z.WendenGesucht = true;
}

}  // namespace velmora
