// What all pictures share: the three projections
// from a direction of the Sun to a pixel, safe rounding, the centre mark.
#pragma once

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

#include <cstdint>
#include <optional>

namespace velmora {

struct Punkt {
  int32_t x;
  int32_t y;
};

// Round to nearest, ties to even, as a 32-bit pixel coordinate. Nothing
// when the value is not finite or does not fit: the element it belongs to
// is left out.
std::optional<int32_t> Pixel(double x);

// The same widened to 64 bits, for coordinates summed before they are
// drawn.
inline std::optional<int64_t> Gerundet(double x) {
  const auto p = Pixel(x);
  if (!p) return std::nullopt;
  return *p;
}

// A coordinate worked out in 64 bits, when it fits the canvas's 32.
inline std::optional<int32_t> Koordinate(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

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
