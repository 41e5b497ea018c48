// Reading data files that may be hostile: only regular files are read, the
// check never blocks (a FIFO is refused, not waited on), and no more than a
// bound is read, so a huge or endless file cannot exhaust memory or time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

enum class DateiStatus {
  Ok,
  Fehlt,        // no such file
  NichtLesbar,  // not a regular file (folder, FIFO, device), or cannot be opened or read
  ZuGross,      // larger than the bound
};

// An open regular file, read piece by piece.
class RegulaereDatei {
 public:
  explicit RegulaereDatei(const std::filesystem::path& pfad);
  ~RegulaereDatei();
  RegulaereDatei(const RegulaereDatei&) = delete;
  RegulaereDatei& operator=(const RegulaereDatei&) = delete;

  // Ok once the file is open; otherwise why not.
  DateiStatus Status() const { return status_; }
  // The size when it was opened.
  int64_t Groesse() const { return groesse_; }
  // Reads up to `n` bytes: the count, 0 at the end, -1 on a read error.
  std::ptrdiff_t Lesen(char* puffer, std::size_t n);

 private:
  int fd_ = -1;
  DateiStatus status_ = DateiStatus::NichtLesbar;
  int64_t groesse_ = 0;
};

// The whole file when it is regular and holds at most `grenze` bytes.
DateiStatus DateiLesen(const std::filesystem::path& pfad, std::size_t grenze, std::string& inhalt);

}  // namespace velmora
