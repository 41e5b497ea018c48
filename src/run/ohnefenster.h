// A port without windows for the batch modes, benchmarks and tests: no
// waits, a clock that stands still (no idle stop), a fixed screen, and
// nothing shown. Subclasses override what they need.
#pragma once

#include "run/oberflaeche.h"

namespace velmora {

class OhneFenster : public Oberflaeche {
 public:
  void NachrichtenVerarbeiten() override {}
  void Schlafen(int) override {}
  double Uhrzeit() override { return 0; }
  LokalesDatum Heute() override { return {2014, 3, 21}; }
  int32_t BildschirmBreite() override { return 1280; }
  int32_t BildschirmHoehe() override { return 1024; }
  int32_t ClientBreite() override { return BildschirmBreite(); }
  int32_t ClientHoehe() override { return BildschirmHoehe(); }
  void BildLoeschen() override {}
  void BildZeigen() override {}
  void Meldung(const std::string&, const std::string&) override {}
  void WeiterPlatzieren(int32_t, int32_t) override {}
  void WeiterSichtbar(bool) override {}
  void MemoSetzen(const std::vector<std::string>&) override {}
  void MemoAnfuegen(const std::string&) override {}
  void MemoBreite(int32_t) override {}
  void MemoSichtbar(bool) override {}
  void BedienfeldSichtbar(bool) override {}
  void DatenfensterSichtbar(bool) override {}
  void ReglerFokus() override {}
  void MenueGeaendert() override {}
  void BedienfeldGeaendert() override {}
  void DatenfensterGeaendert() override {}
};

}  // namespace velmora
