#include "forms/bedienfeldfenster.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCompleter>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringListModel>
#include <algorithm>
#include <array>
#include <cmath>

#include "forms/ortswahl.h"
#include "run/kern.h"

namespace velmora {

namespace {

// Client area: an outer size of 194 x 511 less a usual window frame, and
// a row for the place field below "Stop".
constexpr int kClientBreite = 186;
constexpr int kClientHoehe = 519;
// The bottom edge of the lowest control (the place field).
constexpr int kUntersterKnopf = 505;
// Places offered while typing in the place field.
constexpr std::size_t kVorschlaege = 12;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// A label sized to its text whenever the text changes; its top-left corner
// stays put.
QLabel* NeuesLabel(QWidget* eltern, const char* name, int links, int oben) {
  auto* l = new QLabel(eltern);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->move(links, oben);
  return l;
}

void LabelSetzen(QLabel* l, const QString& text) {
  if (l->text() == text) return;
  l->setText(text);
  l->adjustSize();
}

}  // namespace

struct BedienfeldFenster::Teile {
  Kern* kern = nullptr;
  std::array<QLineEdit*, 5> edits{};  // Jahr, Monat, Tag, Laenge, Breite
  QSlider* regler = nullptr;
  QLabel* label4 = nullptr;
  QGroupBox* radioGruppe = nullptr;
  QButtonGroup* radios = nullptr;
  std::array<QRadioButton*, 3> radio{};
  QPushButton* start = nullptr;
  QPushButton* pause = nullptr;
  QPushButton* einzel = nullptr;
  QCheckBox* vor = nullptr;
  QPushButton* ende = nullptr;
  QLineEdit* ort = nullptr;
  QCompleter* vervollstaendigung = nullptr;
  QStringListModel* vorschlaege = nullptr;
  Ortsvorrat* orte = nullptr;
  // The places behind the current suggestions, in their order.
  std::vector<const Ort*> vorgeschlagen;
};

BedienfeldFenster::BedienfeldFenster(Kern& kern, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), t_(new Teile) {
  Teile& t = *t_;
  t.kern = &kern;
  setWindowTitle(QStringLiteral("Bedienfeld"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(kClientBreite, kClientHoehe);
  move(4, 45);

  // Created in the panel's tab order (Start, the five edits, Pause, Stop,
  // slider, Einzelschritt, zurück, radio group), which makes the focus
  // chain; the labels take no focus.
  t.start = new QPushButton(QStringLiteral("&Start"), this);
  t.start->setObjectName("ButtonBerechnen");
  t.start->setGeometry(24, 312, 129, 30);

  static constexpr struct {
    const char* name;
    int links, oben, breite;
  } kEdits[] = {{"EditJahr", 32, 40, 41},
                {"EditMonat", 80, 40, 25},
                {"EditTag", 112, 40, 25},
                {"EditLaenge", 32, 96, 48},
                {"EditBreite", 100, 96, 48}};
  for (int i = 0; i < 5; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(kEdits[i].name);
    e->setGeometry(kEdits[i].links, kEdits[i].oben, kEdits[i].breite, 21);
    e->setMaxLength(static_cast<int>(kEditLaengen[i]));
    // textEdited: only the user's changes; the program's own texts come
    // from the model and must not be reported back.
    connect(e, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      // Typed coordinates are no longer those of the chosen place.
      if (i == static_cast<int>(Edit::Laenge) || i == static_cast<int>(Edit::Breite)) {
        t_->kern->OrtVerlassen();
      }
      t_->kern->EditSetzen(static_cast<Edit>(i), text.toStdString());
      Aktualisieren();
    });
    t.edits[i] = e;
  }

  t.pause = new QPushButton(QStringLiteral("&Pause/weiter"), this);
  t.pause->setObjectName("ButtonPause");
  t.pause->setGeometry(24, 356, 129, 30);

  t.ende = new QPushButton(QStringLiteral("Stop"), this);
  t.ende->setObjectName("ButtonEnde");
  t.ende->setGeometry(24, 440, 129, 30);

  t.regler = new QSlider(Qt::Horizontal, this);
  t.regler->setObjectName("Regler");
  t.regler->setGeometry(16, 152, 145, 33);
  t.regler->setTickPosition(QSlider::TicksBelow);
  // Arrow keys move one step, a click beside the handle two.
  t.regler->setSingleStep(1);
  t.regler->setPageStep(2);
  t.regler->setMinimum(0);

  t.einzel = new QPushButton(QStringLiteral("Einzelschritt"), this);
  t.einzel->setObjectName("ButtonEinzel");
  t.einzel->setGeometry(24, 400, 65, 25);

  t.vor = new QCheckBox(QStringLiteral("zurück"), this);
  t.vor->setObjectName("CheckBoxVor");
  t.vor->setGeometry(96, 400, 57, 25);

  t.radioGruppe = new QGroupBox(this);
  t.radioGruppe->setObjectName("Laufart");
  t.radioGruppe->setGeometry(32, 208, 113, 85);
  t.radios = new QButtonGroup(this);
  t.radios->setExclusive(true);
  // Three rows sharing the box's height below a caption-high top margin.
  for (int i = 0; i < 3; ++i) {
    t.radio[i] = new QRadioButton(t.radioGruppe);
    t.radio[i]->setObjectName(QStringLiteral("LaufartItem%1").arg(i));
    t.radio[i]->setGeometry(8, 14 + 22 * i, 103, 22);
    t.radios->addButton(t.radio[i], i);
  }

  // Labels: not focusable, so their place in the chain does not matter.
  LabelSetzen(NeuesLabel(this, "TextStartdatum", 24, 20), QStringLiteral(" Startdatum eingeben:"));
  LabelSetzen(NeuesLabel(this, "TextJahrMonatTag", 40, 64),
              QStringLiteral("Jahr      Monat   Tag"));
  LabelSetzen(NeuesLabel(this, "TextLaengeBreite", 24, 120),
              QStringLiteral(" Länge - geograph. -  Breite"));
  // Created after the slider, so it stacks above the slider's last row,
  // which it overlaps by one pixel.
  t.label4 = NeuesLabel(this, "TextRegler", 24, 184);

  // User actions: each goes through the core's setter or handler, then the
  // widgets show the model again (the port normally does that already).
  QPointer<BedienfeldFenster> selbst(this);
  const auto danach = [selbst] {
    if (selbst) selbst->Aktualisieren();
  };
  connect(t.regler, &QSlider::valueChanged, this, [this, danach](int wert) {
    t_->kern->ReglerPositionSetzen(wert);
    danach();
  });
  connect(t.radios, &QButtonGroup::idClicked, this, [this, danach](int id) {
    t_->kern->RadioIndexSetzen(id);
    danach();
  });
  connect(t.vor, &QCheckBox::clicked, this, [this, danach](bool an) {
    t_->kern->VorSetzen(an);
    danach();
  });
  // "&Start" runs a whole animation before it returns; the window may be
  // gone by then, hence the guard in `danach`.
  connect(t.start, &QPushButton::clicked, this, [this, danach] {
    t_->kern->LaufStarten();
    danach();
  });
  connect(t.pause, &QPushButton::clicked, this, [this, danach] {
    t_->kern->PauseUmschalten();
    danach();
  });
  connect(t.einzel, &QPushButton::clicked, this, [this, danach] {
    t_->kern->EinzelschrittAnfordern();
    danach();
  });
  connect(t.ende, &QPushButton::clicked, this, [this, danach] {
    t_->kern->LaufBeenden();
    danach();
  });

  OrtsfeldAnlegen();
  Aktualisieren();
  // The first control in tab order has the focus when the window opens.
  t.start->setFocus(Qt::OtherFocusReason);
  if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
    AnHoeheAnpassen(schirm->availableGeometry().bottom() + 1);
  }
}

void BedienfeldFenster::AnHoeheAnpassen(int bildschirmUnten) {
  // Below its place at the top the panel needs its height; on a low
  // screen (a projector at 640 x 480) the rows move closer together, so
  // that "Stop" stays on the screen. The controls keep their size.
  const int platz = bildschirmUnten - y() - 4;
  if (platz >= kClientHoehe) return;
  const double faktor = std::max(0.6, static_cast<double>(platz) / kClientHoehe);
  int unten = 0;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    w->move(w->x(), static_cast<int>(std::lround(w->y() * faktor)));
    unten = std::max(unten, w->geometry().bottom() + 1);
  }
  // The margin below the last control shrinks with the rest.
  const int rand = static_cast<int>(std::lround((kClientHoehe - kUntersterKnopf) * faktor));
  setFixedSize(kClientBreite, std::min(kClientHoehe, unten + rand));
}

