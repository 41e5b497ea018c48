// The "Diagramme" menu and the chart window: each item shows its chart in
// one non-modal window, which follows the settings as they change, saves
// the picture and the data, and hands its chart to the print preview.
#include "forms/diagrammfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "astro/sonne.h"
#include "forms/fensterhilfe.h"
#include "forms/hauptfenster.h"
#include "forms/qtoberflaeche.h"
#include "platform/bilderliste.h"
#include "platform/bildflaeche.h"
#include "platform/druck.h"
#include "run/kern.h"
#include "run/startzustand.h"
#include "zustand/laufzustand.h"

namespace velmora::test {
namespace {

class DiagrammfensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    z = Startzustand(800, 800, ',', false);
    fenster = std::make_unique<HauptFenster>(z, sonne, bilder);
    fenster->drucken = [this](const Druckauftrag& a) { auftraege.push_back(a); };
    ASSERT_TRUE(tmp.isValid());
  }
  void TearDown() override { fenster.reset(); }

  DiagrammFenster& Oeffnen(const char* punkt) {
    fenster->Aktion(QString::fromLatin1(punkt))->trigger();
    // By name: the window class has no meta-object of its own.
    auto* d = fenster->findChild<QWidget*>(QStringLiteral("DiagrammFenster"));
    EXPECT_NE(d, nullptr);
    return *static_cast<DiagrammFenster*>(d);
  }
  // Lets the queued redraw run.
  static void Warten() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  Laufzustand z;
  Sonnenrechner sonne{Reihen()};
  Bilderliste bilder;
  std::unique_ptr<HauptFenster> fenster;
  std::vector<Druckauftrag> auftraege;
  QTemporaryDir tmp;
};

TEST_F(DiagrammfensterTest, JederMenuepunktZeigtSeinDiagrammInEinemFenster) {
  const std::pair<const char*, Diagrammart> punkte[] = {
      {"DiagrammZeiten1", Diagrammart::Zeiten},
      {"DiagrammAzimut1", Diagrammart::Azimut},
      {"DiagrammHoehe1", Diagrammart::Mittagshoehe},
      {"DiagrammAnalemma1", Diagrammart::Analemma},
      {"DiagrammSonnenstand1", Diagrammart::Sonnenstand}};
  for (const auto& [name, art] : punkte) {
    DiagrammFenster& d = Oeffnen(name);
    EXPECT_TRUE(d.isVisible()) << name;
    EXPECT_FALSE(d.isModal()) << name;
    EXPECT_EQ(d.Art(), art) << name;
    EXPECT_FALSE(d.Flaeche().Gezeigt().isNull()) << name;
    EXPECT_EQ(d.findChild<QComboBox*>()->currentIndex(), static_cast<int>(art));
  }
  EXPECT_EQ(fenster->findChildren<QWidget*>(QStringLiteral("DiagrammFenster")).size(), 1);
}

// A new latitude, clock or azimuth reference redraws the open chart.
TEST_F(DiagrammfensterTest, FolgtDenEinstellungen) {
  DiagrammFenster& d = Oeffnen("DiagrammZeiten1");
  EXPECT_EQ(d.Daten().Einstellungen.Breite, 53.5);
  EXPECT_EQ(d.Daten().Einstellungen.Uhr, Diagrammuhr::UT);
  fenster->Ablauf().EditSetzen(Edit::Breite, "70");
  Warten();
  EXPECT_EQ(d.Daten().Einstellungen.Breite, 70);
  fenster->Aktion(QStringLiteral("MEZ1"))->trigger();
  Warten();
  EXPECT_EQ(d.Daten().Einstellungen.Uhr, Diagrammuhr::MEZ);
  fenster->Aktion(QStringLiteral("AzimutSN"))->trigger();
  Warten();
  EXPECT_FALSE(d.Daten().Einstellungen.AzimutAufSN);
  // A run's new day moves the mark.
  z.Lauf.Schritt = 5;
  z.Lauf.Jahr = 2014;
  z.Lauf.Monat = 4;
  z.Lauf.Tag = 2;
  fenster->Port().DatenfensterGeaendert();
  Warten();
  EXPECT_EQ(d.Daten().Markiert, 31 + 28 + 31 + 1);
  // An edit without a number: the last chart stays, with a note.
  fenster->Ablauf().EditSetzen(Edit::Jahr, "x");
  Warten();
  EXPECT_EQ(d.Daten().Einstellungen.Breite, 70);
  EXPECT_FALSE(d.findChild<QLabel*>(QStringLiteral("DiagrammHinweis"))->text().isEmpty());
}

// F1 in the window opens the help on the chart shown, as its menu item does.
TEST_F(DiagrammfensterTest, F1ZeigtDieHilfeZumDiagramm) {
  DiagrammFenster& d = Oeffnen("DiagrammAnalemma1");
  int kontext = 0;
  d.hilfe = [&](int k) { kontext = k; };
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QTest::keyClick(&d, Qt::Key_F1);
  EXPECT_EQ(kontext, 640);
  EXPECT_EQ(fenster->HilfeKontext(fenster->Aktion(QStringLiteral("DiagrammAnalemma1"))), 640);
}

TEST_F(DiagrammfensterTest, UhrzeitDesAnalemmas) {
  DiagrammFenster& d = Oeffnen("DiagrammAnalemma1");
  EXPECT_EQ(d.Daten().Einstellungen.AnalemmaMinuten, 720);
  d.UhrzeitFeld().setText(QStringLiteral("8:30"));
  emit d.UhrzeitFeld().editingFinished();
  EXPECT_EQ(d.Daten().Einstellungen.AnalemmaMinuten, 510);
  d.UhrzeitFeld().setText(QStringLiteral("25:00"));
  emit d.UhrzeitFeld().editingFinished();
  EXPECT_EQ(d.Daten().Einstellungen.AnalemmaMinuten, 510);
}

TEST_F(DiagrammfensterTest, SpeichertBildUndDatenUndDruckt) {
  DiagrammFenster& d = Oeffnen("DiagrammSonnenstand1");
  QString ziel;
  d.dateiWaehlen = [&](const QString&, const QStringList&, QString&) { return ziel; };
  for (const char* name : {"bild.svg", "bild.pdf", "bild.png"}) {
    ziel = tmp.filePath(QString::fromLatin1(name));
    d.BildSpeichern();
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
    const QByteArray anfang = datei.read(400);
    EXPECT_TRUE(anfang.contains("<svg") || anfang.startsWith("%PDF-") ||
                anfang.startsWith("\x89PNG"))
        << name;
  }
  // A name without suffix gets ".csv".
  ziel = tmp.filePath(QStringLiteral("daten"));
  d.DatenSpeichern();
  QFile csv(tmp.filePath(QStringLiteral("daten.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_TRUE(csv.readLine().startsWith("Linie,Stück,Höhe (°)"));

  d.Drucken();
  ASSERT_EQ(auftraege.size(), 1u);
  EXPECT_EQ(auftraege[0].unterschrift,
            QStringLiteral("Sonnenstandsdiagramm  –  53,50° N, 10,00° O, Jahr 2014"));
  EXPECT_EQ(auftraege[0].zeichnung.breite, d.Flaeche().width());
  EXPECT_FALSE(auftraege[0].zeichnung.aufrufe.empty());
}

}  // namespace
}  // namespace velmora::test
