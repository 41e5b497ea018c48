#include "daten/schreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>

#include "daten/systemfehler.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Symbolic links followed at most, as the kernel does.
constexpr int kHoechstVerweise = 40;
// The part of the target's name the temporary file's name takes over, so
// that it stays within the 255 bytes a name may have.
constexpr std::size_t kNamensteil = 200;

SchreibErgebnis Fehler(SchreibStatus status, int fehlernummer) {
  return {status, fehlernummer, 0};
}

// The final target of `pfad` after its symbolic links, also when it does
// not exist yet (a new file, or a link pointing to one); 0 or an errno.
int ZielAufloesen(const fs::path& pfad, fs::path& ziel) {
  fs::path p = pfad;
  for (int i = 0; i <= kHoechstVerweise; ++i) {
    struct stat info {};
    if (::lstat(p.c_str(), &info) != 0) {
      if (errno != ENOENT) return errno;
      ziel = p;  // a new file; whether its folder exists shows when it is made
      return 0;
    }
    if (!S_ISLNK(info.st_mode)) {
      ziel = p;
      return 0;
    }
    std::string verweis(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), verweis.data(), verweis.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= verweis.size()) return ENAMETOOLONG;
    verweis.resize(static_cast<std::size_t>(n));
    const fs::path v(verweis);
    p = v.is_absolute() ? v : p.parent_path() / v;
  }
  return ELOOP;
}

