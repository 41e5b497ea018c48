// The main window on the offscreen platform: the menu tree, its mirror of
// the run state, the shortcuts from another window during a run, the
// listing memo, the start screen, closing during a run; the port's own
// behaviour; the start-up's pure parts.
#include "forms/hauptfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "forms/anwendung.h"
#include "forms/bedienfeldfenster.h"
#include "forms/fensterhilfe.h"
#include "forms/ortswahl.h"
#include "forms/qtoberflaeche.h"
#include "forms/textfenster.h"
#include "platform/bilderliste.h"
#include "platform/bildflaeche.h"
#include "run/kern.h"
#include "run/menue.h"
#include "run/startzustand.h"
#include "zustand/laufzustand.h"

namespace velmora::test {
namespace {

// Fixture around one main window built over its own run state, sun calculator and image list. The
// window is only resized here, not shown, and the start screen stays active; tests that need a
// shown window past the start screen call ZeigenOhneStartbild first.
class HauptfensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The series load is checked here so that a missing or broken data file fails the setup at one
    // visible point; the `sonne` member has already been built from the cached `Reihen()` before
    // this runs.
    ASSERT_TRUE(ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt").ok());
    // As the start-up test further down shows, the first two arguments become the picture and
    // start screen size and the third the decimal separator, here a comma.
    z = Startzustand(800, 800, ',');
    fenster = std::make_unique<HauptFenster>(z, sonne, bilder);
    // Help is not opened; each requested context is recorded, so the F1 test can compare the list
    // with the expected context.
    fenster->hilfe = [this](int kontext) { hilfeKontexte.push_back(kontext); };
    fenster->resize(900, 700);
  }

  // All runs in these tests go through the window's core, so starting, stopping and reading the
  // run state share one object.
  Kern& kern() { return fenster->Ablauf(); }
  // Looks an action up by its object name, the names listed in the menu tree test.
  QAction* Aktion(const char* name) { return fenster->Aktion(QString::fromLatin1(name)); }

