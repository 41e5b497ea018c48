// Data file lookup on made-up trees in a scratch folder: from the build tree
// the working directory comes first, then beside the executable, then the
// installed data folder; an installed program never looks in the working
// directory.
#include "daten/datenordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "astro/erdreihen.h"
#include "astro/testhilfe.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// <tmp>/arbeit is the working directory. An installed executable lives in
// <tmp>/usr/bin, one in the build tree in <tmp>/bau (which holds the CMake
// cache); the installed data lie where kInstallierteDaten points from the
// executable's folder.
class DatenOrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.Pfad().empty());
    installiert_ = tmp_.Pfad() / "usr" / "bin";
    bau_ = tmp_.Pfad() / "bau";
    arbeit_ = tmp_.Pfad() / "arbeit";
    fs::create_directories(installiert_);
    fs::create_directories(bau_ / "tests");
    fs::create_directories(arbeit_);
    std::ofstream(bau_ / kBaubaumMarke) << "# CMake cache\n";
  }

  // ort: 0 working directory, 1 beside the executable, 2 installed folder.
  fs::path Ort(int ort, const fs::path& programm) const {
    switch (ort) {
      case 0:
        return arbeit_ / "Data";
      case 1:
        return programm / "Data";
      default:
        return (programm / kInstallierteDaten).lexically_normal();
    }
  }

  void Anlegen(const fs::path& datei) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei) << "x";
  }

  test::TempOrdner tmp_;
  fs::path installiert_, bau_, arbeit_;
};

TEST_F(DatenOrdnerTest, BaubaumAnDerCmakeMarkeErkannt) {
  EXPECT_TRUE(ImBaubaum(bau_));
  EXPECT_TRUE(ImBaubaum(bau_ / "tests"));  // the test programs, one folder down
  EXPECT_FALSE(ImBaubaum(bau_ / "tests" / "e2e"));
  EXPECT_FALSE(ImBaubaum(installiert_));
  EXPECT_FALSE(ImBaubaum({}));
  // A folder of that name is no marker.
  fs::create_directories(installiert_ / kBaubaumMarke);
  EXPECT_FALSE(ImBaubaum(installiert_));
}

TEST_F(DatenOrdnerTest, ErsterOrtMitDerDateiGewinnt) {
  constexpr int kKeiner = -1;
  struct Fall {
    bool baubaum;
    bool arbeit, daneben, installiert;
    int erwartet;
  };
  const Fall faelle[] = {
      // From the build tree: working directory, beside, installed.
      {true, false, false, false, kKeiner},
      {true, false, false, true, 2},
      {true, false, true, true, 1},
      {true, true, true, true, 0},
      {true, true, false, true, 0},
      {true, false, true, false, 1},
      // Installed: the working directory's Data is never read.
      {false, false, false, false, kKeiner},
      {false, true, false, false, kKeiner},
      {false, true, false, true, 2},
      {false, true, true, true, 1},
      {false, false, true, true, 1},
  };
  test::ArbeitsordnerWechsel wechsel(arbeit_);
  int nummer = 0;
  for (const Fall& f : faelle) {
    const fs::path programm = f.baubaum ? bau_ : installiert_;
    // A fresh file name per case, in a subfolder as the help file has.
    const std::string name = "hilfe/fall" + std::to_string(nummer++) + ".html";
    if (f.arbeit) Anlegen(Ort(0, programm) / name);
    if (f.daneben) Anlegen(Ort(1, programm) / name);
    if (f.installiert) Anlegen(Ort(2, programm) / name);
    const fs::path gefunden = DatenDateiFinden(name, programm);
    SCOPED_TRACE(name + (f.baubaum ? " (Baubaum) -> " : " (installiert) -> ") +
                 gefunden.string());
    if (f.erwartet != kKeiner) {
      EXPECT_TRUE(fs::equivalent(gefunden, Ort(f.erwartet, programm) / name));
    } else if (f.baubaum) {
      // Nowhere: the working directory's candidate, for the message.
      EXPECT_EQ(gefunden, fs::path("Data") / name);
    } else {
      // Nowhere: the installed folder's candidate, never the working
      // directory's file.
      EXPECT_EQ(gefunden, Ort(2, programm) / name);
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
  Anlegen(Ort(2, installiert_) / "Er.txt");
  test::ArbeitsordnerWechsel wechsel(arbeit_);
  EXPECT_EQ(DatenOrdner({}).size(), 1u);
  EXPECT_EQ(DatenDateiFinden("Er.txt", {}), fs::path("Data") / "Er.txt");
}

// An installed program started from a folder that holds a damaged Data/Er.txt
// loads its own coefficient file.
TEST_F(DatenOrdnerTest, InstalliertesProgrammLiestNurSeineDaten) {
  const ErdReihenErgebnis echt = ErdReihenLaden(test::EchteDatei());
  ASSERT_TRUE(echt.ok());
  const fs::path eigene = Ort(2, installiert_) / "Er.txt";
  fs::create_directories(eigene.parent_path());
  fs::copy_file(test::EchteDatei(), eigene);
  fs::create_directories(Ort(0, installiert_));
  std::ofstream(Ort(0, installiert_) / "Er.txt") << "beschädigt\n";

  test::ArbeitsordnerWechsel wechsel(arbeit_);
  EXPECT_TRUE(fs::equivalent(ErdReihenPfad(installiert_), eigene)) << ErdReihenPfad(installiert_);
  EXPECT_TRUE(ErdReihenLaden(ErdReihenPfad(installiert_)).ok());
  // From the build tree the working directory's file counts, and is damaged.
  EXPECT_FALSE(ErdReihenLaden(ErdReihenPfad(bau_)).ok());
}

}  // namespace
}  // namespace velmora
