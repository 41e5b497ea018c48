// The drawing surface widget: a resize only records the new size; the
// buffer takes it at the next Clear, never within a frame.
#include "platform/bildflaeche.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace velmora::test {
namespace {

QRgb Rgb(const QImage& bild, int x, int y) {
  return bild.pixel(x, y) & 0xFFFFFF;
}

TEST(Bildflaeche, GroesseWirdErstBeimNaechstenLoeschenUebernommen) {
  const Bilderliste bilder;
  QWidget fenster;
  Bildflaeche flaeche(bilder, &fenster);
  std::vector<std::pair<int, int>> gemeldet;
  flaeche.beiGroesse = [&](int b, int h) { gemeldet.emplace_back(b, h); };
  fenster.resize(200, 200);
  fenster.show();
  flaeche.resize(100, 80);
  ASSERT_EQ(gemeldet.back(), std::pair(100, 80));

  // A frame begins; the window shrinks after its first drawing call.
  flaeche.Loeschen();
  QtLeinwand& l = flaeche.Leinwand();
  l.StiftFarbe(clRed);
  l.MoveTo(0, 0);
  l.LineTo(10, 0);
  flaeche.resize(50, 40);
  EXPECT_EQ(gemeldet.back(), std::pair(50, 40));
  EXPECT_EQ(flaeche.Flaeche().Breite(), 50);
  EXPECT_EQ(l.Breite(), 100);
  l.MoveTo(90, 70);
  l.LineTo(99, 70);
  EXPECT_EQ(l.AktuellerStift().farbe, clRed);
  flaeche.Zeigen();
  const QImage& gezeigt = flaeche.Flaeche().Gezeigt();
  ASSERT_EQ(gezeigt.size(), QSize(100, 80));
  EXPECT_EQ(Rgb(gezeigt, 95, 70), 0xFF0000u);

  // The next frame has the new size; the canvas keeps its settings, so it
  // draws as a frame of the old size would.
  l.PinselArt(Pinselart::Klar);
  l.SchriftGroesse(16);
  flaeche.Loeschen();
  EXPECT_EQ(l.Breite(), 50);
  EXPECT_EQ(l.AktuellerStift().farbe, clRed);
  EXPECT_EQ(l.AktuellerPinsel().art, Pinselart::Klar);
  EXPECT_EQ(l.AktuelleSchrift().groesse, 16);
  l.Freigeben();
  EXPECT_EQ(l.Puffer().size(), QSize(50, 40));
  EXPECT_EQ(flaeche.Flaeche().Gezeigt().size(), QSize(100, 80));

  // An expose repaints the frame last shown.
  const QImage bild = flaeche.grab().toImage();
  ASSERT_EQ(bild.size(), QSize(50, 40));
  EXPECT_EQ(Rgb(bild, 5, 0), 0xFF0000u);
  EXPECT_EQ(Rgb(bild, 5, 5), 0u);

  // Frames of one size keep the canvas state.
  l.StiftFarbe(clYellow);
  flaeche.Zeigen();
  flaeche.Loeschen();
  EXPECT_EQ(l.AktuellerStift().farbe, clYellow);
}

TEST(Bildflaeche, VorDemErstenBildSchwarzAuchOhneFlaeche) {
  const Bilderliste bilder;
  QWidget fenster;
  Bildflaeche flaeche(bilder, &fenster);
  fenster.show();
  flaeche.resize(30, 20);
  const QImage bild = flaeche.grab().toImage();
  EXPECT_EQ(Rgb(bild, 29, 19), 0u);
  flaeche.resize(0, 20);
  flaeche.Loeschen();
  flaeche.Leinwand().Ellipse(0, 0, 10, 10);
  flaeche.Zeigen();
  EXPECT_TRUE(flaeche.Flaeche().Gezeigt().isNull());
}

}  // namespace
}  // namespace velmora::test
