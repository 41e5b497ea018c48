/*
 * Implements the save dialog, the print preview and the whole-or-nothing PDF output declared
 * alongside. Druckvorschau paints the job through Qt's preview dialog, and each paint request
 * passes through a PdfUmweg that sends a real PDF print to a hidden temporary file beside the
 * chosen one and puts the chosen name back afterwards. After an accepted print, Abschliessen
 * checks that temporary file with PdfDateiPruefen, syncs it, gives it the old file's permission
 * bits and renames it over the target. Without the detour the written file is checked where it
 * lies. The PdfUmweg lives in Druckvorschau's frame, so its destructor removes a temporary file
 * that was never taken.
 */
#include "forms/dateidialoge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include "daten/systemfehler.h"
#include "platform/druck.h"

namespace velmora {

namespace {

// The reason given when a file cannot be examined, with the system's text for the error number.
QString NichtPruefbar(int fehlernummer) {
  return QStringLiteral("Die PDF-Datei lässt sich nicht prüfen: %1.")
      .arg(QString::fromStdString(Systemfehler(fehlernummer)));
}

}  // namespace

QString FilterEndung(const QString& filter) {
  // Captures the first "*.ext" in the filter: "PDF-Dokument (*.pdf)" gives "pdf", and a filter
  // without such a pattern gives an empty string. The pattern is static, so it is compiled once.
  static const QRegularExpression kEndung(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  return kEndung.match(filter).captured(1);
}

QString SpeicherdateiWaehlen(QWidget* eltern, const QString& titel, const QStringList& filter,
                             QString& gewaehlt, const QString& ordner) {
  QFileDialog dialog(eltern, titel, ordner);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filter);
  // Without a preselection the dialog keeps its first filter.
  if (!gewaehlt.isEmpty()) dialog.selectNameFilter(gewaehlt);
  // The dialog adds the suffix itself, before it asks about overwriting.
  dialog.setDefaultSuffix(FilterEndung(dialog.selectedNameFilter()));
  // Keeps the default suffix in step when the user switches filters inside the dialog.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterEndung(f)); });
  // On cancel or an empty selection the result is empty and `gewaehlt` keeps its old value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  gewaehlt = dialog.selectedNameFilter();
  return dialog.selectedFiles().constFirst();
}

Druckergebnis Druckvorschau(QWidget* eltern, const Druckauftrag& auftrag, const Bilderliste& bilder,
                            const QString& ordner) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(QStringLiteral("Velmora"));
  drucker.setCreator(QStringLiteral("Velmora"));
  // Only when no printer at all is installed does the output start as a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // Without a printer the print dialog writes a PDF file.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QDir(ordner).filePath(QStringLiteral("velmora.pdf")));
  }
  QPrintPreviewDialog vorschau(&drucker, eltern);
  vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
  PdfUmweg umweg;
  // The lambda holds references to locals; this is valid because exec() runs and finishes inside
  // this function.
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                   [&auftrag, &bilder, &umweg](QPrinter* p) {
                     // Every paint request, from a preview refresh or from the real print, goes
                     // through Umleiten and then Zuruecksetzen, so the printer shows the chosen
                     // name again between paints.
                     umweg.Umleiten(*p);
                     DruckMalen(*p, auftrag, bilder);
                     umweg.Zuruecksetzen(*p);
                   });
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    const QSize platz = schirm->availableSize();
    // Four fifths of the available screen: 1920 x 1040 gives 1536 x 832.
    vorschau.resize(platz.width() * 4 / 5, platz.height() * 4 / 5);
  }
  Druckergebnis ergebnis;
  ergebnis.gedruckt = vorschau.exec() == QDialog::Accepted;
  // The PDF writer does not report a write that failed: the file tells.
  // Its name may have been changed in Qt's dialogs, and a printer's
  // "print to file" writes PDF too.
  if (ergebnis.gedruckt && umweg.Aktiv()) {
    // Ziel is the resolved target, which is a link's final file rather than the typed name.
    ergebnis.pdfDatei = umweg.Ziel();
    umweg.Abschliessen(ergebnis.fehler);
  } else if (ergebnis.gedruckt && drucker.outputFormat() == QPrinter::PdfFormat &&
             !drucker.outputFileName().isEmpty()) {
    // Printed without the detour: the file itself is checked.
    ergebnis.pdfDatei = drucker.outputFileName();
    PdfDateiPruefen(ergebnis.pdfDatei, ergebnis.fehler);
  }
  return ergebnis;
}

PdfUmweg::~PdfUmweg() {
  if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
}

void PdfUmweg::Umleiten(QPrinter& drucker) {
  // Only the real print goes to the PDF engine; the preview draws its
  // pages on Qt's preview engine.
  const QPaintEngine* maschine = drucker.paintEngine();
  // Anything but a real print to a named PDF file leaves the printer as it is and the umweg
  // inactive.
  if (drucker.outputFormat() != QPrinter::PdfFormat || drucker.outputFileName().isEmpty() ||
      maschine == nullptr || maschine->type() != QPaintEngine::Pdf) {
    return;
  }
  const QFileInfo gewaehlt(drucker.outputFileName());
  if (gewaehlt.exists() && !gewaehlt.isFile()) return;  // a device or pipe: written as it is
  // A temporary file from an earlier paint is removed before a new one is chosen.
  if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
  name_ = drucker.outputFileName();
  // canonicalFilePath resolves links, so the rename later replaces the link's target and not the
  // link.
  ziel_ = gewaehlt.exists() ? gewaehlt.canonicalFilePath() : gewaehlt.absoluteFilePath();
  const QFileInfo ziel(ziel_);
  // Draws names until one is free: a hidden name of at most 200 characters of the file name plus a
  // random 64-bit number in base 36. "bericht.pdf" gives ".bericht.pdf.<random>.tmp" in the same
  // folder, so the rename never crosses file systems.
  do {
    temp_ = ziel.dir().filePath(QStringLiteral(".%1.%2.tmp")
                                    .arg(ziel.fileName().left(200))
                                    .arg(QRandomGenerator::global()->generate64(), 0, 36));
  } while (QFileInfo::exists(temp_));
  drucker.setOutputFileName(temp_);
}

