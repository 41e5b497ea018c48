#include "daten/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velmora {

RegulaereDatei::RegulaereDatei(const std::filesystem::path& pfad) {
  // Look before opening: opening some devices has effects of its own.
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) {
    status_ = errno == ENOENT || errno == ENOTDIR ? DateiStatus::Fehlt : DateiStatus::NichtLesbar;
    return;
  }
  if (!S_ISREG(info.st_mode)) return;
  // Non-blocking, in case the path became a FIFO meanwhile; checked again
  // on what was actually opened.
  fd_ = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) return;
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return;
  groesse_ = info.st_size;
  status_ = DateiStatus::Ok;
}

RegulaereDatei::~RegulaereDatei() {
  if (fd_ >= 0) ::close(fd_);
}

std::ptrdiff_t RegulaereDatei::Lesen(char* puffer, std::size_t n) {
  if (status_ != DateiStatus::Ok) return -1;
  for (;;) {
    const ssize_t gelesen = ::read(fd_, puffer, n);
    if (gelesen >= 0) return gelesen;
    if (errno != EINTR) return -1;
  }
}

DateiStatus DateiLesen(const std::filesystem::path& pfad, std::size_t grenze, std::string& inhalt) {
  inhalt.clear();
  RegulaereDatei datei(pfad);
  if (datei.Status() != DateiStatus::Ok) return datei.Status();
  if (datei.Groesse() > static_cast<int64_t>(grenze)) return DateiStatus::ZuGross;
  // The size may change while reading: read up to one byte past the bound.
  inhalt.resize(static_cast<std::size_t>(datei.Groesse()) + 1);
  std::size_t gesamt = 0;
  for (;;) {
    if (gesamt == inhalt.size()) {
      if (inhalt.size() > grenze) return DateiStatus::ZuGross;
      inhalt.resize(std::min(grenze + 1, inhalt.size() * 2));
    }
    const std::ptrdiff_t n = datei.Lesen(inhalt.data() + gesamt, inhalt.size() - gesamt);
    if (n < 0) return DateiStatus::NichtLesbar;
    if (n == 0) break;
    gesamt += static_cast<std::size_t>(n);
  }
  // The buffer never holds more than grenze + 1 bytes, and a full one is
  // refused above: what was read fits.
  inhalt.resize(gesamt);
  return DateiStatus::Ok;
}

}  // namespace velmora
