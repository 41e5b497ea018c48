// Rise, transit and set of the Sun for one day at the run's location
// (Meeus' method for rising, transit and setting, one correction step).
#pragma once

#include <cstdint>
#include <string>

#include "astro/sonne.h"
#include "astro/zeitzone.h"

namespace velmora {

// Standard altitudes h0 of the three menu choices, degrees.
inline constexpr double kHoeheNormal = -0.8333;       // upper limb, refraction
inline constexpr double kHoeheMittelpunkt = -0.5667;  // centre, refraction
inline constexpr double kHoeheGeometrisch = -0.0;     // centre, no refraction

// What the computation needs to know besides the day.
struct AufUnterEingabe {
  double Breite;         // degrees, north positive
  double Laenge;         // degrees, west positive
  double Standardhoehe;  // h0, degrees
  bool MEZ;              // "MEZ/UT anzeigen" checked
  bool Ortszeit;         // "Ortszeit (OZ) anzeigen" checked (wins over MEZ)
  // "Sommerzeit (MESZ)" checked: with MEZ (and without Ortszeit) the texts
  // of times in the summer-time period read UT + 2 h.
  bool Sommerzeit = false;
  // The clock of the chosen place's zone, when its time is shown (wins over
  // MEZ and Ortszeit): each event in the civil time of its own instant.
  const Zeitzone* Zone = nullptr;
};

// The day fraction a clock shows for the time `m` of the chosen scale: an
// hour later under summer time, within the day.
double Uhrbruch(double m, bool sommerzeit);

struct AufUnterErgebnis {
  // Day fractions 0..1 in the chosen time scale, MEZ always UT + 1 h: the
  // time circle and the solstice search keep this scale all year.
  double ZeitKulmination = 0;
  double ZeitAufgang = 0;
  double ZeitUntergang = 0;
  // The times as the clock shows them: UT + 2 h where summer time applies.
  std::string ZeitTextKulmination;
  std::string ZeitTextAufgang;  // empty when there is no rise and set
  std::string ZeitTextUntergang;
  // Whether the text is a summer time (MESZ); false for an event that was
  // not computed.
  bool SommerzeitKulmination = false;
  bool SommerzeitAufgang = false;
  bool SommerzeitUntergang = false;
  // With a zone: the abbreviation of the zone's clock at each event
  // ("MESZ", "EST", "UTC+05:30"); empty otherwise.
  std::string KuerzelKulmination;
  std::string KuerzelAufgang;
  std::string KuerzelUntergang;
  double Mittagshoehe = 0;  // altitude at transit, degrees, no refraction
  // From the South when the latitude is >= 0, from the North when < 0;
  // East negative. 0 when there is no rise and set.
  double AzimutAufgang = 0;
  double AzimutUntergang = 0;
  bool GehtAufUndUnter = false;  // false: polar day or night
  double CosH0 = 0;
};

// The computation for the day starting at jd (0h UT).
AufUnterErgebnis AufUnterRechnen(Sonnenrechner& sonne, const AufUnterEingabe& ein, double jd);

// What a series of days leaves behind: the last day's result, except that
// on a day without rise and set the rise and set texts (and whether they are
// summer times) stay those of the last day that had them.
struct AufUnterFolge {
  bool Gerechnet = false;  // at least one day
  bool MitTexten = false;  // at least one day with rise and set
  AufUnterErgebnis Letzter;

  void Merken(AufUnterErgebnis e);
};

// Measures a polar period that begins on day jd at the latitude of `ein`:
// Tage, the days until the Sun rises again (at most 91 after scaling), and
// Halbzahl, half the number of days with rise and set that follow.
struct Wiederaufgang {
  int32_t Tage;
  int32_t Halbzahl;
  AufUnterFolge Folge;  // the days examined
};
Wiederaufgang TageWiederaufgang(Sonnenrechner& sonne, const AufUnterEingabe& ein, double jd);

}  // namespace velmora