  // Shown, past the start screen, active.
  void ZeigenOhneStartbild() {
    // Cleared before `show()`, so the window comes up without the start screen and without the
    // "Weiter" button.
    z.Steuerung.StartbildAktiv = false;
    fenster->show();
    fenster->activateWindow();
    // Waiting for activation matters: key clicks sent to the window only reach its shortcuts once
    // it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  }

  // Starts a run; `tun` runs at its first message processing. The fastest
  // speed keeps a run that nothing stops short.
  void Lauf(std::function<void()> tun) {
    // Slider position 20 is the fastest speed, so that a run ends well within the 60 s that
    // `LaufAbwarten` allows.
    kern().ReglerPositionSetzen(20);
    // Queued before the start with zero delay, so the callback runs at the first turn of the event
    // loop after the run has begun, inside the run. It uses the window as context object, so the
    // call is dropped if the window is gone.
    QTimer::singleShot(0, fenster.get(), std::move(tun));
    kern().LaufStarten();
    // Turns the event loop until the core reports the run ended; a run that nothing ends fails
    // here instead of hanging the test.
    EXPECT_TRUE(LaufAbwarten(kern()));
  }

  // The run state the window works on; tests read and change its fields directly to check or set
  // what the menus show.
  Laufzustand z;
  Sonnenrechner sonne{Reihen()};
  Bilderliste bilder;
  // Declared after `z`, `sonne` and `bilder`, so the window is destroyed before the objects it was
  // built over.
  std::unique_ptr<HauptFenster> fenster;
  std::vector<int> hilfeKontexte;
};

// --- The menu tree ------------------------------------------------------------

struct Zeile {
  // 0 for the menu bar's own entries, one more for each submenu level.
  int ebene;
  std::string name;
  std::string text;
  std::string taste;
  bool radio;
  bool haken;  // can be checked
  // Whether the action is checked right now.
  bool gesetzt;
  bool aktiv;
  // The action's help context property; an action without it reads as 0.
  int hilfe;
  // The defaulted comparison checks every field in order, so one `EXPECT_EQ` covers a whole row.
  bool operator==(const Zeile&) const = default;
};

// Lets gtest print a differing row in one readable line.
std::ostream& operator<<(std::ostream& aus, const Zeile& z) {
  return aus << z.ebene << " " << z.name << " \"" << z.text << "\" [" << z.taste << "]"
             << (z.radio ? " radio" : "") << (z.haken ? " haken" : "")
             << (z.gesetzt ? " gesetzt" : "") << (z.aktiv ? " aktiv" : " gesperrt") << " hilfe "
             << z.hilfe;
}

// Preorder walk: each action's row comes before the rows of its submenu, so the expected list
// reads like the menus themselves.
void Einlesen(const QList<QAction*>& aktionen, int ebene, std::vector<Zeile>& zeilen) {
  for (const QAction* a : aktionen) {
    // Only an exclusive action group makes a radio item; a group that is not exclusive counts as
    // plain.
    const bool radio = a->actionGroup() != nullptr && a->actionGroup()->isExclusive();
    zeilen.push_back(
        {ebene, a->objectName().toStdString(), a->isSeparator() ? "-" : a->text().toStdString(),
         a->shortcut().toString(QKeySequence::PortableText).toStdString(), radio, a->isCheckable(),
         a->isChecked(), a->isEnabled(), a->property(kHilfeKontext).toInt()});
    // Recurses one level deeper for submenus, such as "Datumsanzeige" under "Einstellungen".
    if (a->menu() != nullptr) Einlesen(a->menu()->actions(), ebene + 1, zeilen);
  }
}

TEST_F(HauptfensterTest, MenuebaumMitTextenTastenZustaendenUndHilfekontexten) {
  // clang-format off
  const std::vector<Zeile> erwartet = {
    {0, "Datei1", "Datei", "", false, false, false, true, 0},
    {1, "Drucken1", "Drucken", "", false, false, false, false, 110},
    {1, "Bildspeichern1", "Bild speichern", "", false, false, false, false, 105},
    {1, "Datenspeichern1", "Daten speichern", "", false, false, false, false, 120},
    {1, "Beenden1", "Beenden", "", false, false, false, true, 0},
    {0, "Darstellung1", "Darstellung", "", false, false, false, true, 200},
    {1, "Tagesbogen1", "Tagesbogen", "F2", true, true, false, true, 210},
    {1, "Horizontbogen1", "Horizontbogen", "F3", true, true, false, true, 220},
    {1, "Horizontkreis1", "Horizontkreis", "F4", true, true, true, true, 230},
    {1, "Zeitkreis1", "Zeitkreis", "F5", true, true, false, true, 240},
    {1, "Skulptur1", "Ringskulptur (3D)", "F6", true, true, false, true, 250},
    {0, "Ansicht1", "Ansicht", "", false, false, false, true, 0},
    {1, "Ausgabe1", "Bedienfeld", "Ctrl+B", false, true, true, true, 310},
    {1, "Ausgabefeld", "Ausgabefeld", "Ctrl+A", false, true, true, true, 320},
    {1, "Globusanzeigen1", "Globus anzeigen", "Ctrl+G", false, true, true, true, 0},
    {1, "Hoehenanzeige1", "Hoehenanzeige", "Ctrl+H", false, true, true, true, 350},
    {1, "Teilstriche1", "Teilstriche anzeigen", "Ctrl+T", false, true, false, true, 340},
    {1, "Himmelsscheibe1", "Himmelsscheibe/Kreis", "Ctrl+N", false, true, true, true, 0},
    {1, "LinienHoBo", "Linien zum Horizontbogen", "Ctrl+L", false, true, true, true, 360},
    {1, "HoBoUntergang", "Horizontbogen Untergang", "Ctrl+U", false, true, false, true, 0},
    {1, "N8", "-", "", false, false, false, true, 0},
    {0, "Einstellungen1", "Einstellungen", "", false, false, false, true, 0},
    {1, "AzimutSN", "Azimut auf S/N beziehen", "", false, true, true, true, 420},
    {1, "MEZ1", "MEZ/UT anzeigen", "", false, true, false, true, 430},
    {1, "Sommerzeit1", "Sommerzeit (MESZ)", "", false, true, false, false, 435},  // MEZ unchecked
    {1, "Ortszeit1", "Ortszeit (OZ) anzeigen", "", false, true, false, true, 0},
    {1, "Zonenzeit1", "Zonenzeit des Ortes", "", false, true, false, false, 0},  // no place yet
    {1, "OrtWaehlen1", "Ort wählen…", "", false, false, false, true, 0},
    {1, "Datum1", "Datumsanzeige", "", false, false, false, true, 440},
    {2, "Startzeit1", "Startzeit jetzt", "", false, true, false, true, 0},
    {2, "N9", "-", "", false, false, false, true, 0},
    {2, "JulDay1", "Julianisches Datum", "", false, false, false, false, 0},
    {1, "N2", "-", "", false, false, false, true, 0},
    {1, "AufUnter1", "Auf/-Untergang \"normal\"", "", true, true, true, true, 0},
    {1, "AufUnter2", "A/U auf Mittelpunkt Sonne", "", true, true, false, true, 0},
    {1, "AufUnter3", "A/U Mp So. ohne Refraktion", "", true, true, false, true, 0},
    {1, "N1", "-", "", false, false, false, true, 0},
    {1, "Hintergrund1", "Hintergrund", "", false, false, false, false, 460},
    {2, "HintergrFarbe", "Farbe", "", false, false, false, true, 0},
    {1, "Farben1", "Farben", "", false, false, false, false, 470},
    {2, "allgemein1", "allgemein", "", false, false, false, true, 0},
    {1, "Beschriftung1", "-", "", false, false, false, true, 493},
    {0, "Extras1", "Extras", "", false, false, false, true, 0},
    {1, "MemoZeigen", "Datenausgabe", "Ctrl+D", false, true, false, true, 510},
    {1, "Koordinaten1", "---", "", false, false, false, false, 520},
    {1, "Winkel1", "---", "", false, false, false, false, 0},
    {1, "Entfernung1", "---", "", false, false, false, false, 0},
    {0, "Diagramme1", "Diagramme", "", false, false, false, true, 600},
    {1, "DiagrammZeiten1", "Auf- und Untergangszeiten", "", false, false, false, true, 610},
    {1, "DiagrammAzimut1", "Auf- und Untergangsazimut", "", false, false, false, true, 620},
    {1, "DiagrammHoehe1", "Mittagshöhe", "", false, false, false, true, 630},
    {1, "DiagrammAnalemma1", "Analemma", "", false, false, false, true, 640},
    {1, "DiagrammSonnenstand1", "Sonnenstandsdiagramm", "", false, false, false, true, 650},
    {0, "Hilfe1", "Hilfe/Info", "", false, false, false, true, 0},
    {1, "Beschreibung1", "Programmbeschreibung", "", false, false, false, true, 5000},
    {1, "InhaltundIndex1", "---", "", false, false, false, false, 810},
    {1, "Copyright1", "Copyright", "", false, false, false, true, 1000},
    {1, "Impressum1", "Information", "", false, false, false, true, 0},
    {0, "Hinweis", "Hinweis", "", false, false, false, true, 0},
    {1, "KVT", "Korvath", "", false, false, false, true, 0},
  };
  // clang-format on
  std::vector<Zeile> gefunden;
  // The menu bar's actions are the top-level menus; everything else is reached through their
  // submenus.
  Einlesen(fenster->menuBar()->actions(), 0, gefunden);
  // The count is compared first, so an extra or missing item fails once here instead of shifting
  // every row after it.
  ASSERT_EQ(gefunden.size(), erwartet.size());
  // The index is streamed with each failure to locate the row that differs.
  for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(gefunden[i], erwartet[i]) << i;

  // The keys work from every window.
  for (const Zeile& zeile : erwartet) {
    // Only items with a key are checked; their application-wide context lets the key fire while
    // another window of the program, such as the control panel, is active.
    if (!zeile.taste.empty()) {
      EXPECT_EQ(Aktion(zeile.name.c_str())->shortcutContext(), Qt::ApplicationShortcut)
          << zeile.name;
    }
  }
  // The expected title keeps its leading blank.
  EXPECT_EQ(fenster->windowTitle(), QStringLiteral(" VELMORA"));
}

// Each item flips or sets its field of the run state, and the menu follows.
TEST_F(HauptfensterTest, MenuepunkteUndLaufzustandStimmenUeberein) {
  // One action to trigger, the run state field it maps to, and the checked state expected
  // afterwards.
  struct Fall {
    const char* name;
    Menuewahl punkt;
    bool danach;
    const char* vorher = nullptr;  // the radio sibling checked before
    std::optional<Menuewahl> vorherPunkt = std::nullopt;
  };
  // The cases run in order on one window, so each expectation starts from the state the earlier
  // ones left. For example, "MEZ1" comes before "Sommerzeit1", which the menu tree shows disabled
  // while MEZ is unchecked. The last two cases show that a radio item chosen again stays checked
  // instead of toggling.
  const Fall faelle[] = {
      {"Ausgabe1", Menuewahl::Bedienfeld, false},
      {"Ausgabefeld", Menuewahl::Datenfenster, false},
      {"Globusanzeigen1", Menuewahl::Globus, false},
      {"Hoehenanzeige1", Menuewahl::Hoehenanzeige, false},
      {"Teilstriche1", Menuewahl::Teilstriche, true},
      {"Himmelsscheibe1", Menuewahl::Himmelsscheibe, false},
      {"LinienHoBo", Menuewahl::HorizontbogenLinien, false},
      {"HoBoUntergang", Menuewahl::HorizontbogenUntergang, true},
      {"AzimutSN", Menuewahl::Azimutbezug, false},
      {"MEZ1", Menuewahl::Mez, true},
      {"Sommerzeit1", Menuewahl::Sommerzeit, true},
      {"Ortszeit1", Menuewahl::Ortszeit, true},
      {"Startzeit1", Menuewahl::HeuteAlsStart, true},
      {"MemoZeigen", Menuewahl::Liste, true},
      {"AufUnter2", Menuewahl::HoeheMittelpunkt, true, "AufUnter1", Menuewahl::HoeheNormal},
      {"Tagesbogen1", Menuewahl::Tagesbogen, true, "Horizontkreis1", Menuewahl::Horizontkreis},
      {"Zeitkreis1", Menuewahl::Zeitkreis, true, "Tagesbogen1", Menuewahl::Tagesbogen},
      {"Zeitkreis1", Menuewahl::Zeitkreis, true},  // the checked mode chosen again
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QAction* aktion = Aktion(f.name);
    ASSERT_NE(aktion, nullptr);
    // Triggering goes through the action's signal, the same path a menu click or its shortcut
    // takes.
    aktion->trigger();
    // The run state and the action must agree: `Menuestand` reads the state from `z`, `isChecked`
    // reads it from the widget.
    EXPECT_EQ(Menuestand(z, f.punkt).Checked, f.danach);
    EXPECT_EQ(aktion->isChecked(), f.danach);
    // For radio items, the sibling that was checked before must now be unchecked in both the state
    // and the menu.
    if (f.vorher != nullptr) {
      EXPECT_FALSE(Menuestand(z, *f.vorherPunkt).Checked);
      EXPECT_FALSE(Aktion(f.vorher)->isChecked());
    }
  }
  // State changed by the core alone reaches the menu as well.
  z.Steuerung.LaufEingerichtet = true;
  z.Eingabe.Ansicht.Globus = true;
  fenster->Port().MenueGeaendert();
  // With `LaufEingerichtet` set, the rise/set variant items are disabled.
  EXPECT_FALSE(Aktion("AufUnter1")->isEnabled());
  EXPECT_TRUE(Aktion("Globusanzeigen1")->isChecked());
  // Summer time follows the MEZ item: enabled while it is checked.
  EXPECT_TRUE(Aktion("Sommerzeit1")->isEnabled());
  Aktion("MEZ1")->trigger();
  EXPECT_FALSE((z.Eingabe.Uhr.Buergerlich == Zeitskala::Mez));
  EXPECT_FALSE(Aktion("Sommerzeit1")->isEnabled());
}

// --- Keys during a run ------------------------------------------------------------

// The display-mode keys stop a run, also while the control panel has the
// keyboard focus, as it has during a run.
TEST_F(HauptfensterTest, ModustasteAusDemBedienfeldBeendetDenLauf) {
  // The panel is linked to the window, then shown and made active, so every key below is delivered
  // to the panel window, not the main window.
  ZeigenOhneStartbild();
  BedienfeldFenster bedienfeld(kern());
  fenster->FensterSetzen(&bedienfeld, nullptr, nullptr);
  bedienfeld.show();
  bedienfeld.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&bedienfeld));

