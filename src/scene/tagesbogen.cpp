#include "scene/tagesbogen.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "scene/geometrie.h"

namespace velmora {
namespace {

// Stands for a circle too large to draw: its radius when the Sun does not
// rise or set, its doubled centre height when the noon point lies on the
// horizon line.
constexpr double kRiesig = 7e14;

constexpr int kSonnenRadius = 5;       // rise, noon and set dots
constexpr int kBuchstabenVersatz = 5;  // compass letters start this far left
constexpr int kSchriftGroesse = 10;    // compass letters and altitude marks

// A rounded scale length, from the window width. One out of the canvas's
// reach counts as 0: the picture's centre is then out of reach as well.
int64_t Laenge(double x) {
  return Gerundet(x).value_or(0);
}

void Sonnenpunkt(Leinwand& l, int64_t x, int64_t y) {
  EllipseZeichnen(l, x - kSonnenRadius, y - kSonnenRadius, x + kSonnenRadius, y + kSonnenRadius);
}

// The arc on the circle of radius r about (cx, cy); left out when an end
// is missing.
void Kreisbogen(Leinwand& l, int64_t cx, int64_t cy, int64_t r, std::optional<Punkt> von,
                std::optional<Punkt> bis) {
  if (von && bis) BogenZeichnen(l, cx - r, cy - r, cx + r, cy + r, von->x, von->y, bis->x, bis->y);
}

void Strahl(Leinwand& l, int64_t cx, int64_t cy, std::optional<Punkt> p) {
  if (p) LinieZeichnen(l, cx, cy, p->x, p->y);
}

std::optional<Punkt> BogenPunkt(const Laufzustand& z, double azimut) {
  if (!std::isfinite(azimut)) return std::nullopt;
  return HorizontbogenPunkt(z, azimut);
}

// The day's arc: the circle with its centre on the vertical through cx
// that passes through the rise point R and the noon point N; the set point
// only gives the arc's other end. Left out when the circle is too large
// for the canvas, as when noon lies on the horizon line.
void Tagesbahn(Leinwand& l, int64_t cx, int64_t cy, Punkt R, Punkt N, Punkt S) {
  const double x0 = static_cast<double>(cx), y0 = static_cast<double>(cy);
  const double rx = R.x, ny = N.y;
  // Doubled height of the centre. Worked out in floating point: the
  // squares of 32-bit coordinates overflow 32-bit integers in a wide enough
  // window, and below 2^24 pixels every term is exact.
  const double zweiB =
      N.y == cy ? kRiesig
                : (2 * x0 * (rx - x0) + (x0 * x0 + ny * ny - rx * rx - y0 * y0)) / (ny - y0);
  const double b = zweiB / 2;
  const double r = std::sqrt(b * b + x0 * x0 - (zweiB * y0 - rx * rx - y0 * y0 + 2 * x0 * rx));
  const auto gerundet = Gerundet(r);
  if (!gerundet) return;
  const int64_t rr = *gerundet;
  if (N.y <= cy) {
    // Noon above the line: N is the circle's top; the arc runs from the set
    // direction counter-clockwise over the top to the rise direction.
    BogenZeichnen(l, cx - rr, N.y, cx + rr, N.y + 2 * rr, S.x, S.y, R.x, R.y);
  } else {
    // The Sun rises although its centre stays below the line at noon (the
    // standard altitude lies below zero): the centre lies above N, which is
    // the circle's lowest point, and the arc runs from the rise direction
    // counter-clockwise under the bottom to the set direction.
    BogenZeichnen(l, cx - rr, N.y - 2 * rr, cx + rr, N.y, R.x, R.y, S.x, S.y);
  }
}

// The compass letters, the azimuth ticks and the altitude scale under and
// beside the day's arc, on a black background.
void SkalenZeichnen(const Laufzustand& z, Leinwand& l, int32_t u) {
  const int64_t cx = z.Metrik.MitteX;
  const int64_t cy = z.Metrik.HorizontY;
  const int64_t a2 = Laenge(u / 2.0);
  const int64_t a38 = Laenge(u / 8.0 * 3);
  const int64_t a4 = Laenge(u / 4.0);
  const int64_t a8 = Laenge(u / 8.0);
  const int64_t a16 = Laenge(u / 16.0);

  l.PinselFarbe(clBlack);
  l.SchriftGroesse(kSchriftGroesse);
  l.SchriftFarbe(clWhite);

  // Compass: the equator-side point in the middle, the poleward point at
  // both ends.
  const bool nord = z.Eingabe.GeoBreite >= 0;
  const struct {
    int64_t x;
    const char* buchstabe;
  } kompass[] = {
      {cx, nord ? "S" : "N"},      {cx - a4, "O"}, {cx + a4, "W"}, {cx - a2, nord ? "N" : "S"},
      {cx + a2, nord ? "N" : "S"},
  };
  for (const auto& marke : kompass) {
    LinieZeichnen(l, marke.x, cy - 5, marke.x, cy + 5);
    TextZeichnen(l, marke.x - kBuchstabenVersatz, cy + 10, marke.buchstabe);
  }

  if (z.Eingabe.Ansicht.Teilstriche) {
    for (const int64_t x : {cx - a8, cx - a38, cx + a38, cx + a8})
      LinieZeichnen(l, x, cy - 4, x, cy + 4);
    for (int64_t i = 1; i <= 4; ++i) {
      LinieZeichnen(l, cx - a16 + i * a8, cy - 3, cx - a16 + i * a8, cy + 3);
      LinieZeichnen(l, cx + a16 - i * a8, cy - 3, cx + a16 - i * a8, cy + 3);
    }
  }

  if (z.Eingabe.Ansicht.Hoehenanzeige) {
    LinieZeichnen(l, cx, cy - a4, cx, cy);
    LinieZeichnen(l, cx - 5, cy - a8, cx + 5, cy - a8);
    TextZeichnen(l, cx + 10, cy - a8 - 8, "45°");
    LinieZeichnen(l, cx - 5, cy - a4, cx + 5, cy - a4);
    TextZeichnen(l, cx + 10, cy - a4 - 8, "90°");
    if (z.Eingabe.Ansicht.Teilstriche) {
      for (const int64_t y : {cy - a16, cy - 3 * a16}) LinieZeichnen(l, cx - 4, y, cx + 4, y);
    }
  }
}

}  // namespace

void TagesbogenZeichnen(const Laufzustand& z, Leinwand& l) {
  const int64_t cx = z.Metrik.MitteX;
  const int64_t cy = z.Metrik.HorizontY;
  const int32_t u = TagesbogenBreite(z);

  // Rise, noon and set on the azimuth-altitude plane.
  const auto punkt = [&](double azimut, double hoehe) -> std::optional<Punkt> {
    if (!std::isfinite(azimut) || !std::isfinite(hoehe)) return std::nullopt;
    return TagesbogenPunkt(z, u, azimut, hoehe);
  };
  const auto R = punkt(z.Heute.AzimutAufgang, 0);
  const auto N = punkt(0, z.Heute.Mittagshoehe);
  const auto S = punkt(z.Heute.AzimutUntergang, 0);
  const bool aufUnter = z.Heute.GehtAufUndUnter;

  // Outlines only, with the white 1-pixel pen of the run. Colours are set
  // again here so that a canvas renewed during a run (default black pen and
  // font) does not leave the picture black on black.
  l.PinselFarbe(clBtnFace);
  l.StiftBreite(1);
  l.StiftArt(Stiftart::Solid);
  l.StiftFarbe(clWhite);

  // Without rise or set the day's circle counts as infinitely large: no arc.
  if (aufUnter && R && N && S) Tagesbahn(l, cx, cy, *R, *N, *S);

  const int64_t rand = Laenge(z.Metrik.Bildbreite * 0.078);
  LinieZeichnen(l, rand, cy, z.Metrik.Bildbreite - rand, cy);

  l.PinselFarbe(clRed);
  if (aufUnter && R) Sonnenpunkt(l, R->x, cy);
  l.PinselFarbe(clYellow);
  if (N) Sonnenpunkt(l, cx, N->y);
  l.PinselFarbe(clMaroon);
  if (aufUnter && S) Sonnenpunkt(l, S->x, cy);

  SkalenZeichnen(z, l, u);
}

void HorizontbogenZeichnen(const Laufzustand& z, Leinwand& l) {
  const int64_t cx = z.Metrik.MitteX;
  const int64_t cy = z.Metrik.HorizontY;
  const int64_t rb = z.Metrik.BogenRadius;
  const bool nord = z.Eingabe.GeoBreite >= 0;

  // Rise directions at the two solstices; a solstice without sunrise comes
  // as 180 (top) or 0 (bottom) from the run.
  const auto WR = BogenPunkt(z, z.Wenden.DezemberAufgang);
  const auto SR = BogenPunkt(z, z.Wenden.JuniAufgang);

  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftArt(Stiftart::Solid);

  // Without the sky disk a ring stands around the arc, drawn with the pen
  // the centre mark left (white, 1 pixel).
  if (!z.Eingabe.Ansicht.Himmelsscheibe)
    EllipseZeichnen(l, cx - rb - 8, cy - rb - 8, cx + rb + 8, cy + rb + 8);

  // Counter-clockwise from winter to summer in the north and the other way
  // round in the south: always over the eastern side.
  l.StiftFarbe(clYellow);
  l.StiftBreite(16);
  Kreisbogen(l, cx, cy, rb, nord ? WR : SR, nord ? SR : WR);

  if (z.Eingabe.Ansicht.HorizontbogenLinien) {
    l.StiftArt(Stiftart::Punkt);
    l.StiftBreite(1);
    l.StiftFarbe(clWhite);
    Strahl(l, cx, cy, WR);
    Strahl(l, cx, cy, SR);
  }

  if (z.Eingabe.Ansicht.HorizontbogenUntergang) {
    const auto WS = BogenPunkt(z, z.Wenden.DezemberUntergang);
    const auto SS = BogenPunkt(z, z.Wenden.JuniUntergang);
    l.StiftBreite(16);
    l.StiftFarbe(clYellow);
    l.StiftArt(Stiftart::Solid);
    Kreisbogen(l, cx, cy, rb, nord ? SS : WS, nord ? WS : SS);
    if (z.Eingabe.Ansicht.HorizontbogenLinien) {
      l.StiftArt(Stiftart::Punkt);
      l.StiftBreite(1);
      l.StiftFarbe(clWhite);
      Strahl(l, cx, cy, WS);
      Strahl(l, cx, cy, SS);
    }
    l.StiftFarbe(clWhite);
  }
}

}  // namespace velmora
