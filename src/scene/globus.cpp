#include "scene/globus.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {
namespace {

// A picture stretched into a rectangle; an empty or unplaceable rectangle
// draws nothing.
void Einpassen(Leinwand& l, int bild, int64_t links, int64_t oben, int64_t rechts, int64_t unten,
               bool transparent) {
  const auto a = Koordinate(links), b = Koordinate(oben), c = Koordinate(rechts),
             d = Koordinate(unten);
  if (!a || !b || !c || !d || rechts <= links || unten <= oben) return;
  l.StretchDraw(bild, *a, *b, *c, *d, transparent);
}

}  // namespace

void GlobusZeichnen(const Laufzustand& z, Leinwand& l) {
  // Radius 92 pixels at a width of 1280, in the lower-left corner with a
  // margin of 10.
  const auto g = Gerundet(92 * z.Metrik.MassstabBreite);
  if (!g) return;
  const int64_t unten = static_cast<int64_t>(z.Metrik.Bildhoehe) - 10;

  l.PinselFarbe(clRed);
  Einpassen(l, kErdkugel, 10, unten - 2 * *g, 10 + 2 * *g, unten, true);

  // The observer's latitude on the right-hand rim: the equator at the
  // rightmost point, the poles at top and bottom. The dot is outlined with
  // the pen the picture before left (white, 1 pixel).
  const double breite = z.Eingabe.GeoBreite * kGradInBogen;
  const auto dx = Gerundet(std::cos(breite) * static_cast<double>(*g));
  const auto dy = Gerundet(std::sin(breite) * static_cast<double>(*g));
  if (!dx || !dy) return;
  const int64_t x = 10 + *g + *dx;
  const int64_t y = unten - *g - *dy;
  const auto x1 = Koordinate(x - 4), y1 = Koordinate(y - 4), x2 = Koordinate(x + 4),
             y2 = Koordinate(y + 4);
  if (x1 && y1 && x2 && y2) l.Ellipse(*x1, *y1, *x2, *y2);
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
  Einpassen(l, kHimmelsscheibe, cx - teil(278), cy - teil(275), cx + teil(276), cy + teil(275),
            true);
}

}  // namespace velmora
