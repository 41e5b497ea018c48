// The year charts on the canvas: rise and set times, rise and set
// azimuths, noon altitude, analemma and the sun-path diagram, drawn from
// their data on a black picture of the given size.
#pragma once

#include <cstdint>

#include "run/diagrammdaten.h"
#include "scene/leinwand.h"

namespace velmora {

void DiagrammZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe);

// The plot area of the year charts (days across, values up) and of the
// sun-path diagram (its horizon circle), for tests that check positions.
struct Diagrammflaeche {
  double links, oben, rechts, unten;
};
Diagrammflaeche JahresFlaeche(int32_t breite, int32_t hoehe);
struct Himmelskreis {
  double mitteX, mitteY, radius;
};
Himmelskreis SonnenstandKreis(int32_t breite, int32_t hoehe);

// The German month names ("Januar", ...), 1 to 12.
const char* Monatsname(int32_t monat);

}  // namespace velmora
