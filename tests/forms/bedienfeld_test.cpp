// The control panel window: its controls in place, the model shown
// without raising handlers, and each user action reaching the core.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/bedienfeldfenster.h"
#include "forms/ortswahl.h"
#include "run/menue.h"
#include "run/startzustand.h"
#include "run/testport.h"

namespace velmora::test {
namespace {

// Tells the window when the core changed the panel, as the program's port does.
class FensterPort : public TestOberflaeche {
 public:
  // Stays null until the fixture links it; while null, the core's change notices go nowhere, which
  // lets the Aktualisieren tests prove that the window changes only when told to.
  BedienfeldFenster* feld = nullptr;
  void BedienfeldGeaendert() override {
    if (feld != nullptr) feld->Aktualisieren();
  }
};

// Sends press and release straight to the widget with sendEvent, so the widget handles both before
// this returns and no event loop is needed. `text` is what a line edit inserts; keys like Return
// or the arrow keys pass none.
void Taste(QWidget* w, int taste, const QString& text = {}) {
  QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
  QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
  QApplication::sendEvent(w, &druck);
  QApplication::sendEvent(w, &los);
}

// One synthetic key per character, with the character's code as the key code, so the edit handles
// each one as typed input and its length limit applies as it would at the keyboard.
void Tippen(QLineEdit* e, const QString& text) {
  for (QChar c : text) Taste(e, c.unicode(), QString(c));
}

std::string S(const QString& q) {
  return q.toStdString();
}

// A core after "Weiter": horizon circle, the panel's defaults.
class BedienfeldTest : public testing::Test {
 protected:
  // The members are built in their declared order: z, sonne, port, szene, kern, then fenster. The
  // constructors run before the body, so kern and fenster are built while z is still default; the
  // start state is only assigned below.
  BedienfeldTest() : sonne(EchteReihen().reihen), kern(z, sonne, port, szene), fenster(kern) {
    // The decimal comma given here is why the latitude default reads "53,5" and the Sydney
    // coordinates come out as "-151,2" and "-33,87".
    z = Startzustand(1280, 1024, ',', false);
    // Links the port back to the core and the window, so a change the core makes reaches the
    // window through BedienfeldGeaendert.
    port.kern = &kern;
    port.feld = &fenster;
  }

  void SetUp() override {
    ASSERT_TRUE(EchteReihen().ok());
    // This order fixes the edit indices used everywhere below: 0 year, 1 month, 2 day, 3
    // longitude, 4 latitude. kEditLaengen and the `modell` array in the typing test follow the
    // same order.
    const char* namen[] = {"EditJahr", "EditMonat", "EditTag", "EditLaenge", "EditBreite"};
    for (int i = 0; i < 5; ++i) {
      edits[i] = fenster.findChild<QLineEdit*>(namen[i]);
      ASSERT_NE(edits[i], nullptr) << namen[i];
    }
    for (int i = 0; i < 3; ++i) {
      radio[i] = fenster.findChild<QRadioButton*>(QStringLiteral("LaufartItem%1").arg(i));
      ASSERT_NE(radio[i], nullptr) << i;
    }
    // The assignment inside the assertion stores the pointer and checks it in one step; a failed
    // ASSERT in SetUp ends the test before its body runs.
    ASSERT_NE(regler = fenster.findChild<QSlider*>("Regler"), nullptr);
    ASSERT_NE(label4 = fenster.findChild<QLabel*>("TextRegler"), nullptr);
    ASSERT_NE(gruppe = fenster.findChild<QGroupBox*>("Laufart"), nullptr);
    ASSERT_NE(start = fenster.findChild<QPushButton*>("ButtonBerechnen"), nullptr);
    ASSERT_NE(pause = fenster.findChild<QPushButton*>("ButtonPause"), nullptr);
    ASSERT_NE(einzel = fenster.findChild<QPushButton*>("ButtonEinzel"), nullptr);
    ASSERT_NE(ende = fenster.findChild<QPushButton*>("ButtonEnde"), nullptr);
    ASSERT_NE(vor = fenster.findChild<QCheckBox*>("CheckBoxVor"), nullptr);
  }

