// What all pictures share: drawing calls from worked-out coordinates,
// safe rounding (with the projections of run/projektion.h), the centre
// mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "run/projektion.h"
#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

// Drawing calls from worked-out coordinates, rounded as by Pixel. An
// element with a coordinate that is not finite or out of reach is left out
// and the rest of the picture is drawn.
void LinieZeichnen(Leinwand& l, double x1, double y1, double x2, double y2);
void EllipseZeichnen(Leinwand& l, double x1, double y1, double x2, double y2);
void BogenZeichnen(Leinwand& l, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4);
void TextZeichnen(Leinwand& l, double x, double y, const std::string& text);
// A picture of the list stretched into a rectangle; an empty or inverted
// rectangle draws nothing.
void BildEinpassen(Leinwand& l, int bild, double links, double oben, double rechts, double unten,
                   bool transparent);

// The white cross at the picture's centre; leaves the pen white and 1 wide.
void ZentrumMarkieren(Leinwand& l, int32_t x, int32_t y);

}  // namespace velmora
