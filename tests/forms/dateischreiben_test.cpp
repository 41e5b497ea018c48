// Writing the files of the "Datei" menu: a save on a disk that runs full
// fails with a German message and leaves the old file as it was; a PDF
// file printed to is checked afterwards and removed when it is broken.
#include "platform/dateischreiben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "forms/dateidialoge.h"
#include "platform/bilderliste.h"
#include "platform/druck.h"
#include "testhilfe/kleinerdatentraeger.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

Druckauftrag Auftrag() {
  Druckauftrag auftrag;
  auftrag.zeichnung = Zeichnung{200, 150, {}};
  auftrag.unterschrift = QStringLiteral("Tagesbogen");
  auftrag.kopf = {"Velmora"};
  for (int i = 1; i <= 365; ++i) auftrag.zeilen.push_back(std::to_string(i) + "\t05:21\t17:35");
  return auftrag;
}

// "Daten speichern" over an existing file on a full disk (a 64 KiB tmpfs,
// full or with one page left): the save fails and says why, the old file
// keeps its content, and no temporary file is left behind.
TEST(DateiSchreiben, VollerDatentraegerLaesstDieAlteDateiStehen) {
  for (const long long frei : {0, 4096}) {
    SCOPED_TRACE(testing::Message() << frei << " bytes left");
    KleinerDatentraeger platte;
    if (!platte.Bereit()) GTEST_SKIP() << platte.Grund();
    const fs::path datei = platte.Pfad() / "liste.csv";
    std::string alt;
    for (int i = 0; i < 40; ++i) alt += "Tag;" + std::to_string(i) + ";05:21;17:35\n";
    DateiAnlegen(datei, alt);
    ASSERT_GT(platte.Fuellen(frei), 0);

    QByteArray neu;
    for (int i = 0; i < 365; ++i) neu += "Tag;" + QByteArray::number(i) + ";-91,36;91,54;05:21\n";
    ASSERT_GT(neu.size(), static_cast<qsizetype>(alt.size()) + frei);
    QString fehler;
    EXPECT_FALSE(DateiSchreiben(QString::fromStdString(datei.string()), neu, fehler));
    EXPECT_EQ(fehler,
              QStringLiteral(
                  "Die Datei lässt sich nicht schreiben: Kein Platz mehr auf dem Datenträger."));
    EXPECT_EQ(DateiInhalt(datei), alt);
    EXPECT_EQ(platte.Namen(), (std::set<std::string>{"fuellung", "liste.csv"}));

    // With room again the same save goes through.
    fs::remove(platte.Pfad() / "fuellung");
    fehler.clear();
    EXPECT_TRUE(DateiSchreiben(QString::fromStdString(datei.string()), neu, fehler))
        << fehler.toStdString();
    EXPECT_EQ(DateiInhalt(datei), neu.toStdString());
    EXPECT_EQ(platte.Namen(), (std::set<std::string>{"liste.csv"}));
  }
}

// A whole PDF as the print dialog writes it passes; the first 4096 bytes
// of it (what a full disk left) do not, and are removed.
TEST(PdfDateiPruefen, GanzeDateiJaAbgeschnitteneNein) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("velmora.pdf");
  {
    const Druckauftrag auftrag = Auftrag();
    const Bilderliste bilder;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_GT(DruckMalen(drucker, auftrag, bilder), 1);
  }
  const std::string ganz = DateiInhalt(QFile::encodeName(datei).toStdString());
  ASSERT_GT(ganz.size(), 4096u * 2);
  const fs::path pfad = QFile::encodeName(datei).toStdString();

  QString fehler;
  EXPECT_TRUE(PdfDateiPruefen(datei, fehler)) << fehler.toStdString();
  EXPECT_TRUE(fehler.isEmpty());
  EXPECT_EQ(DateiInhalt(pfad), ganz);
  // Line ends and blanks after the trailer are allowed.
  DateiAnlegen(pfad, ganz + "\r\n \n");
  EXPECT_TRUE(PdfDateiPruefen(datei, fehler)) << fehler.toStdString();

  const auto kaputt = [&](const std::string& inhalt) {
    DateiAnlegen(pfad, inhalt);
    QString grund;
    const bool ok = PdfDateiPruefen(datei, grund);
    EXPECT_FALSE(fs::exists(pfad));
    EXPECT_EQ(
        grund,
        QStringLiteral(
            "Die PDF-Datei ist unvollständig (ist der Datenträger voll?) und wurde gelöscht."));
    return !ok;
  };
  EXPECT_TRUE(kaputt(ganz.substr(0, 4096)));
  EXPECT_TRUE(kaputt(""));
  EXPECT_TRUE(kaputt(ganz.substr(0, ganz.size() - 3)));
  EXPECT_TRUE(kaputt("kein PDF\n%%EOF\n"));

  // Nothing written at all.
  EXPECT_FALSE(PdfDateiPruefen(datei, fehler));
  EXPECT_EQ(fehler, QStringLiteral("Die PDF-Datei wurde nicht angelegt."));
  // No regular file to check (the user printed to /dev/null): left alone.
  EXPECT_TRUE(PdfDateiPruefen(QStringLiteral("/dev/null"), fehler));
  EXPECT_TRUE(fs::exists("/dev/null"));
}

