// The listing as CSV, for "Daten speichern" and the batch mode's --csv: a
// header row of column names, then one row per listing row, dates as
// 2014-03-21, numbers with a decimal point, fields quoted where RFC 4180
// asks for it. The text depends on no locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zustand/laufzustand.h"

namespace velmora {

// The listing's lines where the clock or the azimuth reference changes
// during a run: "ab hier: Zeiten in MEZ", "ab hier: Azimut von Nord".
inline constexpr std::string_view kAbHier = "ab hier: ";
bool IstAbHierZeile(std::string_view zeile);
std::string AbHierUhr(const std::string& uhr);
std::string AbHierAzimut(const std::string& azimut);

// What the listing's rows hold, read from the listing's header lines.
enum class Listenart {
  Keine,          // no column line (no listing, or none written yet)
  Tage,           // number, date, azimuths, noon altitude, times
  Horizontkreis,  // number, latitude, solstice azimuths, horizon arc
  Zeitkreis,      // number, latitude, solstice times, time arc
};
Listenart ListenartAusKopf(const std::vector<std::string>& kopf);

// The column names of the CSV header row; empty for Keine.
std::vector<std::string> CsvSpalten(Listenart art);

// One field, quoted when it holds a comma, a double quote or a line break.
std::string CsvFeld(const std::string& feld);

// A listing field as the CSV writes it: "2014 - 3 - 21" becomes
// "2014-03-21", "-91,36" (with `trenner` ',') becomes "-91.36"; other
// fields stay as they are.
std::string CsvWert(const std::string& feld, char trenner);

// The whole CSV text: the header row of `art` (none for Keine), then every
// listing row, its tab-separated fields converted and quoted; each row
// ends in a line feed. `trenner` is the decimal separator the rows were
// written with. Rows with times carry the clock as a column "Uhr", day
// rows the azimuth reference as "Azimutbezug", starting from `anfang` and
// following the listing's "ab hier" lines, which are no rows themselves.
std::string ListeAlsCsv(Listenart art, const std::vector<std::string>& zeilen, char trenner,
                        const Listenbezug& anfang);
// The same with the kind read from the listing's header lines.
std::string ListeAlsCsv(const std::vector<std::string>& kopf,
                        const std::vector<std::string>& zeilen, char trenner,
                        const Listenbezug& anfang);

}  // namespace velmora
