// The year charts on the canvas: rise and set times, rise and set
// azimuths, noon altitude, analemma and the sun-path diagram, drawn from
// their data on a black picture of the given size.
#pragma once

#include <cstdint>
#include <string>

#include "run/diagrammdaten.h"
#include "scene/leinwand.h"

namespace velmora {

void DiagrammZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe);

// The horizon circle of the sun-path diagram: as large as the picture
// allows, beside the legend that takes the picture left of `links`.
struct Himmelskreis {
  double mitteX, mitteY, radius;
};
Himmelskreis SonnenstandKreis(int32_t breite, int32_t hoehe, double links = 0);

// The chart's title with place and year ("Analemma  –  53,50° N, ..."),
// also the caption of its printed page.
std::string DiagrammTitelzeile(const Diagrammdaten& d);

// The German month names ("Januar", ...), 1 to 12.
const char* Monatsname(int32_t monat);

}  // namespace velmora
