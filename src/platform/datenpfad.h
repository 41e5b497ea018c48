// Where the program's data files are found.
#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// DatenDateiFinden (daten/datenordner.h) with the running executable's
// folder: "Data/<name>" beside the executable or in the installed data
// folder, and first in the working directory when the program runs from its
// build tree. `name` may contain subfolders ("hilfe/x.html"). Needs a
// QCoreApplication for the executable's folder; without one only the
// working directory is tried.
std::filesystem::path DatenPfad(std::string_view name);

}  // namespace velmora
