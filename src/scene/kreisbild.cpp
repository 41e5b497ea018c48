#include "scene/kreisbild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>

#include "run/rechnen.h"
#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

constexpr double kBogen = std::numbers::pi / 180.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Degrees of the year circle per day: 360 / 365.
constexpr double kGradProTag = 0.98630136986301369863;
// Elements with a coordinate beyond this are left out: they are short marks
// and ticks pushed far outside by a huge ring, or the arc of a ring whose
// centre could not be found. The graphics layer never sees such numbers.
constexpr double kFern = 16777216.0;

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

struct PunktD {
  double x;
  double y;
};

// The circle projection as doubles; NaN where it cannot be computed.
PunktD Q(const Laufzustand& z, double winkel) {
  if (!std::isfinite(winkel)) return {kNaN, kNaN};
  const auto p = KreisPunkt(z, winkel);
  if (!p) return {kNaN, kNaN};
  return {static_cast<double>(p->x), static_cast<double>(p->y)};
}

// Pixel coordinates of one drawing call; false when one of them is not
// finite or lies far outside any window.
template <std::size_t N>
bool Koordinaten(const double (&v)[N], int32_t (&p)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!(std::abs(v[i]) <= kFern)) return false;
    p[i] = static_cast<int32_t>(RundeGerade(v[i]));
  }
  return true;
}

void Linie(Leinwand& l, double x1, double y1, double x2, double y2) {
  const double v[] = {x1, y1, x2, y2};
  int32_t p[4];
  if (!Koordinaten(v, p)) return;
  l.MoveTo(p[0], p[1]);
  l.LineTo(p[2], p[3]);
}

void Ellipse(Leinwand& l, double x1, double y1, double x2, double y2) {
  const double v[] = {x1, y1, x2, y2};
  int32_t p[4];
  if (Koordinaten(v, p)) l.Ellipse(p[0], p[1], p[2], p[3]);
}