  struct Fall {
    Qt::Key taste;
    Menuewahl modus;
  };
  // F4 comes last, so the window ends in the horizon circle mode it starts with, as the menu tree
  // shows.
  const Fall faelle[] = {{Qt::Key_F2, Menuewahl::Tagesbogen},
                         {Qt::Key_F3, Menuewahl::Horizontbogen},
                         {Qt::Key_F5, Menuewahl::Zeitkreis},
                         {Qt::Key_F6, Menuewahl::Skulptur},
                         {Qt::Key_F4, Menuewahl::Horizontkreis}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
    bool gedrueckt = false;
    Lauf([&] {
      // A failed assertion inside the callback only leaves the callback; `gedrueckt` then stays
      // false and the check after the run reports it.
      ASSERT_TRUE(kern().Laeuft());
      // The key goes to whichever window is active, the panel here; it reaches the mode item only
      // because its shortcut is application-wide.
      QTest::keyClick(QApplication::activeWindow(), f.taste);
      gedrueckt = true;
    });
    EXPECT_TRUE(gedrueckt);
    EXPECT_FALSE(kern().Laeuft());
    EXPECT_TRUE(Menuestand(z, f.modus).Checked);
    // The stop request must be recorded in the state, not only the run ended.
    EXPECT_TRUE(z.Steuerung.StopAngefordert);
    // Stopped long before its last step; the horizon arc has no steps.
    if (f.modus != Menuewahl::Horizontbogen) {
      EXPECT_LT(z.Lauf.Schritt, 5);
    }
    // The mode change blacked the picture out.
    const QImage& bild = fenster->Flaeche().Flaeche().Gezeigt();
    ASSERT_FALSE(bild.isNull());
    // The mask drops the alpha byte, so a fully black pixel at the picture's centre compares equal
    // to 0.
    EXPECT_EQ(bild.pixel(bild.width() / 2, bild.height() / 2) & 0xFFFFFF, 0u);
  }
}

