// The day-arc picture (the day's path over the horizon with its markers
// and scales) and the horizon-arc picture (the solstice arcs of sunrise
// and sunset).
#pragma once

#include "scene/kontext.h"

namespace velmora {

void TagesbogenZeichnen(Bildkontext& k);
void HorizontbogenZeichnen(Bildkontext& k);

}  // namespace velmora
