// Data file lookup: working directory, then beside the executable, then the
// installed data folder, with a made-up install tree in a scratch folder.
#include "daten/datenordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "astro/erdreihen.h"
#include "astro/testhilfe.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// <tmp>/arbeit is the working directory, <tmp>/usr/bin the executable's
// folder; the installed data lie where kInstallierteDaten points from there.
class DatenOrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.Pfad().empty());
    programm_ = tmp_.Pfad() / "usr" / "bin";
    arbeit_ = tmp_.Pfad() / "arbeit";
    fs::create_directories(programm_);
    fs::create_directories(arbeit_);
    ort_[0] = arbeit_ / "Data";
    ort_[1] = programm_ / "Data";
    ort_[2] = programm_ / kInstallierteDaten;
  }

  void Anlegen(int ort, const std::string& name) {
    const fs::path datei = ort_[ort] / name;
    fs::create_directories(datei.parent_path());
    std::ofstream(datei) << "x";
  }

  test::TempOrdner tmp_;
  fs::path programm_, arbeit_;
  fs::path ort_[3];  // working directory, beside the executable, installed
};

TEST_F(DatenOrdnerTest, ErsterOrtMitDerDateiGewinnt) {
  constexpr int kKeiner = -1;
  struct Fall {
    bool arbeit, daneben, installiert;
    int erwartet;
  };
  const Fall faelle[] = {
      {false, false, false, kKeiner}, {false, false, true, 2}, {false, true, true, 1},
      {true, true, true, 0},          {true, false, true, 0},  {false, true, false, 1},
  };
  test::ArbeitsordnerWechsel wechsel(arbeit_);
  int nummer = 0;
  for (const Fall& f : faelle) {
    // A fresh file name per case, in a subfolder as the help file has.
    const std::string name = "hilfe/fall" + std::to_string(nummer++) + ".html";
    if (f.arbeit) Anlegen(0, name);
    if (f.daneben) Anlegen(1, name);
    if (f.installiert) Anlegen(2, name);
    const fs::path gefunden = DatenDateiFinden(name, programm_);
    SCOPED_TRACE(name + " -> " + gefunden.string());
    if (f.erwartet == kKeiner) {
      // Nowhere: the working directory's candidate, for the message.
      EXPECT_EQ(gefunden, fs::path("Data") / name);
    } else {
      EXPECT_TRUE(fs::equivalent(gefunden, ort_[f.erwartet] / name));
    }
  }
}

TEST_F(DatenOrdnerTest, InstallierterOrdnerPasstZumInstallLayout) {
  // The install rules put the executable in <prefix>/<bindir> and the data in
  // <prefix>/<datadir>/velmora; from the one the program must reach the other.
  const fs::path praefix = tmp_.Pfad() / "praefix";
  const fs::path installiert = DatenOrdner(praefix / VELMORA_INSTALL_BINDIR).back();
  EXPECT_EQ(installiert, (praefix / VELMORA_INSTALL_DATADIR / "velmora").lexically_normal());
}

TEST_F(DatenOrdnerTest, OhneProgrammordnerNurDerArbeitsordner) {
  Anlegen(2, "Er.txt");
  test::ArbeitsordnerWechsel wechsel(arbeit_);
  EXPECT_EQ(DatenOrdner({}).size(), 1u);
  EXPECT_EQ(DatenDateiFinden("Er.txt", {}), fs::path("Data") / "Er.txt");
}

TEST_F(DatenOrdnerTest, KoeffizientendateiAusDemInstalliertenOrdner) {
  Anlegen(2, "Er.txt");
  test::ArbeitsordnerWechsel wechsel(arbeit_);
  EXPECT_TRUE(fs::equivalent(ErdReihenPfad(programm_), ort_[2] / "Er.txt"))
      << ErdReihenPfad(programm_);
}

}  // namespace
}  // namespace velmora