// The sculpture turns under the mouse, the wheel and the keys: after a run
// the picture is drawn again at once, Home brings back the first view, and
// during a run the view changes without stopping it.
TEST_F(HauptfensterTest, SkulpturDrehtSichUnterDerMaus) {
  ZeigenOhneStartbild();
  // F6 chooses the sculpture; both the menu state and the display mode must follow before the run.
  QTest::keyClick(fenster.get(), Qt::Key_F6);
  ASSERT_TRUE(Menuestand(z, Menuewahl::Skulptur).Checked);
  ASSERT_EQ(z.Eingabe.Modus, Darstellung::Skulptur);
  // A zero-interval timer fires at every turn of the event loop, so the run is ended right after
  // its third step. It is stopped after the run, so it cannot end the later one.
  QTimer anhalten;
  QObject::connect(&anhalten, &QTimer::timeout, [&] {
    if (z.Lauf.Schritt >= 3) kern().LaufBeenden();
  });
  anhalten.start(0);
  Lauf([] {});
  anhalten.stop();
  Bildflaeche& flaeche = fenster->Flaeche();
  // An independent copy, kept to compare the picture later with what a reset view draws.
  const QImage vorher = flaeche.Gezeigt().copy();
  ASSERT_FALSE(vorher.isNull());

  // Press, move with the left button held, and release are sent directly to the surface, one after
  // the other, without the event queue.
  const auto ziehen = [&](QPoint von, QPoint nach) {
    QMouseEvent druck(QEvent::MouseButtonPress, von, flaeche.mapToGlobal(von), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&flaeche, &druck);
    QMouseEvent zug(QEvent::MouseMove, nach, flaeche.mapToGlobal(nach), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&flaeche, &zug);
    QMouseEvent los(QEvent::MouseButtonRelease, nach, flaeche.mapToGlobal(nach), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&flaeche, &los);
  };
  ziehen({400, 300}, {440, 280});
  // Starting from the first view, 135° azimuth and 25° height as restored by Home below: 40 px to
  // the right gives +20°, so 2 px per degree.
  EXPECT_EQ(z.Skulptur.Ansicht.Azimut, 155);  // 40 pixels to the right: 20° on
  // 20 px upward, again 2 px per degree, lowers the height by 10°, from 25 to 15.
  EXPECT_EQ(z.Skulptur.Ansicht.Hoehe, 15);    // 20 up: 10° lower
  EXPECT_FALSE(flaeche.Gezeigt() == vorher);

  // An angle delta of 120 is one notch of a standard wheel; it takes the zoom from 1 to 1.1.
  QWheelEvent rad({400, 300}, flaeche.mapToGlobal(QPoint(400, 300)), {}, {0, 120}, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&flaeche, &rad);
  EXPECT_DOUBLE_EQ(z.Skulptur.Ansicht.Zoom, 1.1);
  // The Up key raises the height by 5°, from 15 to 20.
  QTest::keyClick(&flaeche, Qt::Key_Up);
  EXPECT_EQ(z.Skulptur.Ansicht.Hoehe, 20);
  QTest::keyClick(&flaeche, Qt::Key_Home);
  EXPECT_EQ(z.Skulptur.Ansicht.Azimut, 135);
  EXPECT_EQ(z.Skulptur.Ansicht.Hoehe, 25);
  EXPECT_EQ(z.Skulptur.Ansicht.Zoom, 1);
  // After Home the picture matches the copy taken before dragging, so the same view draws the same
  // pixels.
  EXPECT_TRUE(flaeche.Gezeigt() == vorher);

  // During a run: the view turns, the run goes on.
  bool gezogen = false;
  Lauf([&] {
    // 20 px to the left turns the azimuth back by 10°, from 135 to 125.
    ziehen({400, 300}, {380, 300});
    gezogen = true;
    // Ends the run 30 ms later; the step count checked below shows the drag did not stop it.
    QTimer::singleShot(30, [&] { kern().LaufBeenden(); });
  });
  EXPECT_TRUE(gezogen);
  EXPECT_EQ(z.Skulptur.Ansicht.Azimut, 125);
  EXPECT_GT(z.Lauf.Schritt, 1);
}

// A focused edit does not keep the menu's keys for itself.
TEST_F(HauptfensterTest, MenuetastenAuchAusEinemEingabefeld) {
  ZeigenOhneStartbild();
  // A separate tool window, so the focused edit lies outside the main window and only
  // application-wide shortcuts can reach the menu.
  QWidget werkzeug(nullptr, Qt::Tool);
  QLineEdit feld(QStringLiteral("53,5"), &werkzeug);
  werkzeug.show();
  werkzeug.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&werkzeug));
  feld.setFocus();
  ASSERT_TRUE(feld.hasFocus());

  // Ctrl+A is both the edit's "select all" and the "Ausgabefeld" item. The item wins: the data
  // window flag turns off and nothing gets selected.
  QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
  EXPECT_FALSE(z.Eingabe.Ansicht.Datenfenster);
  EXPECT_FALSE(feld.hasSelectedText());
  // Ctrl+U goes to "HoBoUntergang" as well; the edit's text stays as it was.
  QTest::keyClick(&feld, Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(z.Eingabe.Ansicht.HorizontbogenUntergang);
  EXPECT_EQ(feld.text(), QStringLiteral("53,5"));
  // Other keys stay the edit's.
  QTest::keyClick(&feld, Qt::Key_Backspace);
  EXPECT_EQ(feld.text(), QStringLiteral("53,"));

  // A modal window blocks the menu: there the keys are the edit's again.
  QDialog dialog(fenster.get());
  QLineEdit text(QStringLiteral("abc"), &dialog);
  bool geprueft = false;
  // The dialog's `exec` below runs its own event loop; this callback fires inside it, with the
  // dialog modal over the main window.
  QTimer::singleShot(0, &dialog, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    text.setFocus();
    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    // Under the modal dialog the main window's shortcuts are blocked, so Ctrl+A selects the text
    // and the data window flag stays off as it was left above.
    EXPECT_TRUE(text.hasSelectedText());
    EXPECT_FALSE(z.Eingabe.Ansicht.Datenfenster);
    geprueft = true;
    dialog.accept();
  });
  // Returns once the callback has accepted the dialog.
  dialog.exec();
  EXPECT_TRUE(geprueft);
}

