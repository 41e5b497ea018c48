// The start screen: three pictures and eleven text lines, one whole frame.
#pragma once

#include "scene/kontext.h"

namespace velmora {

void StartbildZeichnen(Bildkontext& k);

}  // namespace velmora