void BedienfeldFenster::OrtsfeldAnlegen() {
  Teile& t = *t_;
  t.ort = new QLineEdit(this);
  t.ort->setObjectName("EditOrt");
  t.ort->setGeometry(24, 484, 137, 21);
  t.ort->setMaxLength(static_cast<int>(kOrtsfeldHoechstBytes));
  t.ort->setPlaceholderText(QStringLiteral("Ort (Name eingeben)"));
  t.vorschlaege = new QStringListModel(this);
  t.vervollstaendigung = new QCompleter(t.vorschlaege, this);
  // The core orders the suggestions (best known first); the completer only
  // shows them.
  t.vervollstaendigung->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  t.vervollstaendigung->setMaxVisibleItems(static_cast<int>(kVorschlaege));
  // Wider than the field, so that long names show whole.
  t.vervollstaendigung->popup()->setMinimumWidth(220);
  t.ort->setCompleter(t.vervollstaendigung);
  connect(t.ort, &QLineEdit::textEdited, this, &BedienfeldFenster::OrtVorschlagen);
  connect(t.vervollstaendigung, qOverload<const QString&>(&QCompleter::activated), this,
          [this](const QString& text) {
            for (const Ort* o : t_->vorgeschlagen) {
              if (Q(OrtMitLand(*o)) == text) return OrtGewaehlt(o);
            }
          });
  connect(t.ort, &QLineEdit::returnPressed, this, &BedienfeldFenster::OrtsfeldBestaetigt);
}

