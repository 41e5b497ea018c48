/*
 * Draws a frame into a black RGB32 QImage whose size NeueFlaeche sets. Bereit allocates the buffer
 * on the first drawing call, Maler begins one QPainter on it on demand, and Freigeben, Loeschen or
 * a new surface end that painter. Each drawing call returns at once when blind, then records
 * itself with the current pen, brush and font if recording is on, then draws. Thin lines are
 * written straight into the buffer's pixels; wide lines, ellipses, arcs, text and pictures go
 * through the gdi helpers on the painter. The Qt font and its metrics are cached per canvas name
 * and size.
 */
#include "platform/qtleinwand.h"

#include "platform/gdiformen.h"

#include <QColor>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/kalender.h"

namespace velmora {

using gdi::AlsRgb;

QtLeinwand::QtLeinwand(const Bilderliste& bilder) : bilder_(bilder) {}

QtLeinwand::~QtLeinwand() {
  Freigeben();
}

void QtLeinwand::NeueFlaeche(int breite, int hoehe) {
  // The painter must be ended before the old buffer is dropped two lines below, because it is
  // bound to that image.
  Freigeben();
  breite_ = std::max(breite, 0);
  hoehe_ = std::max(hoehe, 0);
  puffer_ = QImage();
  mitschnitt_.clear();
  Zuruecksetzen();
}

bool QtLeinwand::Bereit() {
  if (breite_ == 0 || hoehe_ == 0) return false;
  // Reallocates only when the size differs, ending the painter first because it still points at
  // the old image.
  if (puffer_.width() != breite_ || puffer_.height() != hoehe_) {
    if (maler_.isActive()) maler_.end();
    puffer_ = QImage(breite_, hoehe_, QImage::Format_RGB32);
    puffer_.fill(0xFF000000u);
  }
  // A QImage that could not be allocated is null, so callers draw nothing instead of writing into
  // a missing buffer.
  return !puffer_.isNull();
}

void QtLeinwand::Loeschen() {
  Freigeben();
  mitschnitt_.clear();
  if (Bereit()) puffer_.fill(0xFF000000u);
}

void QtLeinwand::Freigeben() {
  if (maler_.isActive()) maler_.end();
  // The next frame's drawing starts with a fresh position, as a new
  // device context does.
  MoveTo(0, 0);
}

QPainter* QtLeinwand::Maler() {
  if (!Bereit()) return nullptr;
  // Begun once per frame and kept until Freigeben; a failed begin returns null, so the caller
  // skips its drawing.
  if (!maler_.isActive() && !maler_.begin(&puffer_)) return nullptr;
  return &maler_;
}

QPen QtLeinwand::FormStift() const {
  // Qt's default end for thin pens; GDI's end-point rule is the canvas's own
  // line routine's business.
  return gdi::AlsStift(AktuellerStift(), Qt::SquareCap);
}

Aufruf* QtLeinwand::Merken(Aufruf::Art art, std::initializer_list<int32_t> p) {
  if (!mitschneiden_) return nullptr;
  // Text, picture and transparency start empty (picture -1); TextOut and StretchDraw fill them in
  // through the returned pointer, which stays valid only until the next push_back.
  mitschnitt_.push_back(
      {art, std::vector<int32_t>(p), {}, -1, false, AktuellerStift(), AktuellerPinsel(), AktuelleSchrift()});
  return &mitschnitt_.back();
}

void QtLeinwand::Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Blindness is checked before recording, so a blind canvas keeps nothing; recording comes before
  // Bereit, so calls on an empty surface are still kept.
  if (blind_) return;
  Merken(Aufruf::Art::Linie, {x1, y1, x2, y2});
  if (!Bereit()) return;
  const Stift& s = AktuellerStift();
  // Pens wider than 1 are drawn by the painter; width 0 or 1 uses the rasterizer below.
  if (s.breite > 1) {
    BreiteLinie(x1, y1, x2, y2);
  } else {
    DuenneLinie(x1, y1, x2, y2, s.art == Stiftart::Punkt, AlsRgb(s.farbe));
  }
}

