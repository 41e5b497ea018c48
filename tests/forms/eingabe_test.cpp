// Input that arrives during a run, on the offscreen platform with the real
// Qt port, which drives the run from its timer. Clicks and keys enter
// through Qt's window-system queue, the way a user's input arrives, and act
// between the run's steps.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "forms/anwendung.h"
#include "forms/bedienfeldfenster.h"
#include "forms/fensterhilfe.h"
#include "forms/hauptfenster.h"
#include "forms/qtoberflaeche.h"
#include "platform/bilderliste.h"
#include "run/kern.h"
#include "run/startzustand.h"
#include "zustand/laufzustand.h"

namespace velmora::test {
namespace {

using Fenstersystem = QWindowSystemInterface;

// Far apart in time, so that two clicks never make a double click.
ulong Zeitstempel() {
  static ulong zeit = 0;
  return zeit += 1000;
}

// Queues a left click on the middle of `widget`; nothing is delivered yet.
void KlickEinreihen(QWidget& widget) {
  QWidget* fenster = widget.window();
  QWindow* w = fenster->windowHandle();
  ASSERT_NE(w, nullptr);
  const QPointF lokal = widget.mapTo(fenster, widget.rect().center());
  const QPointF global = w->mapToGlobal(lokal.toPoint());
  Fenstersystem::handleMouseEvent<Fenstersystem::AsynchronousDelivery>(
      w, Zeitstempel(), lokal, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
  Fenstersystem::handleMouseEvent<Fenstersystem::AsynchronousDelivery>(
      w, Zeitstempel(), lokal, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void TasteEinreihen(QWidget& widget, Qt::Key taste) {
  QWindow* w = widget.window()->windowHandle();
  ASSERT_NE(w, nullptr);
  for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
    Fenstersystem::handleKeyEvent<Fenstersystem::AsynchronousDelivery>(w, art, taste,
                                                                       Qt::NoModifier);
  }
}

// The main window and the control panel past the start screen, in the
// horizon circle mode, one year from 21 March 2014.
class LaufMitEingaben : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt").ok());
    z = Startzustand(800, 800, ',');
    z.Steuerung.StartbildAktiv = false;
    fenster = std::make_unique<HauptFenster>(z, sonne, bilder);
    bedienfeld = std::make_unique<BedienfeldFenster>(fenster->Ablauf());
    fenster->FensterSetzen(bedienfeld.get(), nullptr, nullptr);
    fenster->resize(900, 700);
    fenster->show();
    bedienfeld->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bedienfeld.get()));
  }
  void TearDown() override {
    fenster->FensterSetzen(nullptr, nullptr, nullptr);
    bedienfeld.reset();
    fenster.reset();
  }

  Kern& kern() { return fenster->Ablauf(); }

  // Runs with the slider at `regler`; `jedesMal` runs at every turn of the
  // event loop, in the run's waits and message processings alike.
  void Lauf(int regler, const std::function<void()>& jedesMal) {
    kern().ReglerPositionSetzen(regler);
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, jedesMal);
    takt.start(0);
    kern().LaufStarten();
    EXPECT_TRUE(LaufAbwarten(kern()));
  }

  // The listing's rows: number, date, azimuths, noon altitude, times.
  std::vector<QStringList> Zeilen() {
    std::vector<QStringList> zeilen;
    const QStringList alle = fenster->Memo().toPlainText().split(QLatin1Char('\n'));
    for (const QString& zeile : alle) {
      if (zeile.contains(QRegularExpression(QStringLiteral("^-?\\d+\\t"))))
        zeilen.push_back(zeile.split(QLatin1Char('\t')));
    }
    return zeilen;
  }

  Laufzustand z;
  Sonnenrechner sonne{Reihen()};
  Bilderliste bilder;
  std::unique_ptr<HauptFenster> fenster;
  std::unique_ptr<BedienfeldFenster> bedienfeld;
};

