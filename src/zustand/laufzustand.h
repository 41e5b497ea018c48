// The program-wide run state: settings and input, values of the current run
// and step, run control flags, screen and picture metrics, texts, the results
// of the astronomy and the menu check marks that the computations read.
//
// One instance is owned by the application and passed by reference; every
// test makes its own. Fields start as zero, false or empty unless a default
// is given here.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// A menu item as far as the computations care: its check mark and whether
// it can be chosen. The window layer mirrors these both ways.
struct Menuepunkt {
  bool Checked = false;
  bool Enabled = true;
};

struct Laufzustand {
  // --- Settings and input -------------------------------------------------
  int32_t StartJahr = 0;
  int32_t StartMonat = 0;
  int32_t StartTag = 0;
  double GeoLaenge = 0;  // degrees, positive West
  double GeoBreite = 0;  // degrees, positive North
  double Standardhoehe = 0;  // h0 of rise and set, degrees
  int32_t Laufart = 1;
  bool AzimutAufSN = true;
  bool DatenfensterAnzeigen = true;

  // --- Values of the current run and step ---------------------------------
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

  // --- Run control ----------------------------------------------------------
  bool Pausiert = false;
  bool StopAngefordert = false;
  bool EinzelschrittAngefordert = false;
  bool BreiteVomRegler = false;
  bool StartbildAktiv = true;
  double LetzteAktivitaet = 0;
  bool LeerlaufUhrGestartet = false;
  double Leerlaufgrenze = 1.0 / 288.0;  // five minutes, in days

  // --- Screen and picture metrics -----------------------------------------
  int32_t Bildbreite = 0;
  int32_t Bildhoehe = 0;
  int32_t BildschirmBreiteStart = 0;
  int32_t BildschirmHoeheStart = 0;
  double MassstabBreite = 0;
  double Massstab = 0;
  int32_t MitteX = 0;
  int32_t HorizontY = 0;

  // --- Texts ----------------------------------------------------------------
  std::string TextAzimutAufgang = "Azimut Aufgang (°S)";
  std::string TextAzimutUntergang = "Azimut Untergang (°S)";
  std::string TextAufloesungGeaendert =
      "Die Bildschirmauflösung wurde zur Laufzeit verändert.\r"
      "Bitte schließen Sie das Programm und starten Sie es neu.  ";
  std::string TextWarnung = "Warnung !";

  // --- Results of the rise and set computation ------------------------------
  double ZeitKulmination = 0;  // day fractions in the chosen time scale
  double ZeitAufgang = 0;
  double ZeitUntergang = 0;
  std::string ZeitTextKulmination;
  std::string ZeitTextAufgang;  // kept from the last day with a rise
  std::string ZeitTextUntergang;
  double Mittagshoehe = 0;
  double AzimutAufgang = 0;  // from S (north) or N (south), East negative
  double AzimutUntergang = 0;
  int32_t AufUnterStatus = 0;  // 2: rises and sets, 0: does not
  double CosH0 = 0;

  // --- Results of the solstice search ---------------------------------------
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

  // --- Menu items the computations read -------------------------------------
  // Display mode: exactly one of the four is checked.
  Menuepunkt Tagesbogen1;
  Menuepunkt Horizontbogen1;
  Menuepunkt Horizontkreis1{true, true};
  Menuepunkt Zeitkreis1;
  // Time scale of the shown times.
  Menuepunkt MEZ1;
  Menuepunkt Ortszeit1;
  // Standard altitude of rise and set (one radio group).
  Menuepunkt AufUnter1{true, true};
  Menuepunkt AufUnter2;
  Menuepunkt AufUnter3;
};

// Horizon circle or time circle.
inline bool Kreismodus(const Laufzustand& z) {
  return z.Horizontkreis1.Checked || z.Zeitkreis1.Checked;
}

}  // namespace velmora
