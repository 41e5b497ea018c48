/*
 * Connects the run state to the astronomy routines. AufUnterEingabeAus builds the place and clock
 * inputs from z.Eingabe, the computations run, and Uebernehmen copies their results into z.Heute.
 * WendenFinden also writes z.Lauf and z.Wenden and feeds back the solstice days and the
 * WendenGesucht flag from earlier calls, so its result depends on what came before.
 * AufUnterBerechnung and AufUnterUebernehmen differ only in when the rise and set texts are
 * copied.
 */
#include "run/rechnen.h"

#include <utility>

#include "output/datenausgabe.h"

namespace velmora {

namespace {
Wendensuche SucheFuer(const Laufzustand& z) {
  // Horizon-circle runs and the horizon arc search the solstices by azimuth, and the time circle
  // by rise time. Every other mode searches by neither.
  if (HorizontkreisLauf(z.Eingabe.Modus) || z.Eingabe.Modus == Darstellung::Horizontbogen)
    return Wendensuche::Azimut;
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) return Wendensuche::Aufgangszeit;
  return Wendensuche::Keine;
}
}  // namespace

double StandardhoeheWaehlen(const Laufzustand& z) {
  switch (z.Eingabe.Hoehenart) {
    case Standardhoehenart::Normal:
      return kHoeheNormal;
    case Standardhoehenart::Mittelpunkt:
      return kHoeheMittelpunkt;
    case Standardhoehenart::Geometrisch:
      // Geometrisch breaks out of the switch, as would any value outside the three cases, and ends
      // at kHoeheGeometrisch.
      break;
  }
  return kHoeheGeometrisch;
}

AufUnterEingabe AufUnterEingabeAus(const Laufzustand& z) {
  const Uhrwahl& uhr = z.Eingabe.Uhr;
  // The MEZ flag is true only when the civil scale is Mez.
  return {z.Eingabe.GeoBreite,
          z.Eingabe.GeoLaenge,
          z.Eingabe.Standardhoehe,
          uhr.Buergerlich == Zeitskala::Mez,
          uhr.Ortszeit,
          uhr.Sommerzeit,
          Zonenuhr(z)};
}

namespace {
// Today's values from a result; the rise and set texts only with `texte`.
void Uebernehmen(Laufzustand& z, AufUnterErgebnis&& e, bool texte) {
  z.Heute.ZeitKulmination = e.ZeitKulmination;
  z.Heute.ZeitAufgang = e.ZeitAufgang;
  z.Heute.ZeitUntergang = e.ZeitUntergang;
  z.Heute.ZeitTextKulmination = std::move(e.ZeitTextKulmination);
  z.Heute.SommerzeitKulmination = e.SommerzeitKulmination;
  z.Heute.KuerzelKulmination = std::move(e.KuerzelKulmination);
  // Without texte, the rise and set texts, abbreviations and summer-time flags keep their earlier
  // values. Culmination, noon altitude, azimuths and CosH0 are always overwritten.
  if (texte) {
    z.Heute.KuerzelAufgang = std::move(e.KuerzelAufgang);
    z.Heute.KuerzelUntergang = std::move(e.KuerzelUntergang);
    z.Heute.ZeitTextAufgang = std::move(e.ZeitTextAufgang);
    z.Heute.ZeitTextUntergang = std::move(e.ZeitTextUntergang);
    z.Heute.SommerzeitAufgang = e.SommerzeitAufgang;
    z.Heute.SommerzeitUntergang = e.SommerzeitUntergang;
  }
  z.Heute.Mittagshoehe = e.Mittagshoehe;
  z.Heute.AzimutAufgang = e.AzimutAufgang;
  z.Heute.AzimutUntergang = e.AzimutUntergang;
  z.Heute.GehtAufUndUnter = e.GehtAufUndUnter;
  z.Heute.CosH0 = e.CosH0;
}
}  // namespace

void AufUnterUebernehmen(Laufzustand& z, const AufUnterFolge& folge) {
  if (!folge.Gerechnet) return;
  // The result is copied first because folge is const and Uebernehmen moves the strings out of it.
  AufUnterErgebnis e = folge.Letzter;
  Uebernehmen(z, std::move(e), folge.MitTexten);
}

void AufUnterBerechnung(Laufzustand& z, Sonnenrechner& sonne, double jd) {
  AufUnterErgebnis e = AufUnterRechnen(sonne, AufUnterEingabeAus(z), jd);
  // The texts are taken only on a day on which the Sun both rises and sets.
  const bool texte = e.GehtAufUndUnter;
  Uebernehmen(z, std::move(e), texte);
}

void WendenFinden(Laufzustand& z, Sonnenrechner& sonne) {
  WendenEingabe ein;
  ein.StartJahr = z.Eingabe.StartJahr;
  ein.StartMonat = z.Eingabe.StartMonat;
  ein.StartTag = z.Eingabe.StartTag;
  ein.Ort = AufUnterEingabeAus(z);
  ein.Suche = SucheFuer(z);
  // This is true once a solstice search has run, or whenever the standard altitude is Normal.
  ein.Ersatzbreite = z.Wenden.WendenGesucht || z.Eingabe.Hoehenart == Standardhoehenart::Normal;
  // The solstice days found by an earlier call go back into the search.
  ein.SommerwendeJD = z.Wenden.SommerwendeJD;
  ein.WinterwendeJD = z.Wenden.WinterwendeJD;
  const WendenErgebnis e = WendenSuchen(sonne, ein);

  z.Lauf.Bezugsjahr = e.Bezugsjahr;
  z.Wenden.SommerwendeJD = e.SommerwendeJD;
  z.Wenden.WinterwendeJD = e.WinterwendeJD;
  z.Lauf.Jahr = e.Juni.Jahr;
  z.Lauf.Monat = e.Juni.Monat;
  z.Lauf.Tag = e.Juni.Tag;
  z.Wenden.SommerwendeTag = e.SommerwendeTag;
  z.Wenden.WinterwendeJahr = e.Dezember.Jahr;
  z.Wenden.WinterwendeMonat = e.Dezember.Monat;
  z.Wenden.WinterwendeTagGenau = e.Dezember.Tag;
  z.Wenden.WinterwendeTag = e.WinterwendeTag;
  z.Wenden.WendeVersatz = e.WendeVersatz;
  // When a result is absent, the rise from the earlier search stays in place.
  if (e.JuniAufgang) z.Wenden.JuniAufgang = *e.JuniAufgang;
  if (e.DezemberAufgang) z.Wenden.DezemberAufgang = *e.DezemberAufgang;
  AufUnterUebernehmen(z, e.Folge);
  // Set last, so that the next call's Ersatzbreite sees that a search has run.
  z.Wenden.WendenGesucht = true;
}

Wiederaufgang TageWiederaufgang(Laufzustand& z, Sonnenrechner& sonne, double jd) {
  // The qualified call reaches the overload that takes the calculator and inputs, not this
  // function.
  Wiederaufgang w = velmora::TageWiederaufgang(sonne, AufUnterEingabeAus(z), jd);
  AufUnterUebernehmen(z, w.Folge);
  return w;
}

}  // namespace velmora
