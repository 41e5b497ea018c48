// Opening a text window: from the file to the first painted window, for
// texts of 1 MiB (the largest read) with lines of every length, among them
// one line without a single break opportunity, and with every kind of line
// end. The counters give the resident memory while the window is open and
// what of it stays after the window is closed (MiB, over the start).
//
// Opening the help viewer: from the file to the page laid out to its end,
// for pages at the bounds of forms/hilfehtml.h, each as large as it may be.
// Run: build/default/bench/velmora_text_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/hilfehtml.h"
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
    QDialog* fenster =
        velmora::TextfensterErzeugen(nullptr, velmora::Textdatei::Information, *text);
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

QString Mal(const QString& s, int n) {
  QString aus;
  for (int i = 0; i < n; ++i) aus += s;
  return aus;
}

// The help page `seite` in Data/hilfe of a folder of its own, shown by the
// viewer and laid out to its end.
void HilfeOeffnen(benchmark::State& state, const QString& seite) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / "velmora-hilfe-bench";
  fs::create_directories(ordner / "Data" / "hilfe");
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner);
  std::ofstream(fs::path("Data") / velmora::kHilfeDatei, std::ios::binary) << seite.toStdString();
  bool angezeigt = false;
  for (auto _ : state) {
    velmora::HilfeZeigen(nullptr, 0);
    QTextBrowser* anzeige = velmora::HilfeAnzeige();
    angezeigt = anzeige != nullptr && anzeige->source().isLocalFile();
    if (angezeigt) {
      QApplication::processEvents();
      anzeige->verticalScrollBar()->setValue(anzeige->verticalScrollBar()->maximum());
      QApplication::processEvents();
      delete anzeige->window();  // the next iteration loads the page anew
    }
  }
  if (!angezeigt) state.SkipWithError("the page was refused");
  fs::current_path(vorher);
  fs::remove_all(ordner);
}

const QString kAbsatz = "<p>Ein Absatz mit <b>fettem</b> und <i>schrägem</i> Text.</p>\n";

}  // namespace

// Pages at the bounds of the help viewer.
BENCHMARK_CAPTURE(HilfeOeffnen, mitgelieferteSeite,
                  [] {
                    std::ifstream ein(std::filesystem::path(VELMORA_DATA_DIR) /
                                      velmora::kHilfeDatei);
                    return QString::fromStdString({std::istreambuf_iterator<char>(ein), {}});
                  }())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, elemente, Mal(kAbsatz, velmora::kHilfeMeisteElemente / 3))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Elements and text inside tables count twice for each table around them.
BENCHMARK_CAPTURE(HilfeOeffnen, tabellenInTabellen,
                  Mal("<table border=1><tr><td>", velmora::kHilfeTiefsteTabellen) +
                      Mal(kAbsatz, 10) + Mal("</td></tr></table>", velmora::kHilfeTiefsteTabellen))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(
    HilfeOeffnen, tabellenInTabellenText,
    Mal("<table border=1><tr><td>", velmora::kHilfeTiefsteTabellen) +
        Mal("Wort ", (velmora::kHilfeMeisteZeichen >> velmora::kHilfeTiefsteTabellen) / 5 - 10) +
        Mal("</td></tr></table>", velmora::kHilfeTiefsteTabellen))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, tabelle,
                  "<table border=1><tr><td>" + Mal(kAbsatz, velmora::kHilfeMeisteElemente / 6 - 2) +
                      "</td></tr></table>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, verschachtelt,
                  Mal(Mal("<div>", velmora::kHilfeTiefsteVerschachtelung - 2) + "x" +
                          Mal("</div>", velmora::kHilfeTiefsteVerschachtelung - 2),
                      velmora::kHilfeMeisteElemente / velmora::kHilfeTiefsteVerschachtelung))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, listen,
                  Mal("<ul>" + Mal("<li>Punkt</li>", velmora::kHilfeMeisteListenpunkte) + "</ul>",
                      velmora::kHilfeMeisteElemente / (velmora::kHilfeMeisteListenpunkte + 1)))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, zellen,
                  "<table border=1>" +
                      Mal("<tr>" + Mal("<td>x</td>", 100) + "</tr>",
                          velmora::kHilfeMeisteElemente / 202 - 1) +
                      "</table>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, gespannteZellen,
                  "<table border=1>" +
                      Mal("<tr><td colspan=64>x</td></tr>", velmora::kHilfeMeisteZellen / 64) +
                      "</table>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, stilregeln,
                  "<style>" + Mal("* p b { color: red }\n", velmora::kHilfeMeisteStilregeln) +
                      "</style>" + Mal(kAbsatz, velmora::kHilfeMeisteElemente / 3))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, stilregelnTief,
                  "<style>" +
                      Mal("div div div div div div div div div div div div b { color: red }\n",
                          velmora::kHilfeMeisteStilregeln) +
                      "</style>" +
                      Mal(Mal("<div>", 30) + Mal("<b>x</b>", 300) + Mal("</div>", 30), 30))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, zeilen,
                  "<pre>" + Mal("Zeile\n", velmora::kHilfeMeisteZeilen) + "</pre>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, einWort,
                  "<p>" + QString(int(velmora::kHilfeHoechstBytes) - 100, u'x') + "</p>")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HilfeOeffnen, text, Mal("Wort ", int(velmora::kHilfeHoechstBytes) / 5 - 100))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Lines of 1 MiB (one line), 64 KiB, 1000, 80 and no characters.
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileOhneBlanks, int(kMiB) - 1, false, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, eineZeileMitBlanks, int(kMiB) - 1, true, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen64KiB, 65536, false, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen1000, 1000, true, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80, 80, true, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilen, 0, false, "\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The other line ends: CR alone, CR LF, and the Unicode line and paragraph
// separators, with empty lines and with lines of 80 characters.
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenCR, 0, false, "\r")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenCRLF, 0, false, "\r\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenU2028, 0, false, "\u2028")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, leereZeilenU2029, 0, false, "\u2029")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80CR, 80, true, "\r")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80CRLF, 80, true, "\r\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FensterOeffnen, zeilen80U2029, 80, true, "\u2029")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
