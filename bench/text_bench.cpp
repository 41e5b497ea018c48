// Opening a text window: from the file to the first painted window, for
// texts of 1 MiB (the largest read) with lines of every length, among them
// one line without a single break opportunity.
// Run: build/default/bench/velmora_text_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/textfenster.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string Text(int zeilenlaenge, bool mitBlanks) {
  std::string text;
  text.reserve(kMiB);
  while (text.size() + zeilenlaenge + 1 <= kMiB) {
    for (int i = 0; i < zeilenlaenge; ++i) text += mitBlanks && i % 7 == 6 ? ' ' : 'x';
    text += '\n';
  }
  return text;
}

void FensterOeffnen(benchmark::State& state, int zeilenlaenge, bool mitBlanks) {
  const auto datei = std::filesystem::temp_directory_path() / "velmora-text-bench.txt";
  std::ofstream(datei, std::ios::binary) << Text(zeilenlaenge, mitBlanks);
  for (auto _ : state) {
    const auto text = velmora::TextdateiLesen(datei);
    QDialog* fenster = velmora::TextfensterErzeugen(nullptr, velmora::Textdatei::Information, *text);
    fenster->show();
    QApplication::processEvents();  // lays out and paints the visible part
    delete fenster;
  }
  std::filesystem::remove(datei);
}

}  // namespace

// Lines of 1 MiB (one line), 64 KiB, 1000, 80 and no characters.
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileOhneBlanks, int(kMiB) - 1, false)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileMitBlanks, int(kMiB) - 1, true)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen64KiB, 65536, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen1000, 1000, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80, 80, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilen, 0, false)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
