// The horizon-circle and time-circle pictures with the year ring.
//
// The year ring is an orange band on which every day of the year has its
// place: the day's rise height, drawn as a horizontal line, meets the ring
// there. The places are computed once per run (and again after an equator
// crossing) as tables; each picture scales them to the ring's current size.
#pragma once

#include <array>
#include <cstdint>

#include "scene/kontext.h"

namespace velmora {

// What the year ring keeps between pictures and between the pieces of one
// picture. Rounded values are held as doubles with an integral value (NaN
// when they could not be computed), so that no sum of them overflows.
struct Jahresringwerte {
  // Tables of the day marks, index 0 is the day of the June solstice.
  std::array<double, 366> TagesmarkeX{};
  std::array<double, 366> TagesmarkeY{};
  std::array<double, 366> TagesmarkeWinkel{};  // radians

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

  double MarkenMitteX = 0;  // the day marks are scaled about this point
  double MarkenMitteY = 0;

  // Handed from the circle picture to the ring's marks and ticks.
  double HeuteY = 0;       // height of the day's rise line
  double BogenGrenze = 0;  // a ring wider than this is drawn as a right half
  bool GrosserRing = false;
  double Rho = 0;     // radius of the drawn right half
  double MitteY = 0;  // height of the ring's centre (rounded)
};

class Kreisbilder {
 public:
  // Before the first step of a circle-mode run: ring factor and tables.
  void Beginn(Bildkontext& k);
  // The year ring's tables (again after an equator crossing). Uses the
  // rise and set computation and leaves its results of the last table day
  // in the run state.
  void JKWerte(Bildkontext& k);
  // Year run: the height of today's rise line, before the solstice values
  // replace today's rise in the run state.
  void Tagesmarke(Bildkontext& k);
  // The ring, the circle, solstice points and lines, today's position.
  void Zeichnen(Bildkontext& k);
  // The ring's day marks, month letters and ticks, the axes and labels.
  void Jahresring(Bildkontext& k);

  Jahresringwerte& Werte() { return w_; }
  const Jahresringwerte& Werte() const { return w_; }

 private:
  void Schnittpunkt(const Laufzustand& z);

  Jahresringwerte w_;
};

// Half-length of the mark of day m (1 = the June solstice day) of the year
// ring: 28 at the end of a month, 12 on the 10th, 20th and 30th, 8 on the
// 5th, 15th and 25th, otherwise 5 near the poles and 0 elsewhere.
int TagesmarkeHalblaenge(int m, int jahreslaenge, double breite);

}  // namespace velmora
