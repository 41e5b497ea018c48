/*
 * Works out, from the run state alone, what the data window and the listing show. Tagesausgabe
 * decides between the day output and the solstice output, and that choice steers Beschriftung
 * (captions), Datenfeld (values for each step) and Listenkopf (header lines). The clock shown is
 * chosen through Zonenuhr, SommerzeitAnzeigen and ZeitskalaText. A zone's clock wins over summer
 * time, and summer time wins over the plain time scale. ListenbezugJetzt packs the current clock
 * and azimuth reference into what each listing row carries.
 */
#include "output/datenausgabe.h"

#include <cmath>
#include <utility>

#include "astro/kalender.h"
#include "output/zahlformat.h"

namespace velmora {

namespace {

// Time of day of a time-circle angle.
std::string Zeit(double winkel) {
  // Maps a time-circle angle to a day fraction: 90° gives 0.25 and 0° gives 0.5.
  return ZeitText(0.5 - winkel / 360.0);
}

// Length of the time arc between the two solstice rises.
std::string Zeitbogen(const Laufzustand& z) {
  // The two 0.5 terms cancel, leaving |June − December|/360. With rises at 120° and 60° the arc is
  // 60/360 ≈ 0.1667 of a day.
  return ZeitText(
      std::abs((0.5 - z.Wenden.JuniAufgang / 360.0) - (0.5 - z.Wenden.DezemberAufgang / 360.0)));
}

// The year whose rules name a zone: the run's start year; before the first
// run has read it, the panel's preset year.
int32_t ZonenJahr(const Laufzustand& z) {
  // A start year of 0 means the run has not yet read it, so the fixed preset is used.
  return z.Eingabe.StartJahr != 0 ? z.Eingabe.StartJahr : 2014;
}

// The zone's abbreviations in the start year: "MEZ/MESZ", "UTC+05:30".
std::string ZonenKuerzelDesJahres(const Zeitzone& uhr, const Laufzustand& z) {
  const std::string bezeichnung = ZonenBezeichnung(uhr, ZonenJahr(z));
  // ZonenBezeichnung yields "Name, abbreviations". Skipping the name and the two characters after
  // it leaves, for example, "EST/EDT" from "America/New_York, EST/EDT".
  return bezeichnung.substr(uhr.Name().size() + 2);
}

// Suffix of the data window's time rows: the time scale of the menu.
std::string ZeitskalaText(const Laufzustand& z) {
  switch (z.Eingabe.Uhr.Skala()) {
    case Zeitskala::Ortszeit:
      return "(OZ)";
    case Zeitskala::Mez:
      return "(MEZ)";
    case Zeitskala::Zone:
      // A zone scale without a known zone falls through to "(UT)".
      if (const Zeitzone* uhr = Zonenuhr(z)) return "(" + ZonenKuerzelDesJahres(*uhr, z) + ")";
      break;
    case Zeitskala::Ut:
      break;
  }
  return "(UT)";
}

// Caption of a time row with its clock; a zone's longer clock ("(UTC+05:30)",
// "(AEST/AEDT)") with shorter words, so that the caption leaves room for
// the value.
std::string ZeitZeile(bool aufgang, const std::string& uhr) {
  // "(MESZ)" has 6 characters and keeps the long words. "(UTC+05:30)" has 11 and gets
  // "Aufg."/"Unterg.".
  const bool lang = uhr.size() > 6;
  if (aufgang) return (lang ? "Zeit Aufg. " : "Zeit Aufgang ") + uhr;
  return (lang ? "Zeit Unterg. " : "Zeit Untergang ") + uhr;
}

// Caption of a time row under summer time: the scale of its own value.
std::string SommerzeitZeile(const char* ereignis, bool sommerzeit) {
  return std::string(ereignis) + (sommerzeit ? "(MESZ)" : "(MEZ)");
}

double Horizontbogen(const Laufzustand& z) {
  // The rise azimuths are folded onto the shorter arc, so the result never exceeds 180: 350° and
  // 10° give 340, then 20.
  double b = std::abs(z.Wenden.JuniAufgang - z.Wenden.DezemberAufgang);
  if (b > 180) b = 360 - b;
  return b;
}

}  // namespace

bool Tagesausgabe(const Laufzustand& z) {
  // Tagesbogen in any variant, or a circle mode in the annual run.
  return z.Eingabe.Modus == Darstellung::Tagesbogen ||
         (Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Jahreslauf);
}

const Zeitzone* Zonenuhr(const Laufzustand& z) {
  return z.Eingabe.Uhr.Skala() == Zeitskala::Zone ? z.Ort.Uhr.get() : nullptr;
}

bool SommerzeitAnzeigen(const Laufzustand& z) {
  return z.Eingabe.Uhr.MitSommerzeit();
}

std::string ZeitbezeichnungWaehlen(const Laufzustand& z) {
  if (const Zeitzone* uhr = Zonenuhr(z)) {
    return "(" + ZonenBezeichnung(*uhr, ZonenJahr(z)) + ")";
  }
  return SommerzeitAnzeigen(z) ? "(MEZ/MESZ)" : ZeitskalaText(z);
}

Listenbezug ListenbezugJetzt(const Laufzustand& z) {
  // As the azimuth captions: from the equator side with "Azimut auf S/N
  // beziehen", else from the other.
  const bool nord = (z.Eingabe.GeoBreite >= 0) != AzimutAufSN(z.Eingabe);
  if (const Zeitzone* uhr = Zonenuhr(z)) {
    // Local noon of the day, in UT (the longitude counts West positive).
    const double mittag = z.Lauf.JDAktuell + 0.5 + z.Eingabe.GeoLaenge / 360.0;
    return {ZonenKuerzel(*uhr, mittag), nord ? "N" : "S"};
  }
  const std::string zeit = ZeitbezeichnungWaehlen(z);
  // Strips the surrounding parentheses: "(MEZ/MESZ)" becomes "MEZ/MESZ".
  return {zeit.substr(1, zeit.size() - 2), nord ? "N" : "S"};
}

DatenfensterTexte OhneWerte(DatenfensterTexte d) {
  // A chained assignment that sets all six value labels to "-".
  d.LabelAufgang = d.LabelDatum = d.LabelHoehe = d.LabelUntergang = d.LabelZeitA = d.LabelZeitU =
      "-";
  return d;
}

DatenfensterTexte Beschriftung(const Laufzustand& z) {
  // Starts from the stored texts so that fields not set below keep their current content; only the
  // six captions are replaced.
  DatenfensterTexte d = z.Daten.Datenfenster;
  if (Tagesausgabe(z)) {
    const std::string zeit = ZeitskalaText(z);
    d.TitelDatum = "Datum";
    d.TitelAufgang = z.Texte.TextAzimutAufgang;
    d.TitelUntergang = z.Texte.TextAzimutUntergang;
    d.TitelHoehe = "Mittagshöhe";
    d.TitelZeitA = ZeitZeile(true, zeit);
    d.TitelZeitU = ZeitZeile(false, zeit);
  } else if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    d.TitelDatum = "geographische Breite";
    // The captions are paired with the value slots Datenfeld fills: the "Untergang" slot shows the
    // December rise, and the two time slots show the sets.
    d.TitelAufgang = "Zeit Aufgang 21/6.";
    d.TitelUntergang = "Zeit Aufgang 21/12.";
    d.TitelHoehe = "Größe Zeitbogen (h)";
    d.TitelZeitA = "Zeit Unterg. 21/6.";
    d.TitelZeitU = "Zeit Unterg. 21/12.";
  } else {
    d.TitelDatum = "geographische Breite";
    d.TitelAufgang = "Azimut Aufgang 21/6.";
    d.TitelUntergang = "Azimut Aufgang 21/12.";
    d.TitelHoehe = "Größe Horizontbogen (°)";
    d.TitelZeitA = "Azimut Unterg. 21/6.";
    d.TitelZeitU = "Azimut Unterg. 21/12.";
  }
  return OhneWerte(std::move(d));
}

