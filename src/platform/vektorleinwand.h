// The canvas on any QPainter device as vector shapes: SVG, PDF, a printer.
// Lines, arcs and ellipses become paths, text stays text, pictures are
// embedded. Positions, colours, pen widths and fonts are those of the
// raster canvas (1 unit = 1 pixel of the picture); its pixel rules (line
// ends left out, 1-pixel steps) do not apply.
//
// Elements far outside the picture are left out and lines are clipped to
// a margin around it, as on the raster canvas.
#pragma once

#include <QFont>
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "platform/bilderliste.h"
#include "scene/aufzeichnung.h"
#include "scene/leinwand.h"

namespace velmora {

class VektorLeinwand : public Leinwand {
 public:
  // Draws on `maler` in its current coordinates, for a picture of the
  // given size.
  VektorLeinwand(QPainter& maler, const Bilderliste& bilder, int breite, int hoehe);

  // The whole picture black.
  void Loeschen();

  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void TextOut(int32_t x, int32_t y, const std::string& text) override;
  int32_t TextWidth(const std::string& text) override;
  int32_t BildBreite(int bild) override;
  int32_t BildHoehe(int bild) override;
  void StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                   bool transparent) override;

 protected:
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

 private:
  QPen Stift() const;
  const QFont& Font();

  QPainter& maler_;
  const Bilderliste& bilder_;
  int breite_;
  int hoehe_;
  velmora::Schrift schriftFuer_;
  std::optional<QFont> schrift_;
};

// A frame as drawing calls: the picture's size and every call from its
// Clear to its Show.
struct Zeichnung {
  int breite = 0;
  int hoehe = 0;
  std::vector<Aufruf> aufrufe;
};

// Draws the recorded calls again on `ziel`, each with the pen, brush and
// font it was made with. The target's state is left as the last call had
// it.
void Abspielen(const std::vector<Aufruf>& aufrufe, Leinwand& ziel);

}  // namespace velmora
