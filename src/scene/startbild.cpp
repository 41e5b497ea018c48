#include "scene/startbild.h"

namespace velmora {

void StartbildZeichnen(Bildkontext&) {}

}  // namespace velmora
