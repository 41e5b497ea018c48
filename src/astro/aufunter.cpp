#include "astro/aufunter.h"

#include <cmath>
#include <utility>

#include "astro/kalender.h"
#include "astro/sommerzeit.h"

namespace velmora {

namespace {

// Brings a day fraction into 0..1 by whole days. One step each way is
// enough except near the date line, where local time and the time zone
// shift can push a value further.
double TagesbruchNormieren(double m) {
  if (!std::isfinite(m)) return m;
  if (std::abs(m) > 1e6) m -= std::floor(m);
  while (m < 0) m += 1.0;
  while (m > 1) m -= 1.0;
  return m;
}

double SinG(double grad) {
  return std::sin(grad * kGrad);
}
double CosG(double grad) {
  return std::cos(grad * kGrad);
}

// Apparent right ascension and declination at 0h of the day before, the
// day and the day after; nutation and obliquity at jd.
struct Dreitageort {
  double alpha[3];
  double delta[3];
};

Dreitageort DreiTage(Sonnenrechner& sonne, double jd) {
  Dreitageort o;
  const double nutation = NutationLaenge(jd) / 3600.0;
  for (int k = 0; k < 3; ++k) {
    const SonneGeo s = sonne.Position(jd - 1.0 + k);
    const double lambda = s.Theta + nutation - 20.4898 / s.R / 3600.0;
    const Aequatorialkoordinaten a = Aequatorial(jd, lambda, s.Beta);
    o.alpha[k] = a.Alpha;
    o.delta[k] = a.Delta;
  }
  return o;
}

// Interpolates the three days' value v at the day fraction n.
double Interpoliert(const double (&v)[3], double n) {
  return v[1] + n / 2.0 * ((v[2] - v[0]) + n * (v[0] + v[2] - 2.0 * v[1]));
}

// The Sun's place at the day fraction m in UT: the hour angle and the
// interpolated declination, degrees.
struct Sonnenort {
  double stundenwinkel;
  double deklination;
};

Sonnenort OrtZurZeit(const Dreitageort& o, double theta0, double deltaT, double laenge, double m) {
  const double theta = Winkel360(theta0 + 360.985647 * m);
  const double n = m + deltaT / 86400.0;
  return {Winkel360(theta - laenge - Interpoliert(o.alpha, n)), Interpoliert(o.delta, n)};
}

// Azimuth from the hour angle and declination, in -90..90 (the quadrant is
// settled by the caller).
double AzimutRoh(double phi, const Sonnenort& s) {
  return std::atan(SinG(s.stundenwinkel) / (CosG(s.stundenwinkel) * SinG(phi) -
                                            std::tan(s.deklination * kGrad) * CosG(phi))) /
         kGrad;
}

// The day's three events, also the index of their arrays.
enum Ereignisart : int { kKulmination = 0, kAufgang = 1, kUntergang = 2, kEreignisse = 3 };

// One correction step of the transit, rise or set at the day fraction m in
// UT; returns the corrected fraction in the chosen time
// scale, the altitude at the first estimate, the azimuth at the corrected
// instant and the corrected fraction in UT, not brought into 0..1.
struct Ereignis {
  double m;
  double hoehe;
  double azimut;
  double ut;
};

Ereignis Korrigiert(const AufUnterEingabe& ein, const Dreitageort& o, double theta0, double deltaT,
                    Ereignisart art, double m) {
  const double phi = ein.Breite;
  const double laenge = ein.Laenge;
  const Sonnenort s = OrtZurZeit(o, theta0, deltaT, laenge, m);
  const double h_winkel = s.stundenwinkel;
  const double d = s.deklination;
  const double h = std::asin(SinG(phi) * SinG(d) + CosG(phi) * CosG(d) * CosG(h_winkel)) / kGrad;
  if (art == kKulmination) {
    m += -h_winkel / 360.0;
  } else {
    m += (h - ein.Standardhoehe) / (360.0 * CosG(d) * CosG(phi) * SinG(h_winkel));
  }
  const double ut = m;
  // Rise and set: the Sun's azimuth at the corrected instant, where it
  // stands at the standard altitude.
  const double azimut =
      art == kKulmination ? 0.0 : AzimutRoh(phi, OrtZurZeit(o, theta0, deltaT, laenge, ut));
  if (ein.Ortszeit) {
    m -= laenge / 360.0;
  } else if (ein.MEZ) {
    m += 1.0 / 24.0;
  }
  return {TagesbruchNormieren(m), h, azimut, ut};
}

// Azimuths from the equator side of the horizon: rise in -180..0, set in
// 0..180.
void VomAequator(double phi, double& auf, double& unter) {
  if (phi < 0) {
    if (auf != 0) auf = -auf - 180.0;
    if (unter != 0) unter = 180.0 - unter;
  }
  if (auf > 0) auf -= 180.0;
  if (unter < 0) unter += 180.0;
  if (auf < -180) auf += 180.0;
  if (unter > 180) unter -= 180.0;
}

// The clock's reading of an event: its day fraction in the chosen scale,
// its text, whether that is a summer time (MESZ), and with a zone the
// abbreviation in force. The event's own instant in UT decides.
struct Uhrzeit {
  double m;
  std::string text;
  bool sommer = false;
  std::string kuerzel;
};

Uhrzeit Ablesen(const AufUnterEingabe& ein, double jd, const Ereignis& e) {
  if (ein.Zone != nullptr) {
    const double zeitpunkt = jd + e.ut;
    const double m = TagesbruchNormieren(e.ut + ein.Zone->Stand(zeitpunkt).Versatz / 86400.0);
    return {m, ZeitText(m), false, ZonenKuerzel(*ein.Zone, zeitpunkt)};
  }
  const bool sommer = ein.Sommerzeit && ein.MEZ && !ein.Ortszeit && IstSommerzeit(jd + e.ut);
  return {e.m, ZeitText(Uhrbruch(e.m, sommer)), sommer, {}};
}

// Transit, rise and set: day fractions, texts and summer-time flags.
void ZeitenEintragen(AufUnterErgebnis& erg, const double (&m)[kEreignisse],
                     std::string (&text)[kEreignisse], const bool (&sommer)[kEreignisse]) {
  erg.ZeitKulmination = m[kKulmination];
  erg.ZeitAufgang = m[kAufgang];
  erg.ZeitUntergang = m[kUntergang];
  erg.ZeitTextKulmination = std::move(text[kKulmination]);
  erg.ZeitTextAufgang = std::move(text[kAufgang]);
  erg.ZeitTextUntergang = std::move(text[kUntergang]);
  erg.SommerzeitKulmination = sommer[kKulmination];
  erg.SommerzeitAufgang = sommer[kAufgang];
  erg.SommerzeitUntergang = sommer[kUntergang];
}

}  // namespace

double Uhrbruch(double m, bool sommerzeit) {
  return sommerzeit ? TagesbruchNormieren(m + 1.0 / 24.0) : m;
}

AufUnterErgebnis AufUnterRechnen(Sonnenrechner& sonne, const AufUnterEingabe& ein, double jd) {
  const double phi = ein.Breite;
  const double h0 = ein.Standardhoehe;

  // Sidereal time at jd.
  const double theta0 = SternzeitScheinbar(jd);
  Dreitageort o = DreiTage(sonne, jd);

  AufUnterErgebnis erg;
  const double cosH0 = (SinG(h0) - SinG(phi) * SinG(o.delta[1])) / (CosG(phi) * CosG(o.delta[1]));
  erg.CosH0 = cosH0;

  double m[kEreignisse];
  m[kKulmination] = TagesbruchNormieren((o.alpha[1] + ein.Laenge - theta0) / 360.0);
  m[kAufgang] = m[kUntergang] = 0;
  // Also a cosine that is not a number (0/0) counts as no rise and set.
  const bool aufUnter = std::abs(cosH0) <= 1.0;
  erg.GehtAufUndUnter = aufUnter;
  if (aufUnter) {
    const double halbbogen = std::acos(cosH0) / kGrad;
    m[kAufgang] = TagesbruchNormieren(m[kKulmination] - halbbogen / 360.0);
    m[kUntergang] = TagesbruchNormieren(m[kKulmination] + halbbogen / 360.0);
  }

  // Right ascension across 0h: raise the later values for the
  // interpolation only.
  if (o.alpha[0] > 350 && o.alpha[1] < 10) o.alpha[1] += 360.0;
  if (o.alpha[1] > 350 && o.alpha[2] < 10) o.alpha[2] += 360.0;

  const double deltaT = DeltaT(jd);
  double azimut[kEreignisse] = {0, 0, 0};
  std::string text[kEreignisse];
  std::string kuerzel[kEreignisse];
  bool sommer[kEreignisse] = {false, false, false};
  const int ereignisse = aufUnter ? kEreignisse : kKulmination + 1;
  for (int i = 0; i < ereignisse; ++i) {
    const Ereignis e = Korrigiert(ein, o, theta0, deltaT, static_cast<Ereignisart>(i), m[i]);
    if (i == kKulmination) erg.Mittagshoehe = e.hoehe;
    Uhrzeit uhr = Ablesen(ein, jd, e);
    m[i] = uhr.m;
    sommer[i] = uhr.sommer;
    text[i] = std::move(uhr.text);
    kuerzel[i] = std::move(uhr.kuerzel);
    azimut[i] = e.azimut;
  }

  double auf = azimut[kAufgang];
  double unter = azimut[kUntergang];
  VomAequator(phi, auf, unter);

  ZeitenEintragen(erg, m, text, sommer);
  erg.KuerzelKulmination = std::move(kuerzel[kKulmination]);
  erg.KuerzelAufgang = std::move(kuerzel[kAufgang]);
  erg.KuerzelUntergang = std::move(kuerzel[kUntergang]);
  erg.AzimutAufgang = auf;
  erg.AzimutUntergang = unter;
  return erg;
}

void AufUnterFolge::Merken(AufUnterErgebnis e) {
  if (!e.GehtAufUndUnter && MitTexten) {
    e.ZeitTextAufgang = std::move(Letzter.ZeitTextAufgang);
    e.ZeitTextUntergang = std::move(Letzter.ZeitTextUntergang);
    e.SommerzeitAufgang = Letzter.SommerzeitAufgang;
    e.SommerzeitUntergang = Letzter.SommerzeitUntergang;
    e.KuerzelAufgang = std::move(Letzter.KuerzelAufgang);
    e.KuerzelUntergang = std::move(Letzter.KuerzelUntergang);
  }
  MitTexten = MitTexten || e.GehtAufUndUnter;
  Gerechnet = true;
  Letzter = std::move(e);
}

Wiederaufgang TageWiederaufgang(Sonnenrechner& sonne, const AufUnterEingabe& ein, double jd) {
  // The search for the Sun's return looks this many days past the solstice;
  // the count is then scaled to at most a quarter of the year circle.
  constexpr int32_t kSuchtage = 96;
  constexpr int32_t kViertelJahr = 91;
  // Up to the next day without rise. A polar period recurs within a year;
  // the bound only keeps a call for a day outside one from running forever.
  constexpr int32_t kHoechstens = 400;
  int32_t tage = -1;
  int32_t halbzahl = 0;
  AufUnterFolge folge;
  if (ein.Breite == 90.0 || ein.Breite == -90.0) {
    tage = kSuchtage;
  } else {
    do {
      folge.Merken(AufUnterRechnen(sonne, ein, jd));
      ++tage;
      jd += 1.0;
    } while (!(folge.Letzter.GehtAufUndUnter || tage > kSuchtage));
    do {
      folge.Merken(AufUnterRechnen(sonne, ein, jd));
      ++halbzahl;
      jd += 1.0;
    } while (folge.Letzter.GehtAufUndUnter && halbzahl < kHoechstens);
  }
  halbzahl = static_cast<int32_t>(RundeGerade(halbzahl / 2.0));
  if (ein.Breite >= 0) {
    tage = static_cast<int32_t>(RundeGerade(tage * static_cast<double>(kViertelJahr) / kSuchtage));
  }
  if (tage > kViertelJahr) tage = kViertelJahr;
  return {tage, halbzahl, std::move(folge)};
}

}  // namespace velmora
