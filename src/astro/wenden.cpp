#include "astro/wenden.h"

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// One season's window: its days, the best value so far and the test that
// a day's value beats it.
struct Fenster {
  double jd0;
  double bester;
  bool (*besser)(double wert, double bester);
  double* wendeJD;
  std::optional<double>* letzterWert;  // the value of the last day examined
};

bool Groesser(double a, double b) { return std::abs(a) > std::abs(b); }
bool Kleiner(double a, double b) { return std::abs(a) < std::abs(b); }
bool NichtKleiner(double a, double b) { return std::abs(a) >= std::abs(b); }

double AzimutAufgang(const AufUnterErgebnis& e) {
  return e.AzimutAufgang;
}
double ZeitAufgang(const AufUnterErgebnis& e) {
  return e.ZeitAufgang;
}

// Examines day jd0 + i of both windows for i = 1 .. tage, June before
// December. Returns whether any day had no rise and set.
bool Durchsuchen(Sonnenrechner& sonne, const AufUnterEingabe& ort, int tage, Fenster juni,
                 Fenster dezember, double (*wert)(const AufUnterErgebnis&), AufUnterFolge& folge) {
  bool polar = false;
  for (int i = 1; i <= tage; ++i) {
    for (Fenster* f : {&juni, &dezember}) {
      folge.Merken(AufUnterRechnen(sonne, ort, f->jd0 + i));
      polar |= !folge.Letzter.GehtAufUndUnter;
      const double w = wert(folge.Letzter);
      *f->letzterWert = w;
      if (f->besser(w, f->bester)) {
        f->bester = w;
        *f->wendeJD = f->jd0 + i;
      }
    }
  }
  return polar;
}

// Scans the June and December windows at the latitude of `ort`. Returns
// whether any examined day had no rise and set.
bool FensterDurchsuchen(Sonnenrechner& sonne, const WendenEingabe& ein, const AufUnterEingabe& ort,
                        WendenErgebnis& e) {
  const bool nord = ort.Breite >= 0;
  if (ein.Suche == Wendensuche::Azimut) {
    // June: the rising point farthest from the equator side of the horizon
    // (north) or nearest to it (south); December the reverse.
    const Fenster juni{JulianischerTag(e.Bezugsjahr, 6, 15), nord ? 0.0 : 1000.0,
                       nord ? Groesser : Kleiner, &e.SommerwendeJD, &e.JuniAufgang};
    const Fenster dezember{JulianischerTag(ein.StartJahr, 12, 15), nord ? 1000.0 : 0.0,
                           nord ? Kleiner : Groesser, &e.WinterwendeJD, &e.DezemberAufgang};
    return Durchsuchen(sonne, ort, 10, juni, dezember, AzimutAufgang, e.Folge);
  }
  if (ein.Suche == Wendensuche::Aufgangszeit) {
    // North: earliest sunrise in June, latest in December; south the
    // reverse, a tie in June going to the later day. At the equator the
    // December value starts where the northern test can beat it.
    const Fenster juni{JulianischerTag(e.Bezugsjahr, 6, 9), nord ? 1000.0 : 0.0,
                       nord ? Kleiner : NichtKleiner, &e.SommerwendeJD, &e.JuniAufgang};
    const Fenster dezember{JulianischerTag(ein.StartJahr, 12, 9), nord ? 0.0 : 1000.0,
                           nord ? Groesser : Kleiner, &e.WinterwendeJD, &e.DezemberAufgang};
    return Durchsuchen(sonne, ort, 22, juni, dezember, ZeitAufgang, e.Folge);
  }
  return false;
}

}  // namespace

WendenErgebnis WendenSuchen(Sonnenrechner& sonne, const WendenEingabe& ein) {
  WendenErgebnis e;
  e.Bezugsjahr =
      (ein.StartMonat >= 6 && ein.StartTag > 20) ? NaechstesJahr(ein.StartJahr) : ein.StartJahr;
  e.SommerwendeJD = ein.SommerwendeJD;
  e.WinterwendeJD = ein.WinterwendeJD;

  // Later searches of a run and the normal standard altitude search at
  // +-53.5; the first search with the other altitudes at the user's
  // latitude, unless polar days or nights there leave the extremes
  // undefined.
  AufUnterEingabe ersatz = ein.Ort;
  ersatz.Breite = ein.Ort.Breite >= 0 ? kErsatzbreite : -kErsatzbreite;
  if (ein.Ersatzbreite) {
    FensterDurchsuchen(sonne, ein, ersatz, e);
  } else if (FensterDurchsuchen(sonne, ein, ein.Ort, e)) {
    FensterDurchsuchen(sonne, ein, ersatz, e);
  }

  e.Juni = KalenderDatum(e.SommerwendeJD);
  e.SommerwendeTag = AlsInt32(RundeGerade(e.Juni.Tag));
  e.Dezember = KalenderDatum(e.WinterwendeJD);
  e.WinterwendeTag = AlsInt32(RundeGerade(e.Dezember.Tag));

  double versatz = RundeGerade(JulianischerTag(e.Bezugsjahr, 6, 21) - e.SommerwendeJD);
  if (std::abs(versatz) > 100)
    versatz = RundeGerade(JulianischerTag(ein.StartJahr, 6, 21) - e.SommerwendeJD);
  e.WendeVersatz = AlsInt32(versatz);
  return e;
}

}  // namespace velmora
