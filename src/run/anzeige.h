// The data window's texts and the values the listing takes, written into
// the run state.
#pragma once

#include "zustand/laufzustand.h"

namespace velmora {

// Captions for the current mode and settings; all six values become "-".
void DatenausgabefeldBeschriftung(Laufzustand& z);

// Values of the current step; also sets TextDatum, the displayed azimuths
// and Horizontbogengroesse, which the listing takes.
void Datenausgabefeld(Laufzustand& z);

// The six value labels to "-" (a change to a circle mode).
void DatenwerteLeeren(Laufzustand& z);

}  // namespace velmora
