#include "scene/kreisbild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMarkeRadius = 4;    // the day's dot on the ring
constexpr int kWendeRadius = 3;    // the solstice dots
constexpr int kRingBreite = 28;    // the ring's pen
constexpr int kRingEinzug = 14;    // the ring is drawn half its pen inside
constexpr int kGrundschrift = 10;  // unit of the label offsets

// Round, but a value that is not finite stays NaN and is never rounded:
// the element it belongs to is then left out.
double R(double x) {
  return std::isfinite(x) ? RundeGerade(x) : kNaN;
}

// Integer halving towards zero.
double Halb(double x) {
  return std::trunc(x / 2);
}

// Day of the year ring (1 = the June solstice day) whose mark carries a
// month letter: the 15th of each month from July (from March on the 14th
// in a leap year).
constexpr int kMonatsmarken[12] = {25, 56, 87, 117, 148, 178, 209, 240, 268, 299, 329, 360};
const char* const kMonatsBuchstaben[12] = {"J", "A", "S", "O", "N", "D",
                                           "J", "F", "M", "A", "M", "J"};
// Offset of each letter from its mark, north and south of the equator.
struct Versatz {
  int dx;
  int dy;
};
constexpr Versatz kBuchstabeNord[12] = {{-5, 5},    {-14, -3}, {-19, -5}, {-18, -18},
                                        {-12, -22}, {-6, -23}, {0, -24},  {15, -12},
                                        {10, -15},  {7, -8},   {8, -1},   {0, 5}};
constexpr Versatz kBuchstabeSued[12] = {{-6, -23}, {-12, -22}, {-18, -18}, {-19, -5},
                                        {-14, -3}, {-5, 5},    {0, 5},     {8, -1},
                                        {7, -8},   {10, -15},  {4, -22},   {0, -24}};

// Day marks: last day of each month; 10th, 20th, 30th; 5th, 15th, 25th.
constexpr int kMonatsende365[] = {10, 41, 72, 102, 133, 163, 194, 225, 253, 284, 314, 345};
constexpr int kZehnter365[] = {20,  30,  40,  51,  61,  71,  82,  92,  112, 122, 132,
                               143, 153, 173, 183, 193, 204, 214, 224, 235, 245, 263,
                               273, 283, 294, 304, 324, 334, 344, 355, 365};
constexpr int kFuenfter365[] = {5,   15,  25,  35,  46,  56,  66,  77,  87,  97,  107, 117,
                                127, 138, 148, 158, 168, 178, 188, 199, 209, 219, 230, 240,
                                250, 258, 268, 278, 289, 299, 309, 319, 329, 339, 350, 360};
constexpr int kMonatsende366[] = {10, 41, 72, 102, 133, 163, 194, 225, 254, 285, 315, 346};
constexpr int kZehnter366[] = {20,  30,  40,  51,  61,  71,  82,  92,  112, 122, 132,
                               143, 153, 173, 183, 193, 204, 214, 224, 235, 245, 264,
                               274, 284, 295, 305, 325, 335, 345, 356, 366};
constexpr int kFuenfter366[] = {5,   15,  25,  35,  46,  56,  66,  77,  87,  97,  107, 117,
                                127, 138, 148, 158, 168, 178, 188, 199, 209, 219, 230, 240,
                                250, 259, 269, 279, 290, 300, 310, 320, 330, 340, 351, 361};

template <std::size_t N>
bool Enthalten(const int (&liste)[N], int m) {
  return std::find(std::begin(liste), std::end(liste), m) != std::end(liste);
}

// The table length actually usable.
int Tabellenlaenge(const Laufzustand& z) {
  return std::clamp(z.Lauf.Jahreslaenge, 0, 366);
}

}  // namespace

