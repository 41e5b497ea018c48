// One year chart at 1920 x 1080: its year of data computed from the
// astronomy and drawn on the Qt canvas, as the chart window does on every
// change of the settings. Separately, the computation alone.
//
//   build/default/bench/velmora_diagramm_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <optional>

#include "astro/erdreihen.h"
#include "astro/kalender.h"
#include "astro/sonne.h"
#include "platform/bilderliste.h"
#include "platform/bildflaeche.h"
#include "run/diagrammdaten.h"
#include "scene/diagramme.h"

namespace {

using namespace velmora;

const ErdReihen* Reihen() {
  static const std::optional<ErdReihen> reihen = []() -> std::optional<ErdReihen> {
    const ErdReihenErgebnis e = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) return std::nullopt;
    return e.reihen;
  }();
  return reihen ? &*reihen : nullptr;
}

// 53.5 N, 10 E with MEZ and summer time; argument 1 takes 70 N (polar day
// and night).
DiagrammEinstellungen Einstellungen(bool polar) {
  DiagrammEinstellungen e;
  e.Jahr = 2014;
  e.Breite = polar ? 70 : 53.5;
  e.Laenge = -10;
  e.Uhr = Diagrammuhr::MEZMitSommerzeit;
  e.MarkierterTag = JulianischerTag(2014, 5, 5);
  return e;
}

void BM_Diagramm(benchmark::State& state) {
  if (Reihen() == nullptr) {
    state.SkipWithError("Data/Er.txt fehlt");
    return;
  }
  const auto art = static_cast<Diagrammart>(state.range(0));
  const DiagrammEinstellungen e = Einstellungen(state.range(1) != 0);
  const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(1920, 1080);
  for (auto _ : state) {
    // A new calculator each time: no day is remembered from the last chart.
    Sonnenrechner sonne(*Reihen());
    const Diagrammdaten d = DiagrammdatenRechnen(sonne, e, art);
    flaeche.Loeschen();
    DiagrammZeichnen(flaeche.Leinwand(), d, 1920, 1080);
    flaeche.Zeigen();
  }
  state.SetLabel(DiagrammName(art));
}

void BM_DiagrammNurRechnen(benchmark::State& state) {
  if (Reihen() == nullptr) {
    state.SkipWithError("Data/Er.txt fehlt");
    return;
  }
  const auto art = static_cast<Diagrammart>(state.range(0));
  const DiagrammEinstellungen e = Einstellungen(false);
  for (auto _ : state) {
    Sonnenrechner sonne(*Reihen());
    benchmark::DoNotOptimize(DiagrammdatenRechnen(sonne, e, art));
  }
  state.SetLabel(DiagrammName(art));
}

BENCHMARK(BM_Diagramm)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagrammNurRechnen)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
