#include "platform/gdiformen.h"

#include "astro/kalender.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::gdi {

QRgb AlsRgb(Farbe f) {
  if (f == clBtnFace) f = kBtnFaceRgb;
  return qRgb(Rot(f), Gruen(f), Blau(f));
}

QPen AlsStift(const Stift& s, Qt::PenCapStyle schmalEnde) {
  QPen stift{QColor(AlsRgb(s.farbe))};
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
  const __int128 kreuz = static_cast<__int128>(ax) * by - static_cast<__int128>(ay) * bx;
  const __int128 skalar = static_cast<__int128>(ax) * bx + static_cast<__int128>(ay) * by;

  // Qt counts parametric angles counter-clockwise from 3 o'clock, y up;
  // a ray's point on the ellipse has the angle atan2(-dy / b, dx / a).
  const double breite = r - l, hoehe = b - t;
  const double von = std::atan2(-ay / hoehe, ax / breite) * kBogenInGrad;
  const double bis = std::atan2(-by / hoehe, bx / breite) * kBogenInGrad;
  int spanne = 360 * 16;
  if (kreuz != 0 || skalar < 0) {
    double d = bis - von;
    if (d <= 0) d += 360;
    spanne = std::clamp(static_cast<int>(std::lround(d * 16)), 1, 360 * 16);
  }
  return {static_cast<int>(std::lround(von * 16)), spanne};
}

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
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 += t0 * dx;
  y1 += t0 * dy;
  return true;
}

}  // namespace velmora::gdi
