/*
 * Turns an errno value into a German phrase without a final full stop for user messages; related
 * codes such as EACCES and EPERM share one phrase, and any value not listed falls through to a
 * generic "Systemfehler N".
 */
#include "daten/systemfehler.h"

#include <cerrno>

namespace velmora {

std::string Systemfehler(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT:
    // A path component that is not a folder is reported like a missing one.
    case ENOTDIR:
      return "Die Datei oder der Ordner ist nicht vorhanden";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung";
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger";
    case EDQUOT:
      return "Kein Platz mehr: Das Speicherkontingent ist erschöpft";
    case EFBIG:
      return "Die Datei wird zu groß";
    case EISDIR:
      return "Das ist ein Ordner";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt";
    case ENAMETOOLONG:
      return "Der Name ist zu lang";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen";
    case EIO:
      return "Ein- oder Ausgabefehler des Datenträgers";
    case EMFILE:
    case ENFILE:
      return "Zu viele offene Dateien";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei ist belegt";
    case ENXIO:
    case ENODEV:
      return "Das Gerät ist nicht vorhanden";
    case EPIPE:
      return "Die Gegenseite hat die Verbindung geschlossen";
    case EXDEV:
      return "Datei und Ziel liegen auf verschiedenen Datenträgern";
    default:
      break;
  }
  // Any unlisted value, negative or zero included, lands here: 0 gives "Systemfehler 0".
  return "Systemfehler " + std::to_string(fehlernummer);
}

}  // namespace velmora
