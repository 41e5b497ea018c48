// Velmora: without arguments the windowed program, with options a
// command-line tool that needs no display.
#include "app/programmpfad.h"
#include "astro/erdreihen.h"
#include "cli/render.h"
#include "cli/stapel.h"
#include "forms/anwendung.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kHilfe =
    "Aufruf: velmora [--listing [Optionen]] | --render DATEI.png [Optionen] | --help | --version\n"
    "\n"
    "Ohne Argumente startet das Programm mit seinen Fenstern.\n"
    "\n"
    "--listing  berechnet einen Lauf ohne Fenster und gibt die Datenausgabe aus.\n"
    "  --mode day-arc|horizon-arc|horizon-circle|time-circle   (horizon-circle)\n"
    "  --variant 1|2|3                       Laufart (1)\n"
    "  --date J-MM-TT                        Startdatum (2014-03-21)\n"
    "  --longitude X                         geographische Länge, West positiv (-10)\n"
    "  --latitude Y                          geographische Breite (53.5)\n"
    "  --standard-altitude normal|centre|geometric   Auf-/Untergang (normal)\n"
    "  --time ut|cet|lmt                     Zeitangabe (ut)\n"
    "  --summer-time                         mit --time cet: im Sommer MESZ (UT + 2 h)\n"
    "  --azimuth-reference sn|north          Azimut auf S/N beziehen (sn)\n"
    "  --csv                                 die Zeilen als CSV\n"
    "--render DATEI.png  zeichnet einen Lauf ohne Fenster und speichert ein Bild als PNG;\n"
    "  die Optionen von --listing außer --csv, dazu:\n"
    "  --size BxH                            Bildgröße, je 1 bis 32767 Pixel (1280x1024)\n"
    "  --step N                              das Bild nach Schritt N, höchstens das letzte (1)\n"
    "  --start-screen                        der Startbildschirm statt eines Laufs\n"
    "--help     diese Hilfe\n"
    "--version  die Versionsnummer\n";

// Decimal separator of the user's locale; the process itself keeps the
// "C" locale so that no number conversion depends on it.
char Dezimaltrenner() {
  char trenner = '.';
  if (std::setlocale(LC_NUMERIC, "") != nullptr) {
    const char* punkt = std::localeconv()->decimal_point;
    if (punkt != nullptr && (punkt[0] == ',' || punkt[0] == '.')) trenner = punkt[0];
  }
  std::setlocale(LC_NUMERIC, "C");
  return trenner;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  bool stapel = false;
  bool render = false;
  StapelOptionen opt;
  RenderOptionen renderOpt;
  if (!argumente.empty()) {
    const std::string& erstes = argumente[0];
    if (erstes == "--help" || erstes == "-h") {
      std::cout << kHilfe;
      return 0;
    }
    if (erstes == "--version") {
      std::cout << "velmora " << VELMORA_VERSION << "\n";
      return 0;
    }
    if (erstes != "--listing" && erstes != "--render") {
      std::cerr << "velmora: unbekannte Option '" << erstes << "'\n\n" << kHilfe;
      return 2;
    }
    stapel = erstes == "--listing";
    render = !stapel;
    const std::vector<std::string> rest(argumente.begin() + 1, argumente.end());
    const std::string fehler =
        stapel ? StapelOptionenLesen(rest, opt) : RenderOptionenLesen(rest, renderOpt);
    if (!fehler.empty()) {
      std::cerr << "velmora: " << fehler << "\n\n" << kHilfe;
      return 2;
    }
  }

  // The coefficient file comes first: without it nothing can be computed.
  const auto pfad = ErdReihenPfad(ProgrammOrdner(argc > 0 ? argv[0] : nullptr));
  const ErdReihenErgebnis reihen = ErdReihenLaden(pfad);
  // The windowed program reports a missing file in its error box.
  if (!stapel && !render) return AnwendungStarten(argc, argv, reihen);
  if (!reihen.ok()) {
    std::cerr << kErdReihenMeldung << "\n";
    return 1;
  }

  if (stapel) {
    opt.dezimaltrenner = Dezimaltrenner();
    return StapelLauf(reihen.reihen, opt, std::cout, std::cerr);
  }
  renderOpt.lauf.dezimaltrenner = Dezimaltrenner();
  return RenderLauf(reihen.reihen, renderOpt, std::cerr);
}
