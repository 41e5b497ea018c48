// What all pictures share: the three projections
// from a direction of the Sun to a pixel, safe rounding, the centre mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

struct Punkt {
  int32_t x;
  int32_t y;
};

// Round to nearest, ties to even, as a canvas coordinate. Nothing when the
// value is not finite or lies beyond the canvas's reach (kReichweite): the
// element it belongs to is left out.
std::optional<int32_t> Pixel(double x);

// The same widened to 64 bits, for coordinates summed before they are
// drawn.
inline std::optional<int64_t> Gerundet(double x) {
  const auto p = Pixel(x);
  if (!p) return std::nullopt;
  return *p;
}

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

// Round(Bildbreite * 0.844), the width of the day-arc plane.
int32_t TagesbogenBreite(const Laufzustand& z);

// Azimuth A and altitude h (degrees) on the day-arc plane of width u.
std::optional<Punkt> TagesbogenPunkt(const Laufzustand& z, int32_t u, double azimut, double hoehe);
// Azimuth on the horizon-arc disc of radius BogenRadius.
std::optional<Punkt> HorizontbogenPunkt(const Laufzustand& z, double azimut);
// Azimuth or time angle on the horizon or time circle of radius KreisRadius.
std::optional<Punkt> KreisPunkt(const Laufzustand& z, double winkel);

// The white cross at the picture's centre; leaves the pen white and 1 wide.
void ZentrumMarkieren(Leinwand& l, int32_t x, int32_t y);

}  // namespace velmora
