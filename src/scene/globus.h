// The globe with the latitude dot, and the sky-disk background of the
// horizon-arc picture.
#pragma once

#include "scene/kontext.h"

namespace velmora {

void GlobusZeichnen(Bildkontext& k);
void HimmelsscheibeZeichnen(Bildkontext& k);

}  // namespace velmora