// --- The listing memo ---------------------------------------------------------

TEST_F(HauptfensterTest, AusgabefeldMitStrgDUndSeineEigenschaften) {
  QPlainTextEdit& memo = fenster->Memo();
  EXPECT_TRUE(memo.isReadOnly());
  EXPECT_TRUE(memo.isHidden());
  // A fixed geometry and a placeholder text before any run.
  EXPECT_EQ(memo.geometry(), QRect(216, 14, 600, 560));
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("MemoAusgabe"));
  EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo.font().pointSize(), 9);
  EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(memo.toolTip(),
            QString::fromUtf8(" Das Ausgabefeld läßt sich mit Ctrl+D aus- und einblenden "));
  EXPECT_TRUE(memo.textInteractionFlags() & Qt::TextSelectableByMouse);

  ZeigenOhneStartbild();
  // The memo starts hidden, so three presses of Ctrl+D give shown, hidden, shown; the memo is left
  // visible for the run below.
  for (bool sichtbar : {true, false, true}) {
    QTest::keyClick(fenster.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(memo.isVisible(), sichtbar);
    EXPECT_EQ(z.Eingabe.Ansicht.Liste, sichtbar);
    EXPECT_EQ(Aktion("MemoZeigen")->isChecked(), sichtbar);
  }

  // A run sets the width from the picture's and writes header and rows; the
  // memo follows its newest row.
  Lauf([&] {});
  // The width is derived from the picture's width; for example, a 1024 px picture gives round(1024
  // / 1.706667) = 600, the memo's first width.
  EXPECT_EQ(memo.width(), qRound(fenster->Flaeche().width() / 1.706667));
  EXPECT_EQ(memo.height(), 560);
  // More than 300 lines, one for each day of the year plus the header.
  EXPECT_GT(memo.blockCount(), 300);
  EXPECT_TRUE(memo.toPlainText().startsWith(QStringLiteral("Datenausgabe")));
  // Scrolled to the bottom, so the newest row is in view.
  EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum());
}

// --- Start screen -------------------------------------------------------------

TEST_F(HauptfensterTest, StartbildBeimZeigenUndNachJederGroessenaenderung) {
  Bildflaeche& flaeche = fenster->Flaeche();
  const QImage& gezeigt = flaeche.Flaeche().Gezeigt();
  fenster->show();
  // The start screen is drawn after `show()`, through the event loop, so the test waits until the
  // image exists.
  ASSERT_TRUE(Warten([&] { return !gezeigt.isNull(); }));
  EXPECT_EQ(gezeigt.size(), flaeche.size());
  QPushButton& weiter = fenster->Weiter();
  EXPECT_TRUE(weiter.isVisible());
  // Centred near the bottom: for a surface 800 wide and 600 high, the button sits at x = 400 − 66
  // = 334, y = 600 − 56 = 544, 132 × 32.
  EXPECT_EQ(weiter.geometry(), QRect(flaeche.width() / 2 - 66, flaeche.height() - 56, 132, 32));
  EXPECT_EQ(weiter.font().pointSize(), 12);
  EXPECT_EQ(z.Metrik.Bildbreite, flaeche.width());

  // An expose only presents the last frame.
  const qint64 erstes = gezeigt.cacheKey();
  flaeche.repaint();
  QTest::qWait(20);
  EXPECT_EQ(gezeigt.cacheKey(), erstes);

  // A new size: new metrics and a new start screen of that size.
  fenster->resize(700, 500);
  ASSERT_TRUE(Warten([&] { return gezeigt.size() == flaeche.size(); }));
  EXPECT_EQ(z.Metrik.Bildbreite, flaeche.width());
  EXPECT_EQ(z.Metrik.Bildhoehe, flaeche.height());
  EXPECT_EQ(weiter.y(), flaeche.height() - 56);

  // After "Weiter" a resize only renews the metrics.
  QTest::mouseClick(&weiter, Qt::LeftButton);
  EXPECT_FALSE(z.Steuerung.StartbildAktiv);
  EXPECT_FALSE(weiter.isVisible());
  EXPECT_TRUE(Aktion("AufUnter1")->isEnabled());
  const qint64 letztes = gezeigt.cacheKey();
  fenster->resize(800, 600);
  ASSERT_TRUE(Warten([&] { return z.Metrik.Bildbreite == flaeche.width(); }));
  QTest::qWait(20);
  // The shown image keeps its cache key, so the resize did not draw anything new.
  EXPECT_EQ(gezeigt.cacheKey(), letztes);
  // The width scale is the width over 1280; for example, 1920 px gives 1.5, as in the start-up
  // test further down.
  EXPECT_DOUBLE_EQ(z.Metrik.MassstabBreite, flaeche.width() / 1280.0);
}

// A resize during a run: the frames after it fill the new size. After the
// run a resize draws the last picture again at the new size.
TEST_F(HauptfensterTest, BildFolgtDerFenstergroesse) {
  ZeigenOhneStartbild();
  Bildflaeche& flaeche = fenster->Flaeche();
  const QImage& gezeigt = flaeche.Flaeche().Gezeigt();
  // The centre mark is drawn last but for the globe, in the lower left.
  const auto mitteMarkiert = [&] {
    return !gezeigt.isNull() &&
           (gezeigt.pixel(z.Metrik.MitteX - 3, z.Metrik.HorizontY) & 0xFFFFFF) == 0xFFFFFF;
  };
  Lauf([&] {
    // The resize comes at the run's first message processing; the run ends 200 ms later, so the
    // frames drawn after the resize are at the new size.
    fenster->resize(1000, 760);
    QTimer::singleShot(200, fenster.get(), [&] { kern().LaufBeenden(); });
  });
  ASSERT_FALSE(kern().Laeuft());
  EXPECT_EQ(z.Metrik.Bildbreite, flaeche.width());
  EXPECT_EQ(z.Metrik.Bildhoehe, flaeche.height());
  EXPECT_EQ(gezeigt.size(), flaeche.size());
  EXPECT_TRUE(mitteMarkiert());

  for (const QSize groesse : {QSize(700, 500), QSize(1200, 900)}) {
    fenster->resize(groesse);
    ASSERT_TRUE(Warten([&] { return gezeigt.size() == flaeche.size(); }));
    EXPECT_EQ(z.Metrik.Bildbreite, flaeche.width());
    EXPECT_EQ(z.Metrik.Bildhoehe, flaeche.height());
    // The circle radius is a third of the height, rounded; for example, a surface 500 high gives
    // 167.
    EXPECT_EQ(z.Metrik.KreisRadius, static_cast<int>(std::lround(flaeche.height() / 3.0)));
    EXPECT_TRUE(mitteMarkiert());
  }
}

