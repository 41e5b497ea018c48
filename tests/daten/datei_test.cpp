// The bounded reader on paths that are not plain files of a fixed size.
#include "daten/datei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "astro/testhilfe.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(DateiLesen, WachsendeUndVerbauteDateien) {
  test::TempOrdner tmp;
  ASSERT_FALSE(tmp.Pfad().empty());
  std::ofstream(tmp.Pfad() / "a.txt") << "kurz";
  struct Fall {
    fs::path pfad;
    std::size_t grenze;
    DateiStatus erwartet;
  };
  const Fall faelle[] = {
      // Reports size 0 and delivers more: too large, not cut off at the bound.
      {"/proc/self/status", 16, DateiStatus::ZuGross},
      // A path that runs through a file names nothing.
      {tmp.Pfad() / "a.txt" / "b.txt", 1024, DateiStatus::Fehlt},
      {tmp.Pfad() / "a.txt", 4, DateiStatus::Ok},
      {tmp.Pfad() / "a.txt", 3, DateiStatus::ZuGross},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad.string());
    std::string inhalt = "alt";
    EXPECT_EQ(DateiLesen(f.pfad, f.grenze, inhalt), f.erwartet);
    if (f.erwartet == DateiStatus::Ok) {
      EXPECT_EQ(inhalt, "kurz");
    } else {
      EXPECT_TRUE(inhalt.size() <= f.grenze + 1) << inhalt.size();
    }
  }
}

}  // namespace
}  // namespace velmora
