/*
 * Builds the program's main window from a drawing surface that fills the client area, a hidden
 * read-only listing and a hidden "Weiter" button placed over it, and a menu bar built from one
 * table. Menu items either call a Kern method through a member pointer or are wired by name to a
 * window function. Items mirrored from the run state are brought into line by MenueAbgleichen,
 * which the run reaches through callbacks stored in the QtOberflaeche port. Resizes and the first
 * show queue a redraw on a single-shot timer, and settings changes ask the chart window, if it
 * exists, to redraw. An application-wide event filter lets menu shortcuts win over focused edits,
 * opens help for F1 on a menu item, and hands the keyboard back when a window hides.
 */
#include "forms/hauptfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <optional>
#include <vector>

#include "forms/bedienfeldfenster.h"
#include "forms/dateidialoge.h"
#include "forms/datenfenster.h"
#include "forms/diagrammfenster.h"
#include "forms/ortswahl.h"
#include "forms/qtoberflaeche.h"
#include "forms/textfenster.h"
#include "output/bildunterschrift.h"
#include "output/csvliste.h"
#include "platform/bildflaeche.h"
#include "platform/dateischreiben.h"
#include "platform/datenpfad.h"
#include "platform/druck.h"
#include "platform/vektorbild.h"
#include "run/kern.h"
#include "run/menue.h"
#include "run/startzustand.h"
#include "scene/bilder.h"
#include "scene/geometrie.h"
#include "zustand/laufzustand.h"