// --- Closing --------------------------------------------------------------------

// A close during a run ends it at once and the window closes. A "Start"
// right after the close does not keep the program alive.
TEST_F(HauptfensterTest, SchliessenWaehrendEinesLaufs) {
  // Each case closes the same fixture window during a run, in one of three ways.
  struct Fall {
    const char* name;
    bool nochmalStart;
    bool ueberBeenden;
  };
  const Fall faelle[] = {{"Schließfeld", false, false},
                         {"Beenden", false, true},
                         {"Schließfeld und gleich wieder Start", true, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Called in every case, because the previous case left the window closed.
    ZeigenOhneStartbild();
    bool geprueft = false;
    Lauf([&] {
      ASSERT_TRUE(kern().Laeuft());
      if (f.ueberBeenden) {
        Aktion("Beenden1")->trigger();
      } else {
        // `close()` returns true when the close was accepted, so the window hides and the run ends
        // within the same callback.
        EXPECT_TRUE(fenster->close());
      }
      EXPECT_FALSE(fenster->isVisible());
      EXPECT_FALSE(kern().Laeuft());
      EXPECT_TRUE(z.Steuerung.StopAngefordert);
      // A start request right after the close must not bring the run back; the checks after the
      // run cover it.
      if (f.nochmalStart) kern().LaufStarten();
      geprueft = true;
    });
    EXPECT_TRUE(geprueft);
    EXPECT_FALSE(kern().Laeuft());
    EXPECT_FALSE(fenster->isVisible());
    // Ended before its last step.
    EXPECT_LT(z.Lauf.Schritt, z.Lauf.Schrittzahl);
  }
}

TEST_F(HauptfensterTest, NachEinemModalenFensterHatDasHauptfensterDieTasten) {
  // Without a window manager nobody gives the keyboard back when a dialog
  // closes (as after the print preview); the main window takes it itself.
  ZeigenOhneStartbild();
  QDialog dialog(fenster.get());
  // The dialog is rejected as soon as its event loop runs, so `exec` returns almost at once.
  QTimer::singleShot(0, &dialog, &QDialog::reject);
  dialog.exec();
  // Leaves no window active; the wait then checks that the main window takes the keyboard back on
  // its own within 2 s.
  QApplication::setActiveWindow(nullptr);  // as the X server leaves it
  EXPECT_TRUE(Warten([this] { return QApplication::activeWindow() == fenster.get(); }, 2000));

  // The same when a window of its own hides that had the keyboard, such as
  // the help closed with Escape or the control panel hidden with Ctrl+B.
  QWidget werkzeug(fenster.get(), Qt::Window);
  werkzeug.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&werkzeug));
  // The tool window is made active and then hidden, leaving no active window again.
  QApplication::setActiveWindow(&werkzeug);
  werkzeug.hide();
  QApplication::setActiveWindow(nullptr);
  EXPECT_TRUE(Warten([this] { return QApplication::activeWindow() == fenster.get(); }, 2000));
}

// The notice window has no close box without a window manager: Escape and
// Ctrl+W close it.
TEST(Hinweisfenster, SchliesstMitEscapeUndStrgW) {
  // A fresh notice window per key, since each key closes the one before.
  for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
    SCOPED_TRACE(taste.toString().toStdString());
    HinweisFenster hinweis(nullptr);
    hinweis.Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hinweis));
    // Made active by hand, since the offscreen platform has no window manager to do it.
    QApplication::setActiveWindow(&hinweis);
    QTest::keySequence(&hinweis, taste);
    EXPECT_FALSE(hinweis.isVisible());
  }
}

TEST_F(HauptfensterTest, BeendenOhneLaufSchliesstSofort) {
  ZeigenOhneStartbild();
  // Outside a run the close happens at once, without a run to end first.
  Aktion("Beenden1")->trigger();
  EXPECT_FALSE(fenster->isVisible());
}

// --- Help -----------------------------------------------------------------------

TEST_F(HauptfensterTest, F1AufEinemMenuepunktOeffnetDieHilfeAnSeinemKontext) {
  struct Fall {
    const char* name;
    int kontext;
  };
  // An item without its own context falls back to its submenu's; when neither has one, the result
  // is 0.
  const Fall faelle[] = {
      {"Tagesbogen1", 210},     // its own
      {"Hoehenanzeige1", 350},  // its own
      {"Startzeit1", 440},      // none: that of its submenu "Datumsanzeige"
      {"Globusanzeigen1", 0},   // none, nor has "Ansicht": the contents
      {"Beschreibung1", 5000},
  };
  ZeigenOhneStartbild();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QAction* aktion = Aktion(f.name);
    QMenu* menue = nullptr;
    // Finds the menu that directly holds the action, opening a submenu when the item sits in one.
    for (QMenu* m : fenster->findChildren<QMenu*>()) {
      if (m->actions().contains(aktion)) menue = m;
    }
    ASSERT_NE(menue, nullptr);
    menue->popup(fenster->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    // The item is made current in the open menu, as hovering over it would, so that F1 refers to
    // it.
    menue->setActiveAction(aktion);
    hilfeKontexte.clear();
    QTest::keyClick(menue, Qt::Key_F1);
    // Waited for, because the help request may arrive only after later event processing.
    ASSERT_TRUE(Warten([&] { return !hilfeKontexte.empty(); }));
    EXPECT_EQ(hilfeKontexte, std::vector<int>{f.kontext});
    // Asking for help closes the menu.
    EXPECT_FALSE(menue->isVisible());
  }
}

