// The caption line of a printed picture: display mode, place, start date,
// time scale and standard altitude of the run the picture belongs to.
#pragma once

#include <string>

#include "zustand/laufzustand.h"

namespace velmora {

// "Horizontkreis · Breite 53,5° N, Länge 10° O · Startdatum 2014 - 3 - 21 ·
// Zeit (UT) · Standardhöhe -0,83° (Auf/-Untergang "normal")", with a
// place chosen by name "Tagesbogen · Berlin (DE), Breite 52,52° N, …";
// "Startbild"
// while the start screen is shown. Numbers with the state's decimal
// separator.
std::string Bildunterschrift(const Laufzustand& z);

}  // namespace velmora
