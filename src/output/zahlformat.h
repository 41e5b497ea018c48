// Number and date texts of the data window and the listing.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Fixed-point text with exactly two decimals after rounding to at most
// `stellen` significant digits (-123.456 with 5 gives "-123,46"). A value
// that rounds to zero has no sign. Not finite: "-".
std::string Fest(double x, int stellen, char trenner);

// Shortest general text with at most 15 significant digits ("21", "21,5").
std::string Allgemein(double x, char trenner);

// A coordinate for the panel's six-character edits: two decimals, fewer
// where six characters do not hold them ("-13,41", "-122,4", "52,5"),
// without trailing zeros.
std::string KoordinatenText(double grad, char trenner);

// "2014 - 3 - 21": year and month as integers, the day in general notation.
std::string DatumText(int32_t jahr, int32_t monat, double tag, char trenner);

}  // namespace velmora
