/*
 * Projects a direction of the Sun onto pixel coordinates of the picture, measured from the centre
 * MitteX and the horizon line HorizontY in the state's metrics. Pixel rounds ties to even and
 * gives nothing for a value that is not finite or lies beyond ±kReichweite. Verschoben adds
 * rounded offsets to that integer origin and gives nothing when either coordinate fails. Each
 * projection turns its angles into offsets and passes them through Verschoben.
 */
#include "run/projektion.h"

#include <cmath>

#include "astro/kalender.h"

namespace velmora {

std::optional<int32_t> Pixel(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = RundeGerade(x);
  // The bounds are inclusive, so ±2^24 itself is still a pixel.
  if (!(r >= -kReichweite && r <= kReichweite)) return std::nullopt;
  return static_cast<int32_t>(r);
}

namespace {

// A metric plus a rounded offset, as a pixel when the sum fits.
std::optional<Punkt> Verschoben(int32_t x0, double dx, int32_t y0, double dy) {
  const auto x = Pixel(x0 + RundeGerade(dx));
  const auto y = Pixel(y0 + RundeGerade(dy));
  if (!x || !y) return std::nullopt;
  return Punkt{*x, *y};
}

}  // namespace

int32_t TagesbogenBreite(const Laufzustand& z) {
  return Runde(z.Metrik.Bildbreite * 0.844);
}

std::optional<Punkt> TagesbogenPunkt(const Laufzustand& z, int32_t u, double azimut, double hoehe) {
  // Screen y grows downwards, so the altitude is negated. With u = 1000, azimuth 90 and altitude
  // 45: dx = 500*90/180 = 250 and dy = -250*45/90 = -125, which puts the point right of and above
  // the centre.
  return Verschoben(z.Metrik.MitteX, u / 2.0 * azimut / 180.0, z.Metrik.HorizontY,
                    u / 4.0 * -hoehe / 90.0);
}

std::optional<Punkt> HorizontbogenPunkt(const Laufzustand& z, double azimut) {
  // Azimuth 0 gives w = -90°, so cos = 0 and sin = -1. The offsets are then (0, +BogenRadius),
  // which places it straight below the centre.
  const double w = (-azimut - 90.0) * kGradInBogen;
  return Verschoben(z.Metrik.MitteX, std::cos(w) * z.Metrik.BogenRadius, z.Metrik.HorizontY,
                    -RundeGerade(std::sin(w) * z.Metrik.BogenRadius));
}

std::optional<Punkt> KreisPunkt(const Laufzustand& z, double winkel) {
  // Angle 0 gives w = 90°, so the point lies KreisRadius below the centre. Angle 90 gives w = 0,
  // so x is negated to -KreisRadius and the point lies on the left.
  const double w = (90.0 - winkel) * kGradInBogen;
  return Verschoben(z.Metrik.MitteX, -RundeGerade(std::cos(w) * z.Metrik.KreisRadius),
                    z.Metrik.HorizontY, std::sin(w) * z.Metrik.KreisRadius);
}

}  // namespace velmora
