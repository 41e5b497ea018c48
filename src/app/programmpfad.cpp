/*
 * Finds the executable's folder from the /proc/self/exe link, else from argv0 made absolute, else
 * gives an empty path.
 */
#include "app/programmpfad.h"

#include <system_error>

namespace velmora {

std::filesystem::path ProgrammOrdner(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // absolute resolves a relative argv0 against the current working directory.
  if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
  if (ec) return {};
  return exe.parent_path();
}

}  // namespace velmora
