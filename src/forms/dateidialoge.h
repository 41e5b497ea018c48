// The "Datei" menu's dialogs: a German save dialog, the print preview, and
// writing a file whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPrinter;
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

// What came of the print preview.
struct Druckergebnis {
  bool gedruckt = false;  // the preview was closed by printing
  QString pdfDatei;       // the PDF file printed to, when the output was a file
  QString fehler;         // why that file is broken (it is removed); empty otherwise
  bool ok() const { return fehler.isEmpty(); }
};

// Qt's print preview of the job; printing goes to the chosen printer, or
// to a PDF file when the machine has none ("velmora.pdf" in `ordner`
// unless the user chooses another name). A PDF file is printed by way of
// PdfUmweg and checked before it replaces the chosen one.
Druckergebnis Druckvorschau(QWidget* eltern, const Druckauftrag& auftrag, const Bilderliste& bilder,
                            const QString& ordner);

// Whether the PDF file a printer wrote is whole: it is there, begins with
// "%PDF-" and ends with the trailer "%%EOF" (white space may follow), as it
// does not when the disk ran full. A broken file is removed; false and the
// German reason in `fehler`. An output that is no regular file (such as
// /dev/null) has nothing to check.
bool PdfDateiPruefen(const QString& datei, QString& fehler);

// Printing to a PDF file by way of a temporary file beside it, so that the
// file chosen is replaced only by a whole PDF and an older file of that
// name survives a full disk. The preview's pages (drawn on Qt's preview
// engine) and printing to a printer take no detour.
class PdfUmweg {
 public:
  PdfUmweg() = default;
  ~PdfUmweg();  // removes a temporary file that was not taken
  PdfUmweg(const PdfUmweg&) = delete;
  PdfUmweg& operator=(const PdfUmweg&) = delete;

  // Before painting on `drucker`: when it is about to write a PDF file (a
  // regular one or a new one), its output goes to a new temporary file.
  void Umleiten(QPrinter& drucker);
  // After painting: the file name back as chosen.
  void Zuruecksetzen(QPrinter& drucker);

  bool Aktiv() const { return !temp_.isEmpty(); }
  const QString& Ziel() const { return ziel_; }
  const QString& Temp() const { return temp_; }

  // Checks the temporary file (PdfDateiPruefen), syncs it and renames it
  // over the chosen file; false and the German reason in `fehler`. The
  // temporary file is gone afterwards either way.
  bool Abschliessen(QString& fehler);

 private:
  QString ziel_;  // the chosen file (its final target when it is a link)
  QString name_;  // the chosen file as the printer had it
  QString temp_;
};

}  // namespace velmora
