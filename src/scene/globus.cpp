#include "scene/globus.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {
void GlobusZeichnen(const Laufzustand& z, Leinwand& l) {
  // Radius 92 pixels at a width of 1280, in the lower-left corner with a
  // margin of 10.
  const auto g = Gerundet(92 * z.Metrik.MassstabBreite);
  if (!g) return;
  const int64_t unten = static_cast<int64_t>(z.Metrik.Bildhoehe) - 10;

  l.PinselFarbe(clRed);
  BildEinpassen(l, kErdkugel, 10, unten - 2 * *g, 10 + 2 * *g, unten, true);

  // The observer's latitude on the right-hand rim: the equator at the
  // rightmost point, the poles at top and bottom. The dot is outlined with
  // the pen the picture before left (white, 1 pixel).
  const double breite = z.Eingabe.GeoBreite * kGradInBogen;
  const auto dx = Gerundet(std::cos(breite) * static_cast<double>(*g));
  const auto dy = Gerundet(std::sin(breite) * static_cast<double>(*g));
  if (!dx || !dy) return;
  const int64_t x = 10 + *g + *dx;
  const int64_t y = unten - *g - *dy;
  EllipseZeichnen(l, x - 4, y - 4, x + 4, y + 4);
}

void HimmelsscheibeZeichnen(const Laufzustand& z, Leinwand& l) {
  // Stretched about the horizon arc's centre to a little more than its
  // diameter, reaching 2/256 of the radius further left than right.
  const int64_t cx = z.Metrik.MitteX;
  const int64_t cy = z.Metrik.HorizontY;
  const int64_t rb = z.Metrik.BogenRadius;
  const auto teil = [rb](int64_t zaehler) {
    return Gerundet(static_cast<double>(zaehler * rb) / 256).value_or(0);
  };
  BildEinpassen(l, kHimmelsscheibe, cx - teil(278), cy - teil(275), cx + teil(276), cy + teil(275),
                true);
}

}  // namespace velmora
