// Opening a text window: from the file to the first painted window, for
// texts of 1 MiB (the largest read) with lines of every length, among them
// one line without a single break opportunity, and with every kind of line
// end. The counters give the resident memory while the window is open and
// what of it stays after the window is closed (MiB, over the start).
// Run: build/default/bench/velmora_text_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/textfenster.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

std::string Text(int zeilenlaenge, bool mitBlanks, const std::string& zeilenende) {
  std::string text;
  text.reserve(kMiB);
  while (text.size() + zeilenlaenge + zeilenende.size() <= kMiB) {
    for (int i = 0; i < zeilenlaenge; ++i) text += mitBlanks && i % 7 == 6 ? ' ' : 'x';
    text += zeilenende;
  }
  return text;
}

// Resident memory of the process in MiB.
double ResidentMiB() {
  long seiten = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &seiten, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kMiB;
}

void FensterOeffnen(benchmark::State& state, int zeilenlaenge, bool mitBlanks,
                    const std::string& zeilenende) {
  const auto datei = std::filesystem::temp_directory_path() / "velmora-text-bench.txt";
  std::ofstream(datei, std::ios::binary) << Text(zeilenlaenge, mitBlanks, zeilenende);
  const double vorher = ResidentMiB();
  double offen = 0;
  for (auto _ : state) {
    const auto text = velmora::TextdateiLesen(datei);
    QDialog* fenster = velmora::TextfensterErzeugen(nullptr, velmora::Textdatei::Information, *text);
    fenster->show();
    QApplication::processEvents();  // lays out and paints the visible part
    offen = ResidentMiB();
    delete fenster;
  }
  QApplication::processEvents();
  state.counters["MiB_offen"] = offen - vorher;
  state.counters["MiB_danach"] = ResidentMiB() - vorher;
  std::filesystem::remove(datei);
}

}  // namespace

// Lines of 1 MiB (one line), 64 KiB, 1000, 80 and no characters.
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileOhneBlanks, int(kMiB) - 1, false, "\n")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileMitBlanks, int(kMiB) - 1, true, "\n")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen64KiB, 65536, false, "\n")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen1000, 1000, true, "\n")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80, 80, true, "\n")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilen, 0, false, "\n")->Unit(benchmark::kMillisecond)->Iterations(1);

// The other line ends: CR alone, CR LF, and the Unicode line and paragraph
// separators, with empty lines and with lines of 80 characters.
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenCR, 0, false, "\r")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenCRLF, 0, false, "\r\n")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenU2028, 0, false, "\u2028")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenU2029, 0, false, "\u2029")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80CR, 80, true, "\r")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80CRLF, 80, true, "\r\n")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80U2029, 80, true, "\u2029")->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
