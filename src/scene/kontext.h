// Everything a picture reads or draws on.
#pragma once

#include "astro/sonne.h"
#include "run/oberflaeche.h"
#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

struct Bildkontext {
  Laufzustand& z;
  Sonnenrechner& sonne;
  Leinwand& l;
  Oberflaeche& ob;  // clear and show of the drawing surface
};

}  // namespace velmora
