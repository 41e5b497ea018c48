// A scripted port for runs without windows, a scene that counts its
// pictures, and a fixture holding a run engine wired to both.
//
// The port's clock advances only when the run sleeps; nothing really waits.
// Its script is a list of (condition, action) pairs; each fires once, at the
// first message processing where its condition holds, and calls the same
// handlers a user's click would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/sonne.h"
#include "astro/testhilfe.h"
#include "run/kern.h"
#include "run/oberflaeche.h"
#include "run/startzustand.h"
#include "run/szene.h"
#include "zustand/laufzustand.h"

namespace velmora::test {

// The two places where a pass of the day loop processes messages: after the
// day's values are computed (before the picture) and at the pass's tail.
enum class Punkt { Mitte, Ende };

inline constexpr double kMsProTag = 86400000.0;

class TestOberflaeche : public Oberflaeche {
 public:
  struct Meldung {
    std::string text;
    std::string titel;
  };

  Kern* kern = nullptr;

  // --- Script -------------------------------------------------------------
  void Wenn(std::function<bool()> wann, std::function<void()> was) {
    skript_.push_back({std::move(wann), std::move(was), false});
  }
  // At the n-th message processing of the whole test (1-based).
  void BeiAufruf(int n, std::function<void()> was) {
    Wenn([this, n] { return aufrufe == n; }, std::move(was));
  }
  // At one of the two message points of a pass of the day loop (1-based),
  // counted from the first run; valid while the loop has no early exits.
  void BeiDurchgang(int durchgang, Punkt p, std::function<void()> was) {
    BeiAufruf(2 * durchgang - (p == Punkt::Mitte ? 1 : 0), std::move(was));
  }

  // --- Settings -------------------------------------------------------------
  double uhr = 1000.0;  // days
  int32_t bildschirmBreite = 1280;
  int32_t bildschirmHoehe = 1024;
  LokalesDatum heute{2021, 1, 5};
  // Ends a runaway run so that a broken loop fails instead of hanging.
  int notbremse = 400000;

  // --- Records --------------------------------------------------------------
  int aufrufe = 0;  // message processings so far
  int tiefe = 0;    // message processings on the stack
  int groessteTiefe = 0;
  bool notbremseGezogen = false;
  std::vector<Meldung> meldungen;
  std::vector<std::string> kopf;    // the memo's lines as last replaced
  std::vector<std::string> zeilen;  // lines appended since then
  std::vector<Listenzeile> werte;   // the rows among them as records
  int memoGesetzt = 0;
  std::vector<std::string> bild;  // "loeschen" and "zeigen" in order
  int datenfensterGezeigt = 0;
  int schlafMs = 0;

  int Gezeigt() const { return static_cast<int>(std::count(bild.begin(), bild.end(), "zeigen")); }
  double SekundenSeit(double zeitpunkt) const { return (uhr - zeitpunkt) * 86400.0; }

  // --- A port with its own clock ----------------------------------------------
  // With `getaktet` the run stops at each halt and the test resumes it
  // (Kern::Takt); the waits asked for are recorded.
  bool getaktet = false;
  std::vector<int> angefordert;