  // Index of the checked variant, or -1 when none is checked, which is the state RadioIndex -1
  // must produce.
  int Gewaehlt() const {
    for (int i = 0; i < 3; ++i) {
      if (radio[i]->isChecked()) return i;
    }
    return -1;
  }
  std::array<std::string, 3> RadioTexte() const {
    return {S(radio[0]->text()), S(radio[1]->text()), S(radio[2]->text())};
  }

  // Destruction runs in reverse order, so the window goes first, then the core, and only then the
  // port, sun calculator and state the core refers to.
  Laufzustand z;
  Sonnenrechner sonne;
  FensterPort port;
  Szene szene;
  Kern kern;
  BedienfeldFenster fenster;

  // Pointers to children of `fenster`, filled by SetUp; the window owns these widgets.
  std::array<QLineEdit*, 5> edits{};
  std::array<QRadioButton*, 3> radio{};
  QSlider* regler = nullptr;
  QLabel* label4 = nullptr;
  QGroupBox* gruppe = nullptr;
  QPushButton *start = nullptr, *pause = nullptr, *einzel = nullptr, *ende = nullptr;
  QCheckBox* vor = nullptr;
};

// The variant labels differ by mode: the horizon circle and the time circle show kKreisTexte, the
// day arc and the horizon arc after it show kBogenTexte.
const std::array<std::string, 3> kKreisTexte{"Lauf 1 Jahr", "breitenabhängig", "Pulsieren"};
const std::array<std::string, 3> kBogenTexte{"Lauf 1 Jahr", "kontinuierlich", "1 Tag anzeigen"};

TEST_F(BedienfeldTest, Fenster) {
  EXPECT_EQ(S(fenster.windowTitle()), "Bedienfeld");
  EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(fenster.windowType(), Qt::Tool);
  EXPECT_EQ(fenster.pos(), QPoint(4, 45));
  // Equal minimum and maximum sizes mean the panel cannot be resized.
  EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
  // Closing the main window ends the program even while the panel is open.
  EXPECT_FALSE(fenster.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(S(fenster.font().family()), "MS Sans Serif");
  EXPECT_EQ(fenster.font().pointSize(), 8);
  // Every control lies inside the client area.
  for (QWidget* w : fenster.findChildren<QWidget*>()) {
    // A child's geometry is relative to its parent, so for widgets inside the group box this check
    // is made in the group's coordinates, not the panel's.
    EXPECT_TRUE(fenster.rect().contains(w->geometry())) << S(w->objectName());
  }
}

// Rectangles are x, y, width, height in the panel's client area.
TEST_F(BedienfeldTest, SteuerelementeAnIhrenPlaetzen) {
  const struct {
    const char* name;
    QRect ort;
  } faelle[] = {
      {"EditJahr", {32, 40, 41, 21}},      {"EditMonat", {80, 40, 25, 21}},
      {"EditTag", {112, 40, 25, 21}},      {"EditLaenge", {32, 96, 48, 21}},
      {"EditBreite", {100, 96, 48, 21}},   {"Regler", {16, 152, 145, 33}},
      {"Laufart", {32, 208, 113, 85}},     {"ButtonBerechnen", {24, 312, 129, 30}},
      {"ButtonPause", {24, 356, 129, 30}}, {"ButtonEinzel", {24, 400, 65, 25}},
      {"CheckBoxVor", {96, 400, 57, 25}},  {"ButtonEnde", {24, 440, 129, 30}},
  };
  for (const auto& f : faelle) {
    const QWidget* w = fenster.findChild<QWidget*>(f.name);
    ASSERT_NE(w, nullptr) << f.name;
    EXPECT_EQ(w->geometry(), f.ort) << f.name;
  }
}

// On a projector's 640 x 480 screen the panel fits above the bottom: the
// rows move closer, the controls keep their size and order, none overlaps
// another, and "Stop" is inside the panel and the screen.
TEST_F(BedienfeldTest, NiedrigerBildschirmRueckenDieZeilenZusammen) {
  const QSize vorher = fenster.size();
  // 600 pixels already fit the panel, so the call must leave the size as it is.
  fenster.AnHoeheAnpassen(600);  // room enough: nothing changes
  EXPECT_EQ(fenster.size(), vorher);

  fenster.AnHoeheAnpassen(480);
  EXPECT_LE(fenster.y() + fenster.height(), 480);
  const QWidget* ende = fenster.findChild<QWidget*>("ButtonEnde");
  ASSERT_NE(ende, nullptr);
  EXPECT_EQ(ende->size(), QSize(129, 30));
  // Direct children only: their geometry is in the panel's own coordinates, which the containment
  // check needs.
  const QList<QWidget*> teile = fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* w : teile) {
    EXPECT_TRUE(fenster.rect().contains(w->geometry())) << S(w->objectName());
  }
  const char* reihe[] = {"Regler",      "Laufart",      "ButtonBerechnen",
                         "ButtonPause", "ButtonEinzel", "ButtonEnde"};
  // The `i + 1 < size` bound compares each row with the next one without unsigned underflow.
  // QRect::bottom() is top + height - 1, so bottom < top allows adjacent rows but no shared pixel
  // row.
  for (std::size_t i = 0; i + 1 < std::size(reihe); ++i) {
    const QWidget* oben = fenster.findChild<QWidget*>(reihe[i]);
    const QWidget* unten = fenster.findChild<QWidget*>(reihe[i + 1]);
    ASSERT_TRUE(oben && unten) << reihe[i];
    EXPECT_LT(oben->geometry().bottom(), unten->geometry().top()) << reihe[i];
  }
}

TEST_F(BedienfeldTest, BeschriftungenMitIhrenLeerzeichen) {
  const struct {
    const char* name;
    QPoint ort;
    const char* text;
  } faelle[] = {
      {"TextStartdatum", {24, 20}, " Startdatum eingeben:"},
      {"TextJahrMonatTag", {40, 64}, "Jahr      Monat   Tag"},
      {"TextLaengeBreite", {24, 120}, " Länge - geograph. -  Breite"},
      {"TextRegler", {24, 184}, "min - Geschwindigkeit - max"},
  };
  for (const auto& f : faelle) {
    const QLabel* l = fenster.findChild<QLabel*>(f.name);
    ASSERT_NE(l, nullptr) << f.name;
    EXPECT_EQ(l->pos(), f.ort) << f.name;
    EXPECT_EQ(S(l->text()), f.text) << f.name;
    // Sized to the whole text, blanks included.
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << f.name;
  }
}

TEST_F(BedienfeldTest, Vorgaben) {
  const std::array<std::string, 5> texte{"2014", "3", "21", "-10", "53,5"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(S(edits[i]->text()), texte[i]) << i;
    // Each edit's typing limit comes from kEditLaengen at the same index.
    EXPECT_EQ(edits[i]->maxLength(), static_cast<int>(kEditLaengen[i])) << i;
  }
  EXPECT_EQ(regler->orientation(), Qt::Horizontal);
  EXPECT_EQ(regler->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(regler->minimum(), 0);
  EXPECT_EQ(regler->maximum(), 20);
  EXPECT_EQ(regler->value(), 10);
  EXPECT_EQ(regler->tickInterval(), 1);
  EXPECT_EQ(RadioTexte(), kKreisTexte);
  EXPECT_EQ(Gewaehlt(), 0);
  EXPECT_EQ(S(gruppe->title()), "");
  EXPECT_EQ(S(vor->text()), "zurück");
  EXPECT_FALSE(vor->isChecked());

  // Single step and "zurück" start disabled; PauseEinzelschrittZurueck shows that they open only
  // while paused.
  const struct {
    QWidget* w;
    bool frei;
  } zustaende[] = {{start, true},  {pause, true},   {ende, true},
                   {gruppe, true}, {einzel, false}, {vor, false}};
  for (const auto& f : zustaende) EXPECT_EQ(f.w->isEnabled(), f.frei) << S(f.w->objectName());
}

TEST_F(BedienfeldTest, TastenkuerzelDerKnoepfe) {
  const struct {
    QPushButton* knopf;
    const char* text;
    QKeySequence kuerzel;
  } faelle[] = {
      {start, "&Start", QKeySequence(Qt::ALT | Qt::Key_S)},
      {pause, "&Pause/weiter", QKeySequence(Qt::ALT | Qt::Key_P)},
      {einzel, "Einzelschritt", QKeySequence()},
      {ende, "Stop", QKeySequence()},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(S(f.knopf->text()), f.text);
    // mnemonic() reads the letter after '&': "&Start" gives Alt+S, and a text without '&' gives an
    // empty sequence.
    EXPECT_EQ(QKeySequence::mnemonic(f.knopf->text()), f.kuerzel) << f.text;
  }
}

TEST_F(BedienfeldTest, Tabreihenfolge) {
  const std::vector<std::string> erwartet{
      "ButtonBerechnen", "EditJahr",     "EditMonat",    "EditTag",      "EditLaenge",
      "EditBreite",      "ButtonPause",  "ButtonEnde",   "Regler",       "ButtonEinzel",
      "CheckBoxVor",     "LaufartItem0", "LaufartItem1", "LaufartItem2", "EditOrt"};
  std::vector<std::string> kette;
  QWidget* w = start;
  do {
    // The focus chain also holds widgets that take no tab focus, so only those with TabFocus are
    // collected. The cap of 50 ends the loop if the chain never comes back to `start`.
    if (w->focusPolicy() & Qt::TabFocus) kette.push_back(S(w->objectName()));
    w = w->nextInFocusChain();
  } while (w != start && kette.size() < 50);
  EXPECT_EQ(kette, erwartet);
  // The first control in tab order has the focus when the window opens.
  EXPECT_EQ(fenster.focusWidget(), start);
}

// Each case selects the whole text and types seven digits; the edit's length limit truncates them,
// for example to "1234" for the year (limit 4) and "12" for month and day.
TEST_F(BedienfeldTest, TippenErreichtDenKernBisZurGrenze) {
  const struct {
    int edit;
    const char* ergebnis;  // "1234567" typed over the whole text
    bool breiteVomRegler;  // only the latitude edit clears it
  } faelle[] = {
      {0, "1234", true},   {1, "12", true},      {2, "12", true},
      {3, "123456", true}, {4, "123456", false},
  };
  // Pointers into the core's model, so the check sees what reached the core and not just what the
  // edit displays.
  const std::array<const std::string*, 5> modell{&kern.Feld().EditJahr, &kern.Feld().EditMonat,
                                                 &kern.Feld().EditTag, &kern.Feld().EditLaenge,
                                                 &kern.Feld().EditBreite};
  for (const auto& f : faelle) {
    // Set again before every case, so each edit's effect on the flag is seen on its own.
    z.Steuerung.BreiteVomRegler = true;
    edits[f.edit]->selectAll();
    Tippen(edits[f.edit], "1234567");
    EXPECT_EQ(*modell[f.edit], f.ergebnis) << f.edit;
    EXPECT_EQ(S(edits[f.edit]->text()), f.ergebnis) << f.edit;
    EXPECT_EQ(z.Steuerung.BreiteVomRegler, f.breiteVomRegler) << f.edit;
  }
}

TEST_F(BedienfeldTest, TippenBleibtUngestoert) {
  // Each key press goes to the core and back to the window; the edit keeps
  // its cursor and undo history.
  QLineEdit* breite = edits[4];
  // In "53,5", a cursor at 2 and a typed "9" give "539,5" with the cursor at 3. QLineEdit::setText
  // would clear the undo history, so undo still being available means the core's echo did not
  // reset the text that way.
  breite->setCursorPosition(2);
  Tippen(breite, "9");
  EXPECT_EQ(kern.Feld().EditBreite, "539,5");
  EXPECT_EQ(breite->cursorPosition(), 3);
  EXPECT_TRUE(breite->isUndoAvailable());
}

TEST_F(BedienfeldTest, LangerTextVomProgrammBleibtGanz) {
  // The limit holds for typing only.
  kern.EditSetzen(Edit::Jahr, "-12345");
  EXPECT_EQ(S(edits[0]->text()), "-12345");
  edits[0]->end(false);
  Tippen(edits[0], "6");
  EXPECT_EQ(kern.Feld().EditJahr, "-12345");
  kern.EditSetzen(Edit::Jahr, "2000");
  EXPECT_EQ(edits[0]->maxLength(), 4);
}

TEST_F(BedienfeldTest, ReglerBewegungErreichtDenKern) {
  const struct {
    int taste;
    int position;
  } faelle[] = {{Qt::Key_Right, 11}, {Qt::Key_Left, 10}, {Qt::Key_End, 20}, {Qt::Key_Home, 0}};
  for (const auto& f : faelle) {
    z.Steuerung.BreiteVomRegler = false;
    // The clock moves for each key, so the LetzteAktivitaet check proves the time of this move was
    // stored and not that of an earlier one.
    port.uhr += 1;
    Taste(regler, f.taste);
    EXPECT_EQ(kern.Feld().Position, f.position);
    EXPECT_TRUE(z.Steuerung.BreiteVomRegler);
    EXPECT_EQ(z.Steuerung.LetzteAktivitaet, port.uhr);
  }
}

TEST_F(BedienfeldTest, LaufartWahlErreichtDenKern) {
  // Horizon circle after a run at 53.5: the second variant turns the slider
  // into the latitude, the third back into the speed.
  z.Eingabe.GeoBreite = 53.5;
  const struct {
    int item;
    int laufart, max, position, frequenz;
    const char* label4;
  } faelle[] = {
      {1, 2, 180, 144, 9, kReglerBreite},
      {2, 3, 20, 10, 1, kReglerGeschwindigkeit},
      {0, 1, 20, 10, 1, kReglerGeschwindigkeit},
  };
  for (const auto& f : faelle) {
    radio[f.item]->click();
    EXPECT_EQ(static_cast<int>(z.Eingabe.Laufart), f.laufart) << f.item;
    EXPECT_EQ(Gewaehlt(), f.item);
    EXPECT_EQ(regler->maximum(), f.max) << f.item;
    EXPECT_EQ(regler->value(), f.position) << f.item;
    EXPECT_EQ(regler->tickInterval(), f.frequenz) << f.item;
    EXPECT_EQ(S(label4->text()), f.label4) << f.item;
  }
}

TEST_F(BedienfeldTest, PauseEinzelschrittZurueck) {
  using Modus = void (Kern::*)();
  const struct {
    const char* name;
    Modus modus;
    int item;
    bool zurueckFrei;
  } faelle[] = {
      {"Horizontkreis", &Kern::HorizontkreisWaehlen, 2, false},
      {"Tagesbogen Lauf 1 Jahr", &Kern::TagesbogenWaehlen, 0, false},
      {"Tagesbogen 1 Tag", &Kern::TagesbogenWaehlen, 2, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    radio[f.item]->click();

    pause->click();
    EXPECT_TRUE(z.Steuerung.Pausiert);
    EXPECT_TRUE(einzel->isEnabled());
    // Only the day arc's "1 Tag anzeigen" variant (item 2) enables "zurück" while paused.
    EXPECT_EQ(vor->isEnabled(), f.zurueckFrei);
    if (f.zurueckFrei) {
      vor->click();
      EXPECT_TRUE(kern.Feld().VorChecked);
    }
    einzel->click();
    einzel->click();
    EXPECT_EQ(z.Steuerung.Einzelschritte, 2);

    pause->click();
    EXPECT_FALSE(z.Steuerung.Pausiert);
    EXPECT_FALSE(einzel->isEnabled());
    EXPECT_FALSE(vor->isEnabled());
    // Resuming clears the count of pending single steps.
    EXPECT_EQ(z.Steuerung.Einzelschritte, 0);
  }
}

TEST_F(BedienfeldTest, StartLaeuftStopEndet) {
  // Inside the run: the radio group is disabled on the window, and the
  // window's Stop ends the run.
  bool gruppeImLauf = true;
  // The callback reads the group's state and clicks Stop from within the run; start->click()
  // returns only after that run has ended, which is why the checks below see its result.
  port.BeiAufruf(1, [&] {
    gruppeImLauf = gruppe->isEnabled();
    ende->click();
  });
  start->click();
  EXPECT_GE(port.aufrufe, 1);
  EXPECT_FALSE(gruppeImLauf);
  EXPECT_TRUE(z.Steuerung.StopAngefordert);
  EXPECT_TRUE(gruppe->isEnabled());
  EXPECT_TRUE(start->isEnabled());
}

TEST_F(BedienfeldTest, AktualisierenZeigtDieDarstellung) {
  // The window hears of nothing until Aktualisieren.
  port.feld = nullptr;
  z.Eingabe.GeoBreite = -37;  // the latitude of the last run
  using Modus = void (Kern::*)();
  const struct {
    const char* name;
    Modus modus;
    const std::array<std::string, 3>* texte;
    bool radioFrei, pauseFrei;
    int max, position, frequenz;
    const char* label4;
  } faelle[] = {
      {"Tagesbogen", &Kern::TagesbogenWaehlen, &kBogenTexte, true, true, 20, 10, 1,
       kReglerGeschwindigkeit},
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, &kBogenTexte, false, false, 180, 53, 9,
       kReglerBreite},
      {"Horizontkreis", &Kern::HorizontkreisWaehlen, &kKreisTexte, true, true, 20, 10, 1,
       kReglerGeschwindigkeit},
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, &kKreisTexte, false, false, 180, 53, 9,
       kReglerBreite},
      {"Zeitkreis", &Kern::ZeitkreisWaehlen, &kKreisTexte, true, true, 20, 10, 1,
       kReglerGeschwindigkeit},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    // Saved so that a radio handler firing during the refresh would show up as a changed variant.
    const Laufvariante laufart = z.Eingabe.Laufart;
    // Values the slider handler would overwrite: it sets BreiteVomRegler and stores the port's
    // clock in LetzteAktivitaet.
    z.Steuerung.BreiteVomRegler = false;
    z.Steuerung.LetzteAktivitaet = -1;
    fenster.Aktualisieren();
    EXPECT_EQ(RadioTexte(), *f.texte);
    EXPECT_EQ(Gewaehlt(), 0);
    EXPECT_EQ(gruppe->isEnabled(), f.radioFrei);
    EXPECT_EQ(pause->isEnabled(), f.pauseFrei);
    EXPECT_EQ(regler->maximum(), f.max);
    EXPECT_EQ(regler->value(), f.position);
    EXPECT_EQ(regler->tickInterval(), f.frequenz);
    EXPECT_EQ(S(label4->text()), f.label4);
    EXPECT_GE(label4->width(), label4->fontMetrics().horizontalAdvance(label4->text()));
    // Showing the model raised no handler.
    EXPECT_EQ(z.Eingabe.Laufart, laufart);
    EXPECT_FALSE(z.Steuerung.BreiteVomRegler);
    EXPECT_EQ(z.Steuerung.LetzteAktivitaet, -1);
  }
}

TEST_F(BedienfeldTest, AktualisierenLoestKeinenHandlerAus) {
  port.feld = nullptr;
  // The model is written directly, bypassing the core's setters, so the window learns of it only
  // through Aktualisieren.
  Bedienfeld& f = kern.Feld();
  f.EditBreite = "-7,25";
  f.EditJahr = "1999";
  f.Position = 3;
  f.RadioIndex = 2;
  f.EinzelEnabled = f.VorEnabled = f.VorChecked = true;
  z.Steuerung.BreiteVomRegler = true;
  z.Steuerung.LetzteAktivitaet = -1;
  fenster.Aktualisieren();

  EXPECT_EQ(S(edits[4]->text()), "-7,25");
  EXPECT_EQ(S(edits[0]->text()), "1999");
  EXPECT_EQ(regler->value(), 3);
  EXPECT_EQ(Gewaehlt(), 2);
  EXPECT_TRUE(einzel->isEnabled());
  EXPECT_TRUE(vor->isEnabled());
  EXPECT_TRUE(vor->isChecked());
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Jahreslauf);  // no LaufvarianteGewaehlt
  EXPECT_TRUE(z.Steuerung.BreiteVomRegler);                // no BreiteGeaendert
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, -1);             // no ReglerBewegt

