// The data window's captions and values and the listing's header and rows,
// worked out from the run state, which they only read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zustand/laufzustand.h"

namespace velmora {

// The day output (date, azimuths, noon altitude, times) rather than the
// solstice output (latitude and its solstice values).
bool Tagesausgabe(const Laufzustand& z);

// Captions for the current mode and settings; all six values "-".
DatenfensterTexte Beschriftung(const Laufzustand& z);

// The same texts with the six value labels "-" (a change to a circle mode).
DatenfensterTexte OhneWerte(DatenfensterTexte d);

// The data window's texts for the current step, and the values the listing
// takes from them.
struct Datenfeldwerte {
  // The six value labels; the captions stay as they are.
  struct {
    std::string LabelDatum, LabelAufgang, LabelHoehe, LabelUntergang, LabelZeitA, LabelZeitU;
  } Werte;
  // The day output: date and the displayed azimuths.
  std::optional<std::string> TextDatum;
  double AzimutAufgangAnzeige = 0;
  double AzimutUntergangAnzeige = 0;
  // The horizon circle's solstice output: the arc between the rises.
  std::optional<double> Horizontbogengroesse;
  // With summer time or the zone's clock, the captions of the two time
  // rows, each naming the clock of its value: "(MESZ)", "(MEZ)", "(EDT)".
  std::optional<std::string> TitelZeitA, TitelZeitU;
};
Datenfeldwerte Datenfeld(const Laufzustand& z);

// The clock of the chosen place's zone while its time is shown ("Zonenzeit
// des Ortes" checked and the zone known to the system); otherwise none.
const Zeitzone* Zonenuhr(const Laufzustand& z);

// MEZ with summer time: the shown times of a summer day are MESZ.
bool SommerzeitAnzeigen(const Laufzustand& z);

// The listing's time suffix: "(MEZ)", "(UT)" or "(OZ)" from the time scale
// items, "(MEZ/MESZ)" with summer time, the zone's name and abbreviations
// with its clock: "(America/New_York, EST/EDT)" (those of the start year).
std::string ZeitbezeichnungWaehlen(const Laufzustand& z);

// The clock and azimuth reference the listing's rows are written in now:
// "UT", "MEZ", "MEZ/MESZ" or "OZ", with the zone's clock its abbreviation at
// the current day's local noon ("MEZ", "MESZ", "UTC+05:30"); "S" or "N".
Listenbezug ListenbezugJetzt(const Laufzustand& z);

// Whether the run writes no listing at all in this mode and variant.
bool KeineDatenausgabe(const Laufzustand& z);

inline constexpr const char* kKeineDatenausgabe = "bei dieser Option keine Datenausgabe";

// A place chosen by name applies to the run: the run keeps the typed
// latitude (not the slider's, not the latitudes of a sweep).
bool OrtGilt(const Laufzustand& z);

// The listing's line naming the place: "Ort: Berlin (DE)"; empty when no
// place applies.
std::string OrtZeile(const Laufzustand& z);

// The memo's lines at run start after the solstice search: "Datenausgabe"
// and the header for the mode (with the place's line when one applies), or
// the single no-listing line.
std::vector<std::string> Listenkopf(const Laufzustand& z);

// Rows of the pulsing listing stop after this number.
inline constexpr int32_t kHoechsteListennummer = 3660;

}  // namespace velmora
