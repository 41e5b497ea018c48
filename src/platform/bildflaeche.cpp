#include "platform/bildflaeche.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

namespace velmora {

void Zeichenflaeche::GroesseSetzen(int breite, int hoehe) {
  breite_ = std::max(breite, 0);
  hoehe_ = std::max(hoehe, 0);
}

void Zeichenflaeche::Loeschen() {
  if (breite_ != leinwand_.Breite() || hoehe_ != leinwand_.Hoehe()) {
    // The canvas keeps its pen, brush and font over the new size: the
    // first frame after a resize relies on what the frame before left, as
    // every other frame does.
    const Stift stift = leinwand_.AktuellerStift();
    const Pinsel pinsel = leinwand_.AktuellerPinsel();
    const Schrift schrift = leinwand_.AktuelleSchrift();
    leinwand_.NeueFlaeche(breite_, hoehe_);
    leinwand_.StiftFarbe(stift.farbe);
    leinwand_.StiftBreite(stift.breite);
    leinwand_.StiftArt(stift.art);
    leinwand_.PinselFarbe(pinsel.farbe);
    leinwand_.PinselArt(pinsel.art);
    leinwand_.SchriftName(schrift.name);
    leinwand_.SchriftGroesse(schrift.groesse);
    leinwand_.SchriftFarbe(schrift.farbe);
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
  // A click gives the surface the keys that turn the 3D view.
  setFocusPolicy(Qt::ClickFocus);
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

namespace velmora {

void Bildflaeche::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) gezogen_ = ereignis->position().toPoint();
  QWidget::mousePressEvent(ereignis);
}

void Bildflaeche::mouseMoveEvent(QMouseEvent* ereignis) {
  if (!(ereignis->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(ereignis);
  const QPoint jetzt = ereignis->position().toPoint();
  const QPoint weg = jetzt - gezogen_;
  gezogen_ = jetzt;
  if (beiZiehen && !weg.isNull()) beiZiehen(weg.x(), weg.y());
}

void Bildflaeche::wheelEvent(QWheelEvent* ereignis) {
  const int schritte = ereignis->angleDelta().y();
  if (beiRad && schritte != 0) {
    beiRad(schritte);
    ereignis->accept();
    return;
  }
  QWidget::wheelEvent(ereignis);
}

void Bildflaeche::keyPressEvent(QKeyEvent* ereignis) {
  if (beiTaste && ereignis->modifiers() == Qt::NoModifier && beiTaste(ereignis->key())) {
    ereignis->accept();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}

}  // namespace velmora
