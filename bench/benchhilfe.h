// What the picture benchmarks share: the coefficient series, loaded once
// from the source tree's Data folder, and a main that runs the benchmarks
// under a Qt GUI application (offscreen unless a platform is set).
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <optional>

#include "astro/erdreihen.h"

namespace velmora::bench {

// Null when Data/Er.txt cannot be read.
inline const ErdReihen* Reihen() {
  static const std::optional<ErdReihen> reihen = []() -> std::optional<ErdReihen> {
    const ErdReihenErgebnis e = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) return std::nullopt;
    return e.reihen;
  }();
  return reihen ? &*reihen : nullptr;
}

inline int QtBenchmarksAusfuehren(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace velmora::bench
