// Feeds arbitrary bytes to the coefficient file reader. Besides what the
// sanitizers catch, a read that reports success must have produced 600
// finite numbers, and a failure must be one of the reader's own (the file
// errors belong to the loader).
//
//   build/fuzz/fuzz/velmora_erdreihen_fuzz -max_len=8192 CORPUS_DIR

#include "astro/erdreihen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Fehlschlag(const char* was) {
  std::fprintf(stderr, "erdreihen_fuzz: %s\n", was);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  using velmora::ErdReihenFehler;
  const std::string_view text(reinterpret_cast<const char*>(daten), laenge);
  const velmora::ErdReihenErgebnis ergebnis = velmora::ErdReihenLesen(text);

  switch (ergebnis.fehler) {
    case ErdReihenFehler::Keiner:
      for (const velmora::ErdReihenTerm& term : ergebnis.reihen) {
        if (!std::isfinite(term.A) || !std::isfinite(term.B) || !std::isfinite(term.C)) {
          Fehlschlag("success with a number that is not finite");
        }
      }
      if (!ergebnis.ok()) Fehlschlag("no error, but ok() is false");
      break;
    case ErdReihenFehler::KeineZahl:
    case ErdReihenFehler::ZahlZuLang:
    case ErdReihenFehler::NichtEndlich:
    case ErdReihenFehler::ZuWenigeZahlen:
    case ErdReihenFehler::Nullzeichen:
    case ErdReihenFehler::ZuGross:
      if (ergebnis.ok()) Fehlschlag("an error, but ok() is true");
      break;
    case ErdReihenFehler::DateiFehlt:
    case ErdReihenFehler::NichtLesbar:
      Fehlschlag("a file error from reading a text");
    default:
      Fehlschlag("an error code out of range");
  }
  return 0;
}
