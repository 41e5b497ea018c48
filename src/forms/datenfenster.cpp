#include "forms/datenfenster.h"

#include <QCloseEvent>
#include <QLabel>
#include <array>
#include <string>

#include "zustand/laufzustand.h"

namespace velmora {

namespace {

// Client area: an outer size of 228 x 314 less a usual window frame.
constexpr int kClientBreite = 220;
constexpr int kClientHoehe = 287;
constexpr int kLinks = 16;         // captions start here
constexpr int kRechterRand = 183;  // values end here (exclusive)

// One row: a caption on the left, a value ending at the right edge.
struct Zeile {
  const char* caption;
  const char* wert;
  int oben;
  std::string DatenfensterTexte::*captionText;
  std::string DatenfensterTexte::*wertText;
};

// In the order of the rows from top to bottom.
constexpr std::array<Zeile, 6> kZeilen{{
    {"TitelDatum", "LabelDatum", 24, &DatenfensterTexte::TitelDatum,
     &DatenfensterTexte::LabelDatum},
    {"TitelAufgang", "LabelAufgang", 72, &DatenfensterTexte::TitelAufgang,
     &DatenfensterTexte::LabelAufgang},
    {"TitelUntergang", "LabelUntergang", 112, &DatenfensterTexte::TitelUntergang,
     &DatenfensterTexte::LabelUntergang},
    {"TitelHoehe", "LabelHoehe", 152, &DatenfensterTexte::TitelHoehe,
     &DatenfensterTexte::LabelHoehe},
    {"TitelZeitA", "LabelZeitA", 192, &DatenfensterTexte::TitelZeitA,
     &DatenfensterTexte::LabelZeitA},
    {"TitelZeitU", "LabelZeitU", 232, &DatenfensterTexte::TitelZeitU,
     &DatenfensterTexte::LabelZeitU},
}};

QLabel* NeuesLabel(QWidget* eltern, const char* name, int oben, Qt::Alignment ausrichtung) {
  auto* l = new QLabel(eltern);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(ausrichtung | Qt::AlignTop);
  l->move(kLinks, oben);
  return l;
}

}  // namespace

struct DatenFenster::Teile {
  const Laufzustand* z = nullptr;
  std::array<QLabel*, 6> captions{};
  std::array<QLabel*, 6> werte{};
};

DatenFenster::DatenFenster(const Laufzustand& z, int bildbreite, QWidget* eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      t_(new Teile) {
  t_->z = &z;
  setWindowTitle(QStringLiteral("Daten Ausgabe"));
  // Updates during a run must leave the keyboard with the control panel.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::NoFocus);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  setFixedSize(kClientBreite, kClientHoehe);
  move(bildbreite - 232, 45);

  for (std::size_t i = 0; i < kZeilen.size(); ++i) {
    t_->captions[i] = NeuesLabel(this, kZeilen[i].caption, kZeilen[i].oben, Qt::AlignLeft);
    t_->werte[i] = NeuesLabel(this, kZeilen[i].wert, kZeilen[i].oben, Qt::AlignRight);
  }
  Aktualisieren();
}

DatenFenster::~DatenFenster() {
  delete t_;
}

void DatenFenster::Aktualisieren() {
  const DatenfensterTexte& d = t_->z->Daten.Datenfenster;
  for (std::size_t i = 0; i < kZeilen.size(); ++i) {
    QLabel* c = t_->captions[i];
    const QString caption = QString::fromStdString(d.*kZeilen[i].captionText);
    if (c->text() != caption) {
      c->setText(caption);
      c->adjustSize();
    }
    // A value sizes itself to its text and keeps its right edge, so values
    // of different length line up on the right.
    QLabel* w = t_->werte[i];
    const QString wert = QString::fromStdString(d.*kZeilen[i].wertText);
    if (w->text() != wert || w->x() + w->width() != kRechterRand) {
      w->setText(wert);
      const QSize s = w->sizeHint();
      w->setGeometry(kRechterRand - s.width(), kZeilen[i].oben, s.width(), s.height());
    }
  }
}

void DatenFenster::closeEvent(QCloseEvent* ereignis) {
  // The window's own close button only hides it; the menu keeps its check
  // mark and the next run start shows the window again. The event is
  // accepted, so a program-wide close of all windows is not held up.
  hide();
  ereignis->accept();
}

}  // namespace velmora
