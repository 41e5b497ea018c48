// Speed of the astronomy core: one day's rise and set, a year table, the
// solstice search and the Sun's position alone. The year table and the
// solstice search go through the run state, as a run calls them.
//
//   build/default/bench/velmora_bench [--benchmark_min_time=0.2]
//
// The "pro_Tag" and "pro_Aufruf" counters give the time of one day or one
// call; the label says what a call is.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "astro/aufunter.h"
#include "astro/erdreihen.h"
#include "astro/kalender.h"
#include "astro/sonne.h"
#include "astro/wenden.h"
#include "run/rechnen.h"
#include "zustand/laufzustand.h"

namespace {

using velmora::Laufzustand;
using velmora::Sonnenrechner;

// A mid-European place: 51° N, 7° E (longitude is positive West).
constexpr double kBreite = 51.0;
constexpr double kLaenge = -7.0;

// Days are spread over two centuries from 2000-01-01 in steps of 37 days, so
// that no call finds its days in the Sonnenrechner's memory of recent days.
constexpr double kJdBasis = 2451544.5;
constexpr int64_t kSchritt = 37;
constexpr int64_t kSpanne = 73050;

const velmora::ErdReihen* Reihen() {
  static const std::optional<velmora::ErdReihen> reihen =
      []() -> std::optional<velmora::ErdReihen> {
    const velmora::ErdReihenErgebnis e = velmora::ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) return std::nullopt;
    return e.reihen;
  }();
  return reihen ? &*reihen : nullptr;
}

// Time per item as a counter (seconds, shown with an SI prefix).
benchmark::Counter ZeitJe(double anzahl) {
  return benchmark::Counter(
      anzahl, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

Laufzustand Ausgangszustand() {
  Laufzustand z;
  z.Eingabe.StartJahr = 2024;
  z.Eingabe.StartMonat = 1;
  z.Eingabe.StartTag = 1;
  z.Eingabe.GeoBreite = kBreite;
  z.Eingabe.GeoLaenge = kLaenge;
  z.Eingabe.Uhr.Buergerlich = velmora::Zeitskala::Mez;
  z.Eingabe.Standardhoehe = velmora::StandardhoeheWaehlen(z);
  return z;
}

void AufUnterRechnen_EinzelneTage(benchmark::State& state) {
  const velmora::ErdReihen* reihen = Reihen();
  if (!reihen) return state.SkipWithError("Data/Er.txt not readable");
  Sonnenrechner sonne(*reihen);
  const velmora::AufUnterEingabe ein{kBreite, kLaenge, velmora::kHoeheNormal, true, false};
  int64_t versatz = 0;
  for (auto _ : state) {
    velmora::AufUnterErgebnis e =
        velmora::AufUnterRechnen(sonne, ein, kJdBasis + static_cast<double>(versatz));
    benchmark::DoNotOptimize(e);
    versatz = (versatz + kSchritt) % kSpanne;
  }
  state.SetLabel("1 Aufruf = 1 Tag, Tage 37 auseinander");
  state.counters["pro_Aufruf"] = ZeitJe(1);
}
BENCHMARK(AufUnterRechnen_EinzelneTage);

void AufUnterBerechnung_Jahrestabelle(benchmark::State& state) {
  const velmora::ErdReihen* reihen = Reihen();
  if (!reihen) return state.SkipWithError("Data/Er.txt not readable");
  Sonnenrechner sonne(*reihen);
  Laufzustand z = Ausgangszustand();
  constexpr int kTage = 366;
  const double jd0 = velmora::JulianischerTag(2024, 1, 1);
  for (auto _ : state) {
    for (int tag = 0; tag < kTage; ++tag) {
      velmora::AufUnterBerechnung(z, sonne, jd0 + tag);
    }
    benchmark::DoNotOptimize(z.Heute.AzimutAufgang);
    benchmark::ClobberMemory();
  }
  state.SetLabel("1 Aufruf = 366 aufeinanderfolgende Tage (2024)");
  state.counters["pro_Tag"] = ZeitJe(kTage);
  state.SetItemsProcessed(state.iterations() * kTage);
}
BENCHMARK(AufUnterBerechnung_Jahrestabelle)->Unit(benchmark::kMicrosecond);

// The solstice search of a run start; searched afresh on every call.
void WendenFinden(benchmark::State& state, bool zeitkreis) {
  const velmora::ErdReihen* reihen = Reihen();
  if (!reihen) return state.SkipWithError("Data/Er.txt not readable");
  Sonnenrechner sonne(*reihen);
  Laufzustand z = Ausgangszustand();
  z.Eingabe.Modus =
      zeitkreis ? velmora::Darstellung::Zeitkreis : velmora::Darstellung::Horizontkreis;
  for (auto _ : state) {
    z.Wenden.WendenGesucht = false;
    velmora::WendenFinden(z, sonne);
    benchmark::DoNotOptimize(z.Wenden.SommerwendeJD);
    benchmark::DoNotOptimize(z.Wenden.WinterwendeJD);
  }
  state.SetLabel(zeitkreis ? "1 Aufruf = Suche nach fruehestem/spaetestem Aufgang"
                           : "1 Aufruf = Suche nach extremem Aufgangsazimut");
  state.counters["pro_Aufruf"] = ZeitJe(1);
}
BENCHMARK_CAPTURE(WendenFinden, Horizontkreis_Azimutsuche, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WendenFinden, Zeitkreis_Aufgangszeitsuche, true)->Unit(benchmark::kMicrosecond);

void SonneGeozentrisch(benchmark::State& state) {
  const velmora::ErdReihen* reihen = Reihen();
  if (!reihen) return state.SkipWithError("Data/Er.txt not readable");
  int64_t versatz = 0;
  for (auto _ : state) {
    velmora::SonneGeo s =
        velmora::SonneGeozentrisch(*reihen, kJdBasis + static_cast<double>(versatz));
    benchmark::DoNotOptimize(s);
    versatz = (versatz + kSchritt) % kSpanne;
  }
  state.SetLabel("1 Aufruf = 1 Sonnenort, alle 200 Reihenterme");
  state.counters["pro_Aufruf"] = ZeitJe(1);
}
BENCHMARK(SonneGeozentrisch);

}  // namespace
