// Where the running executable lives, to find the data files beside it.
#pragma once

#include <filesystem>

namespace velmora {

// The folder of the running executable, or an empty path when the system
// does not tell.
std::filesystem::path ProgrammOrdner(const char* argv0);

}  // namespace velmora
