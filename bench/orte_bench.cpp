// The place list: reading and indexing the shipped file (the control panel
// does it once, after the first window), and the completion of one key
// press over the whole list. Run: build/default/bench/velmora_orte_bench
#include <benchmark/benchmark.h>

#include <string>

#include "daten/ortsliste.h"

namespace velmora {
namespace {

const std::string kDatei = std::string(VELMORA_DATA_DIR) + "/Orte.txt";

void OrtslisteLadenUndOrdnen(benchmark::State& state) {
  for (auto _ : state) {
    OrtslisteErgebnis e = OrtslisteLaden(kDatei);
    Ortsliste liste(std::move(e.orte));
    benchmark::DoNotOptimize(liste.Orte().data());
  }
}
BENCHMARK(OrtslisteLadenUndOrdnen)->Unit(benchmark::kMillisecond);

// Typing "Nürnberg" key by key, and prefixes that match many places or none.
void Vervollstaendigen(benchmark::State& state) {
  const Ortsliste liste(OrtslisteLaden(kDatei).orte);
  const char* eingaben[] = {"N",       "Nü",       "Nür", "Nürn", "Nürnb", "Nürnbe",
                            "Nürnber", "Nürnberg", "S",   "Sa",   "Xyz"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(liste.Vervollstaendigen(eingaben[i], 12));
    i = (i + 1) % std::size(eingaben);
  }
}
BENCHMARK(Vervollstaendigen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
