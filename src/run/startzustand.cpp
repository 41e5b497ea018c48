#include "run/startzustand.h"

#include "astro/kalender.h"

namespace velmora {

Laufzustand Startzustand(int32_t bildschirmBreite, int32_t bildschirmHoehe, char dezimaltrenner,
                         bool startbild) {
  Laufzustand z;
  z.BildschirmBreiteStart = bildschirmBreite;
  z.BildschirmHoeheStart = bildschirmHoehe;
  z.StartbildAktiv = startbild;
  z.Dezimaltrenner = dezimaltrenner;
  FormResize(z, bildschirmBreite, bildschirmHoehe);
  return z;
}

void FormResize(Laufzustand& z, int32_t breite, int32_t hoehe) {
  z.Bildbreite = breite;
  z.Bildhoehe = hoehe;
  z.Massstab = hoehe / 1024.0;
  z.MassstabBreite = breite / 1280.0;
  z.BogenRadius = Runde(breite / 5.0);
  z.HorizontY = hoehe / 2 + Runde(z.Massstab * (z.Modus == Darstellung::Horizontbogen ? 50 : 100));
  z.MitteX = breite / 2;
}

}  // namespace velmora
