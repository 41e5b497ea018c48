// The drawing surface: a back buffer with its canvas, and the frame last
// shown. The Qt widget around it fills the main window's client area,
// shows the back buffer on Zeigen and repaints the last shown frame
// whenever it is exposed.
//
// A new size is only recorded; the surface takes it at the next Loeschen,
// so every frame is drawn on one buffer from its Clear to its Release.
// The canvas keeps its pen, brush and font when the buffer changes size.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/bilderliste.h"
#include "platform/qtleinwand.h"
#include "platform/vektorleinwand.h"

namespace velmora {

class Zeichenflaeche {
 public:
  explicit Zeichenflaeche(const Bilderliste& bilder) : leinwand_(bilder) {
    leinwand_.Mitschneiden(true);
  }

  QtLeinwand& Leinwand() { return leinwand_; }
  // The client size, for the picture metrics; the buffer follows at the
  // next Loeschen.
  void GroesseSetzen(int breite, int hoehe);
  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }

  // Clear: takes a recorded size, then fills the back buffer black.
  void Loeschen();
  // Release and Show: the back buffer becomes the shown frame.
  void Zeigen();
  // The frame last shown; null before the first.
  const QImage& Gezeigt() const { return gezeigt_; }
  // The same frame as drawing calls; size 0 x 0 before the first.
  const Zeichnung& GezeigteZeichnung() const { return gezeigteZeichnung_; }

 private:
  QtLeinwand leinwand_;
  QImage gezeigt_;
  Zeichnung gezeigteZeichnung_;
  int breite_ = 0;
  int hoehe_ = 0;
};

class Bildflaeche : public QWidget {
 public:
  explicit Bildflaeche(const Bilderliste& bilder, QWidget* eltern = nullptr);

  Zeichenflaeche& Flaeche() { return flaeche_; }
  QtLeinwand& Leinwand() { return flaeche_.Leinwand(); }
  void Loeschen() { flaeche_.Loeschen(); }
  // Shows the back buffer; the widget repaints at the next event processing.
  void Zeigen();
  const QImage& Gezeigt() const { return flaeche_.Gezeigt(); }
  const Zeichnung& GezeigteZeichnung() const { return flaeche_.GezeigteZeichnung(); }

  // Called with the new client size after every resize (the program's
  // GroesseGeaendert).
  std::function<void(int breite, int hoehe)> beiGroesse;
  // Called after every shown frame.
  std::function<void()> beiBild;
  // Turning the 3D view: a drag with the left button (the pointer's move in
  // pixels since the last call), the wheel (steps of 1/8 degree, 120 a
  // notch) and the keys (true when the key was used).
  std::function<void(int dx, int dy)> beiZiehen;
  std::function<void(int schritte)> beiRad;
  std::function<bool(int taste)> beiTaste;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  Zeichenflaeche flaeche_;
  QPoint gezogen_;
};

}  // namespace velmora
