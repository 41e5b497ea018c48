/*
 * Translates the canvas's colours and pens into Qt's, and places its lines, ellipses, arcs, text
 * and pictures on a QPainter. Each shape function first rejects coordinates that are out of reach
 * or describe an empty box. Lines are clipped by Kappen and arcs get their angles from
 * BogenWinkel.
 */
#include "platform/gdiformen.h"

#include "astro/kalender.h"

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace velmora::gdi {

QRgb AlsRgb(Farbe f) {
  // The special button-face value is replaced by its RGB before its components are taken apart.
  if (f == clBtnFace) f = kBtnFaceRgb;
  return qRgb(Rot(f), Gruen(f), Blau(f));
}

QPen AlsStift(const Stift& s, Qt::PenCapStyle schmalEnde) {
  QPen stift{QColor(AlsRgb(s.farbe))};
  // Wide pens ignore the pen style; only thin pens can be dotted.
  if (s.breite > 1) {
    stift.setWidth(std::min(s.breite, kBreitesterStift));
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
  } else {
    stift.setWidth(1);
    stift.setCapStyle(schmalEnde);
    if (s.art == Stiftart::Punkt) stift.setDashPattern({3, 3});
  }
  return stift;
}

Bogen BogenWinkel(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x3, int32_t y3, int32_t x4,
                  int32_t y4) {
  // The two directions from the centre, in doubled coordinates so that
  // they stay integers.
  const int64_t ax = 2 * int64_t{x3} - l - r, ay = 2 * int64_t{y3} - t - b;
  const int64_t bx = 2 * int64_t{x4} - l - r, by = 2 * int64_t{y4} - t - b;
  // Doubled 32-bit coordinates reach about 2^33, so their products can pass 64 bits; 128 bits hold
  // them exactly.
  const __int128 kreuz = static_cast<__int128>(ax) * by - static_cast<__int128>(ay) * bx;
  const __int128 skalar = static_cast<__int128>(ax) * bx + static_cast<__int128>(ay) * by;

  // Qt counts parametric angles counter-clockwise from 3 o'clock, y up;
  // a ray's point on the ellipse has the angle atan2(-dy / b, dx / a).
  const double breite = r - l, hoehe = b - t;
  // Angles in degrees, with the ray scaled by the box so that it meets the ellipse at the right
  // parameter.
  const double von = std::atan2(-ay / hoehe, ax / breite) * kBogenInGrad;
  const double bis = std::atan2(-by / hoehe, bx / breite) * kBogenInGrad;
  int spanne = 360 * 16;
  // Identical directions, or a zero ray, keep the full ellipse; opposite rays give half of it. For
  // the box 0,0,100,100 with (100,50) and (50,0), start is 0 and span 90 degrees (1440).
  if (kreuz != 0 || skalar < 0) {
    double d = bis - von;
    // Wrapping to a positive difference keeps the arc counter-clockwise from start to end; the
    // clamp keeps rounding from giving a zero span.
    if (d <= 0) d += 360;
    spanne = std::clamp(static_cast<int>(std::lround(d * 16)), 1, 360 * 16);
  }
  return {static_cast<int>(std::lround(von * 16)), spanne};
}

// The segment runs from parameter t0 to t1. An edge with p < 0 is where the line enters and raises
// t0; p > 0 is where it leaves and lowers t1. A parallel edge (p == 0) keeps the segment only if
// it lies on the inner side.
bool Kappen(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
            double ymax) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double t0 = 0;
  double t1 = 1;
  const auto grenze = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!grenze(-dx, x1 - xmin) || !grenze(dx, xmax - x1) || !grenze(-dy, y1 - ymin) ||
      !grenze(dy, ymax - y1)) {
    return false;
  }
  // The end point is computed first because both ends derive from the unmodified x1 and y1.
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 += t0 * dx;
  y1 += t0 * dy;
  return true;
}

