// The run state at program start, and its picture metrics after a change
// of the window's size.
#pragma once

#include <cstdint>

#include "zustand/laufzustand.h"

namespace velmora {

// The state at start-up on a screen of the given size: the defaults, the
// picture as large as the screen, the user's decimal separator, and the
// start screen shown or already passed. The app, the batch modes, the
// tests and the benchmarks all begin with it.
Laufzustand Startzustand(int32_t bildschirmBreite, int32_t bildschirmHoehe,
                         char dezimaltrenner = ',', bool startbild = true);

// Metrics after the main window changed size; draws nothing.
void MetrikenFuerGroesse(Laufzustand& z, int32_t breite, int32_t hoehe);

// Centre, horizon line and arc radius of the mode for the picture size in
// the metrics.
void Bildmetriken(Bildmetrik& m, Darstellung modus);

}  // namespace velmora
