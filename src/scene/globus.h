// The globe with the latitude dot, and the sky-disk background of the
// horizon-arc picture.
#pragma once

#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

void GlobusZeichnen(const Laufzustand& z, Leinwand& l);
void HimmelsscheibeZeichnen(const Laufzustand& z, Leinwand& l);

}  // namespace velmora
