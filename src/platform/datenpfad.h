// Where the program's data files are found.
#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// "Data/<name>" in the working directory when it exists there, else in the
// Data folder beside the running executable when it exists there, else the
// path in the working directory (so a message can name it). `name` may
// contain subfolders ("hilfe/x.html"). Needs a QCoreApplication for the
// executable's folder; without one only the working directory is tried.
std::filesystem::path DatenPfad(std::string_view name);

}  // namespace velmora
