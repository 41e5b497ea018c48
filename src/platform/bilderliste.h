// The picture list: the six pictures the scenes stretch onto the canvas,
// from the program's resources, or grey stand-ins of the same sizes when
// the resources are not built in.
#pragma once

#include <QImage>
#include <array>

#include "scene/leinwand.h"

namespace velmora {

class Bilderliste {
 public:
  // The built-in pictures (or stand-ins).
  Bilderliste();
  // Given pictures, for tests; a null image stands for a missing item.
  explicit Bilderliste(const std::array<QImage, kBilderAnzahl>& bilder);

  // Item i as RGB32; a null image when i is no item.
  const QImage& Bild(int i) const;
  // Item i with the colour of its lower-left pixel transparent
  // (premultiplied ARGB32), made on first use and kept.
  const QImage& Transparent(int i) const;

  // A stand-in: grey, with a black lower-left pixel.
  static QImage Platzhalter(int breite, int hoehe);

 private:
  std::array<QImage, kBilderAnzahl> bilder_;
  mutable std::array<QImage, kBilderAnzahl> transparent_;
};

}  // namespace velmora