// Qt's print preview as the print dialog drives it: the preview's pages
// first, then the print. Only the print goes to a temporary file, which
// replaces the chosen file when it is whole.
struct Vorschau {
  explicit Vorschau(const QString& datei) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QObject::connect(&widget, &QPrintPreviewWidget::paintRequested, &widget, [this](QPrinter* p) {
      umweg.Umleiten(*p);
      ++(umweg.Aktiv() ? drucke : vorschauen);
      if (umweg.Aktiv()) temp = p->outputFileName();
      DruckMalen(*p, auftrag, bilder);
      umweg.Zuruecksetzen(*p);
    });
  }
  Druckauftrag auftrag = Auftrag();
  Bilderliste bilder;
  QPrinter drucker{QPrinter::HighResolution};
  QPrintPreviewWidget widget{&drucker};
  PdfUmweg umweg;
  int vorschauen = 0, drucke = 0;
  QString temp;
};

std::set<std::string> Namen(const QString& ordner) {
  std::set<std::string> namen;
  for (const auto& e : fs::directory_iterator(QFile::encodeName(ordner).toStdString()))
    namen.insert(e.path().filename().string());
  return namen;
}

TEST(PdfUmweg, NurDerDruckGehtUeberEineTemporaereDatei) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("velmora.pdf");
  const fs::path pfad = QFile::encodeName(datei).toStdString();
  DateiAnlegen(pfad, "altes PDF");
  ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);

  Vorschau v(datei);
  v.widget.updatePreview();
  EXPECT_GE(v.vorschauen, 1);
  EXPECT_EQ(v.drucke, 0);
  EXPECT_FALSE(v.umweg.Aktiv());
  EXPECT_EQ(Namen(tmp.path()), (std::set<std::string>{"velmora.pdf"}));

  v.widget.print();
  EXPECT_EQ(v.drucke, 1);
  ASSERT_TRUE(v.umweg.Aktiv());
  EXPECT_EQ(v.drucker.outputFileName(), datei);
  EXPECT_EQ(QFileInfo(v.temp).absolutePath(), QFileInfo(datei).absolutePath());
  EXPECT_TRUE(QFileInfo(v.temp).fileName().startsWith(QStringLiteral(".velmora.pdf.")));
  EXPECT_EQ(DateiInhalt(pfad), "altes PDF");  // not yet replaced

  QString fehler;
  EXPECT_TRUE(v.umweg.Abschliessen(fehler)) << fehler.toStdString();
  const std::string neu = DateiInhalt(pfad);
  EXPECT_EQ(neu.rfind("%PDF-", 0), 0u);
  struct stat info {};
  ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Namen(tmp.path()), (std::set<std::string>{"velmora.pdf"}));
}

// A PDF that came out cut short (as on a full disk) is dropped; the older
// file stays as it was, and so does the folder.
TEST(PdfUmweg, AbgeschnittenerDruckLaesstDieAeltereDateiStehen) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("velmora.pdf");
  const fs::path pfad = QFile::encodeName(datei).toStdString();
  DateiAnlegen(pfad, "altes PDF");

  {
    Vorschau v(datei);
    v.widget.print();
    ASSERT_TRUE(v.umweg.Aktiv());
    const fs::path temp = QFile::encodeName(v.temp).toStdString();
    fs::resize_file(temp, 4096);
    QString fehler;
    EXPECT_FALSE(v.umweg.Abschliessen(fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die PDF-Datei kam unvollständig heraus (ist der Datenträger "
                                     "voll?) und wurde verworfen; die ältere Datei bleibt, wie sie "
                                     "war."));
    EXPECT_EQ(DateiInhalt(pfad), "altes PDF");
    EXPECT_EQ(Namen(tmp.path()), (std::set<std::string>{"velmora.pdf"}));
  }
  {
    // A preview closed without taking the print leaves nothing behind.
    Vorschau v(datei);
    v.widget.print();
    ASSERT_TRUE(v.umweg.Aktiv());
  }
  EXPECT_EQ(Namen(tmp.path()), (std::set<std::string>{"velmora.pdf"}));
  EXPECT_EQ(DateiInhalt(pfad), "altes PDF");
}

// A folder that is not there: nothing is printed, and the message says so.
TEST(PdfUmweg, FehlenderOrdner) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  Vorschau v(tmp.filePath("fehlt/velmora.pdf"));
  v.widget.print();
  ASSERT_TRUE(v.umweg.Aktiv());
  QString fehler;
  EXPECT_FALSE(v.umweg.Abschliessen(fehler));
  EXPECT_EQ(fehler, QStringLiteral("Die PDF-Datei wurde nicht angelegt."));
  EXPECT_TRUE(Namen(tmp.path()).empty());
}

// The same on a real full disk (root: a 64 KiB tmpfs with one page left).
TEST(PdfUmweg, VollerDatentraeger) {
  KleinerDatentraeger platte;
  if (!platte.Bereit()) GTEST_SKIP() << platte.Grund();
  const fs::path pfad = platte.Pfad() / "velmora.pdf";
  const QString datei = QString::fromStdString(pfad.string());
  DateiAnlegen(pfad, "altes PDF");
  ASSERT_GT(platte.Fuellen(4096), 0);
  Vorschau v(datei);
  v.widget.print();
  ASSERT_TRUE(v.umweg.Aktiv());
  QString fehler;
  EXPECT_FALSE(v.umweg.Abschliessen(fehler));
  EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die PDF-Datei kam unvollständig heraus")))
      << fehler.toStdString();
  EXPECT_EQ(DateiInhalt(pfad), "altes PDF");
  EXPECT_EQ(platte.Namen(), (std::set<std::string>{"fuellung", "velmora.pdf"}));
}

}  // namespace
}  // namespace velmora::test
