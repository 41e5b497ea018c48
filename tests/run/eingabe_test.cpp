// Reading the numbers typed into the control panel's edits.
#include "run/eingabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

// Checks GanzzahlLesen against a table: surrounding spaces or tabs and one leading sign are
// accepted, while a decimal part, exponent, hex prefix or second sign gives no value.
TEST(Eingabe, Ganzzahlen) {
  struct Fall {
    const char* text;
    std::optional<int32_t> wert;
  };
  // "2147483648" is one past the largest int32_t, so it must give no value rather than wrap.
  const Fall faelle[] = {
      {"2014", 2014},
      {"-999", -999},
      {"+12", 12},
      {" 3 ", 3},
      {"\t21", 21},
      {"0", 0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"20x4", std::nullopt},
      {"2014,0", std::nullopt},
      {"2.5", std::nullopt},
      {"1e3", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"++5", std::nullopt},
      {"+-5", std::nullopt},
      {"- 5", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const Fall& f : faelle) {
    // Quoting the text makes leading and trailing spaces visible when a case fails.
    EXPECT_EQ(GanzzahlLesen(f.text), f.wert) << "'" << f.text << "'";
  }
}

// Comma and point both work as the single decimal separator, an exponent is allowed, and a bare
// leading separator counts (",5" gives 0.5).
TEST(Eingabe, DezimalzahlenMitKommaOderPunkt) {
  struct Fall {
    const char* text;
    std::optional<double> wert;
  };
  // "1e999" overflows to infinity, so it is refused like "inf" and "nan".
  const Fall faelle[] = {
      {"53,5", 53.5},
      {"53.5", 53.5},
      {"-10", -10.0},
      {"+7,25", 7.25},
      {"-1e2", -100.0},
      {"1E1", 10.0},
      {" 48.25 ", 48.25},
      {",5", 0.5},
      // Not numbers: no value at all, words, values that are not finite,
      // two separators, signs in the wrong place.
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"nan", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"infinity", std::nullopt},
      {"1e999", std::nullopt},
      {"-1e999", std::nullopt},
      {"53,5,1", std::nullopt},
      {"53.5.1", std::nullopt},
      {"53,5.1", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1e", std::nullopt},
      {"5-", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Fall& f : faelle) {
    // The optionals are compared exactly, so each expected double must equal the parsed one, as
    // 53.5, 7.25 and 0.5 do.
    EXPECT_EQ(DezimalzahlLesen(f.text), f.wert) << "'" << f.text << "'";
  }
}

}  // namespace
}  // namespace velmora
