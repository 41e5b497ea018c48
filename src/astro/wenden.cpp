#include "astro/wenden.h"

#include "astro/aufunter.h"
#include "astro/kalender.h"

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

constexpr double kErsatzbreite = 53.5;

// One season's window: its days, the best value so far and the test that
// a day's value beats it.
struct Fenster {
  double jd0;
  double bester;
  bool (*besser)(double wert, double bester);
  double* wendeJD;
  double* letzterWert;  // the value of the last day examined
};

bool Groesser(double a, double b) { return std::abs(a) > std::abs(b); }
bool Kleiner(double a, double b) { return std::abs(a) < std::abs(b); }
bool NichtKleiner(double a, double b) { return std::abs(a) >= std::abs(b); }

// Examines day jd0 + i of both windows for i = 1 .. tage, June before
// December. Returns whether any day had no rise and set.
bool Durchsuchen(Laufzustand& z, Sonnenrechner& sonne, int tage, Fenster juni, Fenster dezember,
                 double Laufzustand::*wert) {
  bool polar = false;
  for (int i = 1; i <= tage; ++i) {
    for (Fenster* f : {&juni, &dezember}) {
      AufUnterBerechnung(z, sonne, f->jd0 + i);
      polar |= z.AufUnterStatus == 0;
      const double w = z.*wert;
      *f->letzterWert = w;
      if (f->besser(w, f->bester)) {
        f->bester = w;
        *f->wendeJD = f->jd0 + i;
      }
    }
  }
  return polar;
}

// Scans the June and December windows at the state's current latitude.
// Returns whether any examined day had no rise and set.
bool FensterDurchsuchen(Laufzustand& z, Sonnenrechner& sonne) {
  const bool nord = z.GeoBreite >= 0;
  bool polar = false;
  if (z.Horizontkreis1.Checked || z.Horizontbogen1.Checked) {
    // June: the rising point farthest from the equator side of the horizon
    // (north) or nearest to it (south); December the reverse.
    const Fenster juni{JulianischerTag(z.Bezugsjahr, 6, 15), nord ? 0.0 : 1000.0,
                       nord ? Groesser : Kleiner, &z.SommerwendeJD, &z.JuniAufgang};
    const Fenster dezember{JulianischerTag(z.StartJahr, 12, 15), nord ? 1000.0 : 0.0,
                           nord ? Kleiner : Groesser, &z.WinterwendeJD, &z.DezemberAufgang};
    polar |= Durchsuchen(z, sonne, 10, juni, dezember, &Laufzustand::AzimutAufgang);
  }
  if (z.Zeitkreis1.Checked) {
    // North: earliest sunrise in June, latest in December; south the
    // reverse, a tie in June going to the later day. At the equator the
    // December value starts where the northern test can beat it.
    const Fenster juni{JulianischerTag(z.Bezugsjahr, 6, 9), nord ? 1000.0 : 0.0,
                       nord ? Kleiner : NichtKleiner, &z.SommerwendeJD, &z.JuniAufgang};
    const Fenster dezember{JulianischerTag(z.StartJahr, 12, 9), nord ? 0.0 : 1000.0,
                           nord ? Groesser : Kleiner, &z.WinterwendeJD, &z.DezemberAufgang};
    polar |= Durchsuchen(z, sonne, 22, juni, dezember, &Laufzustand::ZeitAufgang);
  }
  return polar;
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
