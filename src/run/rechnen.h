// The run's use of the astronomy: the inputs taken from the run state, the
// results written into it.
#pragma once

#include "astro/aufunter.h"
#include "astro/sonne.h"
#include "astro/wenden.h"
#include "zustand/laufzustand.h"

namespace velmora {

// The standard altitude (h0) of the chosen kind, in degrees.
double StandardhoeheWaehlen(const Laufzustand& z);

// Latitude, longitude, the run's standard altitude and the time scale.
AufUnterEingabe AufUnterEingabeAus(const Laufzustand& z);

// Writes what a series of days left into the rise and set results; nothing
// when no day was computed.
void AufUnterUebernehmen(Laufzustand& z, const AufUnterFolge& folge);

// The computation for the day starting at jd with the state's inputs, its
// results written into the state. On a day without rise and set the rise
// and set texts keep the texts of the last day that had them.
void AufUnterBerechnung(Laufzustand& z, Sonnenrechner& sonne, double jd);

// The solstice search for the state's start date, latitude, display mode
// and standard altitude. Writes Bezugsjahr, SommerwendeJD, WinterwendeJD,
// their dates (the June date into Jahr, Monat, Tag), WendeVersatz,
// JuniAufgang, DezemberAufgang and WendenGesucht; the rise and set results
// are those of the last December day examined, at the search latitude.
void WendenFinden(Laufzustand& z, Sonnenrechner& sonne);

// The polar period beginning on day jd at the state's latitude; the rise
// and set results are those of the last day examined.
Wiederaufgang TageWiederaufgang(Laufzustand& z, Sonnenrechner& sonne, double jd);

}  // namespace velmora
