#include "run/jahresring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "astro/kalender.h"
#include "run/projektion.h"
#include "run/rechnen.h"

namespace velmora {

bool NachSommerwendeAm(const Laufzustand& z, int32_t monat, double tag) {
  return !((monat == 12 && tag > z.Wenden.WinterwendeTag) || monat < 6 ||
           (monat == 6 && tag < z.Wenden.SommerwendeTag));
}

double Aufgangswinkel(Darstellung modus, double azimutAufgang, double zeitAufgang) {
  return modus == Darstellung::Zeitkreis ? ZeitWinkel(zeitAufgang) : azimutAufgang;
}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Degrees of the year circle per day: 360 / 365.
constexpr double kGradProTag = 0.98630136986301369863;
// Beyond this latitude the day marks' tables are made at +-53.5 degrees:
// near the poles the ring degenerates.
constexpr double kTabellenHoechstbreite = 65;
// Beyond this latitude a time circle's June solstice can fall in the polar
// night, and its points are mirrored to the top.
constexpr double kPolarnachtBreite = 67;
// The one latitude at which the time circle with the Sun's centre as rise
// altitude takes its ring from the polar period (its rise is only a touch).
constexpr double kBreiteBeruehrung = 66;
// A ring wider than this share of the picture is drawn as its right half.
constexpr double kBogenGrenzeAnteil = 0.455;

// Round, but a value that is not finite stays NaN and is never rounded:
// the element it belongs to is then left out.
double R(double x) {
  return std::isfinite(x) ? RundeGerade(x) : kNaN;
}

// The circle projection as doubles; NaN where it cannot be computed.
PunktD Q(const Laufzustand& z, double winkel) {
  if (!std::isfinite(winkel)) return {kNaN, kNaN};
  const auto p = KreisPunkt(z, winkel);
  if (!p) return {kNaN, kNaN};
  return {static_cast<double>(p->x), static_cast<double>(p->y)};
}

double Aufgangswinkel(const Laufzustand& z, const AufUnterErgebnis& e) {
  return Aufgangswinkel(z.Eingabe.Modus, e.AzimutAufgang, e.ZeitAufgang);
}

// Where the rise height of a day with rise angle `heute` meets the ring.
void Schnittpunkt(const Laufzustand& z, Jahresringwerte& w, double heute, bool nachSommerwende,
                  bool polarfall) {
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  const double s = std::sin((heute - 90.0) * kGradInBogen) * z.Metrik.KreisRadiusExakt;
  if (polarfall) w.JahreskreisVersatz = 0;
  w.SchnittY = cy - s;
  w.SchnittYPunkt = R(w.SchnittY);

  // The ring is the circle of radius r about (cx, cy - v); the day's rise
  // height meets it right of the centre from the June to the December
  // solstice and left of it in the other half of the year.
  const double r = w.JahreskreisRadiusExakt;
  const double v = w.JahreskreisVersatz;
  const double q = r * r - s * s + 2 * v * s - v * v;
  if (q < 0) {
    w.SchnittX = cx;
  } else {
    w.SchnittX = nachSommerwende ? cx + std::sqrt(q) : cx - std::sqrt(q);
  }
  w.SchnittXPunkt = R(w.SchnittX);

  // A ring shrunk to a point has no direction: take the horizontal one.
  const double c = r == 0 ? 0.0 : std::clamp((s - v) / r, -1.0, 1.0);
  w.SchnittWinkel = nachSommerwende ? std::asin(c) : 2 * std::numbers::pi - std::asin(c);
}

// The latitude the tables are made for.
double Tabellenbreite(const Laufzustand& z) {
  double breite = z.Eingabe.GeoBreite;
  if (breite > kTabellenHoechstbreite) breite = kErsatzbreite;
  if (breite < -kTabellenHoechstbreite) breite = -kErsatzbreite;
  if (z.Lauf.NordhalbkugelVorher != z.Lauf.Nordhalbkugel) {
    breite = breite >= 0 ? kErsatzbreite : -kErsatzbreite;
  }
  return breite;
}

// The ring's reference radius and offset from the solstice rises.
void RingAusWenden(const Laufzustand& z, Jahresringwerte& w) {
  const double cy = z.Metrik.HorizontY;
  const auto aufgangY = [&](double a) {
    return std::sin((90.0 - a) * kGradInBogen) * z.Metrik.KreisRadiusExakt + cy;
  };
  w.SommerAufgangY = aufgangY(w.SommerAufgangswinkel);
  w.WinterAufgangY = aufgangY(w.WinterAufgangswinkel);

  const double r = std::abs(w.WinterAufgangY - w.SommerAufgangY) / 2;
  w.JahreskreisRadiusExakt = r;
  w.JahreskreisRadiusRef = r;
  if (w.Tabelleneingabe.Breite < 0) {
    w.JahreskreisVersatz = std::abs(w.SommerAufgangY - r - cy);
  } else if (z.Eingabe.Modus == Darstellung::Zeitkreis &&
             z.Eingabe.Hoehenart == Standardhoehenart::Geometrisch) {
    w.JahreskreisVersatz = -std::abs(w.SommerAufgangY + r - cy);
  } else {
    w.JahreskreisVersatz = std::abs(w.SommerAufgangY + r - cy);
  }
  w.JahreskreisVersatzRef = w.JahreskreisVersatz;
}

// The half ring drawn when the whole one is too wide: the circle through
// its rightmost point, BogenGrenze right of the centre, and P1, with its
// centre on the horizon line.
void HalberRing(const Laufzustand& z, Jahresringwerte& w, double w2) {
  const double cx = z.Metrik.MitteX;
  const double cy = z.Metrik.HorizontY;
  const double r = w.JahreskreisRadiusExakt;
  const double p2x = cx + w.BogenGrenze;
  const double p1x = cx + w.BogenGrenze + (std::cos(w2) - 1) * r;
  const double p1y = cy - std::sin(w2) * r;
  const double c2 =
      R(p2x) == R(p1x)
          ? 1e9
          : (-p1x * p1x - p1y * p1y + p2x * p2x + cy * cy + 2 * cy * (p1y - cy)) / (p2x - p1x);
  const double xm = c2 / 2;
  w.Rho = std::sqrt(xm * xm + cy * cy - (-p1x * p1x - p1y * p1y + 2 * xm * p1x + 2 * cy * p1y));
  w.BogenRechts = p2x;
  w.BogenMitteX = xm;
}

}  // namespace