// A paused run: every click on "Einzelschritt" is one step and lists the
// day it goes to, whether the clicks come all at once or 10 or 40 ms apart,
// in a year run, a pulsing run and "1 Tag anzeigen" on and back. The
// listing holds the paused day once and ends with the day shown.
TEST_F(LaufMitEingaben, JederEinzelschrittGibtSeineZeile) {
  struct Fall {
    const char* name;
    bool tagesbogen;
    int variante;  // radio item 0..2
    int abstandMs;
    bool zurueck;
  };
  const Fall faelle[] = {
      {"Jahreslauf, alle auf einmal", false, 0, 0, false},
      {"Jahreslauf, 10 ms", false, 0, 10, false},
      {"Jahreslauf, 40 ms", false, 0, 40, false},
      {"Pulsieren, 10 ms", false, 2, 10, false},
      {"1 Tag anzeigen, 10 ms", true, 2, 10, false},
      {"1 Tag anzeigen zurück, 0 ms", true, 2, 0, true},
  };
  auto* einzel = bedienfeld->findChild<QPushButton*>(QStringLiteral("ButtonEinzel"));
  auto* vor = bedienfeld->findChild<QCheckBox*>(QStringLiteral("CheckBoxVor"));
  ASSERT_NE(einzel, nullptr);
  ASSERT_NE(vor, nullptr);
  constexpr int kSchritte = 20;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.tagesbogen) {
      kern().TagesbogenWaehlen();
    } else {
      kern().HorizontkreisWaehlen();
    }
    kern().RadioIndexSetzen(f.variante);
    int angekommen = 0;
    bool gesendet = false;
    const auto verbindung = QObject::connect(einzel, &QPushButton::clicked, [&] { ++angekommen; });
    Lauf(20, [&] {
      if (!kern().Laeuft()) return;
      if (!z.Steuerung.Pausiert && !gesendet) {
        kern().PauseUmschalten();
        return;
      }
      if (!gesendet) {
        gesendet = true;
        if (f.zurueck) vor->click();
        for (int i = 0; i < kSchritte; ++i) {
          QTimer::singleShot(i * f.abstandMs, einzel, [einzel] { KlickEinreihen(*einzel); });
        }
      } else if (angekommen == kSchritte && z.Steuerung.Einzelschritte == 0 &&
                 z.Steuerung.TagWiederholt) {
        kern().LaufBeenden();
      }
    });
    QObject::disconnect(verbindung);

    EXPECT_EQ(angekommen, kSchritte);
    const auto zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(kSchritte + 1));
    // Successive rows are successive days (or latitudes), none repeated.
    const int richtung = f.zurueck ? -1 : 1;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      EXPECT_EQ(zeilen[i].at(0).toInt(), zeilen[i - 1].at(0).toInt() + richtung) << "Zeile " << i;
      EXPECT_NE(zeilen[i].at(1), zeilen[i - 1].at(1)) << "Zeile " << i;
    }
    // The last row is the day (or latitude) the data window shows.
    EXPECT_EQ(zeilen.back().at(1).toStdString(), z.Daten.Datenfenster.LabelDatum);
    if (f.zurueck) vor->click();
  }
}

int Minuten(const QString& hhmm) {
  return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

// "MEZ/UT anzeigen", chosen in its menu during pass 4, takes effect before
// the next step: pass 4 has already computed its times, pass 5 computes them
// in MEZ, so they change from row 5 on.
TEST_F(LaufMitEingaben, MenuepunktWirktAbDemRichtigenSchritt) {
  QAction* mez = fenster->Aktion(QStringLiteral("MEZ1"));
  ASSERT_NE(mez, nullptr);
  QMenu* menue = nullptr;
  for (QMenu* m : fenster->findChildren<QMenu*>()) {
    if (m->actions().contains(mez)) menue = m;
  }
  ASSERT_NE(menue, nullptr);

  bool geoeffnet = false, gesendet = false;
  Lauf(18, [&] {
    if (!kern().Laeuft()) return;
    if (!geoeffnet) {
      geoeffnet = true;
      menue->popup(fenster->mapToGlobal(QPoint(20, 20)));
      menue->setActiveAction(mez);
    }
    if (!gesendet && z.Lauf.Schritt == 4) {
      TasteEinreihen(*menue, Qt::Key_Return);
      gesendet = true;
    }
    if (z.Lauf.Schritt >= 9) kern().LaufBeenden();
  });

  EXPECT_TRUE(gesendet);
  EXPECT_TRUE((z.Eingabe.Uhr.Buergerlich == Zeitskala::Mez));
  const auto zeilen = Zeilen();
  ASSERT_GE(zeilen.size(), 8u);
  // From one day to the next the sunrise moves by a few minutes; the change
  // of time scale adds an hour.
  for (std::size_t i = 1; i < 8; ++i) {
    const int sprung = Minuten(zeilen[i].at(5)) - Minuten(zeilen[i - 1].at(5));
    if (i == 4) {
      EXPECT_NEAR(sprung, 60, 5) << "Zeile " << i + 1;
    } else {
      EXPECT_NEAR(sprung, 0, 5) << "Zeile " << i + 1;
    }
  }
}

}  // namespace
}  // namespace velmora::test
