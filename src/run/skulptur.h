// The run's side of the 3D sculpture: the day's values the picture draws,
// and the view the user turns and zooms within its limits.
#pragma once

#include "astro/sonne.h"
#include "zustand/laufzustand.h"

namespace velmora {

// A rise or set azimuth as the program lists it (from the South on the
// northern hemisphere, from the North on the southern one, East negative)
// as a compass azimuth from north through east, in [0, 360).
double KompassAzimut(double azimut, double breite);

// The sculpture's day for the day starting at jd (0h UT) at the state's
// latitude, longitude, standard altitude and time scale; written into
// z.Skulptur.Tag. The data window's values in z.Heute stay as they are.
void SkulpturTagRechnen(Laufzustand& z, Sonnenrechner& sonne, double jd);

// The view turned (the sculpture's compass marks move on by dAzimut, the
// eye rises by dHoehe), zoomed by a factor, or set; always within the
// limits: azimuth in [0, 360), elevation -10..90, zoom 0.5..3. A value that
// is not a finite number leaves that part of the view as it was.
Skulpturansicht AnsichtGedreht(Skulpturansicht a, double dAzimut, double dHoehe);
Skulpturansicht AnsichtGezoomt(Skulpturansicht a, double faktor);
Skulpturansicht AnsichtBegrenzt(Skulpturansicht a);

}  // namespace velmora
