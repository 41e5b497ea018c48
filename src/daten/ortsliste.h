// The place list ("Data/Orte.txt"): places with their coordinates and time
// zone, read within a bound, and searched by name as the user types.
//
// The file is UTF-8 text, one place a line, fields separated by a tab:
// name, country code, latitude (North positive), longitude (East
// positive), IANA time zone, population, and optionally another name the
// place is also found by. Lines starting with '#' and empty lines are
// skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Ort {
  std::string Name;
  std::string Land;   // ISO 3166 code, "DE"
  double Breite = 0;  // degrees, North positive
  double Laenge = 0;  // degrees, East positive, as the file has it
  std::string Zone;   // "Europe/Berlin"
  int64_t Einwohner = 0;
  std::string AndererName;  // "Munich" beside "München"; may be empty
};

// The longitude in the program's convention: West positive.
inline double GeoLaengeWest(const Ort& ort) {
  return ort.Laenge == 0 ? 0 : -ort.Laenge;
}

// "Berlin (DE)"
std::string OrtMitLand(const Ort& ort);

// Far above the shipped file (about 50 KB) and its ~900 places.
inline constexpr std::size_t kOrtslisteHoechstBytes = std::size_t{4} << 20;
inline constexpr std::size_t kOrtslisteHoechstOrte = 100000;
inline constexpr std::size_t kOrtsfeldHoechstBytes = 200;

enum class OrtslisteFehler {
  Keiner,
  DateiFehlt,
  NichtLesbar,
  ZuGross,   // more than kOrtslisteHoechstBytes or kOrtslisteHoechstOrte
  KeinText,  // a NUL byte or invalid UTF-8
  Zeile,     // a line that is not a place (the line number says which)
  Leer,      // no place at all
};

struct OrtslisteErgebnis {
  OrtslisteFehler fehler = OrtslisteFehler::Keiner;
  std::size_t zeile = 0;  // 1-based, for OrtslisteFehler::Zeile
  std::vector<Ort> orte;
  bool ok() const { return fehler == OrtslisteFehler::Keiner; }
};

// Reads the places of a text. One bad line makes the whole list bad: a
// half-read list would offer places that silently lack their neighbours.
OrtslisteErgebnis OrtslisteLesen(std::string_view text);

// Reads the file (only a regular file, at most kOrtslisteHoechstBytes).
OrtslisteErgebnis OrtslisteLaden(const std::filesystem::path& datei);

// Why the list cannot be used, in one German sentence naming the file.
std::string OrtslisteFehlerText(const OrtslisteErgebnis& ergebnis,
                                const std::filesystem::path& datei);

// The search form of a name: lower case, Latin letters without their
// accents (ä → a, ł → l, ß → ss), hyphens as blanks. With `umlautUe`
// ä, ö and ü become ae, oe and ue instead, so "Muenchen" finds München.
std::string Suchform(std::string_view text, bool umlautUe = false);

// What a search for a name found.
struct Ortssuche {
  const Ort* ort = nullptr;            // the one place meant, if there is one
  std::vector<const Ort*> kandidaten;  // otherwise the places that fit, best known first
  std::size_t anzahl = 0;              // how many fit in all
  // When none fits: up to `hoechstens` places whose name holds the text
  // elsewhere ("burg" → Hamburg, Magdeburg), as suggestions.
  std::vector<const Ort*> aehnlich;
};

class Ortsliste {
 public:
  Ortsliste() = default;
  // Keeps the places ordered by population, largest first.
  explicit Ortsliste(std::vector<Ort> orte);

  const std::vector<Ort>& Orte() const { return orte_; }
  bool Leer() const { return orte_.empty(); }

  // The places whose name (or other name) begins with `eingabe`, ignoring
  // case and accents: those whose whole name it is first, then by
  // population; at most `hoechstens`. Nothing for an empty input.
  std::vector<const Ort*> Vervollstaendigen(std::string_view eingabe, std::size_t hoechstens) const;

  // The place meant by `name`: the one whose name it is (ignoring case and
  // accents), or else the only one whose name begins with it. "Valencia,
  // VE" picks by country where names repeat. Otherwise no place, and up to
  // `hoechstens` candidates, or suggestions when none fits.
  Ortssuche Finden(std::string_view name, std::size_t hoechstens = 10) const;

  // The place with exactly this name and country, if any.
  const Ort* Genau(std::string_view name, std::string_view land) const;

 private:
  // The places, best known first, whose search form holds `such`.
  std::vector<const Ort*> Enthaltend(const std::string& such, std::size_t hoechstens) const;

  struct Schluessel {
    std::string name, nameUe, anders, andersUe;
  };
  std::vector<Ort> orte_;
  std::vector<Schluessel> schluessel_;
};

// Where the program looks for the place list: "Orte.txt" in the data folders.
std::filesystem::path OrtslistePfad(const std::filesystem::path& programmOrdner);

}  // namespace velmora
