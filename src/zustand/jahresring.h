// The year ring of the circle modes as the run works it out for the
// pictures: the day marks' tables, made once per run (and again after an
// equator crossing), and the ring's size and place in the current picture.
//
// The year ring is an orange band on which every day of the year has its
// place: the day's rise height, drawn as a horizontal line, meets the ring
// there. Rounded values are held as doubles with an integral value (NaN
// when they could not be computed), so that no sum of them overflows.
#pragma once

#include <array>

#include "astro/aufunter.h"

namespace velmora {

struct PunktD {
  double x = 0;
  double y = 0;
};

struct Jahresringwerte {
  // Tables of the day marks, index 0 is the day of the June solstice.
  std::array<double, 366> TagesmarkeX{};
  std::array<double, 366> TagesmarkeY{};
  std::array<double, 366> TagesmarkeWinkel{};  // radians
  // Latitude, time scale and standard altitude the tables were made for.
  AufUnterEingabe Tabelleneingabe{};
  // The astronomy behind the tables, kept so that a new picture size redoes
  // only the geometry: the rise angles of the two solstices and of each day
  // from the June solstice on, and whether that day lies after it.
  double SommerAufgangswinkel = 0;
  double WinterAufgangswinkel = 0;
  std::array<double, 366> Tagesaufgangswinkel{};
  std::array<bool, 366> TagNachSommerwende{};
  int32_t Tabellentage = 0;

  double SommerAufgangY = 0;  // unrounded heights of the solstice rises
  double WinterAufgangY = 0;
  double JahreskreisRadiusExakt = 0;
  double JahreskreisRadius = 0;     // rounded
  double JahreskreisRadiusRef = 0;  // ring radius when the tables were made
  double Jahreskreisfaktor = 1.0;   // current radius / reference radius
  double JahreskreisVersatz = 0;    // ring centre above HorizontY
  double JahreskreisVersatzRef = 0;

  // The intersection of the day's rise height with the ring.
  double SchnittX = 0;
  double SchnittY = 0;
  double SchnittXPunkt = 0;  // rounded
  double SchnittYPunkt = 0;
  double SchnittWinkel = 0;  // radians
  bool HeutePunkt = false;   // today's dot is drawn at (SchnittXPunkt, SchnittYPunkt)

  double MarkenMitteX = 0;  // the day marks are scaled about this point
  double MarkenMitteY = 0;
  double AchseY = 0;  // the horizontal axis

  // The solstice rise and set points on the circle (the June points of a
  // polar night in the time circle mirrored to the top).
  PunktD JuniAuf, JuniUnter, DezemberAuf, DezemberUnter;
  double HeuteY = 0;       // height of the day's rise line
  double BogenGrenze = 0;  // a ring wider than this is drawn as a right half
  bool GrosserRing = false;
  double Rho = 0;          // radius of the drawn right half
  double BogenRechts = 0;  // the half ring's rightmost x and its centre's x
  double BogenMitteX = 0;
  bool Sonder66 = false;  // time circle, centre altitude, exactly 66 degrees
  double MitteY = 0;      // height of the ring's centre (rounded)
};

}  // namespace velmora