void BedienfeldFenster::OrteSetzen(Ortsvorrat* orte) {
  t_->orte = orte;
  Aktualisieren();
}

void BedienfeldFenster::OrtVorschlagen(const QString& text) {
  Teile& t = *t_;
  t.vorgeschlagen.clear();
  if (t.orte != nullptr && t.orte->Bereit()) {
    t.vorgeschlagen = t.orte->Liste().Vervollstaendigen(text.toStdString(), kVorschlaege);
  }
  QStringList namen;
  for (const Ort* o : t.vorgeschlagen) namen << Q(OrtMitLand(*o));
  t.vorschlaege->setStringList(namen);
  if (t.orte != nullptr && !t.orte->Fehler().empty()) Aktualisieren();
}

// Enter in the field: the place of a suggestion's text, else the one place
// the text names.
void BedienfeldFenster::OrtsfeldBestaetigt() {
  Teile& t = *t_;
  if (t.orte == nullptr || !t.orte->Bereit()) return;
  const QString text = t.ort->text().trimmed();
  for (const Ort* o : t.vorgeschlagen) {
    if (Q(OrtMitLand(*o)) == text) return OrtGewaehlt(o);
  }
  if (const Ort* o = t.orte->Liste().Finden(text.toStdString()).ort) OrtGewaehlt(o);
}

void BedienfeldFenster::OrtGewaehlt(const Ort* ort) {
  if (ort == nullptr) return;
  const QString meldung = OrtUebernehmen(*t_->kern, *ort);
  {
    const QSignalBlocker sperre(t_->ort);
    t_->ort->setText(Q(OrtMitLand(*ort)));
  }
  Aktualisieren();
  if (!meldung.isEmpty()) ZonenMeldung(this, meldung);
}

BedienfeldFenster::~BedienfeldFenster() {
  delete t_;
}

void BedienfeldFenster::Aktualisieren() {
  Teile& t = *t_;
  const Bedienfeld& f = t.kern->Feld();

  const std::array<const std::string*, 5> texte{&f.EditJahr, &f.EditMonat, &f.EditTag,
                                                &f.EditLaenge, &f.EditBreite};
  for (std::size_t i = 0; i < t.edits.size(); ++i) {
    QLineEdit* e = t.edits[i];
    const QString text = Q(*texte[i]);
    // An equal text is left alone, so the cursor and the undo history of
    // the edit being typed in survive.
    if (e->text() == text) continue;
    const QSignalBlocker sperre(e);
    // The limit binds only the user: a longer text from the program is shown
    // whole instead of being cut (QLineEdit cuts what exceeds maxLength).
    const int grenze = std::max(static_cast<int>(kEditLaengen[i]), static_cast<int>(text.size()));
    if (e->maxLength() != grenze) e->setMaxLength(grenze);
    e->setText(text);
  }

  {
    const QSignalBlocker sperre(t.regler);
    // Range before position, so the position is never clamped by the old range.
    t.regler->setMaximum(f.Max);
    t.regler->setValue(f.Position);
    t.regler->setTickInterval(f.Frequenz);
  }
  LabelSetzen(t.label4, Q(f.ReglerText));

  {
    const QSignalBlocker sperre(t.radios);
    for (std::size_t i = 0; i < t.radio.size(); ++i) t.radio[i]->setText(Q(f.RadioItems[i]));
    if (f.RadioIndex >= 0 && f.RadioIndex < 3) {
      t.radio[f.RadioIndex]->setChecked(true);
    } else if (t.radios->checkedButton() != nullptr) {
      // An exclusive group cannot uncheck its last button.
      t.radios->setExclusive(false);
      t.radios->checkedButton()->setChecked(false);
      t.radios->setExclusive(true);
    }
  }
  t.radioGruppe->setEnabled(f.RadioEnabled);
  t.pause->setEnabled(f.PauseEnabled);
  t.einzel->setEnabled(f.EinzelEnabled);
  t.vor->setEnabled(f.VorEnabled);
  {
    const QSignalBlocker sperre(t.vor);
    t.vor->setChecked(f.VorChecked);
  }
  // The place field: disabled, saying why, when the list cannot be read;
  // while the user is not typing in it, it names the chosen place (none
  // once coordinates were typed).
  if (t.orte != nullptr && t.orte->Geladen() && !t.orte->Fehler().empty()) {
    t.ort->setEnabled(false);
    t.ort->setToolTip(Q(t.orte->Fehler()));
    t.ort->setPlaceholderText(QStringLiteral("keine Ortsliste"));
  }
  if (!t.ort->hasFocus()) {
    const QString name = Q(t.kern->Zustand().Ort.Name);
    if (t.ort->text() != name) {
      const QSignalBlocker sperre(t.ort);
      t.ort->setText(name);
    }
  }
}

void BedienfeldFenster::ReglerFokus() {
  t_->regler->setFocus(Qt::OtherFocusReason);
  // The slider gets the keys at once, as when the user had clicked it.
  if (isVisible()) activateWindow();
}

}  // namespace velmora