  // -1 must clear the selection rather than keep the last checked variant.
  f.RadioIndex = -1;
  fenster.Aktualisieren();
  EXPECT_EQ(Gewaehlt(), -1);
}

TEST_F(BedienfeldTest, ReglerFokus) {
  fenster.ReglerFokus();
  EXPECT_EQ(fenster.focusWidget(), regler);
}

// Typing in the place field offers the places best known first; choosing
// one fills the coordinates (West positive) and remembers the zone; typing a
// coordinate clears the place again.
TEST_F(BedienfeldTest, OrtsfeldVervollstaendigtUndFuelltKoordinaten) {
  // The shipped place list, needed for the completion and the Sydney lookup below.
  Ortsvorrat orte(std::string(VELMORA_DATA_DIR) + "/Orte.txt");
  fenster.OrteSetzen(&orte);
  auto* ort = fenster.findChild<QLineEdit*>("EditOrt");
  ASSERT_NE(ort, nullptr);
  EXPECT_TRUE(fenster.rect().contains(ort->geometry()));
  ort->setFocus();
  // The completer's model lists the matches for the typed text; the first two rows show the order,
  // Berlin before Bern.
  Tippen(ort, QStringLiteral("Ber"));
  QCompleter* c = ort->completer();
  ASSERT_NE(c, nullptr);
  ASSERT_GE(c->model()->rowCount(), 2);
  EXPECT_EQ(S(c->model()->index(0, 0).data().toString()), "Berlin (DE)");
  EXPECT_EQ(S(c->model()->index(1, 0).data().toString()), "Bern (CH)");

  // Enter takes the one place the text names.
  ort->setText(QStringLiteral("Sydney"));
  // Return picks the single place the text names and fills zone, clock and coordinates.
  Taste(ort, Qt::Key_Return);
  EXPECT_EQ(z.Ort.Name, "Sydney (AU)");
  EXPECT_EQ(z.Ort.Zone, "Australia/Sydney");
  EXPECT_NE(z.Ort.Uhr, nullptr);
  // West counts positive, so Sydney's 151.2° East becomes "-151,2" with the decimal comma.
  EXPECT_EQ(S(edits[3]->text()), "-151,2");  // 151.2° East
  EXPECT_EQ(S(edits[4]->text()), "-33,87");
  EXPECT_EQ(kern.Feld().EditLaenge, "-151,2");

  edits[4]->setFocus();
  edits[4]->selectAll();
  // Typing a coordinate drops the chosen place: name, clock and the place field are all emptied.
  Tippen(edits[4], QStringLiteral("5"));
  EXPECT_EQ(kern.Feld().EditBreite, "5");
  EXPECT_EQ(z.Ort.Name, "");
  EXPECT_EQ(z.Ort.Uhr, nullptr);
  EXPECT_EQ(S(ort->text()), "");
}

