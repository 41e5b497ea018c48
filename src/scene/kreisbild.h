// The horizon-circle and time-circle pictures with the year ring.
#pragma once

#include "scene/kontext.h"

namespace velmora {

class Kreisbilder {
 public:
  // Before the first step of a circle-mode run: ring factor and tables.
  void Beginn(Bildkontext& k);
  // The year ring's tables (again after an equator crossing).
  void JKWerte(Bildkontext& k);
  // Year run: today's mark on the ring is prepared.
  void Tagesmarke(Bildkontext& k);
  // The circle, solstice points and lines, today's position.
  void Zeichnen(Bildkontext& k);
  // The year ring, its ticks and month letters, the labels.
  void Jahresring(Bildkontext& k);
};

}  // namespace velmora
