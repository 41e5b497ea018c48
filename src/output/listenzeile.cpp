/*
 * Builds the listing row of one step from the run state and writes it as tab-separated text.
 * ListenzeileAus chooses a day row or a latitude row by mode and variant, then stamps on the row
 * number and the clock and azimuth reference of that moment. Day rows take their azimuths from the
 * stored displayed values in z.Daten, so they carry the reference the data window shows.
 * ListenzeileText formats the numbers with the listing's decimal separator, in the same column
 * order as the CSV.
 */
#include "output/listenzeile.h"

#include <cmath>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "output/datenausgabe.h"
#include "output/zahlformat.h"

namespace velmora {

namespace {

// The day fraction of a time-circle angle.
double Tagesbruch(double winkel) {
  // Same mapping as the data window's time text: 90° gives 0.25.
  return 0.5 - winkel / 360.0;
}

Listenzeile Tageszeile(const Laufzustand& z) {
  Listenzeile r;
  r.Jahr = z.Lauf.Jahr;
  r.Monat = z.Lauf.Monat;
  r.Tag = z.Lauf.Tag;
  r.AzimutAufgang = z.Daten.AzimutAufgangAnzeige;
  r.AzimutUntergang = z.Daten.AzimutUntergangAnzeige;
  r.Mittagshoehe = z.Heute.Mittagshoehe;
  // Without rise and set the two times stay empty and are written as empty fields.
  if (z.Heute.GehtAufUndUnter) {
    r.ZeitAufgang = Uhrbruch(z.Heute.ZeitAufgang, z.Heute.SommerzeitAufgang);
    r.ZeitUntergang = Uhrbruch(z.Heute.ZeitUntergang, z.Heute.SommerzeitUntergang);
  }
  return r;
}

Listenzeile Breitenzeile(const Laufzustand& z) {
  Listenzeile r;
  r.Breite = z.Eingabe.GeoBreite;
  const Wendenwerte& w = z.Wenden;
  // Art stays at its default Tage unless set here.
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    r.Art = Listenart::Zeitkreis;
    r.JuniAufgang = Tagesbruch(w.JuniAufgang);
    r.JuniUntergang = Tagesbruch(w.JuniUntergang);
    // The time arc is |June − December| as day fractions, the same value as the data window's
    // Zeitbogen.
    r.Bogen = std::abs(r.JuniAufgang - Tagesbruch(w.DezemberAufgang));
    r.DezemberAufgang = Tagesbruch(w.DezemberAufgang);
    r.DezemberUntergang = Tagesbruch(w.DezemberUntergang);
    return r;
  }
  r.Art = Listenart::Horizontkreis;
  r.JuniAufgang = w.JuniAufgang;
  r.JuniUntergang = w.JuniUntergang;
  r.Bogen = z.Daten.Horizontbogengroesse;
  r.DezemberAufgang = w.DezemberAufgang;
  r.DezemberUntergang = w.DezemberUntergang;
  return r;
}

std::string Uhrzeit(const std::optional<double>& bruch) {
  return bruch ? ZeitText(*bruch) : "";
}

}  // namespace

std::optional<Listenzeile> ListenzeileAus(const Laufzustand& z, int32_t nummer) {
  std::optional<Listenzeile> r;
  if (Tagesausgabe(z)) {
    r = Tageszeile(z);
  } else if (Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Sonderlauf &&
             nummer <= kHoechsteListennummer) {
    r = Breitenzeile(z);
  }
  if (r) {
    r->Nummer = nummer;
    // The reference is taken at this step, so rows written after a change of clock or azimuth
    // reference carry the new one.
    r->Bezug = ListenbezugJetzt(z);
  }
  return r;
}

// Columns in the order of CsvSpalten, minus the clock and reference columns. The date is in "2014
// - 3 - 21" form rather than ISO.
std::string ListenzeileText(const Listenzeile& r, char t) {
  const std::string tab = "\t";
  const std::string nummer = std::to_string(r.Nummer) + tab;
  switch (r.Art) {
    case Listenart::Tage:
      return nummer + DatumText(r.Jahr, r.Monat, r.Tag, t) + tab + Fest(r.AzimutAufgang, 5, t) +
             tab + Fest(r.AzimutUntergang, 5, t) + tab + Fest(r.Mittagshoehe, 4, t) + tab +
             Uhrzeit(r.ZeitAufgang) + tab + Uhrzeit(r.ZeitUntergang);
    case Listenart::Horizontkreis:
      return nummer + Fest(r.Breite, 5, t) + tab + Fest(r.JuniAufgang, 5, t) + tab +
             Fest(r.JuniUntergang, 5, t) + tab + Fest(r.Bogen, 5, t) + tab +
             Fest(r.DezemberAufgang, 5, t) + tab + Fest(r.DezemberUntergang, 5, t);
    case Listenart::Zeitkreis:
      return nummer + Fest(r.Breite, 5, t) + tab + ZeitText(r.JuniAufgang) + tab +
             ZeitText(r.JuniUntergang) + tab + ZeitText(r.Bogen) + tab +
             ZeitText(r.DezemberAufgang) + tab + ZeitText(r.DezemberUntergang);
    // A Keine row has no text.
    case Listenart::Keine:
      break;
  }
  return {};
}

}  // namespace velmora
