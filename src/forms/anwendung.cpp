#include "forms/anwendung.h"

namespace velmora {

int AnwendungStarten(int, char**) { return 0; }

}  // namespace velmora
