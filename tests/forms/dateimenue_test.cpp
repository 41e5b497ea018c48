// The "Datei" menu: "Bild speichern", "Daten speichern" and "Drucken" with
// their enabled states before, during and after a run; what they save and
// print is the picture and listing of the moment they are chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "forms/anwendung.h"
#include "forms/fensterhilfe.h"
#include "forms/hauptfenster.h"
#include "forms/qtoberflaeche.h"
#include "platform/bilderliste.h"
#include "platform/bildflaeche.h"
#include "platform/druck.h"
#include "run/kern.h"
#include "run/startzustand.h"
#include "testhilfe/csvleser.h"
#include "testhilfe/kleinerdatentraeger.h"
#include "zustand/laufzustand.h"

namespace velmora::test {
namespace {

struct Zustaende {
  bool drucken, bild, daten;
  bool operator==(const Zustaende&) const = default;
};
std::ostream& operator<<(std::ostream& aus, const Zustaende& z) {
  return aus << "Drucken " << z.drucken << ", Bild " << z.bild << ", Daten " << z.daten;
}

class DateimenueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt").ok());
    z = Startzustand(800, 800, ',');
    fenster = std::make_unique<HauptFenster>(z, sonne, bilder);
    fenster->resize(640, 480);
    // No dialog in a test: the "chosen" file and the print job are kept.
    fenster->dateiWaehlen = [this](const QString& titel, const QStringList& filter,
                                   QString& gewaehlt) {
      titel_ = titel;
      filter_ = filter;
      if (!filterWahl.isEmpty()) gewaehlt = filterWahl;
      return ziel;
    };
    fenster->drucken = [this](const Druckauftrag& a) { auftraege.push_back(a); };
    ASSERT_TRUE(tmp.isValid());
  }

  Kern& kern() { return fenster->Ablauf(); }
  QAction* Aktion(const char* name) { return fenster->Aktion(QString::fromLatin1(name)); }
  Zustaende Jetzt() {
    return {Aktion("Drucken1")->isEnabled(), Aktion("Bildspeichern1")->isEnabled(),
            Aktion("Datenspeichern1")->isEnabled()};
  }
  const QImage& Gezeigt() { return fenster->Flaeche().Gezeigt(); }
  // Triggers the item and gives the text of the message box it shows (and
  // closes); empty when it shows none.
  QString MeldungBei(const char* aktion) {
    QString meldung;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      meldung = box->text();
      box->accept();
    });
    Aktion(aktion)->trigger();
    return meldung;
  }

  // A run at full speed; `tun` runs once at the message processing after
  // step `schritt`; the run is stopped there when `stoppen`.
  void Lauf(int schritt, std::function<void()> tun, bool stoppen) {
    kern().ReglerPositionSetzen(20);
    auto* wecker = new QTimer(fenster.get());
    wecker->setInterval(0);
    QObject::connect(wecker, &QTimer::timeout, fenster.get(), [=, this] {
      if (!kern().Laeuft() || z.Lauf.Schritt < schritt) return;
      wecker->stop();
      tun();
      if (stoppen) kern().LaufBeenden();
    });
    wecker->start();
    kern().LaufStarten();
    EXPECT_TRUE(LaufAbwarten(kern()));
    delete wecker;
  }

  Laufzustand z;
  Sonnenrechner sonne{Reihen()};
  Bilderliste bilder;
  std::unique_ptr<HauptFenster> fenster;
  QTemporaryDir tmp;
  QString ziel;        // what the save dialog returns
  QString filterWahl;  // the filter "chosen" in it
  QString titel_;
  QStringList filter_;
  std::vector<Druckauftrag> auftraege;
};

TEST_F(DateimenueTest, FreigabeVorWaehrendUndNachEinemLauf) {
  // Nothing shown yet.
  EXPECT_EQ(Jetzt(), (Zustaende{false, false, false}));
  // The start screen can be printed and saved; there is no listing.
  fenster->show();
  ASSERT_TRUE(Warten([&] { return !Gezeigt().isNull(); }));
  EXPECT_EQ(Jetzt(), (Zustaende{true, true, false}));
  z.Steuerung.StartbildAktiv = false;

  // A year in the horizon circle: the listing fills during the run.
  Zustaende waehrend{};
  Lauf(
      5, [&] { waehrend = Jetzt(); }, true);
  EXPECT_EQ(waehrend, (Zustaende{true, true, true}));
  EXPECT_EQ(Jetzt(), (Zustaende{true, true, true}));

  // A mode that writes no listing: the new run's header empties it.
  Aktion("Horizontbogen1")->trigger();
  Lauf(
      0, [&] { waehrend = Jetzt(); }, true);
  EXPECT_EQ(waehrend, (Zustaende{true, true, false}));
  EXPECT_EQ(Jetzt(), (Zustaende{true, true, false}));
}