namespace velmora {

namespace {

// The kinds of menu table row: Menue opens a menu at its level, Befehl is a plain item, Schalter a
// checkable one, Radio a checkable one in an exclusive group, and Trenner a separator.
enum class Art { Menue, Befehl, Schalter, Radio, Trenner };

// One line of the menu tree. Level 0 is a menu of the bar, 1 its item,
// 2 an item of a submenu. Consecutive radio items of one menu form a
// group. Items mirrored from the run state take their check mark and
// enabled state from it; the others are enabled as given here.
struct Eintrag {
  // 0 to 2; a row at level n goes into the menu last opened at level n-1, so that menu's row must
  // come first.
  int ebene;
  // Object name and key of the aktionen hash; Aktion() and the wiring by name look items up with
  // it.
  const char* name;
  const char* text;
  // Text for QKeySequence; an empty string means no shortcut.
  const char* taste;
  Art art;
  // Help context stored as a property of the action; 0 means none, and HilfeKontext then climbs to
  // the holding submenu.
  int hilfe;
  // Enabled state at start; for mirrored items MenueAbgleichen overwrites it at once from the run
  // state.
  bool aktiv;
  // The run-state entry the item mirrors; empty for items that are not mirrored.
  std::optional<Menuewahl> punkt;
  // Kern method called on triggered; null for items wired by name or not wired at all.
  void (Kern::*klick)();
};

using W = Menuewahl;
using K = Kern;

// clang-format off
const Eintrag kMenue[] = {
  {0, "Datei1", "Datei", "", Art::Menue, 0, true, {}, nullptr},
  {1, "Drucken1", "Drucken", "", Art::Befehl, 110, false, {}, nullptr},
  {1, "Bildspeichern1", "Bild speichern", "", Art::Befehl, 105, false, {}, nullptr},
  {1, "Datenspeichern1", "Daten speichern", "", Art::Befehl, 120, false, {}, nullptr},
  {1, "Beenden1", "Beenden", "", Art::Befehl, 0, true, {}, nullptr},
  {0, "Darstellung1", "Darstellung", "", Art::Menue, 200, true, {}, nullptr},
  {1, "Tagesbogen1", "Tagesbogen", "F2", Art::Radio, 210, true, W::Tagesbogen, &K::TagesbogenWaehlen},
  {1, "Horizontbogen1", "Horizontbogen", "F3", Art::Radio, 220, true, W::Horizontbogen, &K::HorizontbogenWaehlen},
  {1, "Horizontkreis1", "Horizontkreis", "F4", Art::Radio, 230, true, W::Horizontkreis, &K::HorizontkreisWaehlen},
  {1, "Zeitkreis1", "Zeitkreis", "F5", Art::Radio, 240, true, W::Zeitkreis, &K::ZeitkreisWaehlen},
  {1, "Skulptur1", "Ringskulptur (3D)", "F6", Art::Radio, 250, true, W::Skulptur, &K::SkulpturWaehlen},
  {0, "Ansicht1", "Ansicht", "", Art::Menue, 0, true, {}, nullptr},
  {1, "Ausgabe1", "Bedienfeld", "Ctrl+B", Art::Schalter, 310, true, W::Bedienfeld, &K::BedienfeldUmschalten},
  {1, "Ausgabefeld", "Ausgabefeld", "Ctrl+A", Art::Schalter, 320, true, W::Datenfenster, &K::DatenfensterUmschalten},
  {1, "Globusanzeigen1", "Globus anzeigen", "Ctrl+G", Art::Schalter, 0, true, W::Globus, &K::GlobusUmschalten},
  {1, "Hoehenanzeige1", "Hoehenanzeige", "Ctrl+H", Art::Schalter, 350, true, W::Hoehenanzeige, &K::HoehenanzeigeUmschalten},
  {1, "Teilstriche1", "Teilstriche anzeigen", "Ctrl+T", Art::Schalter, 340, true, W::Teilstriche, &K::TeilstricheUmschalten},
  {1, "Himmelsscheibe1", "Himmelsscheibe/Kreis", "Ctrl+N", Art::Schalter, 0, true, W::Himmelsscheibe, &K::HimmelsscheibeUmschalten},
  {1, "LinienHoBo", "Linien zum Horizontbogen", "Ctrl+L", Art::Schalter, 360, true, W::HorizontbogenLinien, &K::HorizontbogenLinienUmschalten},
  {1, "HoBoUntergang", "Horizontbogen Untergang", "Ctrl+U", Art::Schalter, 0, true, W::HorizontbogenUntergang, &K::HorizontbogenUntergangUmschalten},
  {1, "N8", "-", "", Art::Trenner, 0, true, {}, nullptr},
  {0, "Einstellungen1", "Einstellungen", "", Art::Menue, 0, true, {}, nullptr},
  {1, "AzimutSN", "Azimut auf S/N beziehen", "", Art::Schalter, 420, true, W::Azimutbezug, &K::AzimutbezugUmschalten},
  {1, "MEZ1", "MEZ/UT anzeigen", "", Art::Schalter, 430, true, W::Mez, &K::MezUmschalten},
  {1, "Sommerzeit1", "Sommerzeit (MESZ)", "", Art::Schalter, 435, true, W::Sommerzeit, &K::SommerzeitUmschalten},
  {1, "Ortszeit1", "Ortszeit (OZ) anzeigen", "", Art::Schalter, 0, true, W::Ortszeit, &K::OrtszeitUmschalten},
  {1, "Zonenzeit1", "Zonenzeit des Ortes", "", Art::Schalter, 0, false, W::Zonenzeit, &K::ZonenzeitUmschalten},
  {1, "OrtWaehlen1", "Ort wählen…", "", Art::Befehl, 0, true, {}, nullptr},
  {1, "Datum1", "Datumsanzeige", "", Art::Menue, 440, true, {}, nullptr},
  {2, "Startzeit1", "Startzeit jetzt", "", Art::Schalter, 0, true, W::HeuteAlsStart, &K::HeuteAlsStartUmschalten},
  {2, "N9", "-", "", Art::Trenner, 0, true, {}, nullptr},
  {2, "JulDay1", "Julianisches Datum", "", Art::Befehl, 0, false, {}, nullptr},
  {1, "N2", "-", "", Art::Trenner, 0, true, {}, nullptr},
  {1, "AufUnter1", "Auf/-Untergang \"normal\"", "", Art::Radio, 0, true, W::HoeheNormal, &K::StandardhoeheNormalWaehlen},
  {1, "AufUnter2", "A/U auf Mittelpunkt Sonne", "", Art::Radio, 0, true, W::HoeheMittelpunkt, &K::StandardhoeheMittelpunktWaehlen},
  {1, "AufUnter3", "A/U Mp So. ohne Refraktion", "", Art::Radio, 0, true, W::HoeheGeometrisch, &K::StandardhoeheGeometrischWaehlen},
  {1, "N1", "-", "", Art::Trenner, 0, true, {}, nullptr},
  {1, "Hintergrund1", "Hintergrund", "", Art::Menue, 460, false, {}, nullptr},
  {2, "HintergrFarbe", "Farbe", "", Art::Befehl, 0, true, {}, nullptr},
  {1, "Farben1", "Farben", "", Art::Menue, 470, false, {}, nullptr},
  {2, "allgemein1", "allgemein", "", Art::Befehl, 0, true, {}, nullptr},
  {1, "Beschriftung1", "-", "", Art::Trenner, 493, true, {}, nullptr},
  {0, "Extras1", "Extras", "", Art::Menue, 0, true, {}, nullptr},
  {1, "MemoZeigen", "Datenausgabe", "Ctrl+D", Art::Schalter, 510, true, W::Liste, &K::ListeUmschalten},
  {1, "Koordinaten1", "---", "", Art::Befehl, 520, false, {}, nullptr},
  {1, "Winkel1", "---", "", Art::Befehl, 0, false, {}, nullptr},
  {1, "Entfernung1", "---", "", Art::Befehl, 0, false, {}, nullptr},
  {0, "Diagramme1", "Diagramme", "", Art::Menue, 600, true, {}, nullptr},
  {1, "DiagrammZeiten1", "Auf- und Untergangszeiten", "", Art::Befehl, 610, true, {}, nullptr},
  {1, "DiagrammAzimut1", "Auf- und Untergangsazimut", "", Art::Befehl, 620, true, {}, nullptr},
  {1, "DiagrammHoehe1", "Mittagshöhe", "", Art::Befehl, 630, true, {}, nullptr},
  {1, "DiagrammAnalemma1", "Analemma", "", Art::Befehl, 640, true, {}, nullptr},
  {1, "DiagrammSonnenstand1", "Sonnenstandsdiagramm", "", Art::Befehl, 650, true, {}, nullptr},
  {0, "Hilfe1", "Hilfe/Info", "", Art::Menue, 0, true, {}, nullptr},
  {1, "Beschreibung1", "Programmbeschreibung", "", Art::Befehl, 5000, true, {}, nullptr},
  {1, "InhaltundIndex1", "---", "", Art::Befehl, 810, false, {}, nullptr},
  {1, "Copyright1", "Copyright", "", Art::Befehl, 1000, true, {}, nullptr},
  {1, "Impressum1", "Information", "", Art::Befehl, 0, true, {}, nullptr},
  {0, "Hinweis", "Hinweis", "", Art::Menue, 0, true, {}, nullptr},
  {1, "KVT", "Korvath", "", Art::Befehl, 0, true, {}, nullptr},
};
// clang-format on

// The 3D view under the mouse and the keys: a drag turns it by half a
// degree a pixel (the sculpture follows the pointer), a wheel notch zooms
// by a tenth, the arrow keys turn by 5 degrees, Home brings back the view
// at start. Kern ignores all of it outside the sculpture mode.
constexpr double kGradProPixel = 0.5;
// Zoom factor per 120 units of wheel delta: one notch gives 1.1, two give 1.21, a 60-unit step
// gives about 1.049, and negative deltas give factors below 1.
constexpr double kZoomProRaste = 1.1;
constexpr double kGradProTaste = 5.0;

// The lambdas hold the Kern by reference, so the destructor clears these callbacks before the Kern
// is destroyed.
void SkulpturSteuerungVerbinden(Bildflaeche& flaeche, Kern& kern) {
  flaeche.beiZiehen = [&kern](int dx, int dy) {
    // The horizontal drag is negated: 10 pixels to the right turn by -5 degrees, while 10 pixels
    // down pass on +5 unchanged.
    kern.SkulpturDrehen(-dx * kGradProPixel, dy * kGradProPixel);
  };
  flaeche.beiRad = [&kern](int schritte) {
    kern.SkulpturZoomen(std::pow(kZoomProRaste, schritte / 120.0));
  };
  flaeche.beiTaste = [&kern](int taste) {
    // Outside the sculpture mode no key is claimed, so false reports the key as not handled.
    if (kern.Zustand().Eingabe.Modus != Darstellung::Skulptur) return false;
    switch (taste) {
      case Qt::Key_Left:
        // The left key turns by +5 degrees, the same sign a leftward drag gives through the
        // negated dx.
        kern.SkulpturDrehen(kGradProTaste, 0);
        return true;
      case Qt::Key_Right:
        kern.SkulpturDrehen(-kGradProTaste, 0);
        return true;
      case Qt::Key_Up:
        kern.SkulpturDrehen(0, kGradProTaste);
        return true;
      case Qt::Key_Down:
        kern.SkulpturDrehen(0, -kGradProTaste);
        return true;
      case Qt::Key_Home:
        kern.SkulpturAnsichtZuruecksetzen();
        return true;
      default:
        return false;
    }
  };
}

// Font family used for the window (8 pt), the listing (9 pt) and the "Weiter" button (12 pt).
constexpr const char* kSchrift = "MS Sans Serif";
constexpr const char* kMemoHinweis = " Das Ausgabefeld läßt sich mit Ctrl+D aus- und einblenden ";

// The order and suffixes match the endungen list in BildSpeichern; the chosen filter decides the
// suffix appended to a name that has none.
const QStringList kBildFilter = {QStringLiteral("PNG-Bild (*.png)"),
                                 QStringLiteral("SVG-Grafik (*.svg)"),
                                 QStringLiteral("PDF-Dokument (*.pdf)")};
const QStringList kDatenFilter = {QStringLiteral("Text wie angezeigt (*.txt)"),
                                  QStringLiteral("CSV-Tabelle (*.csv)")};

// The documents folder when the platform names one and it exists, otherwise the home folder.
QString StartOrdner() {
  const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

}  // namespace

// The window's private state behind t_, so that the header needs no Qt or engine headers beyond
// its own.
struct HauptFenster::Teile {
  Teile(Laufzustand& zustand, const Bilderliste& liste) : z(zustand), bilderliste(liste) {}

