// Number and date texts of the data window and the listing.
#include "output/zahlformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velmora {
namespace {

// Fest rounds to two decimals with the given separator, and a value that rounds to zero prints as
// "0,00" without a sign, as -0.001 and -0.0 show.
TEST(Zahlformat, FestMitZweiNachkommastellen) {
  struct Fall {
    double x;
    // Caps the significant digits: 123.456 with 4 becomes 123.5, then is padded to "123,50".
    int stellen;
    char trenner;
    const char* text;
  };
  const Fall faelle[] = {
      {-123.456, 5, ',', "-123,46"},
      {61.9, 4, ',', "61,90"},
      {0, 5, ',', "0,00"},
      {-0.001, 5, ',', "0,00"},
      {-0.0, 5, ',', "0,00"},
      {-91.36, 5, '.', "-91.36"},
      {91.544, 5, ',', "91,54"},
      {179.996, 5, ',', "180,00"},
      {-5.3, 4, ',', "-5,30"},
      {36.8, 4, '.', "36.80"},
      {359.9949, 5, ',', "359,99"},
      {0.004, 5, ',', "0,00"},
      {12.3456, 4, ',', "12,35"},
      {87.84, 5, ',', "87,84"},
      // At most p significant digits, still two decimals.
      {123.456, 4, ',', "123,50"},
  };
  for (const Fall& f : faelle) {
    // On failure the message names the input and its digit cap.
    EXPECT_EQ(Fest(f.x, f.stellen, f.trenner), f.text) << f.x << " p=" << f.stellen;
  }
}

TEST(Zahlformat, AllgemeinKuerzesteForm) {
  struct Fall {
    double x;
    char trenner;
    const char* text;
  };
  const Fall faelle[] = {
      {21, ',', "21"},
      {21.5, ',', "21,5"},
      {21.5, '.', "21.5"},
      {54, ',', "54"},
      {-37, ',', "-37"},
      {-0.25, ',', "-0,25"},
      {0, ',', "0"},
      {0.1 + 0.2, ',', "0,3"},  // 15 significant digits
      {1.0 / 3, ',', "0,333333333333333"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Allgemein(f.x, f.trenner), f.text) << f.x;
  }
}

// The extremes of a double still give their whole text; what is not a
// number gives "-".
TEST(Zahlformat, ExtremeWerte) {
  const double groesste = std::numeric_limits<double>::max();
  const std::string fest = Fest(-groesste, 5, ',');
  // The minus sign, the 309 integer digits of the largest double, then the separator and two
  // decimals.
  EXPECT_EQ(fest.size(), 1u + 309u + 3u);
  EXPECT_EQ(fest.substr(0, 6), "-17976");
  EXPECT_EQ(fest.substr(fest.size() - 3), ",00");
  EXPECT_EQ(Fest(std::numeric_limits<double>::denorm_min(), 5, ','), "0,00");
  // At this size Allgemein switches to exponent form, still with 15 significant digits.
  EXPECT_EQ(Allgemein(-groesste, ','), "-1,79769313486232e+308");
  EXPECT_EQ(Allgemein(std::numeric_limits<double>::denorm_min(), '.'), "4.94065645841247e-324");
  // NaN and both infinities all yield the same "-" from both functions.
  for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(Fest(x, 5, ','), "-");
    EXPECT_EQ(Allgemein(x, ','), "-");
  }
}

TEST(Zahlformat, DatumText) {
  // The parts are joined by " - " without zero padding.
  EXPECT_EQ(DatumText(2014, 3, 21, ','), "2014 - 3 - 21");
  EXPECT_EQ(DatumText(-500, 3, 21, ','), "-500 - 3 - 21");
  EXPECT_EQ(DatumText(2014, 12, 22, ','), "2014 - 12 - 22");
  // Only a fractional day uses the decimal separator.
  EXPECT_EQ(DatumText(2014, 3, 21.5, ','), "2014 - 3 - 21,5");
  EXPECT_EQ(DatumText(2014, 3, 21.5, '.'), "2014 - 3 - 21.5");
}

}  // namespace
}  // namespace velmora
