// Rise, transit and set of the Sun for one day at the run's location
// (Meeus' method for rising, transit and setting, one correction step).
#pragma once

#include "astro/sonne.h"
#include "zustand/laufzustand.h"

#include <cstdint>
#include <string>

namespace velmora {

// Standard altitudes h0 of the three menu choices, degrees.
inline constexpr double kHoeheNormal = -0.8333;       // upper limb, refraction
inline constexpr double kHoeheMittelpunkt = -0.5667;  // centre, refraction
inline constexpr double kHoeheGeometrisch = -0.0;     // centre, no refraction

// The standard altitude of the checked one of AufUnter1..AufUnter3; the first
// checked wins, none checked counts as AufUnter3.
double StandardhoeheWaehlen(const Laufzustand& z);

// The three menu handlers: each checks its own item and unchecks the others.
void AufUnter1Click(Laufzustand& z);
void AufUnter2Click(Laufzustand& z);
void AufUnter3Click(Laufzustand& z);

// What the computation needs to know besides the day.
struct AufUnterEingabe {
  double Breite;         // degrees, north positive
  double Laenge;         // degrees, west positive
  double Standardhoehe;  // h0, degrees
  bool MEZ;              // "MEZ/UT anzeigen" checked
  bool Ortszeit;         // "Ortszeit (OZ) anzeigen" checked (wins over MEZ)
};

AufUnterEingabe AufUnterEingabeAus(const Laufzustand& z);

struct AufUnterErgebnis {
  double ZeitKulmination = 0;  // day fractions 0..1 in the chosen time scale
  double ZeitAufgang = 0;
  double ZeitUntergang = 0;
  std::string ZeitTextKulmination;
  std::string ZeitTextAufgang;  // empty when there is no rise and set
  std::string ZeitTextUntergang;
  double Mittagshoehe = 0;  // altitude at transit, degrees, no refraction
  // From the South when the latitude is >= 0, from the North when < 0;
  // East negative. 0 when there is no rise and set.
  double AzimutAufgang = 0;
  double AzimutUntergang = 0;
  int32_t AufUnterStatus = 0;  // 2: rises and sets; 0: polar day or night
  double CosH0 = 0;
};

// The computation for the day starting at jd (0h UT).
AufUnterErgebnis AufUnterRechnen(Sonnenrechner& sonne, const AufUnterEingabe& ein, double jd);

// The same with the inputs taken from the run state and the results written
// into it. On a day without rise and set the rise and set texts keep the
// texts of the last day that had them.
void AufUnterBerechnung(Laufzustand& z, Sonnenrechner& sonne, double jd);

// Measures a polar period that begins on day jd: Tage, the days until the
// Sun rises again (at most 91 after scaling), and Halbzahl, half the number
// of days with rise and set that follow.
struct Wiederaufgang {
  int32_t Tage;
  int32_t Halbzahl;
};
Wiederaufgang TageWiederaufgang(Laufzustand& z, Sonnenrechner& sonne, double jd);

}  // namespace velmora
