#include "run/startzustand.h"

#include "astro/kalender.h"

namespace velmora {

Laufzustand Startzustand(int32_t bildschirmBreite, int32_t bildschirmHoehe, char dezimaltrenner,
                         bool startbild) {
  Laufzustand z;
  z.Metrik.BildschirmBreiteStart = bildschirmBreite;
  z.Metrik.BildschirmHoeheStart = bildschirmHoehe;
  z.Steuerung.StartbildAktiv = startbild;
  z.Daten.Dezimaltrenner = dezimaltrenner;
  FormResize(z, bildschirmBreite, bildschirmHoehe);
  return z;
}

void FormResize(Laufzustand& z, int32_t breite, int32_t hoehe) {
  z.Metrik.Bildbreite = breite;
  z.Metrik.Bildhoehe = hoehe;
  z.Metrik.Massstab = hoehe / 1024.0;
  z.Metrik.MassstabBreite = breite / 1280.0;
  z.Metrik.BogenRadius = Runde(breite / 5.0);
  z.Metrik.HorizontY =
      hoehe / 2 +
      Runde(z.Metrik.Massstab * (z.Eingabe.Modus == Darstellung::Horizontbogen ? 50 : 100));
  z.Metrik.MitteX = breite / 2;
}

}  // namespace velmora
