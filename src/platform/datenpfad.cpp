#include "platform/datenpfad.h"

#include <QCoreApplication>
#include <QFile>
#include <system_error>

namespace velmora {

std::filesystem::path DatenPfad(std::string_view name) {
  const std::filesystem::path relativ = std::filesystem::path("Data") / name;
  std::error_code ec;
  if (std::filesystem::exists(relativ, ec)) return relativ;
  if (QCoreApplication::instance() != nullptr) {
    const std::filesystem::path daneben =
        std::filesystem::path(
            QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()) /
        relativ;
    if (std::filesystem::exists(daneben, ec)) return daneben;
  }
  return relativ;
}

}  // namespace velmora
