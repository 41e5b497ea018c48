/*
 * Works out the ordered folders a data file is looked for in, depending on whether the
 * executable's folder is a build tree; DatenDateiFinden walks them and returns the first hit, or a
 * fallback path a message can name.
 */
#include "daten/datenordner.h"

#include <system_error>

#ifndef VELMORA_INSTALLIERTE_DATEN
#define VELMORA_INSTALLIERTE_DATEN "../share/velmora"
#endif

namespace velmora {

const std::string_view kInstallierteDaten = VELMORA_INSTALLIERTE_DATEN;
const std::string_view kBaubaumMarke = "CMakeCache.txt";

bool ImBaubaum(const std::filesystem::path& programmOrdner) {
  if (programmOrdner.empty()) return false;
  // The error_code overloads make a path that cannot be examined count as false instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(programmOrdner / kBaubaumMarke, ec) ||
         std::filesystem::is_regular_file(programmOrdner.parent_path() / kBaubaumMarke, ec);
}

std::vector<std::filesystem::path> DatenOrdner(const std::filesystem::path& programmOrdner) {
  if (programmOrdner.empty()) return {"Data"};
  std::vector<std::filesystem::path> ordner;
  if (ImBaubaum(programmOrdner)) ordner.emplace_back("Data");
  ordner.push_back(programmOrdner / "Data");
  // Example: "/opt/v/bin" gives "/opt/v/bin/../share/velmora", normalised to
  // "/opt/v/share/velmora".
  ordner.push_back((programmOrdner / kInstallierteDaten).lexically_normal());
  return ordner;
}

std::filesystem::path DatenDateiFinden(std::string_view name,
                                       const std::filesystem::path& programmOrdner) {
  std::error_code ec;
  const auto ordner = DatenOrdner(programmOrdner);
  for (const auto& o : ordner) {
    auto datei = o / name;
    // ec is not checked: a folder that cannot be searched is passed over like one without the
    // file.
    if (std::filesystem::exists(datei, ec)) return datei;
  }
  // The working directory's candidate where it is searched, else the
  // installed folder's.
  return ordner.front() == "Data" ? ordner.front() / name : ordner.back() / name;
}

}  // namespace velmora
