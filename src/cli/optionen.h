// The command line: what the first argument asks for, the options of the
// batch modes, and the usage text. Each option is one row of a table, so a
// new option is one new row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/diagrammdaten.h"
#include "zustand/laufzustand.h"

namespace velmora {

// The display mode of a --mode name: day-arc, horizon-arc, horizon-circle,
// time-circle, sculpture; nothing for another name.
std::optional<Darstellung> DarstellungAusName(std::string_view name);

struct StapelOptionen {
  Darstellung modus = Darstellung::Horizontkreis;
  int variante = 1;
  std::string jahr = "2014", monat = "3", tag = "21";
  std::string laenge = "-10";
  std::string breite = "53.5";
  bool koordinatenGesetzt = false;  // --longitude or --latitude was given
  // --place and --zone as given; once resolved (cli/ortwahl.h) the place's
  // name, coordinates and the zone's clock.
  std::string ort;
  std::string zone;
  std::string ortName;  // "Berlin (DE)"
  double ortBreite = 0;
  double ortLaengeWest = 0;
  std::shared_ptr<const Zeitzone> uhr;
  std::string hoehe = "normal";  // normal|centre|geometric
  std::string zeit = "ut";       // ut|cet|lmt
  bool zeitGesetzt = false;      // --time was given
  bool sommerzeit = false;       // with cet: summer days in MESZ
  bool azimutSN = true;
  // The view settings of the "Ansicht" menu; unset keeps what the menu
  // holds after the mode is chosen (ticks come on with the day arc).
  std::optional<bool> globus, hoehenanzeige, teilstriche, himmelsscheibe, linienHoBo, hoBoUntergang;
  // The sculpture's view; unset keeps the view at start.
  std::optional<double> ansichtAzimut, ansichtHoehe, zoom;
  bool csv = false;
  char dezimaltrenner = '.';
};

// Limits of --render. A picture costs about 8 bytes a pixel (drawing buffer
// and shown frame), so the area is bounded, not only each side.
inline constexpr int kGroessteSeite = 32767;
inline constexpr int64_t kHoechstePixel = int64_t{1} << 28;
// Ten years of days, as many as the listing's rows. Every step up to it is
// reached in about a second; later days are reached with a later --date.
inline constexpr int32_t kHoechsterSchritt = 3660;

// What --render writes, chosen by the file name's suffix.
enum class RenderFormat { Png, Svg, Pdf };

// The format of a --render file name: .png, .svg or .pdf in any case. A
// name without a suffix (no dot in its last part, or nothing after the
// last dot), such as a device or a pipe (/dev/stdout), is PNG. Nothing for
// any other suffix: --render writes no other format.
std::optional<RenderFormat> RenderFormatAusName(std::string_view datei);

struct RenderOptionen {
  std::string datei;    // its suffix says the format (RenderFormatAusName)
  StapelOptionen lauf;  // the run options of --listing (without --csv)
  int breite = 1280;
  int hoehe = 1024;
  int32_t schritt = 1;  // the frame shown after this step of the run
  bool startbild = false;
  // A year chart instead of a run's frame, and the analemma's clock time
  // (minutes after midnight).
  std::optional<Diagrammart> diagramm;
  int32_t diagrammMinuten = 720;
  // Draws every frame of the run instead of only the saved one; the
  // picture is the same, only slower (for tests).
  bool jedesBildZeichnen = false;
};

// Parses the options after "--listing". Returns an error text, or an empty
// string when they are fine.
std::string StapelOptionenLesen(const std::vector<std::string>& argumente, StapelOptionen& opt);

// Parses the arguments after "--render": the file name, then options.
// Returns an error text, or an empty string when they are fine.
std::string RenderOptionenLesen(const std::vector<std::string>& argumente, RenderOptionen& opt);

enum class Befehl { Fenster, Hilfe, Version, Liste, Render, Orte, Fehler };

struct Befehlszeile {
  Befehl befehl = Befehl::Fenster;
  std::string ortsanfang;  // --list-places PREFIX
  StapelOptionen liste;
  RenderOptionen render;
  std::string fehler;  // for Befehl::Fehler, without the usage text
};

// The whole command line without the program name. "--help" (or "-h")
// anywhere asks for the usage text.
Befehlszeile BefehlszeileLesen(const std::vector<std::string>& argumente);

// The usage text of --help, also shown after a wrong argument.
extern const char* const kHilfe;

}  // namespace velmora
