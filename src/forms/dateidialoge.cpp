#include "forms/dateidialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>

#include "platform/druck.h"

namespace velmora {

QString FilterEndung(const QString& filter) {
  static const QRegularExpression kEndung(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  return kEndung.match(filter).captured(1);
}

QString SpeicherdateiWaehlen(QWidget* eltern, const QString& titel, const QStringList& filter,
                             QString& gewaehlt, const QString& ordner) {
  QFileDialog dialog(eltern, titel, ordner);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filter);
  if (!gewaehlt.isEmpty()) dialog.selectNameFilter(gewaehlt);
  // The dialog adds the suffix itself, before it asks about overwriting.
  dialog.setDefaultSuffix(FilterEndung(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterEndung(f)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  gewaehlt = dialog.selectedNameFilter();
  return dialog.selectedFiles().constFirst();
}

void Druckvorschau(QWidget* eltern, const Druckauftrag& auftrag, const Bilderliste& bilder,
                   const QString& ordner) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(QStringLiteral("Velmora"));
  drucker.setCreator(QStringLiteral("Velmora"));
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // Without a printer the print dialog writes a PDF file.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QDir(ordner).filePath(QStringLiteral("velmora.pdf")));
  }
  QPrintPreviewDialog vorschau(&drucker, eltern);
  vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
  QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                   [&auftrag, &bilder](QPrinter* p) { DruckMalen(*p, auftrag, bilder); });
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    const QSize platz = schirm->availableSize();
    vorschau.resize(platz.width() * 4 / 5, platz.height() * 4 / 5);
  }
  vorschau.exec();
}

bool DateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler) {
  QSaveFile ziel(datei);
  if (!ziel.open(QIODevice::WriteOnly)) {
    fehler = QStringLiteral("Die Datei lässt sich nicht anlegen: %1").arg(ziel.errorString());
    return false;
  }
  if (ziel.write(inhalt) != inhalt.size() || !ziel.commit()) {
    fehler = QStringLiteral("Die Datei lässt sich nicht schreiben: %1").arg(ziel.errorString());
    return false;
  }
  return true;
}

}  // namespace velmora