TEST_F(DateimenueTest, BildSpeichernNimmtDasBildDesAugenblicks) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  struct Fall {
    const char* datei;
    const char* filter;  // chosen in the dialog
    const char* gespeichert;
  };
  const Fall faelle[] = {
      {"a.png", "", "a.png"},
      {"b.svg", "PNG-Bild (*.png)", "b.svg"},
      {"c.PDF", "", "c.PDF"},
      {"d", "SVG-Grafik (*.svg)", "d.svg"},
      {"e.jpg", "PNG-Bild (*.png)", "e.jpg.png"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    ziel = tmp.filePath(f.datei);
    filterWahl = f.filter;
    QImage damals;
    Lauf(
        3,
        [&] {
          damals = Gezeigt().copy();
          Aktion("Bildspeichern1")->trigger();
        },
        true);
    EXPECT_EQ(titel_, QStringLiteral("Bild speichern"));
    EXPECT_EQ(filter_,
              (QStringList{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)", "PDF-Dokument (*.pdf)"}));
    const QString datei = tmp.filePath(f.gespeichert);
    ASSERT_TRUE(QFile::exists(datei));
    if (datei.endsWith(".png")) {
      EXPECT_EQ(QImage(datei).convertToFormat(QImage::Format_RGB32),
                damals.convertToFormat(QImage::Format_RGB32));
    }
  }
  QFile svg(tmp.filePath("b.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  QFile pdf(tmp.filePath("c.PDF"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

  // Cancelled: nothing written.
  ziel.clear();
  Aktion("Bildspeichern1")->trigger();
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(DateimenueTest, DatenSpeichernAlsTextUndAlsCsv) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  Lauf(
      1, [] {}, false);  // the whole year
  const QtOberflaeche& port = fenster->Port();
  ASSERT_EQ(port.listenzeilen.size(), 365u);

  ziel = tmp.filePath("liste.txt");
  Aktion("Datenspeichern1")->trigger();
  EXPECT_EQ(titel_, QStringLiteral("Daten speichern"));
  EXPECT_EQ(filter_, (QStringList{"Text wie angezeigt (*.txt)", "CSV-Tabelle (*.csv)"}));
  QFile text(ziel);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(text.readAll()), fenster->Memo().toPlainText() + "\n");

  // No suffix typed, CSV chosen.
  ziel = tmp.filePath("liste");
  filterWahl = QStringLiteral("CSV-Tabelle (*.csv)");
  Aktion("Datenspeichern1")->trigger();
  QFile csvDatei(tmp.filePath("liste.csv"));
  ASSERT_TRUE(csvDatei.open(QIODevice::ReadOnly));
  bool gueltig = false;
  const auto csv = CsvLesen(csvDatei.readAll().toStdString(), &gueltig);
  EXPECT_TRUE(gueltig);
  ASSERT_EQ(csv.size(), 366u);
  EXPECT_EQ(csv[0][1], "Datum");
  // The memo shows "2014 - 3 - 21" and "-91,47" under German settings.
  EXPECT_EQ(port.listenzeilen[0], "1\t2014 - 3 - 21\t-91,47\t91,81\t36,80\t05:21\t17:35");
  EXPECT_EQ(csv[1], (std::vector<std::string>{"1", "2014-03-21", "-91.47", "91.81", "36.80",
                                              "05:21", "17:35", "UT", "S"}));
  EXPECT_EQ(csv[365][0], "365");

  // The suffix decides in any case, whichever filter is chosen.
  ziel = tmp.filePath("LISTE.CSV");
  filterWahl = QStringLiteral("Text wie angezeigt (*.txt)");
  Aktion("Datenspeichern1")->trigger();
  QFile gross(ziel);
  ASSERT_TRUE(gross.open(QIODevice::ReadOnly));
  EXPECT_EQ(CsvLesen(gross.readAll().toStdString()), csv);
}

TEST_F(DateimenueTest, DruckenNimmtBildUndListeDesAugenblicks) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  std::size_t aufrufe = 0, zeilen = 0;
  Lauf(
      40,
      [&] {
        aufrufe = fenster->Flaeche().GezeigteZeichnung().aufrufe.size();
        zeilen = fenster->Port().listenzeilen.size();
        Aktion("Drucken1")->trigger();
      },
      false);
  ASSERT_EQ(auftraege.size(), 1u);
  const Druckauftrag& a = auftraege[0];
  EXPECT_EQ(a.zeichnung.aufrufe.size(), aufrufe);
  EXPECT_EQ(a.zeichnung.breite, fenster->Flaeche().width());
  EXPECT_GE(zeilen, 39u);
  EXPECT_EQ(a.zeilen.size(), zeilen);
  EXPECT_EQ(a.kopf, fenster->Port().listenkopf);
  EXPECT_TRUE(
      a.unterschrift.startsWith(QStringLiteral("Horizontkreis · Breite 53,5° N, Länge 10° O")))
      << a.unterschrift.toStdString();
  // The run went on to its end afterwards.
  EXPECT_EQ(fenster->Port().listenzeilen.size(), 365u);
}

// Printing without a printer: QPrinter writes the job as PDF, offscreen,
// one page for the picture and five for a year's rows on A4.
TEST_F(DateimenueTest, DruckenOhneDruckerInEinePdfDatei) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  Lauf(
      3, [&] { Aktion("Drucken1")->trigger(); }, false);
  ASSERT_EQ(auftraege.size(), 1u);
  Druckauftrag a = auftraege[0];
  a.zeilen = fenster->Port().listenzeilen;
  ASSERT_EQ(a.zeilen.size(), 365u);

  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(tmp.filePath("druck.pdf"));
  drucker.setPageSize(QPageSize(QPageSize::A4));
  EXPECT_EQ(DruckMalen(drucker, a, bilder), 6);
  QFile pdf(tmp.filePath("druck.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  static const QRegularExpression kSeite(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(kSeite), 6);
}

// A file that cannot be written: a German message names it; the run's
// data stay.
TEST_F(DateimenueTest, SpeicherfehlerMitMeldung) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  Lauf(
      3, [] {}, true);
  ziel = tmp.filePath("fehlt/liste.txt");
  const QString meldung = MeldungBei("Datenspeichern1");
  EXPECT_TRUE(meldung.contains(QStringLiteral("konnte nicht gespeichert werden")))
      << meldung.toStdString();
  EXPECT_TRUE(meldung.contains(QStringLiteral("liste.txt")));
  EXPECT_TRUE(meldung.endsWith(
      QStringLiteral("Die Datei lässt sich nicht anlegen: Der Ordner ist nicht vorhanden.")))
      << meldung.toStdString();
  EXPECT_FALSE(QFile::exists(ziel));
}

// "Daten speichern" over a file on a full disk (root: a 64 KiB tmpfs): the
// message says so in German and the old file stays as it was.
TEST_F(DateimenueTest, VollerDatentraegerMitMeldung) {
  KleinerDatentraeger platte;
  if (!platte.Bereit()) GTEST_SKIP() << platte.Grund();
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  Lauf(
      1, [] {}, false);  // the whole year
  const std::string alt = "die Liste von gestern\n";
  DateiAnlegen(platte.Pfad() / "liste.txt", alt);
  ASSERT_GT(platte.Fuellen(), 0);
  ziel = QString::fromStdString((platte.Pfad() / "liste.txt").string());
  const QString meldung = MeldungBei("Datenspeichern1");
  EXPECT_EQ(meldung, QDir::toNativeSeparators(ziel) +
                         QStringLiteral(" konnte nicht gespeichert werden.\nDie Datei lässt sich "
                                        "nicht schreiben: Kein Platz mehr auf dem Datenträger."));
  EXPECT_EQ(DateiInhalt(platte.Pfad() / "liste.txt"), alt);
  EXPECT_EQ(platte.Namen(), (std::set<std::string>{"fuellung", "liste.txt"}));
}

// A foreign suffix gets the chosen filter's ("x.jpg" becomes "x.jpg.png"),
// and when that file exists the program asks itself: "Nein" is the
// default, so Enter keeps the file.
TEST_F(DateimenueTest, UeberschreibenFragtMitNeinAlsVorgabe) {
  z.Steuerung.StartbildAktiv = false;
  fenster->show();
  Lauf(
      3, [] {}, true);
  const QString vorhanden = tmp.filePath("x.jpg.png");
  {
    QFile f(vorhanden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("alt");
  }
  ziel = tmp.filePath("x.jpg");
  filterWahl = QStringLiteral("PNG-Bild (*.png)");
  QString frage;
  bool neinVorgabe = false, offen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    frage = box->text();
    const QAbstractButton* vorgabe = box->defaultButton();
    neinVorgabe = vorgabe != nullptr && vorgabe == box->button(QMessageBox::No);
    QTest::keyClick(box, Qt::Key_Return);
    offen = box->isVisible();
    if (offen) box->reject();
  });
  Aktion("Bildspeichern1")->trigger();
  EXPECT_TRUE(frage.contains(QStringLiteral("gibt es schon"))) << frage.toStdString();
  EXPECT_TRUE(neinVorgabe);
  EXPECT_FALSE(offen);
  QFile f(vorhanden);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("alt"));
}

}  // namespace
}  // namespace velmora::test
