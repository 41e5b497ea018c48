// What the window tests share: the coefficient series, and waiting for the
// event loop and for a run, which the event loop drives.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "astro/erdreihen.h"

namespace velmora::test {

inline const ErdReihen& Reihen() {
  static const ErdReihenErgebnis ergebnis = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
  return ergebnis.reihen;
}

// Processes events until `bedingung` holds; false after `ms` without it.
inline bool Warten(const std::function<bool()>& bedingung, int ms = 10000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

// Lets the event loop drive the run until it has ended; false after `ms`
// with the run still on.
template <typename Ablauf>
bool LaufAbwarten(const Ablauf& kern, int ms = 60000) {
  return Warten([&] { return !kern.Laeuft(); }, ms);
}

}  // namespace velmora::test