  Laufzustand& z;
  const Bilderliste& bilderliste;
  // Where the save dialogs open, and the filters chosen last.
  QString ordner = StartOrdner();
  // Filters chosen last; ZielWaehlen takes them by reference, so the next dialog preselects the
  // same one.
  QString bildFilter;
  QString datenFilter;
  QtOberflaeche ob;
  Bildflaeche* flaeche = nullptr;
  QPlainTextEdit* memo = nullptr;
  QPushButton* weiter = nullptr;
  std::unique_ptr<Bilder> bilder;
  std::unique_ptr<Kern> kern;
  // A QPointer becomes null when the window is deleted, so the uses in the "KVT" item and in
  // closeEvent skip it then.
  QPointer<HinweisFenster> hinweis;
  // The year charts' window, made when a chart is first asked for.
  QPointer<DiagrammFenster> diagramm;
  // Not owned; set in the constructor and used when the chart window is first made.
  Sonnenrechner* sonne = nullptr;

  // Filled by MenueAnlegen; inserting a name a second time replaces the earlier action.
  QHash<QString, QAction*> aktionen;
  // The menu's shortcut keys, which win over the keys of a focused edit.
  QSet<int> tasten;
  // The submenu item holding an item, for the help context.
  QHash<const QAction*, const QAction*> oben;
  // One pair for each table row that has a punkt; MenueAbgleichen walks them in table order.
  std::vector<std::pair<QAction*, Menuewahl>> gespiegelt;

