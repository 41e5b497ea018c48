// The run state's picture metrics after a change of the window's size.
#pragma once

#include "zustand/laufzustand.h"

#include <cstdint>

namespace velmora {

// Metrics after the main window changed size; draws nothing.
void FormResize(Laufzustand& z, int32_t breite, int32_t hoehe);

}  // namespace velmora
