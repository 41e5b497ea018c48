// The day-arc picture (the day's path over the horizon with its markers
// and scales) and the horizon-arc picture (the solstice arcs of sunrise
// and sunset).
#pragma once

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

void TagesbogenZeichnen(const Laufzustand& z, Leinwand& l);
void HorizontbogenZeichnen(const Laufzustand& z, Leinwand& l);

}  // namespace velmora
