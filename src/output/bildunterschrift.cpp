#include "output/bildunterschrift.h"

#include "output/datenausgabe.h"
#include "output/zahlformat.h"

namespace velmora {

namespace {

constexpr const char* kPunkt = " · ";

std::string Modus(const Laufzustand& z) {
  if (z.Tagesbogen1.Checked) return "Tagesbogen";
  if (z.Horizontbogen1.Checked) return "Horizontbogen";
  if (z.Zeitkreis1.Checked) return "Zeitkreis";
  return "Horizontkreis";
}

// The rise and set item that chose the standard altitude.
std::string Hoehenwahl(const Laufzustand& z) {
  if (z.AufUnter2.Checked) return "A/U auf Mittelpunkt Sonne";
  if (z.AufUnter3.Checked) return "A/U Mp So. ohne Refraktion";
  return "Auf/-Untergang \"normal\"";
}

}  // namespace

std::string Bildunterschrift(const Laufzustand& z) {
  if (z.StartbildAktiv) return "Startbild";
  const char t = z.Dezimaltrenner;
  // Longitude counts West positive.
  const std::string breite = Allgemein(z.GeoBreite < 0 ? -z.GeoBreite : z.GeoBreite, t) + "° " +
                             (z.GeoBreite < 0 ? "S" : "N");
  const std::string laenge = Allgemein(z.GeoLaenge < 0 ? -z.GeoLaenge : z.GeoLaenge, t) + "° " +
                             (z.GeoLaenge > 0 ? "W" : "O");
  const std::string zeit =
      z.Zeitbezeichnung.empty() ? ZeitbezeichnungWaehlen(z) : z.Zeitbezeichnung;
  return Modus(z) + kPunkt + "Breite " + breite + ", Länge " + laenge + kPunkt + "Startdatum " +
         DatumText(z.StartJahr, z.StartMonat, z.StartTag, t) + kPunkt + "Zeit " + zeit + kPunkt +
         "Standardhöhe " + Fest(z.Standardhoehe, 4, t) + "° (" + Hoehenwahl(z) + ")";
}

}  // namespace velmora
