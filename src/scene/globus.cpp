#include "scene/globus.h"

namespace velmora {

void GlobusZeichnen(Bildkontext&) {}
void HimmelsscheibeZeichnen(Bildkontext&) {}

}  // namespace velmora