TEST_F(BedienfeldTest, OrtsfeldOhneOrtslisteGesperrt) {
  // A path that does not exist: the list is not ready, and its error text becomes the disabled
  // field's tooltip.
  Ortsvorrat orte("/nicht/da/Orte.txt");
  fenster.OrteSetzen(&orte);
  EXPECT_FALSE(orte.Bereit());
  fenster.Aktualisieren();
  auto* ort = fenster.findChild<QLineEdit*>("EditOrt");
  ASSERT_NE(ort, nullptr);
  EXPECT_FALSE(ort->isEnabled());
  EXPECT_EQ(S(ort->toolTip()), orte.Fehler());
  // The coordinates are typed as before.
  edits[3]->setFocus();
  edits[3]->selectAll();
  Tippen(edits[3], QStringLiteral("7"));
  EXPECT_EQ(kern.Feld().EditLaenge, "7");
}

// A place whose zone the system does not know: the place is chosen, its
// zone's clock is not offered, and a note that does not wait says why.
TEST_F(BedienfeldTest, UnbekannteZoneDesOrtes) {
  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() / "velmora_orte_unbekannte_zone.txt";
  // The temporary stream closes at the end of this statement, so the line is on disk before
  // Ortsvorrat reads it. The fourth column, -20, appears below as longitude "20", its sign turned
  // as for Sydney.
  std::ofstream(datei) << "Atlantis\tXX\t10\t-20\tMars/Olympus\t5\n";
  Ortsvorrat orte(datei);
  fenster.OrteSetzen(&orte);
  auto* ort = fenster.findChild<QLineEdit*>("EditOrt");
  ASSERT_NE(ort, nullptr);
  ort->setFocus();
  Tippen(ort, QStringLiteral("Atlantis"));
  Taste(ort, Qt::Key_Return);
  // Removed before the expectations, so a failing EXPECT still leaves no file behind.
  std::filesystem::remove(datei);
  EXPECT_EQ(z.Ort.Name, "Atlantis (XX)");
  EXPECT_EQ(z.Ort.Uhr, nullptr);
  // With no clock for the zone, the zone-time menu entry stays disabled.
  EXPECT_FALSE(Menuestand(z, Menuewahl::Zonenzeit).Enabled);
  EXPECT_EQ(kern.Feld().EditLaenge, "20");
  auto* meldung = fenster.findChild<QMessageBox*>("ZonenMeldung");
  ASSERT_NE(meldung, nullptr);
  // A non-modal box does not block, so the test goes on without closing it.
  EXPECT_FALSE(meldung->isModal());
  EXPECT_NE(meldung->text().indexOf(QStringLiteral("Mars/Olympus")), -1);
}

}  // namespace
}  // namespace velmora::test
