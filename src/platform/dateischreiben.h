// The file writer of the save dialogs for Qt's strings and bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// Writes the bytes to the file as DateiGanzSchreiben writes in the mode
// NurRegulaer: an existing file is replaced only by the complete new one; a
// device, FIFO or folder is refused. On failure false and the German
// reason in `fehler`, such as "Die Datei lässt sich nicht schreiben: Kein
// Platz mehr auf dem Datenträger."
bool DateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler);

}  // namespace velmora
