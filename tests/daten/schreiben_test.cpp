// Writing a file whole or not at all: a failing write, sync, close or
// rename (through a test double of the system calls) leaves the old file
// byte for byte and no temporary file; targets that are no regular file
// are refused or, in the batch mode, written directly; German reasons.
#include "daten/schreiben.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <string>

#include "astro/testhilfe.h"
#include "daten/systemfehler.h"
#include "testhilfe/kleinerdatentraeger.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::DateiAnlegen;
using test::DateiInhalt;

std::set<std::string> Namen(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
  return namen;
}

mode_t Modus(const fs::path& datei) {
  struct stat info {};
  EXPECT_EQ(::lstat(datei.c_str(), &info), 0) << datei;
  return info.st_mode;
}

// A new content larger than the old one, with every byte value.
std::string NeuerInhalt() {
  std::string s;
  for (int i = 0; i < 10000; ++i) s += static_cast<char>(i * 7 % 256);
  return s;
}

// The real calls, but writes of at most 1000 bytes; the write that would
// finish the content (the last one) fails with `letzterFehler` unless 0.
struct Doppel {
  Systemaufrufe aufrufe = EchteSystemaufrufe();
  std::size_t uebrig;  // bytes not yet written
  int letzterFehler = 0;
  int schreibAufrufe = 0;

  explicit Doppel(std::size_t groesse) : uebrig(groesse) {
    aufrufe.schreiben = [this](int fd, const void* daten, std::size_t n) -> ssize_t {
      ++schreibAufrufe;
      if (letzterFehler != 0 && n <= 1000 && n == uebrig) {
        errno = letzterFehler;
        return -1;
      }
      const ssize_t k = ::write(fd, daten, std::min<std::size_t>(n, 1000));
      if (k > 0) uebrig -= static_cast<std::size_t>(k);
      return k;
    };
  }
};

class SchreibenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp_.Pfad().empty());
    datei_ = tmp_.Pfad() / "liste.txt";
    DateiAnlegen(datei_, alt_);
    ASSERT_EQ(::chmod(datei_.c_str(), 0640), 0);
  }

  // The old file as it was, and nothing else in the folder.
  void Unveraendert() {
    EXPECT_EQ(DateiInhalt(datei_), alt_);
    EXPECT_EQ(Modus(datei_) & 07777, 0640u);
    EXPECT_EQ(Namen(tmp_.Pfad()), (std::set<std::string>{"liste.txt"}));
  }

  test::TempOrdner tmp_;
  fs::path datei_;
  const std::string alt_ = std::string("alte Liste\n\0mit Nullbyte\n", 25);
};

TEST(Systemfehler, DeutscheWoerter) {
  EXPECT_EQ(Systemfehler(ENOENT), "Die Datei oder der Ordner ist nicht vorhanden");
  EXPECT_EQ(Systemfehler(ENOTDIR), Systemfehler(ENOENT));
  EXPECT_EQ(Systemfehler(EACCES), "Keine Berechtigung");
  EXPECT_EQ(Systemfehler(EPERM), "Keine Berechtigung");
  EXPECT_EQ(Systemfehler(ENOSPC), "Kein Platz mehr auf dem Datenträger");
  EXPECT_NE(Systemfehler(EDQUOT).find("Kein Platz"), std::string::npos);
  EXPECT_EQ(Systemfehler(EISDIR), "Das ist ein Ordner");
  EXPECT_EQ(Systemfehler(EROFS), "Der Datenträger ist schreibgeschützt");
  EXPECT_EQ(Systemfehler(ENAMETOOLONG), "Der Name ist zu lang");
  EXPECT_EQ(Systemfehler(4711), "Systemfehler 4711");
  EXPECT_EQ(Systemfehler(EPROTO), "Systemfehler " + std::to_string(EPROTO));
}

TEST_F(SchreibenTest, ErsetztDenInhaltUndBehaeltDieRechte) {
  const std::string neu = NeuerInhalt();
  Doppel doppel(neu.size());  // short writes only
  const SchreibErgebnis e = DateiGanzSchreiben(datei_, neu, Schreibmodus::NurRegulaer, doppel.aufrufe);
  ASSERT_TRUE(e.ok()) << SchreibMeldung(e);
  EXPECT_EQ(SchreibMeldung(e), "");
  EXPECT_GE(doppel.schreibAufrufe, 10);
  EXPECT_EQ(DateiInhalt(datei_), neu);
  EXPECT_EQ(Modus(datei_) & 07777, 0640u);
  EXPECT_EQ(Namen(tmp_.Pfad()), (std::set<std::string>{"liste.txt"}));

  // Empty content empties the file.
  ASSERT_TRUE(DateiGanzSchreiben(datei_, "").ok());
  EXPECT_EQ(fs::file_size(datei_), 0u);
}