void JahresringBeginn(Laufzustand& z, Sonnenrechner& sonne) {
  z.Metrik.Ring.Jahreskreisfaktor = 1.0;
  JahresringTabellen(z, sonne);
}

void JahresringTabellen(Laufzustand& z, Sonnenrechner& sonne) {
  Jahresringwerte& w = z.Metrik.Ring;
  w.Tabelleneingabe = AufUnterEingabeAus(z);
  w.Tabelleneingabe.Breite = Tabellenbreite(z);
  const AufUnterEingabe ein = w.Tabelleneingabe;
  const auto winkel = [&](double jd) { return Aufgangswinkel(z, AufUnterRechnen(sonne, ein, jd)); };
  w.SommerAufgangswinkel = winkel(z.Wenden.SommerwendeJD);
  w.WinterAufgangswinkel = winkel(z.Wenden.WinterwendeJD);
  w.Tabellentage = std::clamp(z.Lauf.Jahreslaenge, 0, 366);
  for (int i = 0; i < w.Tabellentage; ++i) {
    const double jd = z.Wenden.SommerwendeJD + i;
    const Kalenderdatum datum = KalenderDatum(jd);
    w.Tagesaufgangswinkel[i] = winkel(jd);
    w.TagNachSommerwende[i] = NachSommerwendeAm(z, datum.Monat, datum.Tag);
  }
  JahresringNeuVermessen(z);
}

void JahresringNeuVermessen(Laufzustand& z) {
  Jahresringwerte& w = z.Metrik.Ring;
  RingAusWenden(z, w);
  for (int i = 0; i < w.Tabellentage; ++i) {
    Schnittpunkt(z, w, w.Tagesaufgangswinkel[i], w.TagNachSommerwende[i], false);
    w.TagesmarkeX[i] = w.SchnittX;
    w.TagesmarkeY[i] = w.SchnittY;
    w.TagesmarkeWinkel[i] = w.SchnittWinkel;
  }
}

void JahresringTagesmarke(Laufzustand& z) {
  const double cy = z.Metrik.HorizontY;
  const double a = z.Metrik.HeuteWinkel;
  if (a == 0 && z.Lauf.SommerhalbjahrOrt) {
    // No rise in the summer half: the Sun stays up, the line at the top.
    z.Metrik.Ring.HeuteY = cy - R(std::sin(90.0 * kGradInBogen) * z.Metrik.KreisRadius);
  } else {
    z.Metrik.Ring.HeuteY = cy + R(std::sin((90.0 - a) * kGradInBogen) * z.Metrik.KreisRadius);
  }
}

