#include "output/zahlformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {
std::string Trenner(std::string text, char trenner) {
  for (char& c : text) {
    if (c == '.') c = trenner;
  }
  return text;
}
}  // namespace

std::string Fest(double x, int stellen, char trenner) {
  if (!std::isfinite(x)) return "-";
  // Digits before the point decide how many decimals the significant
  // digits leave; the text always shows two.
  const double betrag = std::abs(x);
  const int vorne = betrag < 1 ? 1 : static_cast<int>(std::floor(std::log10(betrag))) + 1;
  const int nachkomma = std::max(0, std::min(2, stellen - vorne));
  double gerundet = x;  // rounded from the exact value to two decimals
  if (nachkomma < 2) {
    const double faktor = std::pow(10.0, nachkomma);
    gerundet = std::round(x * faktor) / faktor;
  }
  // to_chars, unlike printf, does not follow the process's locale. The
  // largest double takes 309 digits before the point.
  char puffer[400];
  const auto r =
      std::to_chars(puffer, puffer + sizeof puffer, gerundet, std::chars_format::fixed, 2);
  if (r.ec != std::errc()) return "-";
  std::string text(puffer, r.ptr);
  if (text == "-0.00") text = "0.00";
  return Trenner(text, trenner);
}

std::string Allgemein(double x, char trenner) {
  if (!std::isfinite(x)) return "-";
  char puffer[64];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, x == 0 ? 0.0 : x,
                               std::chars_format::general, 15);
  if (r.ec != std::errc()) return "-";
  return Trenner(std::string(puffer, r.ptr), trenner);
}

std::string KoordinatenText(double grad, char trenner) {
  if (!std::isfinite(grad)) return "-";
  std::string text;
  for (int stellen = 2; stellen >= 0; --stellen) {
    char puffer[64];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, grad, std::chars_format::fixed, stellen);
    if (r.ec != std::errc()) return "-";
    text.assign(puffer, r.ptr);
    if (stellen > 0) {
      while (text.back() == '0') text.pop_back();
      if (text.back() == '.') text.pop_back();
    }
    if (text.size() <= 6) break;
  }
  if (text == "-0") text = "0";
  return Trenner(text, trenner);
}

std::string DatumText(int32_t jahr, int32_t monat, double tag, char trenner) {
  return std::to_string(jahr) + " - " + std::to_string(monat) + " - " + Allgemein(tag, trenner);
}

}  // namespace velmora