void PdfUmweg::Zuruecksetzen(QPrinter& drucker) {
  // Only a printer still pointing at the temporary file gets its name back.
  if (!temp_.isEmpty() && drucker.outputFileName() == temp_) drucker.setOutputFileName(name_);
}

bool PdfUmweg::Abschliessen(QString& fehler) {
  // No detour is active, so there is nothing to finish and the result is success.
  if (temp_.isEmpty()) return true;
  // temp_ is cleared first, so the destructor leaves the file alone. Each path below either
  // removes it or renames it.
  const QString temp = std::exchange(temp_, QString());
  const std::string tempPfad = QFile::encodeName(temp).toStdString();
  const std::string zielPfad = QFile::encodeName(ziel_).toStdString();
  struct stat info {};
  if (::lstat(tempPfad.c_str(), &info) != 0) {
    fehler = QStringLiteral("Die PDF-Datei wurde nicht angelegt.");
    return false;
  }
  QString grund;
  if (!PdfDateiPruefen(temp, grund)) {
    // Away with the half file (PdfDateiPruefen removes it as a rule); the
    // chosen one is untouched.
    ::unlink(tempPfad.c_str());
    // The message depends on whether an older file of that name still exists.
    fehler = !QFileInfo::exists(ziel_)
                 ? QStringLiteral(
                       "Die PDF-Datei kam unvollständig heraus (ist der Datenträger "
                       "voll?) und wurde verworfen.")
                 : QStringLiteral(
                       "Die PDF-Datei kam unvollständig heraus (ist der Datenträger "
                       "voll?) und wurde verworfen; die ältere Datei bleibt, wie sie "
                       "war.");
    return false;
  }
  // A shared exit for the steps below: it removes the temporary file and names the step that
  // failed, together with the system's reason.
  const auto aufgeben = [&](const char* schritt, int fehlernummer) {
    ::unlink(tempPfad.c_str());
    fehler =
        QStringLiteral("Die PDF-Datei lässt sich nicht %1: %2.")
            .arg(QString::fromLatin1(schritt), QString::fromStdString(Systemfehler(fehlernummer)));
    return false;
  };
  // On the disk before it replaces the old file, with the old file's
  // permission bits.
  const int fd = ::open(tempPfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return aufgeben("schreiben", errno);
  // errno is saved before close can overwrite it.
  const int gesichert = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (gesichert != 0) return aufgeben("schreiben", gesichert);
  struct stat alt {};
  // Only an existing regular target passes its mode on; the mask keeps the permission, setuid,
  // setgid and sticky bits. A new target keeps the temporary file's mode.
  if (::stat(zielPfad.c_str(), &alt) == 0 && S_ISREG(alt.st_mode) &&
      ::chmod(tempPfad.c_str(), alt.st_mode & 07777) != 0) {
    return aufgeben("anlegen", errno);
  }
  if (::rename(tempPfad.c_str(), zielPfad.c_str()) != 0) return aufgeben("ersetzen", errno);
  return true;
}

bool PdfDateiPruefen(const QString& datei, QString& fehler) {
  const std::string pfad = QFile::encodeName(datei).toStdString();
  struct stat info {};
  // stat follows links; a missing file gets its own message.
  if (::stat(pfad.c_str(), &info) != 0) {
    const int fehlernummer = errno;
    fehler = fehlernummer == ENOENT ? QStringLiteral("Die PDF-Datei wurde nicht angelegt.")
                                    : NichtPruefbar(fehlernummer);
    return false;
  }
  // A non-regular output such as /dev/null returns true and leaves `fehler` untouched.
  if (!S_ISREG(info.st_mode)) return true;
  // O_NONBLOCK keeps open from waiting should the path have become a FIFO since stat; the fstat
  // below checks the opened file itself.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    fehler = NichtPruefbar(errno);
    return false;
  }
  // The first bytes and the last kilobyte.
  bool ganz = false;
  // An empty file counts as broken.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    char anfang[5] = {};
    // The tail is at most 1024 bytes; a 300-byte file gives n = 300, read from offset 0.
    const off_t n = std::min<off_t>(info.st_size, 1024);
    QByteArray ende(static_cast<qsizetype>(n), '\0');
    // A file shorter than five bytes fails the first read. trimmed() lets white space follow
    // "%%EOF".
    ganz = ::pread(fd, anfang, sizeof anfang, 0) == static_cast<ssize_t>(sizeof anfang) &&
           ::pread(fd, ende.data(), static_cast<std::size_t>(n), info.st_size - n) == n &&
           QByteArray(anfang, sizeof anfang) == "%PDF-" && ende.trimmed().endsWith("%%EOF");
  }
  ::close(fd);
  if (ganz) return true;
  // A half PDF opens in no reader: away with it.
  const int geloescht = ::unlink(pfad.c_str()) == 0 ? 0 : errno;
  fehler =
      geloescht == 0
          ? QStringLiteral(
                "Die PDF-Datei ist unvollständig (ist der Datenträger voll?) und wurde gelöscht.")
          : QStringLiteral(
                "Die PDF-Datei ist unvollständig (ist der Datenträger voll?); sie ließ sich "
                "nicht löschen: %1.")
                .arg(QString::fromStdString(Systemfehler(geloescht)));
  return false;
}

}  // namespace velmora