Datenfeldwerte Datenfeld(const Laufzustand& z) {
  Datenfeldwerte w;
  w.AzimutAufgangAnzeige = z.Daten.AzimutAufgangAnzeige;
  w.AzimutUntergangAnzeige = z.Daten.AzimutUntergangAnzeige;
  auto& d = w.Werte;
  const char t = z.Daten.Dezimaltrenner;
  if (Tagesausgabe(z)) {
    // Day-output azimuths are shifted by 180° unless the reference is switched by AzimutAufSN.
    // These shifted values go into both the returned fields and the labels.
    const double bezug = AzimutAufSN(z.Eingabe) ? 0.0 : 180.0;
    w.AzimutAufgangAnzeige = z.Heute.AzimutAufgang + bezug;
    w.AzimutUntergangAnzeige = z.Heute.AzimutUntergang + bezug;
    w.TextDatum = DatumText(z.Lauf.Jahr, z.Lauf.Monat, z.Lauf.Tag, t);
    d.LabelDatum = *w.TextDatum;
    d.LabelAufgang = Fest(w.AzimutAufgangAnzeige, 5, t);
    d.LabelHoehe = Fest(z.Heute.Mittagshoehe, 4, t);
    d.LabelUntergang = Fest(w.AzimutUntergangAnzeige, 5, t);
    const bool aufUnter = z.Heute.GehtAufUndUnter;
    // On a day without rise and set, both time labels stay empty.
    d.LabelZeitA = aufUnter ? z.Heute.ZeitTextAufgang : "";
    d.LabelZeitU = aufUnter ? z.Heute.ZeitTextUntergang : "";
    // With a zone clock, each row names the abbreviation in force at its own event. Without rise
    // and set, both rows fall back to the transit's abbreviation.
    if (Zonenuhr(z) != nullptr) {
      const std::string& auf = aufUnter ? z.Heute.KuerzelAufgang : z.Heute.KuerzelKulmination;
      const std::string& unter = aufUnter ? z.Heute.KuerzelUntergang : z.Heute.KuerzelKulmination;
      w.TitelZeitA = ZeitZeile(true, "(" + auf + ")");
      w.TitelZeitU = ZeitZeile(false, "(" + unter + ")");
    } else if (SommerzeitAnzeigen(z)) {
      // A day without rise and set takes the transit's clock for both rows.
      w.TitelZeitA = SommerzeitZeile(
          "Zeit Aufgang ", aufUnter ? z.Heute.SommerzeitAufgang : z.Heute.SommerzeitKulmination);
      w.TitelZeitU = SommerzeitZeile("Zeit Untergang ", aufUnter ? z.Heute.SommerzeitUntergang
                                                                 : z.Heute.SommerzeitKulmination);
    }
    // Day output ends here, so Horizontbogengroesse stays empty and TitelZeitA/U stay empty unless
    // a zone or summer time set them.
    return w;
  }
  // In the solstice output the date slot shows the latitude.
  d.LabelDatum = Fest(z.Eingabe.GeoBreite, 5, t);
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    // Slot order as in Beschriftung: June rise, time arc, June set, December rise, December set.
    d.LabelAufgang = Zeit(z.Wenden.JuniAufgang);
    d.LabelHoehe = Zeitbogen(z);
    d.LabelZeitA = Zeit(z.Wenden.JuniUntergang);
    d.LabelUntergang = Zeit(z.Wenden.DezemberAufgang);
    d.LabelZeitU = Zeit(z.Wenden.DezemberUntergang);
  } else {
    d.LabelAufgang = Fest(z.Wenden.JuniAufgang, 5, t);
    // Only the horizon circle fills Horizontbogengroesse; the time circle leaves it empty.
    w.Horizontbogengroesse = Horizontbogen(z);
    d.LabelHoehe = Fest(*w.Horizontbogengroesse, 5, t);
    d.LabelZeitA = Fest(z.Wenden.JuniUntergang, 5, t);
    d.LabelUntergang = Fest(z.Wenden.DezemberAufgang, 5, t);
    d.LabelZeitU = Fest(z.Wenden.DezemberUntergang, 5, t);
  }
  return w;
}

