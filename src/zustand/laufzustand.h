// The program-wide run state, grouped into sub-records: settings and input,
// values of the current run and step, run control, screen and picture
// metrics, texts, today's rise and set, the solstices and the data window.
// The user's settings are typed values; the menus derive their check marks
// from them.
//
// One instance is owned by the application and passed by reference; every
// test makes its own. The run layer is its only writer among the core's
// layers: the astronomy never sees it, the pictures and the texts take it
// as const. Fields start as zero, false or empty unless a default is given
// here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "astro/zeitzone.h"
#include "zustand/jahresring.h"
#include "zustand/skulptur.h"

namespace velmora {

// A menu item's check mark and whether it can be chosen, as the windows
// show it; worked out from the settings (run/menue.h), never stored.
struct Menuepunkt {
  bool Checked = false;
  bool Enabled = true;
};

// The twelve labels of the data window: six captions and six values. The
// window shows what is here whenever the core says it changed.
struct DatenfensterTexte {
  std::string TitelDatum = "Datum";
  std::string TitelAufgang = "Azimut Aufgang (°S)";
  std::string TitelHoehe = "Mittagshöhe (°)";
  std::string TitelUntergang = "Azimut Untergang (°S)";
  std::string LabelDatum = "-";
  std::string LabelAufgang = "-";
  std::string LabelHoehe = "-";
  std::string LabelUntergang = "-";
  std::string TitelZeitA = "Zeit Aufgang (UT)";
  std::string TitelZeitU = "Zeit Untergang (UT) ";
  std::string LabelZeitA = "-";
  std::string LabelZeitU = "-";
};

// The display mode; the menu's five check marks follow it. The sculpture
// in 3D runs as the horizon circle does and only draws another picture.
enum class Darstellung { Tagesbogen, Horizontbogen, Horizontkreis, Zeitkreis, Skulptur };

// The run variant, the control panel's radio group. Its meaning depends on
// the mode: day arc "Lauf 1 Jahr", "kontinuierlich", "1 Tag anzeigen";
// circles "Lauf 1 Jahr", "breitenabhängig", "Pulsieren".
enum class Laufvariante : int32_t { Jahreslauf = 1, Dauerlauf = 2, Sonderlauf = 3 };

// The clock of the shown times: universal time, Central European Time, the
// place's local mean time, or the civil time of the chosen place's zone.
enum class Zeitskala { Ut, Mez, Ortszeit, Zone };

// The standard altitude of rise and set: the upper limb with refraction
// ("normal"), the Sun's centre with refraction, the centre without it.
enum class Standardhoehenart { Normal, Mittelpunkt, Geometrisch };

// Where azimuths count from: the South on the northern hemisphere and the
// North on the southern one ("Azimut auf S/N beziehen"), or the other way
// round.
enum class Azimutbezug { SuedNord, NordSued };

// The clock as the user chose it. The "MEZ/UT" item picks the civil clock,
// as "Zonenzeit des Ortes" does (the zone's time); "Ortszeit" shows local
// mean time in its place while it is on, and the civil clock comes back
// when it is switched off. Summer time applies to MEZ only.
struct Uhrwahl {
  Zeitskala Buergerlich = Zeitskala::Ut;  // Ut, Mez or Zone
  bool Ortszeit = false;
  bool Sommerzeit = false;
  // The clock the shown times are in.
  Zeitskala Skala() const { return Ortszeit ? Zeitskala::Ortszeit : Buergerlich; }
  // MEZ with its summer days in MESZ.
  bool MitSommerzeit() const { return Skala() == Zeitskala::Mez && Sommerzeit; }
};

// What the "Ansicht" and "Extras" menus show and hide.
struct Ansichtswahl {
  bool Bedienfeld = true;
  bool Datenfenster = true;
  bool Globus = true;
  bool Hoehenanzeige = true;
  bool Teilstriche = false;
  bool Himmelsscheibe = true;
  bool HorizontbogenLinien = true;
  bool HorizontbogenUntergang = false;
  bool Liste = false;  // the listing memo ("Datenausgabe")
};

// The user's settings and the run's input. The menus' check marks are
// worked out from here.
struct Eingabewerte {
  int32_t StartJahr = 0;
  int32_t StartMonat = 0;
  int32_t StartTag = 0;
  double GeoLaenge = 0;      // degrees, positive West
  double GeoBreite = 0;      // degrees, positive North
  double Standardhoehe = 0;  // h0 of rise and set, degrees, taken at a run's start
  Darstellung Modus = Darstellung::Horizontkreis;
  Laufvariante Laufart = Laufvariante::Jahreslauf;
  Standardhoehenart Hoehenart = Standardhoehenart::Normal;
  Azimutbezug Azimut = Azimutbezug::SuedNord;
  Uhrwahl Uhr;
  Ansichtswahl Ansicht;
  bool HeuteAlsStart = false;  // "Startzeit jetzt"
};

// Azimuths from the South on the northern hemisphere (the preset).
inline bool AzimutAufSN(const Eingabewerte& e) {
  return e.Azimut == Azimutbezug::SuedNord;
}

// Values of the current run and step.
// The clock and the azimuth reference of the listing's rows: "UT", "MEZ",
// "MEZ/MESZ" or "OZ"; "S" or "N".
struct Listenbezug {
  std::string Uhr;
  std::string Azimut;
  bool operator==(const Listenbezug&) const = default;
};

struct Laufwerte {
  // The listing's reference at its head and at its last row; a change
  // during the run puts a line "ab hier: ..." before the next row.
  Listenbezug ListeAnfang;
  Listenbezug ListeAktuell;
  int32_t Bezugsjahr = 0;
  int32_t Jahreslaenge = 0;
  double JDAktuell = 0;
  int32_t Jahr = 0;
  int32_t Monat = 0;
  double Tag = 0;
  bool Nordhalbkugel = false;
  bool NordhalbkugelVorher = false;
  bool NachSommerwende = false;
  bool SommerhalbjahrOrt = false;
  int32_t Schritt = 0;          // step counter, the listing's row number
  int32_t Schrittzahl = 0;      // the day loop runs while Schritt < Schrittzahl
  bool Aufwaerts = true;        // pulsing: the latitude moves north
  std::string Zeitbezeichnung;  // "(MEZ)", "(UT)", "(OZ)", "(MEZ/MESZ)" or
                                // the zone's "(Europe/Berlin, MEZ/MESZ)"
};

// Run control: pause, stop, single step, the idle clock.
struct Laufsteuerung {
  bool Pausiert = false;
  bool StopAngefordert = false;
  // Single steps asked for while paused and not yet taken: every click or
  // key press is one step.
  int32_t Einzelschritte = 0;
  // This pass shows the day of the pass before again (a paused run): its
  // row is in the listing already.
  bool TagWiederholt = false;
  bool BreiteVomRegler = false;
  bool StartbildAktiv = true;
  // From a run's set-up to its stop: the standard altitude cannot change.
  bool LaufEingerichtet = false;
  double LetzteAktivitaet = 0;
  bool LeerlaufUhrGestartet = false;
  double Leerlaufgrenze = 1.0 / 288.0;  // five minutes, in days
};

// Screen and picture metrics, and the picture values the run works out for
// the pictures.
struct Bildmetrik {
  int32_t Bildbreite = 0;
  int32_t Bildhoehe = 0;
  int32_t BildschirmBreiteStart = 0;
  int32_t BildschirmHoeheStart = 0;
  double MassstabBreite = 0;
  double Massstab = 0;
  int32_t MitteX = 0;
  int32_t HorizontY = 0;
  int32_t BogenRadius = 0;
  double KreisRadiusExakt = 0;
  int32_t KreisRadius = 0;
  double HeuteWinkel = 0;  // circle angle of today's rise
  bool Polarfall = false;  // a solstice day without rise or set
  int32_t Tage = 0;        // counts of the last TageWiederaufgang
  int32_t Halbzahl = 0;
  Jahresringwerte Ring;  // the circle modes' year ring
};

struct Laufzustandtexte {
  std::string TextAzimutAufgang = "Azimut Aufgang (°S)";
  std::string TextAzimutUntergang = "Azimut Untergang (°S)";
  std::string TextAufloesungGeaendert =
      "Die Bildschirmauflösung wurde zur Laufzeit verändert.\r"
      "Bitte schließen Sie das Programm und starten Sie es neu.  ";
  std::string TextWarnung = "Warnung !";
};

// Today's rise and set.
struct Tageswerte {
  double ZeitKulmination = 0;  // day fractions in the chosen time scale
  double ZeitAufgang = 0;      // (MEZ without summer time)
  double ZeitUntergang = 0;
  std::string ZeitTextKulmination;
  std::string ZeitTextAufgang;  // kept from the last day with a rise
  std::string ZeitTextUntergang;
  bool SommerzeitKulmination = false;  // the text is a summer time (MESZ)
  bool SommerzeitAufgang = false;
  bool SommerzeitUntergang = false;
  std::string KuerzelKulmination;  // with the zone's clock: its abbreviation
  std::string KuerzelAufgang;      // at each event ("MESZ", "EDT")
  std::string KuerzelUntergang;
  double Mittagshoehe = 0;
  double AzimutAufgang = 0;  // from S (north) or N (south), East negative
  double AzimutUntergang = 0;
  bool GehtAufUndUnter = false;  // the Sun rises and sets that day
  double CosH0 = 0;
};

// The solstices of the run and their rise and set angles.
struct Wendenwerte {
  double SommerwendeJD = 0;
  double WinterwendeJD = 0;
  int32_t WinterwendeJahr = 0;
  int32_t WinterwendeMonat = 0;
  double WinterwendeTagGenau = 0;
  int32_t SommerwendeTag = 0;
  int32_t WinterwendeTag = 0;
  int32_t WendeVersatz = 0;
  bool WendenGesucht = false;
  double JuniAufgang = 0;
  double JuniUntergang = 0;
  double DezemberAufgang = 0;
  double DezemberUntergang = 0;
};

// The data window: values written for display and listing.
struct Datenwerte {
  std::string TextDatum;
  double AzimutAufgangAnzeige = 0;
  double AzimutUntergangAnzeige = 0;
  double Horizontbogengroesse = 0;
  DatenfensterTexte Datenfenster;
  // Decimal separator of the shown numbers, from the user's locale.
  char Dezimaltrenner = ',';
};

// The place chosen by name, and its clock. Empty when the coordinates were
// typed: typing clears the place.
struct Ortswahl {
  std::string Name;  // "Berlin (DE)"
  std::string Zone;  // IANA name, "Europe/Berlin"; may be set without a place
  // The zone's clock; none when the system does not know the zone.
  std::shared_ptr<const Zeitzone> Uhr;
};

struct Laufzustand {
  Eingabewerte Eingabe;
  Laufwerte Lauf;
  Laufsteuerung Steuerung;
  Bildmetrik Metrik;
  Laufzustandtexte Texte;
  Tageswerte Heute;
  Wendenwerte Wenden;
  Datenwerte Daten;
  Skulpturwerte Skulptur;

  Ortswahl Ort;
};

// Horizon circle, time circle or the sculpture, which runs as a circle.
inline bool Kreismodus(const Laufzustand& z) {
  return z.Eingabe.Modus == Darstellung::Horizontkreis ||
         z.Eingabe.Modus == Darstellung::Zeitkreis || z.Eingabe.Modus == Darstellung::Skulptur;
}

// The modes whose run, data window and listing are the horizon circle's.
inline bool HorizontkreisLauf(Darstellung modus) {
  return modus == Darstellung::Horizontkreis || modus == Darstellung::Skulptur;
}

}  // namespace velmora