  // --- Oberflaeche ------------------------------------------------------------
  bool Getaktet() const override { return getaktet; }
  void TaktAnfordern(int ms) override { angefordert.push_back(ms); }
  void NachrichtenVerarbeiten() override {
    ++aufrufe;
    ++tiefe;
    groessteTiefe = std::max(groessteTiefe, tiefe);
    // By index: an action may start a run whose loop comes back here.
    for (std::size_t i = 0; i < skript_.size(); ++i) {
      if (!skript_[i].erledigt && skript_[i].wann()) {
        skript_[i].erledigt = true;
        skript_[i].was();
      }
    }
    if (aufrufe >= notbremse && kern != nullptr && !notbremseGezogen) {
      notbremseGezogen = true;
      kern->LaufBeenden();
    }
    --tiefe;
  }
  void Schlafen(int ms) override {
    schlafMs += ms;
    uhr += ms / kMsProTag;
  }
  double Uhrzeit() override { return uhr; }
  LokalesDatum Heute() override { return heute; }
  int32_t BildschirmBreite() override { return bildschirmBreite; }
  int32_t BildschirmHoehe() override { return bildschirmHoehe; }
  int32_t ClientBreite() override { return 1280; }
  int32_t ClientHoehe() override { return 1024; }
  void BildLoeschen() override { bild.push_back("loeschen"); }
  void BildZeigen() override { bild.push_back("zeigen"); }
  void Meldung(const std::string& text, const std::string& titel) override {
    meldungen.push_back({text, titel});
  }
  void WeiterPlatzieren(int32_t, int32_t) override {}
  void WeiterSichtbar(bool sichtbar) override { weiterSichtbar = sichtbar; }
  void MemoSetzen(const std::vector<std::string>& z) override {
    ++memoGesetzt;
    kopf = z;
    zeilen.clear();
    werte.clear();
  }
  void MemoAnfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }
  void ZeileAnfuegen(const Listenzeile& zeile, const std::string& text) override {
    werte.push_back(zeile);
    zeilen.push_back(text);
  }
  void MemoBreite(int32_t breite) override { memoBreite = breite; }
  void MemoSichtbar(bool) override {}
  void BedienfeldSichtbar(bool sichtbar) override { bedienfeldSichtbar = sichtbar; }
  void DatenfensterSichtbar(bool sichtbar) override {
    datenfensterSichtbar = sichtbar;
    if (sichtbar) ++datenfensterGezeigt;
  }
  void ReglerFokus() override {}
  void MenueGeaendert() override {}
  void BedienfeldGeaendert() override {}
  void DatenfensterGeaendert() override {}

  bool weiterSichtbar = false;
  bool bedienfeldSichtbar = false;
  bool datenfensterSichtbar = false;
  int32_t memoBreite = 0;

 private:
  struct Eintrag {
    std::function<bool()> wann;
    std::function<void()> was;
    bool erledigt;
  };
  std::vector<Eintrag> skript_;
};

// Counts the pictures; `bei` sees every call with the picture's name.
class TestSzene : public Szene {
 public:
  std::map<std::string, int> n;
  std::function<void(const std::string&)> bei;

  void Startbild() override { Melde("Startbild"); }
  void StartbildFreigeben() override { Melde("StartbildFreigeben"); }
  void LaufBeginn() override { Melde("LaufBeginn"); }
  void Himmelsscheibe() override { Melde("Himmelsscheibe"); }
  void Horizontbogen() override { Melde("Horizontbogen"); }
  void Tagesbogen() override { Melde("Tagesbogen"); }
  void Kreisbild() override { Melde("Kreisbild"); }
  void Jahresring() override { Melde("Jahresring"); }
  void ZentrumMarkieren() override { Melde("ZentrumMarkieren"); }
  void GlobusZeichnen() override { Melde("GlobusZeichnen"); }

 private:
  void Melde(const std::string& name) {
    ++n[name];
    if (bei) bei(name);
  }
};

// A run engine after "Weiter": horizon circle, "Lauf 1 Jahr", the panel's
// defaults, a 1280 x 1024 screen.
class LaufTest : public testing::Test {
 protected:
  LaufTest() : sonne(EchteReihen().reihen), kern(z, sonne, port, szene) {
    z = Startzustand(1280, 1024, ',', false);
    port.kern = &kern;
  }
  void SetUp() override { ASSERT_TRUE(EchteReihen().ok()); }

  void StartdatumSetzen(const std::string& jahr, const std::string& monat, const std::string& tag) {
    kern.EditSetzen(Edit::Jahr, jahr);
    kern.EditSetzen(Edit::Monat, monat);
    kern.EditSetzen(Edit::Tag, tag);
  }
  void Start() { kern.LaufStarten(); }

  Laufzustand z;
  Sonnenrechner sonne;
  TestOberflaeche port;
  TestSzene szene;
  Kern kern;
};

// The TAB-separated fields of a listing row.
inline std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> f;
  std::string feld;
  std::istringstream ein(zeile);
  while (std::getline(ein, feld, '\t')) f.push_back(feld);
  if (!zeile.empty() && zeile.back() == '\t') f.push_back("");
  return f;
}

}  // namespace velmora::test
