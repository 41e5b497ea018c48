// Velmora: without arguments the windowed program, with options a
// command-line tool that needs no display.
#include "app/programmpfad.h"
#include "astro/erdreihen.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kHilfe =
    "Aufruf: velmora [Option]\n"
    "\n"
    "Velmora zeigt, wie sich die Tagesbahn der Sonne über das Jahr und mit der\n"
    "geographischen Breite ändert.\n"
    "\n"
    "Optionen:\n"
    "  --help      diese Hilfe zeigen\n"
    "  --version   die Versionsnummer zeigen\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kHilfe;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "velmora " << VELMORA_VERSION << "\n";
      return 0;
    }
    std::cerr << "velmora: unbekannte Option '" << arg << "'\n\n" << kHilfe;
    return 2;
  }

  // The coefficient file comes first: without it nothing can be computed.
  const auto pfad = ErdReihenPfad(ProgrammOrdner(argc > 0 ? argv[0] : nullptr));
  const ErdReihenErgebnis reihen = ErdReihenLaden(pfad);
  if (!reihen.ok()) {
    std::cerr << kErdReihenMeldung << "\n";
    return 1;
  }

  std::cout << "Die Koeffizientendatei " << pfad.string()
            << " ist gelesen. Die Fenster des Programms folgen noch.\n";
  return 0;
}
