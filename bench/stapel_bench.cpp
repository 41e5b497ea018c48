// Whole-process time of the batch mode: a one-year horizon-circle listing
// and a full pulsing listing (3660 rows), as a user would run them.
//
//   build/default/bench/velmora_stapel_bench

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void Lauf(benchmark::State& state, const char* optionen) {
  const std::string befehl =
      std::string("'") + VELMORA_EXE + "' --listing " + optionen + " >/dev/null";
  for (auto _ : state) {
    if (std::system(befehl.c_str()) != 0) {
      state.SkipWithError("velmora --listing failed");
      return;
    }
  }
}

void BM_Jahresliste(benchmark::State& state) {
  Lauf(state, "--mode horizon-circle");
}
void BM_Pulsierliste(benchmark::State& state) {
  Lauf(state, "--mode horizon-circle --variant 3");
}

BENCHMARK(BM_Jahresliste)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pulsierliste)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