void LinieMalen(QPainter& p, const QPen& stift, double x1, double y1, double x2, double y2,
                int breite, int hoehe) {
  // The margin of pen width plus 2 keeps the clipped ends, with their caps, outside the visible
  // area.
  const double rand = stift.widthF() + 2;
  if (!Kappen(x1, y1, x2, y2, -rand, -rand, breite + rand, hoehe + rand)) return;
  p.setPen(stift);
  // Pixel centres lie at +0.5.
  p.drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
}

namespace {
// The ordered box of a shape; false when it is out of reach or empty.
bool Geordnet(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t& l, int32_t& t, int32_t& r,
              int32_t& b) {
  if (!AlleInReichweite(x1, y1, x2, y2)) return false;
  l = std::min(x1, x2);
  r = std::max(x1, x2);
  t = std::min(y1, y2);
  b = std::max(y1, y2);
  // A box thinner than one pixel in either direction is rejected.
  return r - l >= 1 && b - t >= 1;
}
}  // namespace

void EllipseMalen(QPainter& p, const QPen& stift, const Pinsel& pinsel, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2) {
  int32_t l, t, r, b;
  if (!Geordnet(x1, y1, x2, y2, l, t, r, b)) return;
  // Only a solid brush fills; any other brush leaves the inside unpainted.
  if (pinsel.art == Pinselart::Solid) {
    p.setBrush(QColor(AlsRgb(pinsel.farbe)));
  } else {
    p.setBrush(Qt::NoBrush);
  }
  p.setPen(stift);
  p.drawEllipse(Kasten(l, t, r, b));
}

void BogenMalen(QPainter& p, const QPen& stift, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
  int32_t l, t, r, b;
  if (!Geordnet(x1, y1, x2, y2, l, t, r, b)) return;
  const Bogen bogen = BogenWinkel(l, t, r, b, x3, y3, x4, y4);
  p.setBrush(Qt::NoBrush);
  p.setPen(stift);
  p.drawArc(Kasten(l, t, r, b), bogen.start, bogen.spanne);
}

void TextMalen(QPainter& p, const QFont& schrift, const QFontMetrics& metrik, const Pinsel& pinsel,
               Farbe farbe, int32_t x, int32_t y, const std::string& text) {
  // Empty text and out-of-reach positions are skipped.
  if (text.empty() || !AlleInReichweite(x, y)) return;
  const QString s = QString::fromStdString(text);
  const int oberlaenge = metrik.ascent();
  if (pinsel.art == Pinselart::Solid) {
    // The background covers the text's advance width and its full height from ascent to descent.
    p.fillRect(QRect(x, y, metrik.horizontalAdvance(s), oberlaenge + metrik.descent()),
               QColor(AlsRgb(pinsel.farbe)));
  }
  p.setFont(schrift);
  p.setPen(QColor(AlsRgb(farbe)));
  // The baseline is placed at y plus the ascent, so (x, y) is the text's top-left corner.
  p.drawText(QPoint(x, y + oberlaenge), s);
}

void BildMalen(QPainter& p, const QImage& quelle, int32_t links, int32_t oben, int32_t rechts,
               int32_t unten) {
  if (!AlleInReichweite(links, oben, rechts, unten)) return;
  // A rectangle with no width or height, or a null image, draws nothing.
  if (links == rechts || oben == unten || quelle.isNull()) return;
  // Stretching is nearest-neighbour (no smooth transform).
  const bool spiegelX = rechts < links, spiegelY = unten < oben;
  const QRect ziel(std::min(links, rechts), std::min(oben, unten), std::abs(rechts - links),
                   std::abs(unten - oben));
  // An inverted rectangle draws a mirrored copy into the ordered rectangle.
  if (spiegelX || spiegelY) {
    p.drawImage(ziel, quelle.mirrored(spiegelX, spiegelY));
  } else {
    p.drawImage(ziel, quelle);
  }
}

}  // namespace velmora::gdi
