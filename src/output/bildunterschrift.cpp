/*
 * Builds the one-line caption under the picture from the run state: just "Startbild" while the
 * start picture is active, otherwise the display mode, the place when OrtGilt allows it, latitude
 * and longitude, start date, time label and standard altitude, joined by middle dots. Every number
 * uses the run's decimal separator.
 */
#include "output/bildunterschrift.h"

#include "output/datenausgabe.h"
#include "output/zahlformat.h"

namespace velmora {

namespace {

constexpr const char* kPunkt = " · ";

// Horizontkreis, and any value not listed, falls through to the last return.
std::string Modus(const Laufzustand& z) {
  switch (z.Eingabe.Modus) {
    case Darstellung::Tagesbogen:
      return "Tagesbogen";
    case Darstellung::Horizontbogen:
      return "Horizontbogen";
    case Darstellung::Zeitkreis:
      return "Zeitkreis";
    case Darstellung::Skulptur:
      return "Ringskulptur (3D)";
    case Darstellung::Horizontkreis:
      break;
  }
  return "Horizontkreis";
}

// The rise and set item that chose the standard altitude.
std::string Hoehenwahl(const Laufzustand& z) {
  // Any other altitude kind names the normal rise and set item.
  if (z.Eingabe.Hoehenart == Standardhoehenart::Mittelpunkt) return "A/U auf Mittelpunkt Sonne";
  if (z.Eingabe.Hoehenart == Standardhoehenart::Geometrisch) return "A/U Mp So. ohne Refraktion";
  return "Auf/-Untergang \"normal\"";
}

}  // namespace

std::string Bildunterschrift(const Laufzustand& z) {
  if (z.Steuerung.StartbildAktiv) return "Startbild";
  const char t = z.Daten.Dezimaltrenner;
  // Longitude counts West positive.
  const std::string breite =
      Allgemein(z.Eingabe.GeoBreite < 0 ? -z.Eingabe.GeoBreite : z.Eingabe.GeoBreite, t) + "° " +
      (z.Eingabe.GeoBreite < 0 ? "S" : "N");
  // Signs become letters on absolute values: latitude 0 gives N, longitude 0 or negative gives O.
  const std::string laenge =
      Allgemein(z.Eingabe.GeoLaenge < 0 ? -z.Eingabe.GeoLaenge : z.Eingabe.GeoLaenge, t) + "° " +
      (z.Eingabe.GeoLaenge > 0 ? "W" : "O");
  // Without a stored label the label is chosen afresh from the state.
  const std::string zeit =
      z.Lauf.Zeitbezeichnung.empty() ? ZeitbezeichnungWaehlen(z) : z.Lauf.Zeitbezeichnung;
  const std::string ort = OrtGilt(z) ? z.Ort.Name + ", " : "";
  return Modus(z) + kPunkt + ort + "Breite " + breite + ", Länge " + laenge + kPunkt +
         "Startdatum " +
         DatumText(z.Eingabe.StartJahr, z.Eingabe.StartMonat, z.Eingabe.StartTag, t) + kPunkt +
         "Zeit " + zeit + kPunkt + "Standardhöhe " + Fest(z.Eingabe.Standardhoehe, 4, t) + "° (" +
         Hoehenwahl(z) + ")";
}

}  // namespace velmora
