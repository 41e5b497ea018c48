// The listing as CSV, for "Daten speichern" and the batch mode's --csv: a
// header row of column names, then one row per listing row, dates as
// 2014-03-21, numbers with a decimal point, fields quoted where RFC 4180
// asks for it. The text depends on no locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/listenzeile.h"

namespace velmora {

// The listing's lines where the clock or the azimuth reference changes
// during a run: "ab hier: Zeiten in MEZ", "ab hier: Azimut von Nord".
inline constexpr std::string_view kAbHier = "ab hier: ";
bool IstAbHierZeile(std::string_view zeile);
std::string AbHierUhr(const std::string& uhr);
std::string AbHierAzimut(const std::string& azimut);

// The column names of the CSV header row; empty for Keine.
std::vector<std::string> CsvSpalten(Listenart art);

// One field, quoted when it holds a comma, a double quote or a line break.
std::string CsvFeld(const std::string& feld);

// The date as ISO 8601 writes it: "2014-03-21", "-0500-12-01", "+10000-01-01",
// a fraction of the day after a point ("2014-06-21.5").
std::string IsoDatum(int32_t jahr, int32_t monat, double tag);

// The whole CSV text: the header row of `art` (none for Keine), then every
// row; each ends in a line feed. Numbers have a decimal point, whatever the
// listing's separator. Rows with times carry their clock as a column
// "Uhr", day rows their azimuth reference as "Azimutbezug".
std::string ListeAlsCsv(Listenart art, const std::vector<Listenzeile>& zeilen);

}  // namespace velmora