void JahresringAktualisieren(Laufzustand& z) {
  Jahresringwerte& w = z.Metrik.Ring;
  const double cy = z.Metrik.HorizontY;
  const double rk = z.Metrik.KreisRadius;

  // Solstice rise and set points on the circle.
  w.JuniAuf = Q(z, z.Wenden.JuniAufgang);
  w.JuniUnter = Q(z, z.Wenden.JuniUntergang);
  w.DezemberAuf = Q(z, z.Wenden.DezemberAufgang);
  w.DezemberUnter = Q(z, z.Wenden.DezemberUntergang);
  w.SommerAufgangY = std::sin((90.0 - z.Wenden.JuniAufgang) * kGradInBogen) * rk + cy;
  w.WinterAufgangY = std::sin((90.0 - z.Wenden.DezemberAufgang) * kGradInBogen) * rk + cy;
  if (z.Eingabe.Modus == Darstellung::Zeitkreis && w.JuniAuf.y == w.JuniUnter.y &&
      w.JuniAuf.y < cy && std::abs(z.Eingabe.GeoBreite) > kPolarnachtBreite) {
    // Polar night at the June solstice: its points are shown mirrored.
    w.JuniAuf.y = cy - R(std::sin((90.0 - z.Wenden.JuniAufgang) * kGradInBogen) * rk);
    w.JuniUnter.y = cy - R(std::sin((90.0 - z.Wenden.JuniUntergang) * kGradInBogen) * rk);
    w.SommerAufgangY = cy - std::sin((90.0 - z.Wenden.JuniAufgang) * kGradInBogen) * rk;
  }

  // Polar periods as angles on the year circle.
  const double w1 = z.Metrik.Tage * kGradProTag * kGradInBogen;
  const double w2 = z.Metrik.Halbzahl * kGradProTag * kGradInBogen;

  // Ring radius and centre.
  w.Sonder66 = z.Eingabe.Modus == Darstellung::Zeitkreis &&
               z.Eingabe.Hoehenart == Standardhoehenart::Mittelpunkt &&
               z.Eingabe.GeoBreite == kBreiteBeruehrung;
  if (z.Metrik.Polarfall || w.Sonder66) {
    w.JahreskreisRadiusExakt = z.Metrik.KreisRadiusExakt / std::cos(w1);
  } else {
    w.JahreskreisRadiusExakt = std::abs(w.WinterAufgangY - w.SommerAufgangY) / 2;
  }
  w.JahreskreisRadius = R(w.JahreskreisRadiusExakt);
  // Tables made for a ring shrunk to a point keep their size.
  w.Jahreskreisfaktor =
      w.JahreskreisRadiusRef == 0 ? 1.0 : w.JahreskreisRadiusExakt / w.JahreskreisRadiusRef;
  w.MitteY = z.Eingabe.GeoBreite >= 0 ? w.JuniAuf.y + w.JahreskreisRadius
                                      : w.JuniAuf.y - w.JahreskreisRadius;
  w.BogenGrenze = kBogenGrenzeAnteil * z.Metrik.Bildbreite;
  w.GrosserRing = std::abs(w.JahreskreisRadius) > w.BogenGrenze;

  w.HeutePunkt = false;
  if (w.GrosserRing) {
    HalberRing(z, w, w2);
  } else if (z.Eingabe.Laufart == Laufvariante::Jahreslauf && z.Metrik.HeuteWinkel != 0) {
    Schnittpunkt(z, w, z.Metrik.HeuteWinkel, z.Lauf.NachSommerwende, z.Metrik.Polarfall);
    w.HeutePunkt = true;
  }
}

void JahresringMarken(Laufzustand& z) {
  Jahresringwerte& w = z.Metrik.Ring;
  const double cy = z.Metrik.HorizontY;
  w.MarkenMitteX = z.Metrik.MitteX;
  if (z.Metrik.Polarfall) {
    w.MarkenMitteY = cy - w.JahreskreisVersatzRef * (w.GrosserRing ? 1.15 : 2.0);
    w.AchseY = cy;
  } else {
    w.MarkenMitteY = cy;
    w.AchseY = R(cy - 2 * w.JahreskreisVersatzRef);
  }
}

}  // namespace velmora
