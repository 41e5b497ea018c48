#include "daten/datenordner.h"

#include <system_error>

#ifndef VELMORA_INSTALLIERTE_DATEN
#define VELMORA_INSTALLIERTE_DATEN "../share/velmora"
#endif

namespace velmora {

const std::string_view kInstallierteDaten = VELMORA_INSTALLIERTE_DATEN;

std::vector<std::filesystem::path> DatenOrdner(const std::filesystem::path& programmOrdner) {
  std::vector<std::filesystem::path> ordner{"Data"};
  if (!programmOrdner.empty()) {
    ordner.push_back(programmOrdner / "Data");
    ordner.push_back((programmOrdner / kInstallierteDaten).lexically_normal());
  }
  return ordner;
}

std::filesystem::path DatenDateiFinden(std::string_view name,
                                       const std::filesystem::path& programmOrdner) {
  std::error_code ec;
  for (const auto& ordner : DatenOrdner(programmOrdner)) {
    auto datei = ordner / name;
    if (std::filesystem::exists(datei, ec)) return datei;
  }
  return std::filesystem::path("Data") / name;
}

}  // namespace velmora
