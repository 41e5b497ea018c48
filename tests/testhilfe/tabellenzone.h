// A time zone from a fixed table of transitions, for tests that must not
// depend on the system's time zone data.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "astro/zeitzone.h"

namespace velmora::test {

class TabellenZone : public Zeitzone {
 public:
  struct Wechsel {
    double ab;  // Julian day (UT) from which the clock holds
    Zonenstand stand;
  };
  // The first row holds from the beginning of time.
  TabellenZone(std::string name, std::vector<Wechsel> wechsel)
      : name_(std::move(name)), wechsel_(std::move(wechsel)) {}
  std::string Name() const override { return name_; }
  Zonenstand Stand(double jd) const override {
    Zonenstand s = wechsel_.front().stand;
    for (const Wechsel& w : wechsel_) {
      if (jd >= w.ab) s = w.stand;
    }
    return s;
  }

 private:
  std::string name_;
  std::vector<Wechsel> wechsel_;
};

}  // namespace velmora::test