void Bogen(Leinwand& l, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
           double y4) {
  const double v[] = {x1, y1, x2, y2, x3, y3, x4, y4};
  int32_t p[8];
  if (Koordinaten(v, p)) l.Arc(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
}

void Text(Leinwand& l, double x, double y, const std::string& text) {
  const double v[] = {x, y};
  int32_t p[2];
  if (Koordinaten(v, p)) l.TextOut(p[0], p[1], text);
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

// From the June solstice day through the December solstice day, by month
// and day of month only.
bool NachSommerwendeAm(const Laufzustand& z, int32_t monat, double tag) {
  return !((monat == 12 && tag > z.WinterwendeTag) || monat < 6 ||
           (monat == 6 && tag < z.SommerwendeTag));
}

// The table length actually usable.
int Tabellenlaenge(const Laufzustand& z) {
  return std::clamp(z.Jahreslaenge, 0, 366);
}

}  // namespace

int TagesmarkeHalblaenge(int m, int jahreslaenge, double breite) {
  const bool schalt = jahreslaenge == 366;
  if (schalt ? Enthalten(kMonatsende366, m) : Enthalten(kMonatsende365, m)) return 28;
  if (schalt ? Enthalten(kZehnter366, m) : Enthalten(kZehnter365, m)) return 12;
  if (schalt ? Enthalten(kFuenfter366, m) : Enthalten(kFuenfter365, m)) return 8;
  return std::abs(breite) > 83 ? 5 : 0;
}

void Kreisbilder::Beginn(Bildkontext& k) {
  w_.Jahreskreisfaktor = 1.0;
  JKWerte(k);
}

void Kreisbilder::JKWerte(Bildkontext& k) {
  Laufzustand& z = k.z;
  const bool polarfall = z.Polarfall;
  const double breite = z.GeoBreite;
  z.Polarfall = false;

  // Beyond the polar circles, and right after an equator crossing, the
  // tables are made for a middle latitude of the same hemisphere.
  if (z.GeoBreite > 65) z.GeoBreite = 53.5;
  if (z.GeoBreite < -65) z.GeoBreite = -53.5;
  const bool gewechselt = z.NordhalbkugelVorher != z.Nordhalbkugel;
  if (z.GeoBreite >= 0 && gewechselt) {
    z.GeoBreite = 53.5;
  } else if (z.GeoBreite < 0 && gewechselt) {
    z.GeoBreite = -53.5;
  }

  const double cy = z.HorizontY;
  const auto aufgangY = [&](double jd) {
    AufUnterBerechnung(z, k.sonne, jd);
    const double a = z.Horizontkreis1.Checked ? z.AzimutAufgang : ZeitWinkel(z.ZeitAufgang);
    return std::sin((90.0 - a) * kBogen) * z.KreisRadiusExakt + cy;
  };
  w_.SommerAufgangY = aufgangY(z.SommerwendeJD);
  w_.WinterAufgangY = aufgangY(z.WinterwendeJD);

  const double r = std::abs(w_.WinterAufgangY - w_.SommerAufgangY) / 2;
  w_.JahreskreisRadiusExakt = r;
  w_.JahreskreisRadiusRef = r;

  if (Kreismodus(z)) {
    if (z.GeoBreite < 0) {
      w_.JahreskreisVersatz = std::abs(w_.SommerAufgangY - r - cy);
    } else if (z.Zeitkreis1.Checked && z.AufUnter3.Checked) {
      w_.JahreskreisVersatz = -std::abs(w_.SommerAufgangY + r - cy);
    } else {
      w_.JahreskreisVersatz = std::abs(w_.SommerAufgangY + r - cy);
    }
    w_.JahreskreisVersatzRef = w_.JahreskreisVersatz;
  }

  const int n = Tabellenlaenge(z);
  for (int i = 1; i <= n; ++i) {
    const double jd = z.SommerwendeJD - 1 + i;
    const Kalenderdatum datum = KalenderDatum(jd);
    z.Jahr = datum.Jahr;
    z.Monat = datum.Monat;
    z.Tag = datum.Tag;
    AufUnterBerechnung(z, k.sonne, jd);
    if (z.Horizontkreis1.Checked) z.HeuteWinkel = z.AzimutAufgang;
    if (z.Zeitkreis1.Checked) z.HeuteWinkel = ZeitWinkel(z.ZeitAufgang);
    z.NachSommerwende = NachSommerwendeAm(z, z.Monat, z.Tag);
    Schnittpunkt(z);
    w_.TagesmarkeX[i - 1] = w_.SchnittX;
    w_.TagesmarkeY[i - 1] = w_.SchnittY;
    w_.TagesmarkeWinkel[i - 1] = w_.SchnittWinkel;
  }

  z.GeoBreite = breite;
  z.Polarfall = polarfall;
}

void Kreisbilder::Schnittpunkt(const Laufzustand& z) {
  const double cx = z.MitteX;
  const double cy = z.HorizontY;
  const double s = std::sin((z.HeuteWinkel - 90.0) * kBogen) * z.KreisRadiusExakt;
  if (z.Polarfall) w_.JahreskreisVersatz = 0;
  w_.SchnittY = cy - s;
  w_.SchnittYPunkt = R(w_.SchnittY);

  // The ring is the circle of radius r about (cx, cy - v); the day's rise
  // height meets it right of the centre from the June to the December
  // solstice and left of it in the other half of the year.
  const double r = w_.JahreskreisRadiusExakt;
  const double v = w_.JahreskreisVersatz;
  const double q = r * r - s * s + 2 * v * s - v * v;
  if (q < 0) {
    w_.SchnittX = cx;
  } else {
    w_.SchnittX = z.NachSommerwende ? cx + std::sqrt(q) : cx - std::sqrt(q);
  }
  w_.SchnittXPunkt = R(w_.SchnittX);

  // A ring shrunk to a point has no direction: take the horizontal one.
  const double c = r == 0 ? 0.0 : std::clamp((s - v) / r, -1.0, 1.0);
  w_.SchnittWinkel = z.NachSommerwende ? std::asin(c) : 2 * std::numbers::pi - std::asin(c);
}

void Kreisbilder::Tagesmarke(Bildkontext& k) {
  const Laufzustand& z = k.z;
  const double cy = z.HorizontY;
  const double a = z.Zeitkreis1.Checked ? ZeitWinkel(z.ZeitAufgang) : z.AzimutAufgang;
  if (a == 0 && z.SommerhalbjahrOrt) {
    // No rise in the summer half: the Sun stays up, the line at the top.
    w_.HeuteY = cy - R(std::sin(90.0 * kBogen) * z.KreisRadius);
  } else {
    w_.HeuteY = cy + R(std::sin((90.0 - a) * kBogen) * z.KreisRadius);
  }
}

void Kreisbilder::Zeichnen(Bildkontext& k) {
  Laufzustand& z = k.z;
  Leinwand& l = k.l;
  const double cx = z.MitteX;
  const double cy = z.HorizontY;
  const double rk = z.KreisRadius;

  // Solstice rise and set points on the circle.
  PunktD jr = Q(z, z.JuniAufgang);
  PunktD js = Q(z, z.JuniUntergang);
  const PunktD dr = Q(z, z.DezemberAufgang);
  const PunktD ds = Q(z, z.DezemberUntergang);
  w_.SommerAufgangY = std::sin((90.0 - z.JuniAufgang) * kBogen) * rk + cy;
  w_.WinterAufgangY = std::sin((90.0 - z.DezemberAufgang) * kBogen) * rk + cy;
  if (z.Zeitkreis1.Checked && jr.y == js.y && jr.y < cy && std::abs(z.GeoBreite) > 67) {
    // Polar night at the June solstice: its points are shown mirrored.
    jr.y = cy - R(std::sin((90.0 - z.JuniAufgang) * kBogen) * rk);
    js.y = cy - R(std::sin((90.0 - z.JuniUntergang) * kBogen) * rk);
    w_.SommerAufgangY = cy - std::sin((90.0 - z.JuniAufgang) * kBogen) * rk;
  }

  // Polar periods as angles on the year circle.
  const double w1 = z.Tage * kGradProTag * kBogen;
  const double w2 = z.Halbzahl * kGradProTag * kBogen;

  // Ring radius and centre.
  const bool sonder66 = z.Zeitkreis1.Checked && z.AufUnter2.Checked && z.GeoBreite == 66;
  if (z.Polarfall || sonder66) {
    w_.JahreskreisRadiusExakt = z.KreisRadiusExakt / std::cos(w1);
  } else {
    w_.JahreskreisRadiusExakt = std::abs(w_.WinterAufgangY - w_.SommerAufgangY) / 2;
  }
  w_.JahreskreisRadius = R(w_.JahreskreisRadiusExakt);
  // Tables made for a ring shrunk to a point keep their size.
  w_.Jahreskreisfaktor =
      w_.JahreskreisRadiusRef == 0 ? 1.0 : w_.JahreskreisRadiusExakt / w_.JahreskreisRadiusRef;
  w_.MitteY = z.GeoBreite >= 0 ? jr.y + w_.JahreskreisRadius : jr.y - w_.JahreskreisRadius;
  w_.BogenGrenze = 0.455 * z.Bildbreite;
  w_.GrosserRing = std::abs(w_.JahreskreisRadius) > w_.BogenGrenze;

  // The year ring.
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftBreite(kRingBreite);
  l.StiftFarbe(clOrange);
  if (w_.GrosserRing) {
    // Only its right half, the rightmost point at BogenGrenze right of the
    // centre: the circle through that point and P1 with its centre on the
    // horizon line.
    const double r = w_.JahreskreisRadiusExakt;
    const double p2x = cx + w_.BogenGrenze;
    const double p1x = cx + w_.BogenGrenze + (std::cos(w2) - 1) * r;
    const double p1y = cy - std::sin(w2) * r;
    const double c2 =
        R(p2x) == R(p1x)
            ? 1e9
            : (-p1x * p1x - p1y * p1y + p2x * p2x + cy * cy + 2 * cy * (p1y - cy)) / (p2x - p1x);
    const double xm = c2 / 2;
    w_.Rho = std::sqrt(xm * xm + cy * cy - (-p1x * p1x - p1y * p1y + 2 * xm * p1x + 2 * cy * p1y));
    const double rho = R(w_.Rho);
    // A doubled centre of 1e9 puts the arc far outside; it is left out.
    Bogen(l, R(p2x) - R(2 * w_.Rho), cy - rho, R(p2x), cy + rho, R(xm), cy + rho, R(xm), cy - rho);
  } else {
    int breite = kRingBreite;
    if (!z.Polarfall) {
      const double b = Halb(std::abs(jr.y - dr.y));
      if (b < kRingBreite) breite = static_cast<int>(b);
    }
    if (sonder66) breite = kRingBreite;
    l.StiftBreite(breite);
    l.StiftFarbe(clOrange);
    const double rj = w_.JahreskreisRadius;
    if (z.Polarfall || sonder66) {
      Ellipse(l, cx - rj + kRingEinzug, cy - rj + kRingEinzug, cx + rj - kRingEinzug,
              cy + rj - kRingEinzug);
    } else if (z.GeoBreite >= 0) {
      Ellipse(l, cx - rj + kRingEinzug, jr.y + kRingEinzug, cx + rj - kRingEinzug,
              dr.y - kRingEinzug);
    } else {
      Ellipse(l, cx - rj + kRingEinzug, jr.y - kRingEinzug, cx + rj - kRingEinzug,
              dr.y + kRingEinzug);
    }

    // Today's position on the ring.
    l.StiftBreite(1);
    l.StiftFarbe(clAqua);
    if (z.Laufart == 1 && z.HeuteWinkel != 0) {
      l.PinselFarbe(clRed);
      Schnittpunkt(z);
      Ellipse(l, w_.SchnittXPunkt - kMarkeRadius, w_.SchnittYPunkt - kMarkeRadius,
              w_.SchnittXPunkt + kMarkeRadius, w_.SchnittYPunkt + kMarkeRadius);
      l.PinselFarbe(clBlack);
    }
  }

  // The horizon or time circle.
  l.StiftFarbe(clHellblau);
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.StiftBreite(2);
  Ellipse(l, cx - rk, cy + rk, cx + rk, cy - rk);

  // Solstice dots, each pair a quarter of its height difference closer.
  l.StiftFarbe(clWhite);
  l.StiftBreite(1);
  l.PinselFarbe(clWhite);
  const auto punkt = [&](double x, double y) {
    Ellipse(l, x - kWendeRadius, y + kWendeRadius, x + kWendeRadius, y - kWendeRadius);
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
  const double links = R(0.025 * z.Bildbreite);
  const double rechts = R(0.975 * z.Bildbreite);
  Linie(l, links, jr.y, rechts, js.y);
  Linie(l, links, dr.y, rechts, ds.y);
  l.StiftArt(Stiftart::Solid);

  // Today's rise height.
  if (z.Laufart == 1) {
    l.StiftFarbe(clRed);
    Linie(l, links, w_.HeuteY, rechts, w_.HeuteY);
    l.StiftFarbe(clWhite);
  }
}

void Kreisbilder::Jahresring(Bildkontext& k) {
  const Laufzustand& z = k.z;
  Leinwand& l = k.l;
  const double cx = z.MitteX;
  const double cy = z.HorizontY;
  const double rk = z.KreisRadius;

  // Day marks and month letters.
  int buchstabe = 0;
  l.SchriftFarbe(clBlack);
  l.SchriftGroesse(12);
  l.SchriftName("Arial");
  double achseY;
  w_.MarkenMitteX = cx;
  if (z.Polarfall) {
    w_.MarkenMitteY = cy - w_.JahreskreisVersatzRef * (w_.GrosserRing ? 1.15 : 2.0);
    achseY = cy;
  } else {
    w_.MarkenMitteY = cy;
    achseY = R(cy - 2 * w_.JahreskreisVersatzRef);
  }

  const int n = Tabellenlaenge(z);
  if (n > 0) {
    const double f = w_.Jahreskreisfaktor;
    const int64_t g = z.WendeVersatz;
    // The marks are turned by the days between the solstice and 21 June.
    const double drehung = static_cast<double>(g) * 2 * std::numbers::pi / n;
    const double schub = w_.GrosserRing ? w_.BogenGrenze - w_.Rho + kRingEinzug : 0.0;
    const Versatz* versatz = z.GeoBreite >= 0 ? kBuchstabeNord : kBuchstabeSued;
    for (int64_t i = g + 1; i <= g + n; ++i) {
      const int m = static_cast<int>(i - g);
      const double winkel = w_.TagesmarkeWinkel[m - 1];
      double richtung;
      if (!z.Zeitkreis1.Checked) {
        richtung = drehung + winkel;
      } else {
        richtung = z.GeoBreite >= 0 ? winkel - drehung : winkel + drehung;
      }
      const int h = TagesmarkeHalblaenge(m, n, z.GeoBreite);
      // Table day of pass i, whatever the offset.
      const int64_t d = ((i - 1) % n + n) % n + 1;
      const double xb = w_.TagesmarkeX[d - 1] * f + (1 - f) * w_.MarkenMitteX;
      const double yb = w_.TagesmarkeY[d - 1] * f + (1 - f) * w_.MarkenMitteY;
      const double cl = std::cos(richtung);
      const double sl = std::sin(richtung);
      l.StiftFarbe(clBlack);
      if (h != 0) {
        Linie(l, R(xb - cl * h + schub), R(yb + sl * h), R(xb + cl * h + schub), R(yb - sl * h));
      }
      if (Enthalten(kMonatsmarken, m) && buchstabe < 12) {
        Text(l, R(xb - cl + schub) + versatz[buchstabe].dx, R(yb + sl) + versatz[buchstabe].dy,
             kMonatsBuchstaben[buchstabe]);
        ++buchstabe;
      }
    }
  }

  // Tick scale around the ring.
  if (z.Teilstriche1.Checked && n > 0) {
    const double schritt = w_.GrosserRing ? 1.0 : 360.0 / n;
    l.StiftFarbe(clAqua);
    const double rho = w_.GrosserRing ? R(w_.Rho) : w_.JahreskreisRadius;
    const bool mittig = z.JuniAufgang == 180 || z.JuniUntergang == 180 ||
                        z.DezemberAufgang == 180 || z.DezemberUntergang == 180;
    const double yc = mittig ? cy : w_.MitteY;
    const double xo = w_.GrosserRing ? R(w_.BogenGrenze - w_.Rho) : 0.0;
    const bool rot91 = std::abs(w_.JahreskreisRadius) < w_.BogenGrenze;
    for (int j = 0; j < n; ++j) {
      const double t = j * schritt * kBogen;
      const double x1 = R(cx + std::cos(t) * (rho - 4) + xo);
      const double y1 = R(yc - std::sin(t) * (rho - 4));
      const double x2 = R(cx + std::cos(t) * (rho + 4) + xo);
      const double y2 = R(yc - std::sin(t) * (rho + 4));
      if (w_.GrosserRing && x1 < cx) continue;
      l.StiftFarbe(j == 91 && rot91 ? clRed : clAqua);
      Linie(l, x1, y1, x2, y2);
    }
  }

  // Axes through the centre, seen only where they cross the picture.
  l.StiftFarbe(clBlack);
  l.StiftArt(Stiftart::Punkt);
  Linie(l, cx, 0, cx, z.Bildhoehe);
  Linie(l, 0, achseY, z.Bildbreite, achseY);
  l.StiftArt(Stiftart::Solid);
  l.StiftFarbe(clWhite);

  // Compass letters or hours.
  l.SchriftFarbe(clHellblau);
  l.SchriftGroesse(static_cast<int>(RundeGerade(kGrundschrift * 1.6)));
  const bool nord = z.GeoBreite >= 0;
  if (z.Zeitkreis1.Checked) {
    if (nord) {
      Text(l, cx - 5, cy - rk - 25, "0");
      Text(l, cx - 13, cy + rk + 5, "12");
    } else {
      Text(l, cx - 13, cy - rk - 25, "12");
      Text(l, cx - 5, cy + rk + 1, "0");
    }
    Text(l, cx + rk + 5, cy - 8, "6");
    Text(l, cx - rk - 29, cy - 8, "18");
  } else if (z.Horizontkreis1.Checked) {
    Text(l, cx - 9, cy - rk - 25, nord ? "N" : "S");
    Text(l, cx - 8, cy + rk + 5, nord ? "S" : "N");
    Text(l, cx + rk + 5, cy - 8, "O");
    Text(l, cx - rk - 26, cy - 8, "W");
  }
}

}  // namespace velmora