// One pixel wide: Bresenham over the major axis, pixels 0..n-1 of n steps
// (the end point is not drawn), the minor offset round(i * minor / n) with
// halves towards the start. Dotted: 3 pixels on, 3 off, from the start.
// Only the steps that fall on the image are visited; the state at the first
// of them is computed directly, so far-away points cost nothing.
void QtLeinwand::DuenneLinie(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool gepunktet,
                             QRgb farbe) {
  const int64_t dx = x2 - x1;
  const int64_t dy = y2 - y1;
  const bool xHaupt = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  const int64_t neben = std::min(std::llabs(dx), std::llabs(dy));
  const int64_t h1 = xHaupt ? x1 : y1;
  const int64_t q1 = xHaupt ? y1 : x1;
  const int64_t sh = (xHaupt ? dx : dy) < 0 ? -1 : 1;
  const int64_t sq = (xHaupt ? dy : dx) < 0 ? -1 : 1;
  const int64_t hGrenze = xHaupt ? breite_ : hoehe_;
  const int64_t qGrenze = xHaupt ? hoehe_ : breite_;

  // Steps whose major coordinate h1 + sh * i lies on the image.
  int64_t von = sh > 0 ? -h1 : h1 - (hGrenze - 1);
  int64_t bis = sh > 0 ? hGrenze - 1 - h1 : h1;
  // Example: x1 = -3 moving right gives von = 3, so the first visited step lands on column 0.
  von = std::max<int64_t>(von, 0);
  bis = std::min(bis, n - 1);
  if (von > bis) return;

  const int64_t nenner = 2 * n;
  // The 128-bit product is needed because int32 endpoints give differences up to about 2^32, so 2
  // * von * neben can exceed int64. k is the minor offset at step von, rest the remainder; each
  // step adds 2 * neben and carries into q at 2n. Example (0,0) to (5,2): n = 5, neben = 2, rest
  // starts at 4 and the pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
  const __int128 zaehler = static_cast<__int128>(2) * von * neben + n - 1;
  const int64_t k = static_cast<int64_t>(zaehler / nenner);
  int64_t rest = static_cast<int64_t>(zaehler % nenner);

  int64_t h = h1 + sh * von;
  int64_t q = q1 + sq * k;
  // q only ever moves in the sq direction, so starting past the far edge means no later step can
  // reach the image.
  if (sq > 0 ? q >= qGrenze : q < 0) return;  // passes beside the image
  uchar* const bits = puffer_.bits();
  const qsizetype zeile = puffer_.bytesPerLine();
  const auto setzen = [&](int64_t x, int64_t y) {
    reinterpret_cast<QRgb*>(bits + y * zeile)[x] = farbe;
  };
  // The phase is taken from von, so the dot pattern stays anchored at the line's start even when
  // earlier steps are skipped.
  int phase = static_cast<int>(von % 6);
  for (int64_t i = von; i <= bis; ++i) {
    // The unsigned compare checks 0 <= q < qGrenze in one test; q may still lie before the image
    // when the line enters it from outside.
    if (static_cast<uint64_t>(q) < static_cast<uint64_t>(qGrenze) && (!gepunktet || phase < 3)) {
      if (xHaupt) {
        setzen(h, q);
      } else {
        setzen(q, h);
      }
    }
    h += sh;
    phase = phase == 5 ? 0 : phase + 1;
    rest += 2 * neben;
    if (rest >= nenner) {
      rest -= nenner;
      q += sq;
      if (sq > 0 ? q >= qGrenze : q < 0) break;  // left the image for good
    }
  }
}

void QtLeinwand::BreiteLinie(double x1, double y1, double x2, double y2) {
  if (QPainter* p = Maler()) gdi::LinieMalen(*p, FormStift(), x1, y1, x2, y2, breite_, hoehe_);
}

void QtLeinwand::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (blind_) return;
  Merken(Aufruf::Art::Ellipse, {x1, y1, x2, y2});
  if (QPainter* p = Maler()) {
    gdi::EllipseMalen(*p, FormStift(), AktuellerPinsel(), x1, y1, x2, y2);
  }
}

void QtLeinwand::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4) {
  if (blind_) return;
  Merken(Aufruf::Art::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
  if (QPainter* p = Maler()) gdi::BogenMalen(*p, FormStift(), x1, y1, x2, y2, x3, y3, x4, y4);
}

QFont QtLeinwand::QtSchrift(const Schrift& s) {
  // Initialising a function-local static registers the substitutions only on the first call in the
  // process.
  static const bool ersetzt = [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    return true;
  }();
  (void)ersetzt;
  QFont f(QString::fromStdString(s.name));
  // Points at 96 dpi, rounded as the system's MulDiv does.
  const int64_t punkte = std::llabs(int64_t{s.groesse});
  // Example: size 8 or -8 gives (768 + 36) / 72 = 11 pixels; size 0 gives 0 and is then clamped to
  // 1.
  const int64_t pixel = (punkte * 96 + 36) / 72;
  f.setPixelSize(static_cast<int>(std::clamp<int64_t>(pixel, 1, 2000)));
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void QtLeinwand::SchriftAktualisieren() {
  const Schrift& s = AktuelleSchrift();
  // Keyed only on name and size; the colour is passed to TextMalen on each call, so a colour
  // change rebuilds nothing.
  if (schriftGueltig_ && s.name == schriftFuer_.name && s.groesse == schriftFuer_.groesse) return;
  schriftFuer_ = s;
  schrift_ = QtSchrift(s);
  metrik_.emplace(schrift_);
  schriftGueltig_ = true;
}

void QtLeinwand::TextOut(int32_t x, int32_t y, const std::string& text) {
  if (blind_) return;
  // Merken records an empty text, so the text is added afterwards.
  if (Aufruf* a = Merken(Aufruf::Art::Text, {x, y})) a->text = text;
  QPainter* p = Maler();
  if (p == nullptr) return;
  SchriftAktualisieren();
  gdi::TextMalen(*p, schrift_, *metrik_, AktuellerPinsel(), AktuelleSchrift().farbe, x, y, text);
}

int32_t QtLeinwand::TextWidth(const std::string& text) {
  if (text.empty()) return 0;
  // Measuring needs no surface or painter, only the cached font and its metrics.
  SchriftAktualisieren();
  return metrik_->horizontalAdvance(QString::fromStdString(text));
}

int32_t QtLeinwand::BildBreite(int bild) {
  return bilder_.Bild(bild).width();
}
int32_t QtLeinwand::BildHoehe(int bild) {
  return bilder_.Bild(bild).height();
}

void QtLeinwand::StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                             bool transparent) {
  if (blind_) return;
  if (Aufruf* a = Merken(Aufruf::Art::Bild, {links, oben, rechts, unten})) {
    a->bild = bild;
    a->transparent = transparent;
  }
  QPainter* p = Maler();
  if (p == nullptr) return;
  // A transparent draw takes the list's transparent variant of the picture instead of the plain
  // one.
  gdi::BildMalen(*p, transparent ? bilder_.Transparent(bild) : bilder_.Bild(bild), links, oben,
                 rechts, unten);
}

}  // namespace velmora
