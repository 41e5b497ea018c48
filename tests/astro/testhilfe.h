// Small helpers shared by the astronomy tests: the shipped coefficient table,
// the hh:mm shape check, a scratch folder and a working-directory guard.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "astro/erdreihen.h"

namespace velmora::test {

inline std::filesystem::path EchteDatei() {
  return std::filesystem::path(VELMORA_DATA_DIR) / "Er.txt";
}

// The shipped Data/Er.txt, loaded once for the whole test program.
inline const ErdReihenErgebnis& EchteReihen() {
  static const ErdReihenErgebnis ergebnis = ErdReihenLaden(EchteDatei());
  return ergebnis;
}

// "hh:mm" with hh 00..24, mm 00..59, and 24 only as "24:00".
inline bool ZeitTextWohlgeformt(std::string_view s) {
  auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
  if (s.size() != 5 || s[2] != ':' || !ziffer(s[0]) || !ziffer(s[1]) || !ziffer(s[3]) ||
      !ziffer(s[4])) {
    return false;
  }
  const int hh = (s[0] - '0') * 10 + (s[1] - '0');
  const int mm = (s[3] - '0') * 10 + (s[4] - '0');
  return hh <= 24 && mm <= 59 && (hh < 24 || mm == 0);
}

// A fresh folder below the system temp folder, removed with its contents.
class TempOrdner {
 public:
  TempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (char* p = ::mkdtemp(muster.data())) pfad_ = p;
  }
  ~TempOrdner() {
    std::error_code ec;
    if (!pfad_.empty()) std::filesystem::remove_all(pfad_, ec);
  }
  TempOrdner(const TempOrdner&) = delete;
  TempOrdner& operator=(const TempOrdner&) = delete;
  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

// Changes the working directory and restores it on destruction.
class ArbeitsordnerWechsel {
 public:
  explicit ArbeitsordnerWechsel(const std::filesystem::path& neu)
      : alt_(std::filesystem::current_path()) {
    std::filesystem::current_path(neu);
  }
  ~ArbeitsordnerWechsel() {
    std::error_code ec;
    std::filesystem::current_path(alt_, ec);
  }
  ArbeitsordnerWechsel(const ArbeitsordnerWechsel&) = delete;
  ArbeitsordnerWechsel& operator=(const ArbeitsordnerWechsel&) = delete;

 private:
  std::filesystem::path alt_;
};

}  // namespace velmora::test
