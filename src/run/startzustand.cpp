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
  MetrikenFuerGroesse(z, bildschirmBreite, bildschirmHoehe);
  return z;
}

void MetrikenFuerGroesse(Laufzustand& z, int32_t breite, int32_t hoehe) {
  z.Metrik.Bildbreite = breite;
  z.Metrik.Bildhoehe = hoehe;
  z.Metrik.Massstab = hoehe / 1024.0;
  z.Metrik.MassstabBreite = breite / 1280.0;
  Bildmetriken(z.Metrik, z.Eingabe.Modus);
}

void Bildmetriken(Bildmetrik& m, Darstellung modus) {
  // The horizon arc and the circles stand higher in the picture than the
  // day arc, whose arc reaches below the horizon.
  const bool hoch = modus != Darstellung::Tagesbogen;
  m.HorizontY = m.Bildhoehe / 2 + Runde(m.Massstab * (hoch ? 50 : 100));
  m.MitteX = m.Bildbreite / 2;
  m.BogenRadius = Runde(m.Bildbreite / 5.0);
}

}  // namespace velmora
