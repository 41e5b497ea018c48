// A small tmpfs (64 KiB unless told otherwise) mounted on a fresh folder,
// for tests of a disk that runs full. Root only: a test skips with
// Grund() when Bereit() is false (not root, or the mount failed). The
// file system is unmounted and its folder removed on destruction, whatever
// the test did.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace velmora::test {

class KleinerDatentraeger {
 public:
  explicit KleinerDatentraeger(std::size_t groesse = 64 * 1024) {
    if (::geteuid() != 0) {
      grund_ = "nur als root (tmpfs einhängen)";
      return;
    }
    std::string muster =
        (std::filesystem::temp_directory_path() / "velmora-tmpfs-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) {
      grund_ = std::string("mkdtemp: ") + std::strerror(errno);
      return;
    }
    pfad_ = muster;
    const std::string optionen = "size=" + std::to_string(groesse) + ",mode=0755";
    if (::mount("tmpfs", pfad_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) != 0) {
      grund_ = std::string("mount -t tmpfs: ") + std::strerror(errno);
      return;
    }
    eingehaengt_ = true;
  }
  ~KleinerDatentraeger() {
    if (eingehaengt_ && ::umount(pfad_.c_str()) != 0) ::umount2(pfad_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!pfad_.empty()) std::filesystem::remove_all(pfad_, ec);
  }
  KleinerDatentraeger(const KleinerDatentraeger&) = delete;
  KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

  bool Bereit() const { return eingehaengt_; }
  const std::string& Grund() const { return grund_; }
  const std::filesystem::path& Pfad() const { return pfad_; }

  // Fills the free space with the file "fuellung" until a write fails with
  // ENOSPC, then frees `frei` bytes of it again (4096 frees a page); the
  // bytes it holds, or -1 when a write failed otherwise.
  long long Fuellen(long long frei = 0) {
    const std::string datei = (pfad_ / "fuellung").string();
    const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    char block[4096];
    std::memset(block, 'f', sizeof block);
    long long gesamt = 0;
    std::size_t stueck = sizeof block;
    for (;;) {
      const ssize_t n = ::write(fd, block, stueck);
      if (n > 0) {
        gesamt += n;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == ENOSPC && stueck > 1) {
        stueck = 1;  // the last bytes of a page, one at a time
        continue;
      }
      const bool voll = n < 0 && errno == ENOSPC;
      if (voll && frei > 0) {
        gesamt = std::max(0LL, gesamt - frei);
        if (::ftruncate(fd, gesamt) != 0) gesamt = -1;
      }
      ::close(fd);
      return voll ? gesamt : -1;
    }
  }

  // Mounts it again read-only; false when that failed.
  bool NurLesen() {
    return eingehaengt_ && ::mount(nullptr, pfad_.c_str(), nullptr,
                                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
  }

  // The names in the folder.
  std::set<std::string> Namen() const {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(pfad_))
      namen.insert(e.path().filename().string());
    return namen;
  }

 private:
  std::filesystem::path pfad_;
  std::string grund_;
  bool eingehaengt_ = false;
};

inline std::string DateiInhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline void DateiAnlegen(const std::filesystem::path& datei, const std::string& inhalt) {
  std::ofstream aus(datei, std::ios::binary);
  aus << inhalt;
}

}  // namespace velmora::test
