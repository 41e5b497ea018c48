// One row of the listing as the run produces it: numbers, not text. The
// listing's text, the CSV and the printed table are formatted from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "zustand/laufzustand.h"

namespace velmora {

// What the listing's rows hold.
enum class Listenart {
  Keine,          // no rows (no listing, or none written yet)
  Tage,           // number, date, azimuths, noon altitude, times
  Horizontkreis,  // number, latitude, solstice azimuths, horizon arc
  Zeitkreis,      // number, latitude, solstice times, time arc
};

struct Listenzeile {
  Listenart Art = Listenart::Tage;
  int32_t Nummer = 0;
  // A day: its date, the azimuths in the chosen reference, the noon
  // altitude, and rise and set as day fractions of the clock shown (none
  // on a day without rise and set).
  int32_t Jahr = 0;
  int32_t Monat = 0;
  double Tag = 0;
  double AzimutAufgang = 0;
  double AzimutUntergang = 0;
  double Mittagshoehe = 0;
  std::optional<double> ZeitAufgang;
  std::optional<double> ZeitUntergang;
  // A latitude: the solstices' rise and set, as azimuths (horizon circle)
  // or day fractions (time circle), and the arc between the two rises.
  double Breite = 0;
  double JuniAufgang = 0;
  double JuniUntergang = 0;
  double Bogen = 0;
  double DezemberAufgang = 0;
  double DezemberUntergang = 0;
  // The clock and the azimuth reference the row is in.
  Listenbezug Bezug;
};

// The row of a step, when the mode and variant write one.
std::optional<Listenzeile> ListenzeileAus(const Laufzustand& z, int32_t nummer);

// The listing's text of a row: its fields separated by tabs, numbers with
// `trenner` as the decimal separator.
std::string ListenzeileText(const Listenzeile& zeile, char trenner);

}  // namespace velmora
