// The listing as CSV, for "Daten speichern" and the batch mode's --csv: a
// header row of column names, then one row per listing row, dates as
// 2014-03-21, numbers with a decimal point, fields quoted where RFC 4180
// asks for it. The text depends on no locale.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// What the listing's rows hold, read from the listing's header lines.
enum class Listenart {
  Keine,         // no column line (no listing, or none written yet)
  Tage,          // number, date, azimuths, noon altitude, times
  Horizontkreis, // number, latitude, solstice azimuths, horizon arc
  Zeitkreis,     // number, latitude, solstice times, time arc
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
// written with.
std::string ListeAlsCsv(Listenart art, const std::vector<std::string>& zeilen, char trenner);
// The same with the kind read from the listing's header lines.
std::string ListeAlsCsv(const std::vector<std::string>& kopf,
                        const std::vector<std::string>& zeilen, char trenner);

}  // namespace velmora
