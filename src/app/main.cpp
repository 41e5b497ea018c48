// Velmora: without arguments the windowed program, with options a
// command-line tool that needs no display.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/programmpfad.h"
#include "astro/erdreihen.h"
#include "cli/optionen.h"
#include "cli/ortwahl.h"
#include "cli/render.h"
#include "cli/stapel.h"
#include "forms/anwendung.h"

namespace {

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
  Befehlszeile befehl = BefehlszeileLesen(std::vector<std::string>(argv + 1, argv + argc));
  switch (befehl.befehl) {
    case Befehl::Hilfe:
      std::cout << kHilfe << std::flush;
      return std::cout ? 0 : 1;
    case Befehl::Version:
      std::cout << "velmora " << VELMORA_VERSION << std::endl;
      return std::cout ? 0 : 1;
    case Befehl::Fehler:
      std::cerr << "velmora: " << befehl.fehler << "\n\n" << kHilfe;
      return 2;
    case Befehl::Orte:
      return OrteAuflisten(befehl.ortsanfang, ProgrammOrdner(argc > 0 ? argv[0] : nullptr),
                           std::cout, std::cerr);
    case Befehl::Fenster:
    case Befehl::Liste:
    case Befehl::Render:
      break;
  }
  // A place or zone the batch run cannot find is a wrong argument.
  if (befehl.befehl != Befehl::Fenster) {
    StapelOptionen& lauf = befehl.befehl == Befehl::Liste ? befehl.liste : befehl.render.lauf;
    const std::string fehler =
        OrtUndZoneAufloesen(lauf, ProgrammOrdner(argc > 0 ? argv[0] : nullptr));
    if (!fehler.empty()) {
      std::cerr << "velmora: " << fehler << "\n";
      return 2;
    }
  }

  // The coefficient file comes first: without it nothing can be computed.
  const auto pfad = ErdReihenPfad(ProgrammOrdner(argc > 0 ? argv[0] : nullptr));
  const ErdReihenErgebnis reihen = ErdReihenLaden(pfad);
  // The windowed program reports a missing file in its error box.
  if (befehl.befehl == Befehl::Fenster) return AnwendungStarten(argc, argv, reihen);
  if (!reihen.ok()) {
    std::cerr << kErdReihenMeldung << "\n";
    return 1;
  }

  if (befehl.befehl == Befehl::Liste) {
    befehl.liste.dezimaltrenner = Dezimaltrenner();
    return StapelLauf(reihen.reihen, befehl.liste, std::cout, std::cerr);
  }
  befehl.render.lauf.dezimaltrenner = Dezimaltrenner();
  return RenderLauf(reihen.reihen, befehl.render, std::cerr);
}
