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

// The file that marks a CMake build tree (the configure step writes it into
// the tree's top folder).
extern const std::string_view kBaubaumMarke;

// Whether the executable in `programmOrdner` runs from its build tree: that
// folder or the one above it (where the test programs sit) holds
// kBaubaumMarke. An installed or copied program does not.
bool ImBaubaum(const std::filesystem::path& programmOrdner);

// The folders searched, in order. From the build tree: "Data" in the
// working directory (a developer's edited data without a new build), "Data"
// beside the executable, the installed data folder. Otherwise the working
// directory is not searched, so an installed program reads only its own
// data whatever folder it is started from: "Data" beside the executable (a
// program passed on as a folder with its Data), then the installed data
// folder. Without the executable's folder (empty path) only the working
// directory is searched.
std::vector<std::filesystem::path> DatenOrdner(const std::filesystem::path& programmOrdner);

// The first of the folders above that holds `name` (which may contain
// subfolders, "hilfe/x.html"). When none does, the place where the file
// belongs, so that a message can name it: "Data/<name>" in the working
// directory from the build tree (or without the executable's folder), the
// installed data folder otherwise.
std::filesystem::path DatenDateiFinden(std::string_view name,
                                       const std::filesystem::path& programmOrdner);

}  // namespace velmora
