/*
 * Resolves a data file by name through DatenDateiFinden, passing the executable's folder only when
 * a Qt application object exists.
 */
#include "platform/datenpfad.h"

#include <QCoreApplication>
#include <QFile>

#include "daten/datenordner.h"

namespace velmora {

std::filesystem::path DatenPfad(std::string_view name) {
  std::filesystem::path programmOrdner;
  if (QCoreApplication::instance() != nullptr)
    programmOrdner = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  return DatenDateiFinden(name, programmOrdner);
}

}  // namespace velmora