  // Set by closeEvent and cleared by showEvent; the takt callback checks it to cancel runs instead
  // of stepping them.
  bool geschlossen = false;
  // Ensures at most one queued redraw timer at a time.
  bool bildAngefordert = false;
  // Only built with its path here; the file is read by OrteLaden.
  Ortsvorrat orte{DatenPfad("Orte.txt")};
};

// The callbacks are installed first, the widgets next, then the port, Bilder and Kern, and the
// menus last, because triggered handlers and MenueAbgleichen reach the Kern through t_.
HauptFenster::HauptFenster(Laufzustand& z, Sonnenrechner& sonne, const Bilderliste& bilder,
                           QWidget* eltern)
    : QMainWindow(eltern), t_(std::make_unique<Teile>(z, bilder)) {
  // These defaults can be replaced from outside, for example by a test that answers the save
  // dialog.
  hilfe = [this](int kontext) { HilfeZeigen(this, kontext); };
  dateiWaehlen = [this](const QString& titel, const QStringList& filter, QString& gewaehlt) {
    return SpeicherdateiWaehlen(this, titel, filter, gewaehlt, t_->ordner);
  };
  drucken = [this](const Druckauftrag& auftrag) {
    const Druckergebnis e = Druckvorschau(this, auftrag, t_->bilderliste, t_->ordner);
    // Only a failed result gives a message, naming the PDF file the preview printed to.
    if (!e.ok()) Fehler(QStringLiteral("Drucken"), e.pdfDatei, e.fehler);
  };
  setWindowTitle(QStringLiteral(" VELMORA"));
  setFont(QFont(QString::fromLatin1(kSchrift), 8));

  // The drawing surface fills the client area; it paints black where no
  // frame has been shown yet.
  t_->flaeche = new Bildflaeche(bilder, this);
  setCentralWidget(t_->flaeche);

  // The listing over the drawing surface.
  auto* memo = new QPlainTextEdit(t_->flaeche);
  t_->memo = memo;
  memo->setObjectName(QStringLiteral("MemoAusgabe"));
  // Fixed pixel geometry relative to the drawing surface, not to the main window.
  memo->setGeometry(216, 14, 600, 560);
  memo->setReadOnly(true);
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Click focus only, so Tab never moves the keyboard into the listing.
  memo->setFocusPolicy(Qt::ClickFocus);
  memo->setFont(QFont(QString::fromLatin1(kSchrift), 9));
  QPalette farben = memo->palette();
  farben.setColor(QPalette::Base, Qt::white);
  farben.setColor(QPalette::Text, Qt::black);
  memo->setPalette(farben);
  // Tab stops as in a classic edit control: every eight average characters.
  memo->setTabStopDistance(8 * QFontMetrics(memo->font()).averageCharWidth());
  memo->setToolTip(QString::fromUtf8(kMemoHinweis));
  memo->setPlainText(QStringLiteral("MemoAusgabe"));
  // The listing and the button start hidden.
  memo->hide();

  auto* weiter = new QPushButton(QStringLiteral("Weiter"), t_->flaeche);
  t_->weiter = weiter;
  weiter->setObjectName(QStringLiteral("ButtonWeiter"));
  weiter->setGeometry(32, 536, 132, 32);
  weiter->setFont(QFont(QString::fromLatin1(kSchrift), 12));
  weiter->hide();

  // The port's window table is how the Kern reaches the widgets without knowing this class.
  t_->ob.fenster.haupt = this;
  t_->ob.fenster.flaeche = t_->flaeche;
  t_->ob.fenster.memo = memo;
  t_->ob.fenster.weiter = weiter;
  t_->ob.fenster.menue = [this] { MenueAbgleichen(); };
  t_->ob.fenster.liste = [this] { DateiAbgleichen(); };
  // A run started after the window closed has no window to go on in.
  t_->ob.fenster.takt = [this] {
    if (t_->geschlossen) {
      t_->kern->LaufAbbrechen();
    } else {
      t_->kern->Takt();
    }
  };
  // Before the first chart is asked for, the pointer is null and a settings change reaches no
  // chart window.
  t_->ob.fenster.einstellungen = [this] {
    if (t_->diagramm) t_->diagramm->Anfordern();
  };
  t_->sonne = &sonne;

  // Bilder needs the surface's canvas and the port, and Kern needs the Bilder, so this order is
  // fixed.
  t_->bilder = std::make_unique<Bilder>(z, t_->flaeche->Leinwand(), t_->ob);
  t_->kern = std::make_unique<Kern>(z, sonne, t_->ob, *t_->bilder);

  // The click is handed to the Kern, which leaves the start screen.
  connect(weiter, &QPushButton::clicked, this, [this] { t_->kern->StartbildVerlassen(); });

  // GroesseGeaendert: new metrics; the start screen or the picture a run left is
  // drawn anew for the new size.
  t_->flaeche->beiGroesse = [this](int breite, int hoehe) {
    // The new metrics reach the Kern before the queued redraw runs, so the picture uses them.
    t_->kern->GroesseGeaendert(breite, hoehe);
    BildAnfordern();
  };
  // Every shown frame can enable the picture items of "Datei".
  t_->flaeche->beiBild = [this] { DateiAbgleichen(); };
  // The sculpture controls bind to the Kern, so they are wired only after it exists.
  SkulpturSteuerungVerbinden(*t_->flaeche, *t_->kern);

  MenueAnlegen();
}

// t_ and the Kern it owns are destroyed before QMainWindow deletes its children, the surface
// included, so every callback that captures this or the Kern is cleared here, and the event filter
// is removed first.
HauptFenster::~HauptFenster() {
  qApp->removeEventFilter(this);
  t_->ob.fenster.takt = nullptr;
  t_->flaeche->beiGroesse = nullptr;
  t_->flaeche->beiBild = nullptr;
  t_->flaeche->beiZiehen = nullptr;
  t_->flaeche->beiRad = nullptr;
  t_->flaeche->beiTaste = nullptr;
  t_->ob.fenster.menue = nullptr;
  t_->ob.fenster.liste = nullptr;
  t_->ob.fenster.einstellungen = nullptr;
}

Kern& HauptFenster::Ablauf() {
  return *t_->kern;
}
QtOberflaeche& HauptFenster::Port() {
  return t_->ob;
}
Bildflaeche& HauptFenster::Flaeche() {
  return *t_->flaeche;
}
QPlainTextEdit& HauptFenster::Memo() {
  return *t_->memo;
}
QPushButton& HauptFenster::Weiter() {
  return *t_->weiter;
}

// The control panel gets a pointer to the place list held in Teile, which lives as long as this
// window.
void HauptFenster::FensterSetzen(BedienfeldFenster* bedienfeld, DatenFenster* daten,
                                 HinweisFenster* hinweis) {
  t_->ob.fenster.bedienfeld = bedienfeld;
  t_->ob.fenster.daten = daten;
  t_->hinweis = hinweis;
  if (bedienfeld != nullptr) bedienfeld->OrteSetzen(&t_->orte);
}

Ortsvorrat& HauptFenster::Orte() {
  return t_->orte;
}

// Returns early once the list is loaded; otherwise the menu item's enabled state and the panel
// follow Bereit(), and only an unreadable list sets the tooltip and shows the message.
void HauptFenster::OrteLaden() {
  if (t_->orte.Geladen()) return;
  const bool bereit = t_->orte.Bereit();
  // "OrtWaehlen1" is a row of the menu table, so the lookup finds an action.
  QAction* menue = Aktion(QStringLiteral("OrtWaehlen1"));
  menue->setEnabled(bereit);
  if (t_->ob.fenster.bedienfeld) t_->ob.fenster.bedienfeld->Aktualisieren();
  if (bereit) return;
  menue->setToolTip(QString::fromStdString(t_->orte.Fehler()));
  // One message, without holding up the program: it runs on with typed
  // coordinates.
  HinweisZeigen(this, QStringLiteral("OrtslisteMeldung"), QStringLiteral("Ortsliste"),
                QString::fromStdString(t_->orte.Fehler()));
}

void HauptFenster::OrtWaehlen() {
  OrteLaden();
  if (!t_->orte.Bereit()) return;
  // A null result means the choice was cancelled.
  const Ort* ort = OrtAuswaehlen(this, t_->orte.Liste());
  if (ort == nullptr) return;
  // Taking over a place can change settings the panel and the menus show, so both are refreshed; a
  // non-empty message about the time zone is shown afterwards.
  const QString meldung = OrtUebernehmen(*t_->kern, *ort);
  if (t_->ob.fenster.bedienfeld) t_->ob.fenster.bedienfeld->Aktualisieren();
  MenueAbgleichen();
  if (!meldung.isEmpty()) ZonenMeldung(this, meldung);
}

QAction* HauptFenster::Aktion(const QString& name) const {
  return t_->aktionen.value(name);
}

// Climbs from the item through the oben hash; "Startzeit1" has 0, its submenu "Datum1" has 440, so
// 440 is returned, while "Beenden1" has 0 and its bar menu "Datei1" has 0 and no oben entry, so 0
// is returned.
int HauptFenster::HilfeKontext(const QAction* aktion) const {
  for (const QAction* a = aktion; a != nullptr; a = t_->oben.value(a)) {
    const int kontext = a->property(kHilfeKontext).toInt();
    if (kontext != 0) return kontext;
  }
  return 0;
}

void HauptFenster::MenueAnlegen() {
  QMenuBar* leiste = menuBar();
  // Menus keep the system font; the window's font is for its controls.
  leiste->setFont(QApplication::font());

  // The open menu of each level; a group while radio items follow.
  QMenu* menues[3] = {nullptr, nullptr, nullptr};
  // The open radio group and its level; -1 means none is open.
  QActionGroup* gruppe = nullptr;
  int gruppenEbene = -1;

  for (const Eintrag& e : kMenue) {
    const QString name = QString::fromLatin1(e.name);
    const QString text = QString::fromUtf8(e.text);
    QAction* aktion = nullptr;
    QMenu* in = e.ebene > 0 ? menues[e.ebene - 1] : nullptr;
    // Any row that is not a radio item at the group's level closes the group: the five display
    // rows form one group, and the three rise/set rows after separator N2 form another.
    if (e.art != Art::Radio || gruppenEbene != e.ebene) {
      gruppe = nullptr;
      gruppenEbene = -1;
    }

    if (e.art == Art::Menue) {
      QMenu* menue = e.ebene == 0 ? leiste->addMenu(text) : in->addMenu(text);
      menue->setObjectName(name);
      // Later rows one level deeper are added to this menu until another menu at the same level
      // replaces it.
      menues[e.ebene] = menue;
      aktion = menue->menuAction();
    } else if (e.art == Art::Trenner) {
      aktion = in->addSeparator();
    } else {
      aktion = in->addAction(text);
      if (e.taste[0] != '\0') {
        aktion->setShortcut(QKeySequence(QString::fromLatin1(e.taste)));
        // The keys work from every window, also while the control panel
        // has the focus during a run.
        aktion->setShortcutContext(Qt::ApplicationShortcut);
        // Only the first key combination of each sequence is kept; eventFilter compares
        // ShortcutOverride events against this set.
        t_->tasten.insert(aktion->shortcut()[0].toCombined());
      }
      if (e.art == Art::Schalter || e.art == Art::Radio) aktion->setCheckable(true);
      if (e.art == Art::Radio) {
        if (gruppe == nullptr) {
          // Parented to its menu, so the group is deleted with it; the exclusive policy unchecks
          // the other items when one is checked.
          gruppe = new QActionGroup(in);
          gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
          gruppenEbene = e.ebene;
        }
        gruppe->addAction(aktion);
      }
      if (e.klick != nullptr) {
        const auto klick = e.klick;
        // The member pointer is copied into the lambda and applied to the Kern held at trigger
        // time.
        connect(aktion, &QAction::triggered, this, [this, klick] { (t_->kern.get()->*klick)(); });
      }
    }

    aktion->setObjectName(name);
    // Stored on every action, menus and separators included, so HilfeKontext can read it at any
    // level.
    aktion->setProperty(kHilfeKontext, e.hilfe);
    aktion->setEnabled(e.aktiv);
    // The holding menu's own action is recorded; top-level menus have no entry, which ends the
    // climb in HilfeKontext.
    if (in != nullptr) t_->oben.insert(aktion, in->menuAction());
    if (e.punkt) t_->gespiegelt.emplace_back(aktion, *e.punkt);
    t_->aktionen.insert(name, aktion);
  }

  // Finds items by name, so these names must match rows of the table.
  const auto verbinden = [this](const char* name, std::function<void()> tun) {
    connect(Aktion(QString::fromLatin1(name)), &QAction::triggered, this, std::move(tun));
  };
  verbinden("Beenden1", [this] { close(); });
  verbinden("Bildspeichern1", [this] { BildSpeichern(); });
  verbinden("Datenspeichern1", [this] { DatenSpeichern(); });
  verbinden("Drucken1", [this] { Drucken(); });
  verbinden("OrtWaehlen1", [this] { OrtWaehlen(); });
  verbinden("Beschreibung1", [this] { TextfensterZeigen(this, Textdatei::Programmbeschreibung); });
  verbinden("Copyright1", [this] { TextfensterZeigen(this, Textdatei::Copyright); });
  verbinden("Impressum1", [this] { TextfensterZeigen(this, Textdatei::Information); });
  const std::pair<const char*, Diagrammart> diagramme[] = {
      {"DiagrammZeiten1", Diagrammart::Zeiten},
      {"DiagrammAzimut1", Diagrammart::Azimut},
      {"DiagrammHoehe1", Diagrammart::Mittagshoehe},
      {"DiagrammAnalemma1", Diagrammart::Analemma},
      {"DiagrammSonnenstand1", Diagrammart::Sonnenstand}};
  // Each chart item captures its kind and opens the chart window on it.
  for (const auto& [name, art] : diagramme) verbinden(name, [this, art] { DiagrammZeigen(art); });
  verbinden("KVT", [this] {
    if (t_->hinweis) t_->hinweis->Zeigen();
  });

  // The mirrored items take their state from the run state before the window is first shown.
  MenueAbgleichen();
  // For F1 in the menus, and because a focused edit claims keys such as
  // Ctrl+A (select all) or Ctrl+U before the shortcuts see them, while the
  // menu's keys are to act from every window.
  qApp->installEventFilter(this);
}

// The chart window is made at the first call, as a child of this window; only drucken is handed
// over, as a copy taken at that moment.
DiagrammFenster& HauptFenster::DiagrammZeigen(Diagrammart art) {
  if (!t_->diagramm) {
    t_->diagramm =
        new DiagrammFenster(t_->z, t_->kern->Feld(), t_->sonne->Reihen(), t_->bilderliste, this);
    t_->diagramm->drucken = drucken;
  }
  t_->diagramm->Zeigen(art);
  return *t_->diagramm;
}

void HauptFenster::MenueAbgleichen() {
  for (const auto& [aktion, punkt] : t_->gespiegelt) {
    // Each mirrored item takes its check mark and enabled state from Menuestand for its punkt.
    const Menuepunkt p = Menuestand(t_->z, punkt);
    aktion->setChecked(p.Checked);
    aktion->setEnabled(p.Enabled);
  }
  DateiAbgleichen();
}

void HauptFenster::DateiAbgleichen() {
  // A null image means no frame has been shown yet.
  const bool bild = !t_->flaeche->Gezeigt().isNull();
  Aktion(QStringLiteral("Bildspeichern1"))->setEnabled(bild);
  Aktion(QStringLiteral("Drucken1"))->setEnabled(bild);
  Aktion(QStringLiteral("Datenspeichern1"))->setEnabled(!t_->ob.listenzeilen.empty());
}

// For example, "sonne" with the SVG filter becomes "sonne.svg", "a.b" with no suffix from the
// filter becomes "a.b.png", and "bild.PNG" is kept as typed because suffixes are compared in lower
// case.
QString HauptFenster::ZielWaehlen(const QString& titel, const QStringList& filter,
                                  QString& gewaehlt, const QStringList& endungen) {
  // Without a chooser, nothing is written.
  if (!dateiWaehlen) return {};
  QString datei = dateiWaehlen(titel, filter, gewaehlt);
  if (datei.isEmpty()) return {};
  if (!endungen.contains(QFileInfo(datei).suffix().toLower())) {
    const QString endung = FilterEndung(gewaehlt);
    datei += QLatin1Char('.') + (endung.isEmpty() ? endungen.constFirst() : endung);
    // The question is asked only for the name with the appended suffix; answering No, or pressing
    // Enter on the default, cancels.
    if (QFileInfo::exists(datei) &&
        QMessageBox::question(
            this, titel,
            QStringLiteral("Die Datei %1 gibt es schon.\nSoll sie ersetzt werden?")
                .arg(QDir::toNativeSeparators(datei)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
      return {};
    }
  }
  // The folder is remembered only for a name that will be written, so the next dialog opens there.
  t_->ordner = QFileInfo(datei).absolutePath();
  return datei;
}

void HauptFenster::Fehler(const QString& titel, const QString& datei, const QString& grund) {
  QMessageBox::warning(this, titel,
                       QStringLiteral("%1 konnte nicht gespeichert werden.\n%2")
                           .arg(QDir::toNativeSeparators(datei), grund));
}

void HauptFenster::BildSpeichern() {
  // The frame of this moment, also when a run goes on after the dialog.
  const QImage bild = t_->flaeche->Gezeigt();
  // The image and the drawing are taken before the dialog opens.
  const Zeichnung zeichnung = t_->flaeche->GezeigteZeichnung();
  if (bild.isNull()) return;
  const QString titel = QStringLiteral("Bild speichern");
  const QString datei =
      ZielWaehlen(titel, kBildFilter, t_->bildFilter,
                  {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")});
  if (datei.isEmpty()) return;
  // The format follows the file name and falls back to PNG when the name gives none.
  const Bildformat format = BildformatVonName(datei).value_or(Bildformat::Png);
  QString fehler;
  if (!velmora::BildSpeichern(datei, format, bild, zeichnung, t_->bilderliste, fehler)) {
    Fehler(titel, datei, fehler);
  }
}

void HauptFenster::DatenSpeichern() {
  if (t_->ob.listenzeilen.empty()) return;
  const QString text = t_->memo->toPlainText();
  // The listing values are copied before the dialog, like the memo text; the CSV kind comes from
  // the first row, or Keine when there are none.
  const std::vector<Listenzeile> werte = t_->ob.listenwerte;
  const Listenart art = werte.empty() ? Listenart::Keine : werte.front().Art;
  const QString titel = QStringLiteral("Daten speichern");
  const QString datei = ZielWaehlen(titel, kDatenFilter, t_->datenFilter,
                                    {QStringLiteral("txt"), QStringLiteral("csv")});
  if (datei.isEmpty()) return;
  // The final suffix decides: csv writes the table from the values, anything else writes the memo
  // text as shown plus a newline, in UTF-8.
  const bool csv = QFileInfo(datei).suffix().toLower() == QLatin1String("csv");
  const QByteArray inhalt = csv ? QByteArray::fromStdString(ListeAlsCsv(art, werte))
                                : (text + QLatin1Char('\n')).toUtf8();
  QString fehler;
  if (!DateiSchreiben(datei, inhalt, fehler)) Fehler(titel, datei, fehler);
}

void HauptFenster::Drucken() {
  // Needs a shown frame and a print function; the job carries the drawing, a caption from the run
  // state, and the listing's header and rows.
  if (t_->flaeche->Gezeigt().isNull() || !drucken) return;
  Druckauftrag auftrag;
  auftrag.zeichnung = t_->flaeche->GezeigteZeichnung();
  auftrag.unterschrift = QString::fromStdString(Bildunterschrift(t_->z));
  auftrag.kopf = t_->ob.listenkopf;
  auftrag.zeilen = t_->ob.listenzeilen;
  drucken(auftrag);
}

void HauptFenster::BildAnfordern() {
  if (t_->bildAngefordert) return;
  // Queued, so that several resizes give one picture and the run never
  // starts inside a resize or show event. A run on the stack draws its
  // next picture at the new size itself.
  t_->bildAngefordert = true;
  QTimer::singleShot(0, this, [this] {
    t_->bildAngefordert = false;
    // A redraw is skipped while a run is going or while the window is hidden; showEvent asks again
    // when the window appears.
    if (t_->kern->Laeuft() || !isVisible()) return;
    // On the start screen the run is started to draw it; otherwise the last picture is drawn
    // again.
    if (t_->z.Steuerung.StartbildAktiv) {
      t_->kern->LaufStarten();
    } else {
      t_->kern->BildNeuZeichnen();
    }
  });
}

void HauptFenster::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // A window shown again after closing takes runs again instead of cancelling them.
  t_->geschlossen = false;
  BildAnfordern();
  // The place list is read after the window has appeared.
  if (!t_->orte.Geladen()) QTimer::singleShot(0, this, [this] { OrteLaden(); });
}

void HauptFenster::closeEvent(QCloseEvent* ereignis) {
  Kern& kern = *t_->kern;
  if (kern.ImSchritt()) {
    // A message box of the run is open (the close came from outside):
    // stop the run and close once the box is gone.
    ereignis->ignore();
    kern.LaufBeenden();
    // Tries again every 50 ms until no step of the run holds a message box open.
    QTimer::singleShot(50, this, &QWidget::close);
    return;
  }
  // A run ends at once; its next step never comes.
  kern.LaufAbbrechen();
  kern.LaufBeenden();
  // The other windows are hidden, not deleted; they belong to whoever passed them in.
  if (t_->ob.fenster.bedienfeld) t_->ob.fenster.bedienfeld->hide();
  if (t_->ob.fenster.daten) t_->ob.fenster.daten->hide();
  if (t_->hinweis) t_->hinweis->hide();
  ereignis->accept();
  t_->geschlossen = true;
  // The program ends with its main window, whatever other windows are open.
  QCoreApplication::quit();
}

bool HauptFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::ShortcutOverride &&
      t_->tasten.contains(static_cast<QKeyEvent*>(ereignis)->keyCombination().toCombined())) {
    // Not claimed: the shortcut acts; where none is active (a modal window
    // blocks the main window), the key reaches the widget as usual.
    ereignis->ignore();
    // Ignoring ShortcutOverride leaves the key unclaimed by the focused widget, and returning true
    // ends the filtering here.
    return true;
  }
  if (ereignis->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_F1) {
    QAction* aktiv = nullptr;
    // Only a menu or the menu bar with a highlighted item turns F1 into help; other F1 presses go
    // on as usual.
    if (auto* menue = qobject_cast<QMenu*>(objekt)) aktiv = menue->activeAction();
    if (auto* leiste = qobject_cast<QMenuBar*>(objekt)) aktiv = leiste->activeAction();
    if (aktiv != nullptr) {
      const int kontext = HilfeKontext(aktiv);
      // The menus close first, so the help is not opened under their grab.
      while (QWidget* offen = QApplication::activePopupWidget()) offen->close();
      // Queued, so the help opens after the popups have closed.
      QTimer::singleShot(0, this, [this, kontext] {
        if (hilfe) hilfe(kontext);
      });
      return true;
    }
  }
  // Every Hide event is checked, and the event is then passed on unchanged.
  if (ereignis->type() == QEvent::Hide) FokusNachModalemFenster(objekt);
  return QMainWindow::eventFilter(objekt, ereignis);
}

void HauptFenster::moveEvent(QMoveEvent* ereignis) {
  QMainWindow::moveEvent(ereignis);
  TitelleisteAufDemSchirm();
}

// For example, with the available area starting at 0, a 30-pixel top frame and 5-pixel bottom
// frame, and 1080 available pixels, the client area moves to y 30 and its height is clamped to at
// most 1045.
void HauptFenster::TitelleisteAufDemSchirm() {
  if (isMaximized() || isFullScreen() || windowHandle() == nullptr || screen() == nullptr) return;
  const QRect frei = screen()->availableGeometry();
  const QMargins rahmen = windowHandle()->frameMargins();
  // A window without a top frame, or whose frame already starts inside the available area, is left
  // where it is.
  if (rahmen.top() <= 0 || frameGeometry().top() >= frei.top()) return;
  const int hoehe = std::min(height(), frei.height() - rahmen.top() - rahmen.bottom());
  setGeometry(x(), frei.top() + rahmen.top(), width(), std::max(hoehe, 1));
}

// Popups, tooltips, splash screens and the main window itself are ignored.
void HauptFenster::FokusNachModalemFenster(QObject* objekt) {
  auto* fenster = qobject_cast<QWidget*>(objekt);
  if (fenster == nullptr || !fenster->isWindow() || fenster == this) return;
  const Qt::WindowType art = fenster->windowType();
  if (art == Qt::Popup || art == Qt::ToolTip || art == Qt::SplashScreen) return;
  // Without a window manager nobody hands the keyboard back when one of the
  // program's windows closes or hides (a dialog, the help with Escape, the
  // control panel with Ctrl+B), and the menu keys would be dead: the window
  // below takes it, when no other window has it.
  QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
  // A modal window hands the keyboard to its parent's window; any other window hands it to the
  // main window.
  QPointer<QWidget> darunter = fenster->isModal() && eltern != nullptr ? eltern : this;
  QTimer::singleShot(0, this, [darunter] {
    // Runs after the hide; the QPointer skips a window deleted meanwhile, and no window is
    // activated when another window already has the focus.
    if (darunter && darunter->isVisible() && QApplication::activeWindow() == nullptr) {
      darunter->activateWindow();
    }
  });
}

}  // namespace velmora