TEST_F(SchreibenTest, NeueDateiBekommtDieRechteNachUmask) {
  const mode_t alt = ::umask(022);
  const fs::path neu = tmp_.Pfad() / "neu.csv";
  const SchreibErgebnis e = DateiGanzSchreiben(neu, "a;b\n");
  ::umask(alt);
  ASSERT_TRUE(e.ok()) << SchreibMeldung(e);
  EXPECT_EQ(DateiInhalt(neu), "a;b\n");
  EXPECT_EQ(Modus(neu) & 07777, 0644u);
  EXPECT_EQ(Namen(tmp_.Pfad()), (std::set<std::string>{"liste.txt", "neu.csv"}));
}

TEST_F(SchreibenTest, UnterbrochenesSchreibenWirdWiederholt) {
  Systemaufrufe aufrufe = EchteSystemaufrufe();
  int unterbrochen = 0;
  aufrufe.schreiben = [&](int fd, const void* daten, std::size_t n) -> ssize_t {
    if (unterbrochen++ % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    return ::write(fd, daten, std::min<std::size_t>(n, 3));
  };
  ASSERT_TRUE(DateiGanzSchreiben(datei_, "abcdefghij", Schreibmodus::NurRegulaer, aufrufe).ok());
  EXPECT_EQ(DateiInhalt(datei_), "abcdefghij");
}

TEST_F(SchreibenTest, LetztesSchreibenScheitertKeinPlatz) {
  const std::string neu = NeuerInhalt();
  Doppel doppel(neu.size());
  doppel.letzterFehler = ENOSPC;
  const SchreibErgebnis e = DateiGanzSchreiben(datei_, neu, Schreibmodus::NurRegulaer, doppel.aufrufe);
  EXPECT_EQ(e.status, SchreibStatus::NichtGeschrieben);
  EXPECT_EQ(e.fehlernummer, ENOSPC);
  EXPECT_NE(SchreibGrund(e).find("Kein Platz"), std::string::npos);
  EXPECT_EQ(SchreibMeldung(e),
            "Die Datei lässt sich nicht schreiben: Kein Platz mehr auf dem Datenträger.");
  EXPECT_EQ(doppel.uebrig, 1000u);  // it was the last write that failed
  Unveraendert();
}

TEST_F(SchreibenTest, SyncScheitert) {
  Systemaufrufe aufrufe = EchteSystemaufrufe();
  aufrufe.sichern = [](int) {
    errno = ENOSPC;
    return -1;
  };
  const SchreibErgebnis e = DateiGanzSchreiben(datei_, NeuerInhalt(), Schreibmodus::NurRegulaer, aufrufe);
  EXPECT_EQ(e.status, SchreibStatus::NichtGeschrieben);
  EXPECT_EQ(e.fehlernummer, ENOSPC);
  EXPECT_NE(SchreibGrund(e).find("Kein Platz"), std::string::npos);
  Unveraendert();
}

TEST_F(SchreibenTest, SchliessenScheitert) {
  Systemaufrufe aufrufe = EchteSystemaufrufe();
  int geschlossen = 0;
  aufrufe.schliessen = [&](int fd) {
    ++geschlossen;
    ::close(fd);  // as on Linux: the descriptor is gone, the error remains
    errno = ENOSPC;
    return -1;
  };
  const SchreibErgebnis e = DateiGanzSchreiben(datei_, NeuerInhalt(), Schreibmodus::NurRegulaer, aufrufe);
  EXPECT_EQ(e.status, SchreibStatus::NichtGeschrieben);
  EXPECT_EQ(e.fehlernummer, ENOSPC);
  EXPECT_NE(SchreibGrund(e).find("Kein Platz"), std::string::npos);
  EXPECT_EQ(geschlossen, 1);
  Unveraendert();
}

TEST_F(SchreibenTest, UmbenennenScheitert) {
  Systemaufrufe aufrufe = EchteSystemaufrufe();
  aufrufe.umbenennen = [](const char*, const char*) {
    errno = EACCES;
    return -1;
  };
  const SchreibErgebnis e = DateiGanzSchreiben(datei_, NeuerInhalt(), Schreibmodus::NurRegulaer, aufrufe);
  EXPECT_EQ(e.status, SchreibStatus::NichtErsetzt);
  EXPECT_EQ(e.fehlernummer, EACCES);
  EXPECT_EQ(SchreibMeldung(e), "Die Datei lässt sich nicht ersetzen: Keine Berechtigung.");
  Unveraendert();
}

TEST_F(SchreibenTest, FehlenderOrdner) {
  const SchreibErgebnis e = DateiGanzSchreiben(tmp_.Pfad() / "fehlt" / "liste.txt", "x");
  EXPECT_EQ(e.status, SchreibStatus::NichtAngelegt);
  EXPECT_EQ(e.fehlernummer, ENOENT);
  EXPECT_EQ(SchreibMeldung(e),
            "Die Datei lässt sich nicht anlegen: Der Ordner ist nicht vorhanden.");
  // A file where a folder should be.
  EXPECT_EQ(DateiGanzSchreiben(datei_ / "x.txt", "x").fehlernummer, ENOTDIR);
  Unveraendert();
}

TEST_F(SchreibenTest, VerweisWirdAmZielErsetzt) {
  const fs::path verweis = tmp_.Pfad() / "verweis.txt";
  fs::create_symlink("liste.txt", verweis);
  ASSERT_TRUE(DateiGanzSchreiben(verweis, "neu").ok());
  EXPECT_TRUE(fs::is_symlink(verweis));
  EXPECT_EQ(DateiInhalt(datei_), "neu");
  EXPECT_EQ(Modus(datei_) & 07777, 0640u);

  // A link to a file that does not exist yet makes the file.
  const fs::path haengend = tmp_.Pfad() / "haengend.txt";
  fs::create_symlink("ziel.txt", haengend);
  ASSERT_TRUE(DateiGanzSchreiben(haengend, "ziel").ok());
  EXPECT_TRUE(fs::is_symlink(haengend));
  EXPECT_EQ(DateiInhalt(tmp_.Pfad() / "ziel.txt"), "ziel");
  EXPECT_EQ(Namen(tmp_.Pfad()),
            (std::set<std::string>{"haengend.txt", "liste.txt", "verweis.txt", "ziel.txt"}));
}

// The save dialogs write regular files only: a device, FIFO or folder is
// refused, also behind a link, and stays as it is.
TEST_F(SchreibenTest, NurRegulaerVerweigertGeraetPipeUndOrdner) {
  const fs::path null = tmp_.Pfad() / "null.txt";
  fs::create_symlink("/dev/null", null);
  SchreibErgebnis e = DateiGanzSchreiben(null, "x");
  EXPECT_EQ(e.status, SchreibStatus::KeineDatei);
  EXPECT_EQ(SchreibMeldung(e),
            "Die Datei lässt sich nicht speichern: Das Ziel ist ein Gerät, keine gewöhnliche Datei.");
  EXPECT_TRUE(S_ISCHR(Modus("/dev/null")));
  EXPECT_TRUE(fs::is_symlink(null));
  EXPECT_EQ(DateiGanzSchreiben("/dev/null", "x").status, SchreibStatus::KeineDatei);
  EXPECT_TRUE(S_ISCHR(Modus("/dev/null")));

  const fs::path fifo = tmp_.Pfad() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  e = DateiGanzSchreiben(fifo, "x");  // refused without waiting for a reader
  EXPECT_EQ(e.status, SchreibStatus::KeineDatei);
  EXPECT_NE(SchreibGrund(e).find("Pipe"), std::string::npos);
  EXPECT_TRUE(S_ISFIFO(Modus(fifo)));

  for (const Schreibmodus modus : {Schreibmodus::NurRegulaer, Schreibmodus::GeraetDirekt}) {
    e = DateiGanzSchreiben(tmp_.Pfad(), "x", modus);
    EXPECT_EQ(e.status, SchreibStatus::KeineDatei);
    EXPECT_EQ(SchreibGrund(e), "Das Ziel ist ein Ordner");
  }
  EXPECT_EQ(Namen(tmp_.Pfad()), (std::set<std::string>{"fifo", "liste.txt", "null.txt"}));
}

// The batch mode writes a device or pipe directly, as a shell redirection
// would.
TEST_F(SchreibenTest, GeraetDirektSchreibtInPipeUndGeraet) {
  const fs::path fifo = tmp_.Pfad() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path verweis = tmp_.Pfad() / "ausgabe.png";
  fs::create_symlink(fifo, verweis);
  // A reader first, so that opening for writing does not wait.
  const int leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(leser, 0);
  const std::string inhalt = "durch die Pipe";
  const SchreibErgebnis e = DateiGanzSchreiben(verweis, inhalt, Schreibmodus::GeraetDirekt);
  ASSERT_TRUE(e.ok()) << SchreibMeldung(e);
  char puffer[64] = {};
  const ssize_t n = ::read(leser, puffer, sizeof puffer);
  ::close(leser);
  EXPECT_EQ(std::string(puffer, n > 0 ? static_cast<std::size_t>(n) : 0), inhalt);
  EXPECT_TRUE(S_ISFIFO(Modus(fifo)));

  EXPECT_TRUE(DateiGanzSchreiben("/dev/null", inhalt, Schreibmodus::GeraetDirekt).ok());
  EXPECT_TRUE(S_ISCHR(Modus("/dev/null")));
  const SchreibErgebnis voll = DateiGanzSchreiben("/dev/full", inhalt, Schreibmodus::GeraetDirekt);
  EXPECT_EQ(voll.status, SchreibStatus::NichtGeschrieben);
  EXPECT_EQ(voll.fehlernummer, ENOSPC);
  EXPECT_EQ(SchreibGrund(voll), "Kein Platz mehr auf dem Datenträger");

  // A regular file is still replaced whole in this mode.
  ASSERT_TRUE(DateiGanzSchreiben(datei_, "neu", Schreibmodus::GeraetDirekt).ok());
  EXPECT_EQ(DateiInhalt(datei_), "neu");
}

// An existing file we may not write is refused, as QSaveFile refuses it,
// though the folder would let us replace it. Root, who may write any file,
// tries as "nobody".
TEST_F(SchreibenTest, NichtBeschreibbareDateiWirdVerweigert) {
  ASSERT_EQ(::chmod(datei_.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(tmp_.Pfad().c_str(), 0777), 0);
  struct Niemand {
    bool aktiv = ::geteuid() == 0;
    Niemand() {
      if (aktiv) aktiv = ::seteuid(65534) == 0;
    }
    ~Niemand() {
      if (aktiv && ::seteuid(0) != 0) std::abort();
    }
  };
  SchreibErgebnis e;
  {
    Niemand niemand;
    if (::geteuid() == 0) GTEST_SKIP() << "seteuid(65534) failed";
    e = DateiGanzSchreiben(datei_, "neu");
  }
  EXPECT_EQ(e.status, SchreibStatus::NichtAngelegt);
  EXPECT_EQ(e.fehlernummer, EACCES);
  EXPECT_EQ(SchreibMeldung(e), "Die Datei lässt sich nicht anlegen: Keine Berechtigung.");
  EXPECT_EQ(DateiInhalt(datei_), alt_);
  EXPECT_EQ(Namen(tmp_.Pfad()), (std::set<std::string>{"liste.txt"}));
}

// A real full disk and a read-only one (root: a 64 KiB tmpfs).
TEST(SchreibenDatentraeger, VollUndSchreibgeschuetzt) {
  test::KleinerDatentraeger platte;
  if (!platte.Bereit()) GTEST_SKIP() << platte.Grund();
  const fs::path datei = platte.Pfad() / "bild.svg";
  DateiAnlegen(datei, "alt");
  ASSERT_GT(platte.Fuellen(), 0);
  SchreibErgebnis e = DateiGanzSchreiben(datei, NeuerInhalt());
  EXPECT_EQ(e.fehlernummer, ENOSPC);
  EXPECT_NE(SchreibMeldung(e).find("Kein Platz mehr auf dem Datenträger"), std::string::npos);
  EXPECT_EQ(DateiInhalt(datei), "alt");
  EXPECT_EQ(platte.Namen(), (std::set<std::string>{"bild.svg", "fuellung"}));

  fs::remove(platte.Pfad() / "fuellung");
  ASSERT_TRUE(platte.NurLesen());
  e = DateiGanzSchreiben(datei, "neu");
  EXPECT_EQ(e.status, SchreibStatus::NichtAngelegt);
  EXPECT_EQ(e.fehlernummer, EROFS);
  EXPECT_EQ(SchreibGrund(e), "Der Datenträger ist schreibgeschützt");
  EXPECT_EQ(DateiInhalt(datei), "alt");
}

}  // namespace
}  // namespace velmora