// --- The port -------------------------------------------------------------------

// The port resumes the run from its timer after the asked wait, and not
// while a modal window is open.
TEST(QtOberflaeche, TaktNachDerWartezeitUndNichtUnterEinemModalenFenster) {
  QtOberflaeche ob;
  // `Getaktet` must be true for the rest of the test.
  ASSERT_TRUE(ob.Getaktet());
  int takte = 0;
  // The hook counts ticks instead of driving a run.
  ob.fenster.takt = [&] { ++takte; };
  QElapsedTimer uhr;
  uhr.start();
  ob.TaktAnfordern(30);
  ASSERT_TRUE(Warten([&] { return takte == 1; }));
  // One millisecond of slack for the 30 ms wait, for timer granularity.
  EXPECT_GE(uhr.elapsed(), 29);

  QDialog modal;
  modal.setModal(true);
  // The 0 ms request is made once the modal dialog's loop runs; 100 ms later the count must still
  // be 1, so the tick was held back.
  QTimer::singleShot(0, [&] { ob.TaktAnfordern(0); });
  QTimer::singleShot(100, &modal, [&] {
    EXPECT_EQ(takte, 1);
    modal.reject();
  });
  modal.exec();
  // After the dialog closes, the held tick arrives.
  EXPECT_TRUE(Warten([&] { return takte == 2; }));
  // Two readings in a row must never go backwards.
  EXPECT_LE(ob.Uhrzeit(), ob.Uhrzeit());
}

TEST(QtOberflaeche, OhneFensterGeschiehtNichts) {
  // A port with no window attached: every call must return without effect.
  QtOberflaeche ob;
  ob.TaktAnfordern(0);
  QTest::qWait(5);
  ob.BildLoeschen();
  ob.BildZeigen();
  ob.WeiterPlatzieren(1, 2);
  ob.WeiterSichtbar(true);
  ob.MemoSetzen({"a"});
  ob.MemoAnfuegen("b");
  ob.MemoBreite(10);
  ob.MemoSichtbar(true);
  ob.BedienfeldSichtbar(true);
  ob.DatenfensterSichtbar(true);
  ob.ReglerFokus();
  ob.MenueGeaendert();
  ob.BedienfeldGeaendert();
  ob.DatenfensterGeaendert();
  // No client area, so the client size reads 0, while the screen size comes from the screen
  // itself.
  EXPECT_EQ(ob.ClientBreite(), 0);
  EXPECT_EQ(ob.ClientHoehe(), 0);
  EXPECT_GT(ob.BildschirmBreite(), 0);
  EXPECT_GT(ob.BildschirmHoehe(), 0);
}

TEST(QtOberflaeche, MeldungstextMitQtsZeilenumbruechen) {
  // CRLF and a lone CR both become a single newline; trailing blanks and non-ASCII letters stay as
  // they are.
  EXPECT_EQ(MeldungsText("a\r\nb"), QStringLiteral("a\nb"));
  EXPECT_EQ(MeldungsText("a\rb  "), QStringLiteral("a\nb  "));
  EXPECT_EQ(MeldungsText("Auflösung"), QString::fromUtf8("Auflösung"));
}

// --- Start-up -----------------------------------------------------------------------

TEST(Anwendung, ErdReihenMeldungWortlautMitZeilenumbruchUndBlanks) {
  // Each sentence ends in two blanks; the CRLF between them is turned into a newline by
  // `MeldungsText` before display.
  EXPECT_EQ(kErdReihenMeldung,
            "Die für die Berechnungen benötigten Dateien sind entweder nicht vorhanden oder "
            "beschädigt.  \r\n"
            "Bitte schließen Sie das Programm und starten Sie es erneut, ggf. installieren Sie es "
            "neu.  ");
  EXPECT_EQ(kErdReihenTitel, "Fehler");
}

TEST(Anwendung, AnzeigeVorhanden) {
  struct Fall {
    const char* plattform;
    const char* display;
    const char* wayland;
    bool vorhanden;
  };
  // The platform string may hold several plugins, separated by ";", each with options after ":".
  // With no plugin named, either display variable is enough. An xcb plugin needs DISPLAY, a
  // wayland one WAYLAND_DISPLAY, and plugins like offscreen or vnc need neither. ";" names no
  // plugin and counts as none.
  const Fall faelle[] = {
      {"", "", "", false},
      {"", ":0", "", true},
      {"", "", "wayland-0", true},
      {"xcb", "", "", false},
      {"xcb", "", "wayland-0", false},
      {"xcb:nograb", ":1", "", true},
      {"wayland", ":0", "", false},
      {"wayland-egl", "", "wayland-0", true},
      {"wayland;xcb", ":0", "", true},
      {"offscreen", "", "", true},
      {"offscreen:configfile=s.json", "", "", true},
      {"vnc", "", "", true},
      {";", "", "", false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(AnzeigeVorhanden(f.plattform, f.display, f.wayland), f.vorhanden)
        << "'" << f.plattform << "' '" << f.display << "' '" << f.wayland << "'";
  }
}

// Without a usable display the program says so in one line and points to
// the batch mode, instead of failing in Qt's platform plugin: no display
// named, an unreachable one, a stale Wayland socket.
TEST(Anwendung, OhneAnzeigeEineKlareZeile) {
  struct Fall {
    const char* display;
    const char* wayland;
  };
  for (const Fall& f : {Fall{"", ""}, Fall{":4711", ""}, Fall{"", "velmora-kein-wayland"}}) {
    SCOPED_TRACE(testing::Message()
                 << "DISPLAY '" << f.display << "', WAYLAND_DISPLAY '" << f.wayland << "'");
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed too: otherwise the child could inherit the test's platform
    // setting, and offscreen counts as a display per the table above.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      umgebung.remove(QString::fromLatin1(name));
    }
    if (*f.display) umgebung.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(f.display));
    if (*f.wayland) {
      umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(f.wayland));
    }
    programm.setProcessEnvironment(umgebung);
    // Starts the real program, not this test binary, under the stripped environment.
    programm.start(QStringLiteral(VELMORA_EXE), {});
    ASSERT_TRUE(programm.waitForFinished(60000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 1);
    // Standard error must be exactly the one line plus a newline, with nothing from Qt's platform
    // plugin.
    EXPECT_EQ(programm.readAllStandardError().toStdString(), std::string(kKeineAnzeige) + "\n");
    EXPECT_TRUE(programm.readAllStandardOutput().isEmpty());
  }
}

