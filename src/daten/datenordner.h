// Where the program's data files (coefficient file, texts, help, notice
// picture) are found. Plain C++, so the core and the windows share it.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace velmora {

// The installed data folder relative to the executable's folder, as the
// build's install layout sets it ("../share/velmora" by default).
extern const std::string_view kInstallierteDaten;

// The folders searched, in order: "Data" in the working directory, "Data"
// beside the executable, and the installed data folder. Without the
// executable's folder (empty path) only the working directory is searched.
std::vector<std::filesystem::path> DatenOrdner(const std::filesystem::path& programmOrdner);

// The first of the folders above that holds `name` (which may contain
// subfolders, "hilfe/x.html"); when none does, "Data/<name>" in the working
// directory, so that a message can name it.
std::filesystem::path DatenDateiFinden(std::string_view name,
                                       const std::filesystem::path& programmOrdner);

}  // namespace velmora
