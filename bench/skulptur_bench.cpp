// The sculpture in 3D at 1920 x 1080 on the Qt canvas: one frame of a
// year run from Clear to Release (with the day's computation, as the other
// frame benchmarks measure it), and the redraw that every step of a drag
// asks for after the run, at zoom 1 and 3. The budget is 8 ms a frame.
//
//   build/default/bench/velmora_skulptur_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "cli/stapel.h"
#include "platform/bildflaeche.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/bilder.h"

namespace {

using namespace velmora;
using Uhr = std::chrono::steady_clock;

constexpr int kBreite = 1920;
constexpr int kHoehe = 1080;

const ErdReihen* Reihen() {
  static const std::optional<ErdReihen> reihen = []() -> std::optional<ErdReihen> {
    const ErdReihenErgebnis e = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) return std::nullopt;
    return e.reihen;
  }();
  return reihen ? &*reihen : nullptr;
}

// Times the frames of a run from Clear to Release; after `letztes` frames
// (or when the benchmark has enough) the run is stopped.
class SkulpturOberflaeche : public OhneFenster {
 public:
  SkulpturOberflaeche(Zeichenflaeche& flaeche) : flaeche_(flaeche) {}

  Kern* kern = nullptr;
  benchmark::State* state = nullptr;  // null: frames are not timed
  bool fertig = false;
  std::vector<double> zeiten;

  void BildLoeschen() override {
    anfang_ = Uhr::now();
    flaeche_.Loeschen();
  }
  void BildZeigen() override {
    flaeche_.Leinwand().Freigeben();
    const double dauer = std::chrono::duration<double>(Uhr::now() - anfang_).count();
    flaeche_.Zeigen();
    if (state == nullptr) {
      if (kern->Laeuft()) kern->LaufBeenden();
      return;
    }
    zeiten.push_back(dauer);
    state->SetIterationTime(dauer);
    if (!state->KeepRunning()) {
      fertig = true;
      kern->LaufBeenden();
    }
  }
  int32_t BildschirmBreite() override { return kBreite; }
  int32_t BildschirmHoehe() override { return kHoehe; }
  int32_t ClientBreite() override { return kBreite; }
  int32_t ClientHoehe() override { return kHoehe; }

 private:
  Zeichenflaeche& flaeche_;
  Uhr::time_point anfang_;
};

struct Aufbau {
  explicit Aufbau(const ErdReihen& reihen)
      : flaeche(Bilder_()),
        z(Startzustand(kBreite, kHoehe, ',', false)),
        sonne(reihen),
        ob(flaeche),
        szene(z, flaeche.Leinwand(), ob),
        kern(z, sonne, ob, szene) {
    flaeche.GroesseSetzen(kBreite, kHoehe);
    ob.kern = &kern;
    StapelOptionen opt;
    opt.modus = Darstellung::Skulptur;
    LaufEinstellen(kern, opt);
  }
  static const Bilderliste& Bilder_() {
    static const Bilderliste bilder;  // keyed once, as in the program
    return bilder;
  }
  Zeichenflaeche flaeche;
  Laufzustand z;
  Sonnenrechner sonne;
  SkulpturOberflaeche ob;
  Bilder szene;
  Kern kern;
};

void Median(benchmark::State& state, std::vector<double>& t) {
  if (t.empty()) return;
  std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
  state.counters["median_ms"] = t[t.size() / 2] * 1e3;
}

// Frames of year runs, one after the other until the benchmark is done.
void BM_SkulpturBild(benchmark::State& state) {
  const ErdReihen* reihen = Reihen();
  if (reihen == nullptr) return state.SkipWithError("Er.txt not found");
  Aufbau a(*reihen);
  a.ob.state = &state;
  if (!state.KeepRunning()) return;
  while (!a.ob.fertig) {
    const std::size_t vorher = a.ob.zeiten.size();
    a.kern.LaufStarten();
    if (a.ob.zeiten.size() == vorher && !a.ob.fertig) {
      state.SkipWithError("the run shows no frame");
      while (state.KeepRunning()) {
      }
      return;
    }
  }
  Median(state, a.ob.zeiten);
}

// A drag after a run on 21 June: every step turns by a degree and draws
// the picture again at once.
void BM_SkulpturDrehen(benchmark::State& state) {
  const ErdReihen* reihen = Reihen();
  if (reihen == nullptr) return state.SkipWithError("Er.txt not found");
  Aufbau a(*reihen);
  a.kern.EditSetzen(Edit::Monat, "6");
  a.kern.LaufStarten();
  a.kern.SkulpturAnsichtSetzen(135, 25, static_cast<double>(state.range(0)));
  std::vector<double> zeiten;
  for (auto _ : state) {
    const auto anfang = Uhr::now();
    a.kern.SkulpturDrehen(1.0, (zeiten.size() % 40 < 20) ? 1.0 : -1.0);
    zeiten.push_back(std::chrono::duration<double>(Uhr::now() - anfang).count());
  }
  if (a.flaeche.Gezeigt().isNull()) state.SkipWithError("no frame shown");
  Median(state, zeiten);
}

BENCHMARK(BM_SkulpturBild)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkulpturDrehen)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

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
