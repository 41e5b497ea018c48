// The solstice days of a run: the days of the extreme rising azimuth (horizon
// modes) or of the earliest and latest sunrise (time circle), found by
// scanning fixed windows in June and December.
#pragma once

#include "astro/sonne.h"
#include "zustand/laufzustand.h"

namespace velmora {

// Reads StartJahr/-Monat/-Tag, GeoBreite, the display mode, AufUnter1 and
// WendenGesucht; writes Bezugsjahr, SommerwendeJD, WinterwendeJD, their
// dates (the June date into Jahr, Monat, Tag), WendeVersatz, JuniAufgang,
// DezemberAufgang and WendenGesucht. The rise and set results in the state
// are those of the last December day examined, at the search latitude.
// GeoBreite is the same afterwards.
void WendenFinden(Laufzustand& z, Sonnenrechner& sonne);

}  // namespace velmora
