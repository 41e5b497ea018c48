#include "run/eingabe.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velmora {

namespace {
std::string_view Getrimmt(std::string_view t) {
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  while (!t.empty() && leer(t.front())) t.remove_prefix(1);
  while (!t.empty() && leer(t.back())) t.remove_suffix(1);
  return t;
}

// A leading "+" is a sign only before a digit or a separator ("+-5" is no
// number); from_chars itself takes only "-".
std::string_view OhneVorzeichenPlus(std::string_view t) {
  if (t.size() > 1 && t[0] == '+' && t[1] != '+' && t[1] != '-') t.remove_prefix(1);
  return t;
}
}  // namespace

std::optional<int32_t> GanzzahlLesen(std::string_view text) {
  text = OhneVorzeichenPlus(Getrimmt(text));
  int32_t wert = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return wert;
}

std::optional<double> DezimalzahlLesen(std::string_view text) {
  text = OhneVorzeichenPlus(Getrimmt(text));
  if (text.empty()) return std::nullopt;
  std::string zahl(text);
  int trenner = 0;
  for (char& c : zahl) {
    if (c == ',') c = '.';
    if (c == '.') ++trenner;
    // Only digits, one separator, sign and exponent: no "inf", "nan", hex.
    const bool erlaubt = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' ||
                         c == 'E';
    if (!erlaubt) return std::nullopt;
  }
  if (trenner > 1) return std::nullopt;
  double wert = 0;
  const auto [ptr, ec] =
      std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, std::chars_format::general);
  if (ec != std::errc() || ptr != zahl.data() + zahl.size() || !std::isfinite(wert))
    return std::nullopt;
  return wert;
}

}  // namespace velmora
