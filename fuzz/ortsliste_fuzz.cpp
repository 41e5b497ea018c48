// Feeds arbitrary bytes to the place list reader and searches what it read.
// Besides what the sanitizers catch, a list read without error must hold
// places with coordinates in range and names within the bound, and a search
// must find only places of the list.
//
//   build/fuzz/fuzz/velmora_ortsliste_fuzz -max_len=4096 fuzz/corpus_orte

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "daten/ortsliste.h"

namespace {

[[noreturn]] void Fehlschlag(const char* was) {
  std::fprintf(stderr, "ortsliste_fuzz: %s\n", was);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string_view text(reinterpret_cast<const char*>(daten), laenge);
  velmora::OrtslisteErgebnis e = velmora::OrtslisteLesen(text);
  if (!e.ok()) {
    if (!e.orte.empty()) Fehlschlag("a failed read kept places");
    return 0;
  }
  for (const velmora::Ort& o : e.orte) {
    if (o.Name.empty() || o.Name.size() > velmora::kOrtsfeldHoechstBytes)
      Fehlschlag("name out of bounds");
    if (!(o.Breite >= -90 && o.Breite <= 90 && o.Laenge >= -180 && o.Laenge <= 180))
      Fehlschlag("coordinate out of range");
  }
  const velmora::Ortsliste liste(std::move(e.orte));
  // The first place's name and its first bytes as searches.
  const std::string& name = liste.Orte().front().Name;
  for (std::size_t n : {std::size_t{1}, name.size() / 2, name.size()}) {
    const std::string_view anfang = std::string_view(name).substr(0, n);
    for (const velmora::Ort* o : liste.Vervollstaendigen(anfang, 12)) {
      if (o < liste.Orte().data() || o >= liste.Orte().data() + liste.Orte().size())
        Fehlschlag("completion outside the list");
    }
    const velmora::Ortssuche s = liste.Finden(anfang);
    if (s.ort == nullptr && s.anzahl == 1) Fehlschlag("a single match not chosen");
  }
  return 0;
}
