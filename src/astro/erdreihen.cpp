#include "astro/erdreihen.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "astro/kalender.h"
#include "astro/sonne.h"
#include "daten/datei.h"
#include "daten/datenordner.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxZeichen = 64;

bool Trenner(char c) { return static_cast<unsigned char>(c) <= 32; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits with an optional "." part, optional exponent. The
// mantissa needs at least one digit ("5.", ".5" and "5" are numbers).
bool ZahlSyntax(std::string_view t) {
  std::size_t i = 0;
  auto ziffern = [&] {
    std::size_t anfang = i;
    while (i < t.size() && Ziffer(t[i])) ++i;
    return i - anfang;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantisse = ziffern();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantisse += ziffern();
  }
  if (mantisse == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (ziffern() == 0) return false;
  }
  return i == t.size();
}

// Collects the numbers of a text that may arrive in pieces.
class Zahlenleser {
 public:
  // Feeds a piece of the text. Returns false once all numbers are read or
  // an error was found.
  bool Weiter(std::string_view stueck) {
    for (char c : stueck) {
      if (fertig()) return false;
      if (++gelesen_ > kErdReihenHoechstBytes) {
        fehler_ = ErdReihenFehler::ZuGross;
      } else if (c == '\0') {
        fehler_ = ErdReihenFehler::Nullzeichen;
      } else if (Trenner(c)) {
        TokenAbschliessen();
      } else if (token_.size() >= kMaxZeichen) {
        fehler_ = ErdReihenFehler::ZahlZuLang;
      } else {
        token_ += c;
      }
    }
    return !fertig();
  }

  ErdReihenErgebnis Ende() {
    if (!fertig()) TokenAbschliessen();
    if (fehler_ == ErdReihenFehler::Keiner && anzahl_ < kErdReihenZahlen)
      fehler_ = ErdReihenFehler::ZuWenigeZahlen;
    ErdReihenErgebnis e;
    e.fehler = fehler_;
    if (e.ok()) {
      for (int zeile = 0; zeile < kErdReihenZeilen; ++zeile)
        e.reihen[zeile] = {werte_[3 * zeile], werte_[3 * zeile + 1], werte_[3 * zeile + 2]};
    }
    return e;
  }

 private:
  bool fertig() const {
    return fehler_ != ErdReihenFehler::Keiner || anzahl_ == kErdReihenZahlen;
  }

  void TokenAbschliessen() {
    if (token_.empty() || fertig()) return;
    if (!ZahlSyntax(token_)) {
      fehler_ = ErdReihenFehler::KeineZahl;
      return;
    }
    // from_chars does not take a leading '+'.
    const char* anfang = token_.data() + (token_[0] == '+' ? 1 : 0);
    const char* ende = token_.data() + token_.size();
    double wert = 0;
    const auto [ptr, ec] = std::from_chars(anfang, ende, wert);
    if (ec == std::errc::result_out_of_range) {
      // Too large is an error; too small to tell from zero is zero.
      if (!NegativerExponent(token_)) {
        fehler_ = ErdReihenFehler::NichtEndlich;
        return;
      }
      wert = 0;
    } else if (ec != std::errc() || ptr != ende) {
      fehler_ = ErdReihenFehler::KeineZahl;
      return;
    }
    werte_[anzahl_++] = wert;
    token_.clear();
  }

  // A number whose exponent is negative: out of range means underflow.
  static bool NegativerExponent(std::string_view t) {
    const auto e = t.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-';
  }

  std::string token_;
  std::size_t gelesen_ = 0;
  std::array<double, kErdReihenZahlen> werte_{};
  int anzahl_ = 0;
  ErdReihenFehler fehler_ = ErdReihenFehler::Keiner;
};

}  // namespace

ErdReihenErgebnis ErdReihenLesen(std::string_view text) {
  Zahlenleser leser;
  leser.Weiter(text);
  return leser.Ende();
}

bool ErdReihenPlausibel(const ErdReihen& reihen) {
  // Meeus, example 25.b: the Earth at L = 19.907372, B = -0.000179 degrees,
  // R = 0.99760775 au, seen from it the Sun opposite.
  const SonneGeo beispiel = SonneGeozentrisch(reihen, 2448908.5);
  if (!(std::abs(beispiel.Theta - 199.907372) < 1e-4 && std::abs(beispiel.Beta - 0.000179) < 1e-5 &&
        std::abs(beispiel.R - 0.99760775) < 1e-6)) {
    return false;
  }
  constexpr double kJ2000 = 2451545.0;
  for (double jd = kJ2000; jd < kJ2000 + 40 * 365.25; jd += 37.3) {
    const SonneGeo s = SonneGeozentrisch(reihen, jd);
    const SonneGeo morgen = SonneGeozentrisch(reihen, jd + 1.0);
    const double bewegung = Winkel360(morgen.Theta - s.Theta);
    if (!(s.R > 0.98 && s.R < 1.02 && std::abs(s.Beta) < 0.001 && bewegung > 0.95 &&
          bewegung < 1.03)) {
      return false;
    }
  }
  return true;
}

ErdReihenErgebnis ErdReihenLaden(const std::filesystem::path& datei) {
  RegulaereDatei ein(datei);
  if (ein.Status() == DateiStatus::Fehlt) return {ErdReihenFehler::DateiFehlt, {}};
  if (ein.Status() != DateiStatus::Ok) return {ErdReihenFehler::NichtLesbar, {}};
  Zahlenleser leser;
  std::array<char, 16384> puffer;
  for (;;) {
    const std::ptrdiff_t gelesen = ein.Lesen(puffer.data(), puffer.size());
    if (gelesen < 0) return {ErdReihenFehler::NichtLesbar, {}};
    if (gelesen == 0) break;
    if (!leser.Weiter({puffer.data(), static_cast<std::size_t>(gelesen)})) break;
  }
  ErdReihenErgebnis e = leser.Ende();
  if (e.ok() && !ErdReihenPlausibel(e.reihen)) e.fehler = ErdReihenFehler::Unplausibel;
  return e;
}

std::filesystem::path ErdReihenPfad(const std::filesystem::path& programmOrdner) {
  return DatenDateiFinden("Er.txt", programmOrdner);
}

}  // namespace velmora
