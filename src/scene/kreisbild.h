// The horizon-circle and time-circle pictures with the year ring, drawn
// from the ring values the run worked out (z.Metrik.Ring).
#pragma once

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

// The ring, the circle, solstice points and lines, today's position.
void KreisbildZeichnen(const Laufzustand& z, Leinwand& l);
// The ring's day marks, month letters and ticks, the axes and labels.
void JahresringZeichnen(const Laufzustand& z, Leinwand& l);

// Half-length of the mark of day m (1 = the June solstice day) of the year
// ring: 28 at the end of a month, 12 on the 10th, 20th and 30th, 8 on the
// 5th, 15th and 25th, otherwise 5 near the poles and 0 elsewhere.
int TagesmarkeHalblaenge(int m, int jahreslaenge, double breite);

}  // namespace velmora
