// The "Datei" menu's dialogs: a German save dialog, the print preview, and
// writing a file whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

class Bilderliste;
struct Druckauftrag;

// Asks for a file to save to, starting in `ordner`. `filter` are German
// name filters such as "PNG-Bild (*.png)"; `gewaehlt` is the one to
// preselect and returns the one chosen. A name typed without suffix gets
// the chosen filter's. Empty when cancelled.
QString SpeicherdateiWaehlen(QWidget* eltern, const QString& titel, const QStringList& filter,
                             QString& gewaehlt, const QString& ordner);

// The suffix of a name filter "Text (*.txt)": "txt"; empty without one.
QString FilterEndung(const QString& filter);

// Qt's print preview of the job; printing goes to the chosen printer, or
// to a PDF file when the machine has none.
void Druckvorschau(QWidget* eltern, const Druckauftrag& auftrag, const Bilderliste& bilder,
                   const QString& ordner);

// Writes the bytes to the file; an existing file is replaced only by the
// complete new one. On failure false and the German reason in `fehler`.
bool DateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler);

}  // namespace velmora