// A menu's texts without the mnemonic "&" and the shortcut after a tab.
QStringList Texte(const QMenu& menue) {
  // Separators are skipped; the part after a tab is the shortcut, and "&" marks a mnemonic, so
  // both are removed before comparing.
  QStringList texte;
  for (const QAction* a : menue.actions()) {
    if (!a->isSeparator())
      texte << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  return texte;
}

// Qt's own texts are German: the context menus of the listing and of the
// control panel's edits, the buttons of standard dialogs.
TEST_F(HauptfensterTest, QtsEigeneTexteSindDeutsch) {
  const QLocale vorher;
  // The default locale is set to C, so the German texts below can only come from what
  // `QtTexteDeutsch` installs.
  QLocale::setDefault(QLocale::c());  // as under LANG=C
  QTranslator* deutsch = QtTexteDeutsch(*qApp);
  // "Dez." shows that the default locale was switched to German as well; under C it would read
  // "Dec".
  EXPECT_EQ(QLocale().monthName(12, QLocale::ShortFormat), QStringLiteral("Dez."));
  // The file dialog's type column.
  EXPECT_NE(QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
            QStringLiteral("plain text document"));
  // A null translator means Qt's German catalogue was not found; the message names the directory
  // that was searched.
  ASSERT_NE(deutsch, nullptr) << "qtbase_de.qm fehlt in "
                              << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();

  fenster->Memo().setPlainText(QStringLiteral("1\t2014 - 3 - 21"));
  // A read-only memo's standard menu offers only copy and select all.
  std::unique_ptr<QMenu> liste(fenster->Memo().createStandardContextMenu());
  const QStringList listenTexte = Texte(*liste);

  BedienfeldFenster bedienfeld(kern());
  // The panel's latitude field, an ordinary editable line edit.
  auto* edit = bedienfeld.findChild<QLineEdit*>(QStringLiteral("EditBreite"));
  ASSERT_NE(edit, nullptr);
  std::unique_ptr<QMenu> feld(edit->createStandardContextMenu());
  const QStringList feldTexte = Texte(*feld);

  QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No | QDialogButtonBox::Close);
  QStringList knopfTexte;
  for (const QAbstractButton* k : knoepfe.buttons())
    knopfTexte << k->text().remove(QLatin1Char('&'));

  EXPECT_EQ(listenTexte,
            QStringList({QStringLiteral("Kopieren"), QString::fromUtf8("Alles auswählen")}));
  EXPECT_EQ(feldTexte,
            QStringList({QString::fromUtf8("Rückgängig"), QStringLiteral("Wiederherstellen"),
                         QStringLiteral("Ausschneiden"), QStringLiteral("Kopieren"),
                         QString::fromUtf8("Einfügen"), QString::fromUtf8("Löschen"),
                         QString::fromUtf8("Alles auswählen")}));
  // The buttons follow the box's platform layout, not the order of the flags passed above.
  EXPECT_EQ(knopfTexte, QStringList({QStringLiteral("OK"), QString::fromUtf8("Schließen"),
                                     QStringLiteral("Abbrechen"), QStringLiteral("Ja"),
                                     QStringLiteral("Nein")}));

  // The translator and default locale are process-wide, so they are restored for the tests that
  // follow.
  QCoreApplication::removeTranslator(deutsch);
  delete deutsch;
  QLocale::setDefault(vorher);
}

TEST(Anwendung, StartwerteAusDemBildschirm) {
  const Laufzustand z = Startzustand(1920, 1080, '.');
  EXPECT_EQ(z.Metrik.Bildbreite, 1920);
  EXPECT_EQ(z.Metrik.Bildhoehe, 1080);
  EXPECT_EQ(z.Metrik.BildschirmBreiteStart, 1920);
  EXPECT_EQ(z.Metrik.BildschirmHoeheStart, 1080);
  // 1920 / 1280 = 1.5.
  EXPECT_DOUBLE_EQ(z.Metrik.MassstabBreite, 1.5);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Jahreslauf);
  EXPECT_TRUE(z.Steuerung.StartbildAktiv);
  EXPECT_TRUE(z.Eingabe.Ansicht.Datenfenster);
  EXPECT_TRUE(AzimutAufSN(z.Eingabe));
  // Compared exactly; the run state stores 1/288 as this very expression.
  EXPECT_EQ(z.Steuerung.Leerlaufgrenze, 1.0 / 288.0);
  EXPECT_EQ(z.Daten.Dezimaltrenner, '.');
}

// A place list that cannot be read: "Ort wählen…" is disabled and one
// message, which does not wait for its OK, says why.
TEST_F(HauptfensterTest, OrtslisteFehltSperrtOrtWaehlen) {
  // A path that does not exist, so loading fails.
  fenster->Orte().DateiSetzen("/nicht/da/Orte.txt");
  fenster->OrteLaden();
  QAction* menue = Aktion("OrtWaehlen1");
  ASSERT_NE(menue, nullptr);
  EXPECT_FALSE(menue->isEnabled());
  auto* meldung = fenster->findChild<QMessageBox*>("OrtslisteMeldung");
  ASSERT_NE(meldung, nullptr);
  EXPECT_TRUE(meldung->isVisible());
  // Not modal, so the test and the program go on without anyone pressing OK.
  EXPECT_FALSE(meldung->isModal());
  EXPECT_EQ(meldung->text().toStdString(),
            "Die Ortsliste /nicht/da/Orte.txt fehlt. Orte können nicht gewählt werden; Länge "
            "und Breite lassen sich weiter eingeben.");
  // A second failed load must not open a second message box.
  fenster->OrteLaden();  // once only
  EXPECT_EQ(fenster->findChildren<QMessageBox*>("OrtslisteMeldung").size(), 1);
}

}  // namespace
}  // namespace velmora::test
