// The Earth's abridged VSOP87 series, read from the coefficient file.
//
// 200 rows A B C, each a term A * cos(B + C * tau) with tau in Julian
// millennia from J2000.0. The grouping into the series L0..L5, R0..R5 and
// B0..B5 is fixed by row number (ErdReihenGruppen), not read from the file.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kErdReihenZeilen = 200;
inline constexpr int kErdReihenZahlen = 3 * kErdReihenZeilen;

struct ErdReihenTerm {
  double A;  // 1e-8 radian or 1e-8 au
  double B;  // radian
  double C;  // radian per Julian millennium
};

// First row (0-based) and number of rows of each series. Index 0..5 are
// L0..L5, 6..11 R0..R5, 12..17 B0..B5.
struct ErdReihenGruppe {
  int erste;
  int anzahl;
};
inline constexpr std::array<ErdReihenGruppe, 18> kErdReihenGruppen{{
    {0, 64}, {64, 34}, {98, 20}, {118, 7}, {125, 3}, {128, 1},     // L0..L5
    {129, 40}, {169, 10}, {179, 6}, {185, 2}, {187, 1}, {188, 1},  // R0..R5
    {189, 5}, {194, 2}, {196, 1}, {197, 1}, {198, 1}, {199, 1},    // B0..B5
}};

using ErdReihen = std::array<ErdReihenTerm, kErdReihenZeilen>;

enum class ErdReihenFehler {
  Keiner,
  DateiFehlt,        // no such file
  NichtLesbar,       // exists but cannot be opened or read
  KeineZahl,         // a token outside the number syntax (a comma, a letter)
  ZahlZuLang,        // a token longer than 64 characters
  NichtEndlich,      // a number too large for a double
  ZuWenigeZahlen,    // the file ends before the 600th number
  Nullzeichen,       // a NUL byte before the 600th number: not a text file
  ZuGross,           // no 600 numbers in the first kErdReihenHoechstBytes bytes
  Unplausibel,       // numbers that do not give the Earth's known orbit
};

// Far above any real file (the shipped one has about 10 KB); a text that
// does not hold its 600 numbers within this many bytes is damaged.
inline constexpr std::size_t kErdReihenHoechstBytes = std::size_t{1} << 20;

struct ErdReihenErgebnis {
  ErdReihenFehler fehler = ErdReihenFehler::Keiner;
  ErdReihen reihen{};
  bool ok() const { return fehler == ErdReihenFehler::Keiner; }
};

// Reads the first 600 numbers of a text. Numbers are separated by any run of
// characters with codes 1 to 32 (a NUL byte is damage); a number is an optional sign, digits with
// an optional "." part, and an optional exponent (E or e, optional sign,
// digits). Anything after the 600th number is ignored.
ErdReihenErgebnis ErdReihenLesen(std::string_view text);

// Whether the series give the Earth's known place: Meeus' worked example
// for 1992 October 13.0, and over the years 2000 to 2040 a distance from
// the Sun of 0.98 to 1.02 au, a latitude under 0.001 degrees and a daily
// motion of 0.95 to 1.03 degrees. A damaged coefficient that still parses
// (1e300, a changed frequency) fails here.
bool ErdReihenPlausibel(const ErdReihen& reihen);

// Reads the coefficient file and checks it with ErdReihenPlausibel. Reads
// no more of it than the 600 numbers need. Only a regular file is read (a
// FIFO or device is NichtLesbar, found without blocking).
ErdReihenErgebnis ErdReihenLaden(const std::filesystem::path& datei);

// Where the program looks for the coefficient file: "Er.txt" in the data
// folders of DatenOrdner (daten/datenordner.h), the working directory's
// "Data" first. Gives the first that exists, or "Data/Er.txt" when none does.
std::filesystem::path ErdReihenPfad(const std::filesystem::path& programmOrdner);

}  // namespace velmora