bool KeineDatenausgabe(const Laufzustand& z) {
  // No listing for the Dauerlauf of the day arc or a circle mode, and never for Horizontbogen in
  // any variant.
  return (z.Eingabe.Modus == Darstellung::Tagesbogen &&
          z.Eingabe.Laufart == Laufvariante::Dauerlauf) ||
         z.Eingabe.Modus == Darstellung::Horizontbogen ||
         (Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Dauerlauf);
}

bool OrtGilt(const Laufzustand& z) {
  // A place needs a non-empty name and the day output.
  return !z.Ort.Name.empty() && Tagesausgabe(z);
}

std::string OrtZeile(const Laufzustand& z) {
  return OrtGilt(z) ? "Ort: " + z.Ort.Name : "";
}

std::vector<std::string> Listenkopf(const Laufzustand& z) {
  if (KeineDatenausgabe(z)) return {kKeineDatenausgabe};
  std::vector<std::string> zeilen{"Datenausgabe"};
  if (OrtGilt(z)) zeilen.push_back(OrtZeile(z));
  const char t = z.Daten.Dezimaltrenner;
  // "tage" and "breiten" pick the table. In any other case the header is only "Datenausgabe" and,
  // where one applies, the place line.
  const bool tage = (z.Eingabe.Modus == Darstellung::Tagesbogen &&
                     z.Eingabe.Laufart != Laufvariante::Dauerlauf) ||
                    (Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Jahreslauf);
  const bool breiten = Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Sonderlauf;
  if (!tage && !breiten) return zeilen;

  // The June date is read from the run's current date, the December date from the solstice values.
  const std::string juni = DatumText(z.Lauf.Jahr, z.Lauf.Monat, z.Lauf.Tag, t);
  const std::string dezember = DatumText(z.Wenden.WinterwendeJahr, z.Wenden.WinterwendeMonat,
                                         z.Wenden.WinterwendeTagGenau, t);
  const std::string wende = breiten ? "Sommer-/Wintersonnenwende (bei 53,5°) nach maxim./minim. "
                                    : "Sommer-/Wintersonnenwende nach maxim./minim. ";
  zeilen.push_back("");
  zeilen.push_back(
      "Daten ermittelt nach den in Jean Meeus, Astronomische Algorhythmen angegebenen "
      "Verfahren - Angaben ohne Gewähr");
  zeilen.push_back("");
  if (HorizontkreisLauf(z.Eingabe.Modus))
    zeilen.push_back(wende + "Azimut:   " + juni + "  bzw.  " + dezember);
  if (z.Eingabe.Modus == Darstellung::Zeitkreis)
    zeilen.push_back(wende + "Aufgangszeit:   " + juni + "    " + dezember);
  zeilen.push_back("");
  if (tage) {
    // The column line ends with the run's clock suffix, such as "(MEZ/MESZ)".
    zeilen.push_back(
        "Nummer   -    Datum    -    AzimutAuf - AzimutUnt - Mitt.Hoehe - ZeitAuf - ZeitUnt" +
        z.Lauf.Zeitbezeichnung);
  } else if (HorizontkreisLauf(z.Eingabe.Modus)) {
    zeilen.push_back(
        "Nummer - geogrBr - AziAuf 21/6. - AziU 21/6. - HorBogen(°) - AziAuf 21/12. - AziU "
        "21/12.");
  } else {
    zeilen.push_back(
        "Nummer - geogrBr - ZeitA 21/6. - ZeitU 21/6. - ZeitBogen(h) - ZeitA 21/12. - ZeitU "
        "21/12.");
  }
  zeilen.push_back("");
  return zeilen;
}

}  // namespace velmora
