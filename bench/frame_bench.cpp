// One frame of each display mode at 1920 x 1080 on the Qt canvas, from
// Clear to Release, drawn by the real pictures inside a real run (the run
// engine with a headless port, as the batch rendering uses it). Each
// iteration is one frame; the "median_ms" counter is the median frame.
//
//   build/default/bench/velmora_frame_bench

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "benchhilfe.h"
#include "cli/stapel.h"
#include "platform/bildflaeche.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/bilder.h"
#include "scene/geometrie.h"

namespace {

using namespace velmora;
using Uhr = std::chrono::steady_clock;

constexpr int kBreite = 1920;
constexpr int kHoehe = 1080;

using bench::Reihen;

// Times every frame from Clear to Release and ends the run when the
// benchmark has enough frames.
class MessOberflaeche : public OhneFenster {
 public:
  MessOberflaeche(benchmark::State& state, Zeichenflaeche& flaeche)
      : state_(state), flaeche_(flaeche) {}

  Kern* kern = nullptr;
  bool fertig = false;
  std::vector<double> zeiten;  // seconds

  void BildLoeschen() override {
    anfang_ = Uhr::now();
    flaeche_.Loeschen();
  }
  void BildZeigen() override {
    flaeche_.Leinwand().Freigeben();
    const double dauer = std::chrono::duration<double>(Uhr::now() - anfang_).count();
    flaeche_.Zeigen();
    zeiten.push_back(dauer);
    state_.SetIterationTime(dauer);
    if (!state_.KeepRunning()) {
      fertig = true;
      kern->LaufBeenden();
    }
  }
  int32_t BildschirmBreite() override { return kBreite; }
  int32_t BildschirmHoehe() override { return kHoehe; }
  int32_t ClientBreite() override { return kBreite; }
  int32_t ClientHoehe() override { return kHoehe; }
  void Meldung(const std::string&, const std::string&) override {}

 private:
  benchmark::State& state_;
  Zeichenflaeche& flaeche_;
  Uhr::time_point anfang_;
};

// modus as for --listing, or "start-screen".
void Bild(benchmark::State& state, const std::string& modus) {
  const ErdReihen* reihen = Reihen();
  if (reihen == nullptr) {
    state.SkipWithError("Er.txt not found");
    return;
  }
  static const Bilderliste bilder;  // pictures keyed once, as in the program
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(kBreite, kHoehe);
  Laufzustand z = Startzustand(kBreite, kHoehe, ',', modus == "start-screen");
  Sonnenrechner sonne(*reihen);
  MessOberflaeche ob(state, flaeche);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  StapelOptionen opt;
  if (!z.Steuerung.StartbildAktiv) opt.modus = DarstellungAusName(modus).value();
  LaufEinstellen(kern, opt);

  // Runs (a year, or one start screen each) until the benchmark is done.
  if (!state.KeepRunning()) return;
  while (!ob.fertig) {
    const std::size_t vorher = ob.zeiten.size();
    kern.LaufStarten();
    if (ob.zeiten.size() == vorher && !ob.fertig) {
      state.SkipWithError("the run shows no frame");
      while (state.KeepRunning()) {
      }
      return;
    }
  }
  std::vector<double>& t = ob.zeiten;
  std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
  state.counters["median_ms"] = t[t.size() / 2] * 1e3;
  state.counters["frames"] = static_cast<double>(t.size());
}

void BM_Tagesbogen(benchmark::State& s) {
  Bild(s, "day-arc");
}
void BM_HorizontbogenMitHimmelsscheibe(benchmark::State& s) {
  Bild(s, "horizon-arc");
}
void BM_Horizontkreis(benchmark::State& s) {
  Bild(s, "horizon-circle");
}
void BM_Zeitkreis(benchmark::State& s) {
  Bild(s, "time-circle");
}
void BM_Startbild(benchmark::State& s) {
  Bild(s, "start-screen");
}

// Shows its frames on the surface and stops the run after its first.
class EinBildOberflaeche : public OhneFenster {
 public:
  explicit EinBildOberflaeche(Zeichenflaeche& flaeche) : flaeche_(flaeche) {}
  Kern* kern = nullptr;
  int32_t breite = kBreite;
  int32_t hoehe = kHoehe;

  void BildLoeschen() override { flaeche_.Loeschen(); }
  void BildZeigen() override {
    flaeche_.Zeigen();
    if (kern->Laeuft()) kern->LaufBeenden();
  }
  int32_t BildschirmBreite() override { return kBreite; }
  int32_t BildschirmHoehe() override { return kHoehe; }
  int32_t ClientBreite() override { return breite; }
  int32_t ClientHoehe() override { return hoehe; }
  void Meldung(const std::string&, const std::string&) override {}

 private:
  Zeichenflaeche& flaeche_;
};

// The picture a horizon-circle run left, drawn again after each change of
// the window's size between 1920 x 1080 and 1280 x 1024: new metrics, the
// year ring's tables made anew, a new buffer and one frame.
void BM_NeuZeichnenNachGroessenaenderung(benchmark::State& state) {
  const ErdReihen* reihen = Reihen();
  if (reihen == nullptr) {
    state.SkipWithError("Er.txt not found");
    return;
  }
  static const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(kBreite, kHoehe);
  Laufzustand z = Startzustand(kBreite, kHoehe, ',', false);
  Sonnenrechner sonne(*reihen);
  EinBildOberflaeche ob(flaeche);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  StapelOptionen opt;
  opt.modus = Darstellung::Horizontkreis;
  LaufEinstellen(kern, opt);
  kern.LaufStarten();
  if (flaeche.Gezeigt().isNull()) {
    state.SkipWithError("the run shows no frame");
    return;
  }

  bool gross = true;
  for (auto _ : state) {
    gross = !gross;
    ob.breite = gross ? kBreite : 1280;
    ob.hoehe = gross ? kHoehe : 1024;
    flaeche.GroesseSetzen(ob.breite, ob.hoehe);
    kern.GroesseGeaendert(ob.breite, ob.hoehe);
    kern.BildNeuZeichnen();
    flaeche.Leinwand().Freigeben();
  }
}

BENCHMARK(BM_Tagesbogen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorizontbogenMitHimmelsscheibe)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Horizontkreis)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zeitkreis)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startbild)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuZeichnenNachGroessenaenderung)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return velmora::bench::QtBenchmarksAusfuehren(argc, argv);
}
