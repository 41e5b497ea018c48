#include "scene/tagesbogen.h"

namespace velmora {

void TagesbogenZeichnen(Bildkontext&) {}
void HorizontbogenZeichnen(Bildkontext&) {}

}  // namespace velmora