int TagesmarkeHalblaenge(int m, int jahreslaenge, double breite) {
  const bool schalt = jahreslaenge == 366;
  if (schalt ? Enthalten(kMonatsende366, m) : Enthalten(kMonatsende365, m)) return 28;
  if (schalt ? Enthalten(kZehnter366, m) : Enthalten(kZehnter365, m)) return 12;
  if (schalt ? Enthalten(kFuenfter366, m) : Enthalten(kFuenfter365, m)) return 8;
  return std::abs(breite) > 83 ? 5 : 0;
}
namespace {

// The year ring, a whole band or its right half, and today's dot on it.
void RingZeichnen(const Laufzustand& z, Leinwand& l) {
  const Jahresringwerte& w = z.Metrik.Ring;
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  const PunktD jr = w.JuniAuf, dr = w.DezemberAuf;
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftBreite(kRingBreite);
  l.StiftFarbe(clOrange);
  if (w.GrosserRing) {
    // Only its right half. A doubled centre of 1e9 puts the arc far
    // outside; it is left out.
    const double rho = R(w.Rho);
    const double p2x = R(w.BogenRechts);
    const double xm = R(w.BogenMitteX);
    BogenZeichnen(l, p2x - R(2 * w.Rho), cy - rho, p2x, cy + rho, xm, cy + rho, xm, cy - rho);
  } else {
    int breite = kRingBreite;
    if (!z.Metrik.Polarfall) {
      const double b = Halb(std::abs(jr.y - dr.y));
      if (b < kRingBreite) breite = static_cast<int>(b);
    }
    if (w.Sonder66) breite = kRingBreite;
    l.StiftBreite(breite);
    l.StiftFarbe(clOrange);
    const double rj = w.JahreskreisRadius;
    if (z.Metrik.Polarfall || w.Sonder66) {
      EllipseZeichnen(l, cx - rj + kRingEinzug, cy - rj + kRingEinzug, cx + rj - kRingEinzug,
                      cy + rj - kRingEinzug);
    } else if (z.Eingabe.GeoBreite >= 0) {
      EllipseZeichnen(l, cx - rj + kRingEinzug, jr.y + kRingEinzug, cx + rj - kRingEinzug,
                      dr.y - kRingEinzug);
    } else {
      EllipseZeichnen(l, cx - rj + kRingEinzug, jr.y - kRingEinzug, cx + rj - kRingEinzug,
                      dr.y + kRingEinzug);
    }

    // Today's position on the ring.
    l.StiftBreite(1);
    l.StiftFarbe(clAqua);
    if (w.HeutePunkt) {
      l.PinselFarbe(clRed);
      EllipseZeichnen(l, w.SchnittXPunkt - kMarkeRadius, w.SchnittYPunkt - kMarkeRadius,
                      w.SchnittXPunkt + kMarkeRadius, w.SchnittYPunkt + kMarkeRadius);
      l.PinselFarbe(clBlack);
    }
  }
}

// The day marks, scaled about their middle, and the month letters.
void TagesmarkenZeichnen(const Laufzustand& z, Leinwand& l, int n) {
  const Jahresringwerte& w = z.Metrik.Ring;
  int buchstabe = 0;
  l.SchriftFarbe(clBlack);
  l.SchriftGroesse(12);
  l.SchriftName("Arial");
  if (n > 0) {
    const double f = w.Jahreskreisfaktor;
    const int64_t g = z.Wenden.WendeVersatz;
    // The marks are turned by the days between the solstice and 21 June.
    const double drehung = static_cast<double>(g) * 2 * std::numbers::pi / n;
    const double schub = w.GrosserRing ? w.BogenGrenze - w.Rho + kRingEinzug : 0.0;
    const Versatz* versatz = z.Eingabe.GeoBreite >= 0 ? kBuchstabeNord : kBuchstabeSued;
    for (int64_t i = g + 1; i <= g + n; ++i) {
      const int m = static_cast<int>(i - g);
      const double winkel = w.TagesmarkeWinkel[m - 1];
      double richtung;
      if (z.Eingabe.Modus != Darstellung::Zeitkreis) {
        richtung = drehung + winkel;
      } else {
        richtung = z.Eingabe.GeoBreite >= 0 ? winkel - drehung : winkel + drehung;
      }
      const int h = TagesmarkeHalblaenge(m, n, z.Eingabe.GeoBreite);
      // Table day of pass i, whatever the offset.
      const int64_t d = ((i - 1) % n + n) % n + 1;
      const double xb = w.TagesmarkeX[d - 1] * f + (1 - f) * w.MarkenMitteX;
      const double yb = w.TagesmarkeY[d - 1] * f + (1 - f) * w.MarkenMitteY;
      const double cl = std::cos(richtung);
      const double sl = std::sin(richtung);
      l.StiftFarbe(clBlack);
      if (h != 0) {
        LinieZeichnen(l, R(xb - cl * h + schub), R(yb + sl * h), R(xb + cl * h + schub),
                      R(yb - sl * h));
      }
      if (Enthalten(kMonatsmarken, m) && buchstabe < 12) {
        TextZeichnen(l, R(xb - cl + schub) + versatz[buchstabe].dx,
                     R(yb + sl) + versatz[buchstabe].dy, kMonatsBuchstaben[buchstabe]);
        ++buchstabe;
      }
    }
  }
}

// The tick scale around the ring.
void TeilstricheZeichnen(const Laufzustand& z, Leinwand& l, int n) {
  const Jahresringwerte& w = z.Metrik.Ring;
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  if (z.Eingabe.Ansicht.Teilstriche && n > 0) {
    const double schritt = w.GrosserRing ? 1.0 : 360.0 / n;
    l.StiftFarbe(clAqua);
    const double rho = w.GrosserRing ? R(w.Rho) : w.JahreskreisRadius;
    const bool mittig = z.Wenden.JuniAufgang == 180 || z.Wenden.JuniUntergang == 180 ||
                        z.Wenden.DezemberAufgang == 180 || z.Wenden.DezemberUntergang == 180;
    const double yc = mittig ? cy : w.MitteY;
    const double xo = w.GrosserRing ? R(w.BogenGrenze - w.Rho) : 0.0;
    const bool rot91 = std::abs(w.JahreskreisRadius) < w.BogenGrenze;
    for (int j = 0; j < n; ++j) {
      const double t = j * schritt * kGradInBogen;
      const double x1 = R(cx + std::cos(t) * (rho - 4) + xo);
      const double y1 = R(yc - std::sin(t) * (rho - 4));
      const double x2 = R(cx + std::cos(t) * (rho + 4) + xo);
      const double y2 = R(yc - std::sin(t) * (rho + 4));
      if (w.GrosserRing && x1 < cx) continue;
      l.StiftFarbe(j == 91 && rot91 ? clRed : clAqua);
      LinieZeichnen(l, x1, y1, x2, y2);
    }
  }
}

}  // namespace

