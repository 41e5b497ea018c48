// The start screen: three pictures and eleven text lines, one whole frame.
#pragma once

#include "run/oberflaeche.h"
#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

void StartbildZeichnen(const Laufzustand& z, Leinwand& l, Oberflaeche& ob);

}  // namespace velmora
