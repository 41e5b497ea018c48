/*
 * Passes Qt's file name as native-encoded bytes and the content as a byte view to
 * DateiGanzSchreiben, and turns any failure into the message text for `fehler`.
 */
#include "platform/dateischreiben.h"

#include <QFile>
#include <string_view>

#include "daten/schreiben.h"

namespace velmora {

bool DateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler) {
  const SchreibErgebnis e =
      DateiGanzSchreiben(QFile::encodeName(datei).toStdString(),
                         std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
                         Schreibmodus::NurRegulaer);
  if (e.ok()) return true;
  fehler = QString::fromStdString(SchreibMeldung(e));
  return false;
}

}  // namespace velmora
