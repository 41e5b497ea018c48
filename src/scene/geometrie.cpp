/*
 * Converts worked-out double coordinates to canvas pixels through Pixel and passes them to one
 * Leinwand call each; if any coordinate of an element fails to convert, that element is skipped
 * and nothing of it is drawn. ZentrumMarkieren sets the pen itself and works directly on integer
 * pixels.
 */
#include "scene/geometrie.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "astro/kalender.h"

namespace velmora {

namespace {

// Canvas coordinates of one drawing call; false when one is left out.
template <std::size_t N>
bool Koordinaten(const double (&v)[N], int32_t (&p)[N]) {
  // Stops at the first coordinate Pixel rejects; p may then be partly filled, but every caller
  // ignores it on false.
  for (std::size_t i = 0; i < N; ++i) {
    const auto k = Pixel(v[i]);
    if (!k) return false;
    p[i] = *k;
  }
  return true;
}
}  // namespace

void LinieZeichnen(Leinwand& l, double x1, double y1, double x2, double y2) {
  int32_t p[4];
  if (!Koordinaten({x1, y1, x2, y2}, p)) return;
  l.MoveTo(p[0], p[1]);
  l.LineTo(p[2], p[3]);
}

void EllipseZeichnen(Leinwand& l, double x1, double y1, double x2, double y2) {
  int32_t p[4];
  if (Koordinaten({x1, y1, x2, y2}, p)) l.Ellipse(p[0], p[1], p[2], p[3]);
}

void BogenZeichnen(Leinwand& l, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4) {
  int32_t p[8];
  if (Koordinaten({x1, y1, x2, y2, x3, y3, x4, y4}, p)) {
    l.Arc(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
  }
}

void TextZeichnen(Leinwand& l, double x, double y, const std::string& text) {
  int32_t p[2];
  if (Koordinaten({x, y}, p)) l.TextOut(p[0], p[1], text);
}

void BildEinpassen(Leinwand& l, int bild, double links, double oben, double rechts, double unten,
                   bool transparent) {
  int32_t p[4];
  // Also skips zero-width or zero-height rectangles, e.g. links and rechts both rounding to 10.
  if (!Koordinaten({links, oben, rechts, unten}, p) || p[2] <= p[0] || p[3] <= p[1]) return;
  l.StretchDraw(bild, p[0], p[1], p[2], p[3], transparent);
}

void ZentrumMarkieren(Leinwand& l, int32_t x, int32_t y) {
  l.StiftFarbe(clWhite);
  l.StiftBreite(1);
  // Each arm reaches 7 pixels from the centre, so the cross is 15 pixels across.
  l.MoveTo(x - 7, y);
  l.LineTo(x + 7, y);
  l.MoveTo(x, y + 7);
  l.LineTo(x, y - 7);
}

}  // namespace velmora
