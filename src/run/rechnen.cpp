#include "run/rechnen.h"

#include <utility>

namespace velmora {

namespace {
void AufUnterWaehlen(Laufzustand& z, int welcher) {
  z.AufUnter1.Checked = welcher == 1;
  z.AufUnter2.Checked = welcher == 2;
  z.AufUnter3.Checked = welcher == 3;
}

Wendensuche SucheFuer(const Laufzustand& z) {
  if (z.Modus == Darstellung::Horizontkreis || z.Modus == Darstellung::Horizontbogen) return Wendensuche::Azimut;
  if (z.Modus == Darstellung::Zeitkreis) return Wendensuche::Aufgangszeit;
  return Wendensuche::Keine;
}
}  // namespace

double StandardhoeheWaehlen(const Laufzustand& z) {
  if (z.AufUnter1.Checked) return kHoeheNormal;
  if (z.AufUnter2.Checked) return kHoeheMittelpunkt;
  return kHoeheGeometrisch;
}

void AufUnter1Click(Laufzustand& z) { AufUnterWaehlen(z, 1); }
void AufUnter2Click(Laufzustand& z) { AufUnterWaehlen(z, 2); }
void AufUnter3Click(Laufzustand& z) { AufUnterWaehlen(z, 3); }

AufUnterEingabe AufUnterEingabeAus(const Laufzustand& z) {
  return {z.GeoBreite, z.GeoLaenge, z.Standardhoehe, z.MEZ1.Checked, z.Ortszeit1.Checked,
          z.Sommerzeit1.Checked};
}

void AufUnterUebernehmen(Laufzustand& z, const AufUnterFolge& folge) {
  if (!folge.Gerechnet) return;
  const AufUnterErgebnis& e = folge.Letzter;
  z.ZeitKulmination = e.ZeitKulmination;
  z.ZeitAufgang = e.ZeitAufgang;
  z.ZeitUntergang = e.ZeitUntergang;
  z.ZeitTextKulmination = e.ZeitTextKulmination;
  z.SommerzeitKulmination = e.SommerzeitKulmination;
  if (folge.MitTexten) {
    z.ZeitTextAufgang = e.ZeitTextAufgang;
    z.ZeitTextUntergang = e.ZeitTextUntergang;
    z.SommerzeitAufgang = e.SommerzeitAufgang;
    z.SommerzeitUntergang = e.SommerzeitUntergang;
  }
  z.Mittagshoehe = e.Mittagshoehe;
  z.AzimutAufgang = e.AzimutAufgang;
  z.AzimutUntergang = e.AzimutUntergang;
  z.GehtAufUndUnter = e.GehtAufUndUnter;
  z.CosH0 = e.CosH0;
}

void AufUnterBerechnung(Laufzustand& z, Sonnenrechner& sonne, double jd) {
  AufUnterFolge folge;
  folge.Merken(AufUnterRechnen(sonne, AufUnterEingabeAus(z), jd));
  AufUnterUebernehmen(z, folge);
}

void WendenFinden(Laufzustand& z, Sonnenrechner& sonne) {
  WendenEingabe ein;
  ein.StartJahr = z.StartJahr;
  ein.StartMonat = z.StartMonat;
  ein.StartTag = z.StartTag;
  ein.Ort = AufUnterEingabeAus(z);
  ein.Suche = SucheFuer(z);
  ein.Ersatzbreite = z.WendenGesucht || z.AufUnter1.Checked;
  ein.SommerwendeJD = z.SommerwendeJD;
  ein.WinterwendeJD = z.WinterwendeJD;
  const WendenErgebnis e = WendenSuchen(sonne, ein);

  z.Bezugsjahr = e.Bezugsjahr;
  z.SommerwendeJD = e.SommerwendeJD;
  z.WinterwendeJD = e.WinterwendeJD;
  z.Jahr = e.Juni.Jahr;
  z.Monat = e.Juni.Monat;
  z.Tag = e.Juni.Tag;
  z.SommerwendeTag = e.SommerwendeTag;
  z.WinterwendeJahr = e.Dezember.Jahr;
  z.WinterwendeMonat = e.Dezember.Monat;
  z.WinterwendeTagGenau = e.Dezember.Tag;
  z.WinterwendeTag = e.WinterwendeTag;
  z.WendeVersatz = e.WendeVersatz;
  if (e.JuniAufgang) z.JuniAufgang = *e.JuniAufgang;
  if (e.DezemberAufgang) z.DezemberAufgang = *e.DezemberAufgang;
  AufUnterUebernehmen(z, e.Folge);
  z.WendenGesucht = true;
}

Wiederaufgang TageWiederaufgang(Laufzustand& z, Sonnenrechner& sonne, double jd) {
  Wiederaufgang w = velmora::TageWiederaufgang(sonne, AufUnterEingabeAus(z), jd);
  AufUnterUebernehmen(z, w.Folge);
  return w;
}

}  // namespace velmora