void KreisbildZeichnen(const Laufzustand& z, Leinwand& l) {
  const Jahresringwerte& w = z.Metrik.Ring;
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  const double rk = z.Metrik.KreisRadius;
  const PunktD jr = w.JuniAuf, js = w.JuniUnter, dr = w.DezemberAuf, ds = w.DezemberUnter;

  RingZeichnen(z, l);

  // The horizon or time circle.
  l.StiftFarbe(clHellblau);
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftBreite(2);
  EllipseZeichnen(l, cx - rk, cy + rk, cx + rk, cy - rk);

  // Solstice dots, each pair a quarter of its height difference closer.
  l.StiftFarbe(clWhite);
  l.StiftBreite(1);
  l.PinselFarbe(clWhite);
  const auto punkt = [&](double x, double y) {
    EllipseZeichnen(l, x - kWendeRadius, y + kWendeRadius, x + kWendeRadius, y - kWendeRadius);
  };
  const double k1 = R((jr.y - js.y) / 4);
  punkt(jr.x, jr.y - k1);
  punkt(js.x, js.y + k1);
  const double k2 = R((dr.y - ds.y) / 4);
  punkt(dr.x, dr.y - k2);
  punkt(ds.x, ds.y + k2);

  // Dotted lines through the solstice points.
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftFarbe(clWhite);
  l.StiftArt(Stiftart::Punkt);
  const double links = R(0.025 * z.Metrik.Bildbreite);
  const double rechts = R(0.975 * z.Metrik.Bildbreite);
  LinieZeichnen(l, links, jr.y, rechts, js.y);
  LinieZeichnen(l, links, dr.y, rechts, ds.y);
  l.StiftArt(Stiftart::Solid);

  // Today's rise height.
  if (z.Eingabe.Laufart == Laufvariante::Jahreslauf) {
    l.StiftFarbe(clRed);
    LinieZeichnen(l, links, w.HeuteY, rechts, w.HeuteY);
    l.StiftFarbe(clWhite);
  }
}

void JahresringZeichnen(const Laufzustand& z, Leinwand& l) {
  const Jahresringwerte& w = z.Metrik.Ring;
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  const double rk = z.Metrik.KreisRadius;
  const int n = Tabellenlaenge(z);
  TagesmarkenZeichnen(z, l, n);
  TeilstricheZeichnen(z, l, n);

  // Axes through the centre, seen only where they cross the picture.
  l.StiftFarbe(clBlack);
  l.StiftArt(Stiftart::Punkt);
  LinieZeichnen(l, cx, 0, cx, z.Metrik.Bildhoehe);
  LinieZeichnen(l, 0, w.AchseY, z.Metrik.Bildbreite, w.AchseY);
  l.StiftArt(Stiftart::Solid);
  l.StiftFarbe(clWhite);

  // Compass letters or hours.
  l.SchriftFarbe(clHellblau);
  l.SchriftGroesse(static_cast<int>(RundeGerade(kGrundschrift * 1.6)));
  const bool nord = z.Eingabe.GeoBreite >= 0;
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    if (nord) {
      TextZeichnen(l, cx - 5, cy - rk - 25, "0");
      TextZeichnen(l, cx - 13, cy + rk + 5, "12");
    } else {
      TextZeichnen(l, cx - 13, cy - rk - 25, "12");
      TextZeichnen(l, cx - 5, cy + rk + 1, "0");
    }
    TextZeichnen(l, cx + rk + 5, cy - 8, "6");
    TextZeichnen(l, cx - rk - 29, cy - 8, "18");
  } else if (z.Eingabe.Modus == Darstellung::Horizontkreis) {
    TextZeichnen(l, cx - 9, cy - rk - 25, nord ? "N" : "S");
    TextZeichnen(l, cx - 8, cy + rk + 5, nord ? "S" : "N");
    TextZeichnen(l, cx + rk + 5, cy - 8, "O");
    TextZeichnen(l, cx - rk - 26, cy - 8, "W");
  }
}

}  // namespace velmora
