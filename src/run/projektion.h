// The picture's projections from a direction of the Sun to a pixel, and
// the reach of canvas coordinates. Below the pictures, so that the run can
// work out ahead what they will draw (the year ring's points).
#pragma once

#include <cstdint>
#include <optional>

#include "zustand/laufzustand.h"

namespace velmora {

// How far from the origin a canvas coordinate may lie: 2^24, beyond the
// largest window side (Qt caps it just below) and exact in single
// precision, which painting engines use. The pictures leave out an element
// with a coordinate beyond it; the canvases draw what lies within and clip
// lines.
inline constexpr int32_t kReichweite = 1 << 24;

constexpr bool InReichweite(int64_t v) {
  return v >= -kReichweite && v <= kReichweite;
}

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

// Round(Bildbreite * 0.844), the width of the day-arc plane.
int32_t TagesbogenBreite(const Laufzustand& z);

// Azimuth A and altitude h (degrees) on the day-arc plane of width u.
std::optional<Punkt> TagesbogenPunkt(const Laufzustand& z, int32_t u, double azimut, double hoehe);
// Azimuth on the horizon-arc disc of radius BogenRadius.
std::optional<Punkt> HorizontbogenPunkt(const Laufzustand& z, double azimut);
// Azimuth or time angle on the horizon or time circle of radius KreisRadius.
std::optional<Punkt> KreisPunkt(const Laufzustand& z, double winkel);

}  // namespace velmora
