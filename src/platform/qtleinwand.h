// The canvas on a QImage (RGB32, no antialiasing), drawing as the classic
// Windows graphics interface does: line ends left out, ellipse boxes that
// cover left..right-1, arcs counter-clockwise on the screen, text anchored
// at its upper-left corner, wide pens round, dotted pens 3 on / 3 off.
//
// Elements far outside the image (beyond +-1,000,000 px) are left out;
// lines are clipped exactly, so no coordinate can overflow or stall the
// rasterizer. A surface of zero width or height draws nothing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/bilderliste.h"
#include "scene/aufzeichnung.h"
#include "scene/leinwand.h"

namespace velmora {

class QtLeinwand : public Leinwand {
 public:
  explicit QtLeinwand(const Bilderliste& bilder);
  ~QtLeinwand() override;
  QtLeinwand(const QtLeinwand&) = delete;
  QtLeinwand& operator=(const QtLeinwand&) = delete;

  // A new surface of the given size (negative counts as 0), with the
  // default pen, brush and font; black until drawn on.
  void NeueFlaeche(int breite, int hoehe);
  int Breite() const { return breite_; }
  int Hoehe() const { return hoehe_; }

  // Clear: the whole surface black.
  void Loeschen();
  // Release: ends the drawing calls of a frame; the buffer is complete.
  void Freigeben();
  // The back buffer; only between Freigeben and the next drawing call may
  // it be copied or swapped.
  QImage& Puffer() { return puffer_; }
  // When switched on, every drawing call since the last Loeschen or new
  // surface is kept with the pen, brush and font it was made with: the
  // frame once more, for drawing it again on a vector canvas. A blind
  // canvas keeps nothing.
  void Mitschneiden(bool an) { mitschneiden_ = an; }
  std::vector<Aufruf>& Mitschnitt() { return mitschnitt_; }

  // While blind, the drawing calls draw nothing; pen, brush, font and the
  // current position still change as they would. A run whose frames are
  // not looked at goes through exactly the same states, only faster.
  void Blind(bool blind) { blind_ = blind; }
  bool IstBlind() const { return blind_; }

  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  int32_t TextWidth(const std::string& text) override;
  int32_t BildBreite(int bild) override;
  int32_t BildHoehe(int bild) override;
  void StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                   bool transparent) override;

  // The font a canvas font becomes: pixel size from points at 96 dpi,
  // "MS Sans Serif" and "Arial" as Liberation Sans, no antialiasing.
  static QFont QtSchrift(const Schrift& s);

 protected:
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

 private:
  // The buffer has the surface's size; false on an empty surface.
  bool Bereit();
  // The painter of this frame, begun on first use; null on an empty surface.
  QPainter* Maler();
  // The pen for outlines, curves and wide lines.
  QPen FormStift() const;
  void SchriftAktualisieren();
  Aufruf* Merken(Aufruf::Art art, std::initializer_list<int32_t> p);
  void DuenneLinie(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool gepunktet, QRgb farbe);
  void BreiteLinie(double x1, double y1, double x2, double y2);

  const Bilderliste& bilder_;
  bool blind_ = false;
  QImage puffer_;
  int breite_ = 0;
  int hoehe_ = 0;
  QPainter maler_;
  bool mitschneiden_ = false;
  std::vector<Aufruf> mitschnitt_;

  // The Qt font for the canvas font last used.
  Schrift schriftFuer_;
  bool schriftGueltig_ = false;
  QFont schrift_;
  std::optional<QFontMetrics> metrik_;
};

}  // namespace velmora
