#include "platform/bildflaeche.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>

namespace velmora {

void Zeichenflaeche::GroesseSetzen(int breite, int hoehe) {
  breite_ = std::max(breite, 0);
  hoehe_ = std::max(hoehe, 0);
}

void Zeichenflaeche::Loeschen() {
  if (breite_ != leinwand_.Breite() || hoehe_ != leinwand_.Hoehe()) {
    leinwand_.NeueFlaeche(breite_, hoehe_);
  }
  leinwand_.Loeschen();
}

void Zeichenflaeche::Zeigen() {
  leinwand_.Freigeben();
  // A swap, not a copy: the next Clear overwrites the old frame anyway.
  gezeigt_.swap(leinwand_.Puffer());
  gezeigteZeichnung_.breite = gezeigt_.width();
  gezeigteZeichnung_.hoehe = gezeigt_.height();
  gezeigteZeichnung_.aufrufe.swap(leinwand_.Mitschnitt());
  leinwand_.Mitschnitt().clear();
}

Bildflaeche::Bildflaeche(const Bilderliste& bilder, QWidget* eltern)
    : QWidget(eltern), flaeche_(bilder) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  flaeche_.GroesseSetzen(width(), height());
}

void Bildflaeche::Zeigen() {
  flaeche_.Zeigen();
  update();
  if (beiBild) beiBild();
}

void Bildflaeche::paintEvent(QPaintEvent* ereignis) {
  QPainter p(this);
  const QImage& bild = flaeche_.Gezeigt();
  if (!bild.isNull()) p.drawImage(0, 0, bild);
  // What the frame does not cover (before the first frame, or after a
  // resize until the next one) is black.
  const QRegion rest = QRegion(ereignis->rect()) - QRegion(bild.rect());
  for (const QRect& r : rest) p.fillRect(r, Qt::black);
}

void Bildflaeche::resizeEvent(QResizeEvent* ereignis) {
  flaeche_.GroesseSetzen(ereignis->size().width(), ereignis->size().height());
  if (beiGroesse) beiGroesse(flaeche_.Breite(), flaeche_.Hoehe());
}

}  // namespace velmora
