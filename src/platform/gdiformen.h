// The classic graphics interface's shapes in Qt's terms, shared by the
// raster canvas and the vector canvas so that both place a shape alike.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QRgb>
#include <cstdint>
#include <string>

#include "scene/leinwand.h"

namespace velmora::gdi {

// Wider pens gain nothing on a screen and only cost the stroker time.
inline constexpr int kBreitesterStift = 10'000;

// Shapes with a coordinate beyond the canvas's reach are left out; a line
// is clipped instead.
template <typename... Koordinaten>
bool AlleInReichweite(Koordinaten... v) {
  return (InReichweite(int64_t{v}) && ...);
}

// A canvas colour as Qt's; the button face becomes light grey.
QRgb AlsRgb(Farbe f);

// A canvas pen as Qt's: wide pens solid with round ends and corners (capped
// at kBreitesterStift), thin ones 1 px with `schmalEnde` and 3 on / 3 off
// when dotted.
QPen AlsStift(const Stift& s, Qt::PenCapStyle schmalEnde);

// The box Ellipse(l, t, r, b) covers the pixels l..r-1 and t..b-1.
inline QRectF Kasten(int32_t l, int32_t t, int32_t r, int32_t b) {
  return QRectF(l + 0.5, t + 0.5, r - l - 1.0, b - t - 1.0);
}

// An arc's start and span for QPainter::drawArc, in 1/16 degree: counter-
// clockwise on the screen from the ray through (x3, y3) to the ray through
// (x4, y4), the whole ellipse when both give one direction. The box is
// ordered (l < r, t < b).
struct Bogen {
  int start;
  int spanne;
};
Bogen BogenWinkel(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x3, int32_t y3, int32_t x4,
                  int32_t y4);

// Clips the segment to the rectangle (Liang-Barsky); false when nothing of
// it lies inside.
bool Kappen(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
            double ymax);

// The shapes on a painter, shared by the raster and the vector canvas. Each
// leaves out a shape with a coordinate out of reach or an empty box.
// A line clipped to the surface (breite x hoehe) plus the pen's width.
void LinieMalen(QPainter& p, const QPen& stift, double x1, double y1, double x2, double y2,
                int breite, int hoehe);
// The ellipse in the box, filled when the brush is solid.
void EllipseMalen(QPainter& p, const QPen& stift, const Pinsel& pinsel, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2);
void BogenMalen(QPainter& p, const QPen& stift, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                int32_t x3, int32_t y3, int32_t x4, int32_t y4);
// Text with its upper-left corner at (x, y), on the brush colour when the
// brush is solid.
void TextMalen(QPainter& p, const QFont& schrift, const QFontMetrics& metrik, const Pinsel& pinsel,
               Farbe farbe, int32_t x, int32_t y, const std::string& text);
// The picture stretched into the rectangle; an inverted one mirrors it.
void BildMalen(QPainter& p, const QImage& quelle, int32_t links, int32_t oben, int32_t rechts,
               int32_t unten);

}  // namespace velmora::gdi