// A name no one can guess quickly; uniqueness comes from O_EXCL.
std::string Zufallsteil() {
  static std::atomic<uint64_t> zaehler{0};
  uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (static_cast<uint64_t>(::getpid()) << 32) ^
               (zaehler.fetch_add(1) * 0x9E3779B97F4A7C15u);
  // splitmix64
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  x ^= x >> 31;
  static constexpr char kZeichen[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string teil;
  for (int i = 0; i < 8; ++i) {
    teil += kZeichen[x % (sizeof kZeichen - 1)];
    x /= sizeof kZeichen - 1;
  }
  return teil;
}

// A new temporary file ".<name>.<random>.tmp" in the target's folder,
// open for writing, mode 0666 less the umask; the descriptor, or -1 with
// errno.
int TempAnlegen(const fs::path& ziel, fs::path& temp) {
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  const std::string name = ziel.filename().string().substr(0, kNamensteil);
  for (int versuch = 0; versuch < 100; ++versuch) {
    temp = ordner / ("." + name + "." + Zufallsteil() + ".tmp");
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte, retrying after a signal and after short writes; 0 or an errno.
int AllesSchreiben(int fd, std::string_view inhalt, const Systemaufrufe& aufrufe) {
  std::size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n =
        aufrufe.schreiben(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;  // no progress and no reason
    geschrieben += static_cast<std::size_t>(n);
  }
  return 0;
}

int Sichern(int fd, const Systemaufrufe& aufrufe) {
  for (;;) {
    if (aufrufe.sichern(fd) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

// A device, FIFO or socket: opened and written as it is.
SchreibErgebnis GeraetSchreiben(const fs::path& pfad, std::string_view inhalt,
                                const Systemaufrufe& aufrufe) {
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fehler(SchreibStatus::NichtAngelegt, errno);
  if (const int fehler = AllesSchreiben(fd, inhalt, aufrufe); fehler != 0) {
    aufrufe.schliessen(fd);
    return Fehler(SchreibStatus::NichtGeschrieben, fehler);
  }
  if (aufrufe.schliessen(fd) != 0) return Fehler(SchreibStatus::NichtGeschrieben, errno);
  return {};
}

// After the rename: the folder's entry on the disk too. Not every file
// system can sync a folder; the file itself is safe either way.
void OrdnerSichern(const fs::path& ziel) {
  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes a temporary file beside `ziel` and renames it over it; `alt` is
// the file it replaces, if there is one.
SchreibErgebnis TempErsetzt(const fs::path& ziel, const struct stat* alt, std::string_view inhalt,
                            const Systemaufrufe& aufrufe) {
  fs::path temp;
  const int fd = TempAnlegen(ziel, temp);
  if (fd < 0) return Fehler(SchreibStatus::NichtAngelegt, errno);
  const auto aufgeben = [&temp](SchreibStatus status, int fehler) {
    ::unlink(temp.c_str());
    return Fehler(status, fehler);
  };
  if (alt != nullptr) {
    const struct stat& info = *alt;
    // The old file's permission bits, before a byte is in it; its owner
    // when we may give it (as root), else ours.
    if (::fchmod(fd, info.st_mode & 07777) != 0) {
      const int fehler = errno;
      ::close(fd);
      return aufgeben(SchreibStatus::NichtAngelegt, fehler);
    }
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
      if (::fchown(fd, info.st_uid, info.st_gid) == 0) ::fchmod(fd, info.st_mode & 07777);
    }
  }
  int fehler = AllesSchreiben(fd, inhalt, aufrufe);
  if (fehler == 0) fehler = Sichern(fd, aufrufe);
  if (fehler != 0) {
    aufrufe.schliessen(fd);
    return aufgeben(SchreibStatus::NichtGeschrieben, fehler);
  }
  // The descriptor is gone whatever close() says; an error is a write
  // that did not reach the disk.
  if (aufrufe.schliessen(fd) != 0) return aufgeben(SchreibStatus::NichtGeschrieben, errno);
  if (aufrufe.umbenennen(temp.c_str(), ziel.c_str()) != 0) {
    return aufgeben(SchreibStatus::NichtErsetzt, errno);
  }
  OrdnerSichern(ziel);
  return {};
}

}  // namespace

const Systemaufrufe& EchteSystemaufrufe() {
  static const Systemaufrufe echte{
      [](int fd, const void* daten, std::size_t n) { return ::write(fd, daten, n); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* von, const char* nach) { return ::rename(von, nach); },
  };
  return echte;
}

SchreibErgebnis DateiGanzSchreiben(const fs::path& pfad, std::string_view inhalt,
                                   Schreibmodus modus, const Systemaufrufe& aufrufe) {
  if (pfad.empty()) return Fehler(SchreibStatus::NichtAngelegt, ENOENT);
  // What the path names in the end. stat() follows every link, also the
  // kernel's own ones such as /dev/stdout on a pipe, which have no path to
  // resolve to.
  struct stat info {};
  bool vorhanden = ::stat(pfad.c_str(), &info) == 0;
  if (!vorhanden && errno != ENOENT) return Fehler(SchreibStatus::NichtAngelegt, errno);
  if (vorhanden && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode) || modus == Schreibmodus::NurRegulaer) {
      return {SchreibStatus::KeineDatei, 0, static_cast<unsigned>(info.st_mode & S_IFMT)};
    }
    return GeraetSchreiben(pfad, inhalt, aufrufe);
  }

  // A regular file or a new one: replaced at its final target, so that a
  // link stays a link.
  fs::path ziel;
  if (const int fehler = ZielAufloesen(pfad, ziel); fehler != 0) {
    return Fehler(SchreibStatus::NichtAngelegt, fehler);
  }
  if (vorhanden) {
    if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) {
      return Fehler(SchreibStatus::NichtAngelegt, errno);
    }
    // The target as resolved; it may have changed since.
    vorhanden = ::stat(ziel.c_str(), &info) == 0;
    if (vorhanden && !S_ISREG(info.st_mode)) {
      return {SchreibStatus::KeineDatei, 0, static_cast<unsigned>(info.st_mode & S_IFMT)};
    }
  }

  return TempErsetzt(ziel, vorhanden ? &info : nullptr, inhalt, aufrufe);
}

std::string SchreibGrund(const SchreibErgebnis& ergebnis) {
  switch (ergebnis.status) {
    case SchreibStatus::Ok:
      return {};
    case SchreibStatus::KeineDatei:
      switch (ergebnis.art) {
        case S_IFDIR:
          return "Das Ziel ist ein Ordner";
        case S_IFCHR:
        case S_IFBLK:
          return "Das Ziel ist ein Gerät, keine gewöhnliche Datei";
        case S_IFIFO:
          return "Das Ziel ist eine Pipe (FIFO), keine gewöhnliche Datei";
        case S_IFSOCK:
          return "Das Ziel ist ein Socket, keine gewöhnliche Datei";
        default:
          return "Das Ziel ist keine gewöhnliche Datei";
      }
    case SchreibStatus::NichtAngelegt:
      // A file is made anew beside the target: what is missing is a folder.
      if (ergebnis.fehlernummer == ENOENT || ergebnis.fehlernummer == ENOTDIR) {
        return "Der Ordner ist nicht vorhanden";
      }
      break;
    case SchreibStatus::NichtGeschrieben:
    case SchreibStatus::NichtErsetzt:
      break;
  }
  return Systemfehler(ergebnis.fehlernummer);
}

std::string SchreibMeldung(const SchreibErgebnis& ergebnis) {
  const char* schritt = "";
  switch (ergebnis.status) {
    case SchreibStatus::Ok:
      return {};
    case SchreibStatus::NichtAngelegt:
      schritt = "anlegen";
      break;
    case SchreibStatus::NichtGeschrieben:
      schritt = "schreiben";
      break;
    case SchreibStatus::NichtErsetzt:
      schritt = "ersetzen";
      break;
    case SchreibStatus::KeineDatei:
      schritt = "speichern";
      break;
  }
  return std::string("Die Datei lässt sich nicht ") + schritt + ": " + SchreibGrund(ergebnis) + ".";
}

}  // namespace velmora
