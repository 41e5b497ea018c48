// The start screen on the recording canvas: one whole frame with three
// pictures and eleven text lines at their rectangles, sizes and positions.
#include "scene/startbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "run/testport.h"
#include "scene/aufzeichnung.h"

namespace velmora {
namespace {

// Notes how many canvas calls were made when the frame was cleared and
// when it was shown.
class FramePort : public test::TestOberflaeche {
 public:
  explicit FramePort(const Aufzeichnung& l) : l_(l) {}
  std::vector<std::size_t> geloescht, gezeigt;
  void BildLoeschen() override { geloescht.push_back(l_.aufrufe.size()); }
  void BildZeigen() override { gezeigt.push_back(l_.aufrufe.size()); }

 private:
  const Aufzeichnung& l_;
};

class StartbildTest : public testing::Test {
 protected:
  StartbildTest() : sonne(ErdReihen{}), port(l) {}

  // The metrics as the run set-up leaves them for the start screen.
  void Fenster(int32_t breite, int32_t hoehe) {
    z.Metrik.Bildbreite = breite;
    z.Metrik.Bildhoehe = hoehe;
    z.Metrik.Massstab = hoehe / 1024.0;
    z.Metrik.MitteX = breite / 2;
  }
  std::vector<const Aufruf*> Von(Aufruf::Art art) const {
    std::vector<const Aufruf*> v;
    for (const Aufruf& a : l.aufrufe)
      if (a.art == art) v.push_back(&a);
    return v;
  }
  static int32_t Breite(const Aufruf& text) {
    Aufzeichnung messen;
    messen.SchriftGroesse(text.schrift.groesse);
    return messen.TextWidth(text.text);
  }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung l;
  FramePort port;
};

TEST_F(StartbildTest, BilderSchriftgroessenUndZeilenNachFenster) {
  struct Fall {
    int32_t breite, hoehe;
    std::vector<int32_t> logo, schema, foto;
    std::vector<int32_t> groessen, ys;
  };
  const Fall faelle[] = {
      // a = 51.2, b = 153.6, s = 1.07677..., wp = 659, hp = 318.
      {1280,
       1024,
       {998, 55, 1229, 221},
       {128, 55, 286, 221},
       {311, 265, 969, 583},
       {20, 19, 18, 18, 15, 15, 18, 18, 18, 18, 18},
       {99, 176, 616, 649, 698, 731, 787, 820, 853, 886, 919}},
      {1024,
       768,
       {799, 33, 983, 132},
       {102, 33, 229, 132},
       {265, 159, 759, 398},
       {15, 15, 14, 14, 11, 11, 14, 14, 14, 14, 14},
       {60, 106, 418, 437, 467, 487, 520, 540, 560, 580, 600}},
      // Low and wide: the heights shrink a little, so that the last line
      // ends 8 pixels above "Weiter".
      {1280,
       768,
       {998, 41, 1229, 162},
       {128, 41, 286, 162},
       {393, 195, 887, 434},
       {15, 15, 14, 14, 11, 11, 14, 14, 14, 14, 14},
       {73, 130, 458, 483, 519, 543, 584, 608, 633, 657, 682}},
      // Wider than 1280: the width enters the heights as 1280.
      {1920,
       1080,
       {1498, 58, 1843, 233},
       {192, 58, 429, 233},
       {613, 279, 1307, 614},
       {22, 20, 19, 19, 16, 16, 19, 19, 19, 19, 19},
       {105, 186, 649, 684, 736, 771, 829, 864, 899, 934, 969}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    l.aufrufe.clear();
    port.geloescht.clear();
    port.gezeigt.clear();
    Fenster(f.breite, f.hoehe);
    StartbildZeichnen(z, l, port);

    // One whole frame: cleared before the first call, shown after the last.
    EXPECT_EQ(port.geloescht, std::vector<std::size_t>{0});
    EXPECT_EQ(port.gezeigt, std::vector<std::size_t>{l.aufrufe.size()});

    const auto bilder = Von(Aufruf::Art::Bild);
    ASSERT_EQ(bilder.size(), 3u);
    const std::vector<int32_t>* rechtecke[] = {&f.logo, &f.schema, &f.foto};
    const int nummern[] = {kLogo, kRingschema, kPark};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bilder[i]->bild, nummern[i]);
      EXPECT_EQ(bilder[i]->p, *rechtecke[i]);
      EXPECT_FALSE(bilder[i]->transparent);
    }

    const auto texte = Von(Aufruf::Art::Text);
    ASSERT_EQ(texte.size(), 11u);
    EXPECT_EQ(l.aufrufe.size(), 14u);
    const int32_t links7 = f.breite / 2 - Breite(*texte[6]) / 2;
    for (std::size_t i = 0; i < 11; ++i) {
      SCOPED_TRACE("Zeile " + std::to_string(i + 1));
      const Aufruf& t = *texte[i];
      EXPECT_EQ(t.schrift.groesse, f.groessen[i]);
      EXPECT_EQ(t.p[1], f.ys[i]);
      EXPECT_EQ(t.schrift.name, "Arial");
      EXPECT_EQ(t.schrift.farbe, i == 4 || i == 5 ? clPurple : clWhite);
      EXPECT_EQ(t.pinsel.farbe, clBlack);
      EXPECT_EQ(t.pinsel.art, Pinselart::Solid);
      // Lines 1 to 7 centred on their own width; the donation lines share
      // the left edge of the free-use line.
      const int32_t x = i < 7 ? f.breite / 2 - Breite(t) / 2 : links7;
      EXPECT_EQ(t.p[0], x);
    }
  }
}

TEST_F(StartbildTest, ZeilenSindEigenerText) {
  Fenster(1280, 1024);
  StartbildZeichnen(z, l, port);
  const auto texte = Von(Aufruf::Art::Text);
  ASSERT_EQ(texte.size(), 11u);
  for (const Aufruf* t : texte) EXPECT_FALSE(t->text.empty());
  const std::string& untertitel = texte[1]->text;
  ASSERT_GE(untertitel.size(), 2u);
  EXPECT_EQ(untertitel.substr(untertitel.size() - 2), "1)");
  // The drawing does not depend on the run state: drawn again, the same.
  const std::vector<Aufruf> erstes = l.aufrufe;
  z.Eingabe.GeoBreite = -40;
  z.Eingabe.Modus = Darstellung::Tagesbogen;
  l.aufrufe.clear();
  StartbildZeichnen(z, l, port);
  ASSERT_EQ(l.aufrufe.size(), erstes.size());
  for (std::size_t i = 0; i < erstes.size(); ++i) {
    EXPECT_EQ(l.aufrufe[i].p, erstes[i].p);
    EXPECT_EQ(l.aufrufe[i].text, erstes[i].text);
  }
}

// Pixel size of a font at 96 dpi, as the canvas takes it.
int32_t Pixel(const Aufruf& text) {
  return (text.schrift.groesse * 96 + 36) / 72;
}

// The height of a drawn line with its black background: Arial's ascent and
// descent, 0.905 and 0.212 of the pixel size.
int32_t Kastenhoehe(const Aufruf& text) {
  const double pixel = Pixel(text);
  return static_cast<int32_t>(std::lround(0.905 * pixel) + std::lround(0.212 * pixel));
}

TEST_F(StartbildTest, ZeilenStehenAuseinanderUndEndenUeberWeiter) {
  // From a small projector to 4K, in every shape; "Weiter" has its top 56
  // pixels above the bottom.
  const struct {
    int32_t breite, hoehe;
  } faelle[] = {{640, 480},   {800, 600},   {1024, 600},  {1280, 720},  {1366, 768},
                {1024, 768},  {1280, 1024}, {1600, 900},  {1920, 1080}, {1920, 1200},
                {2560, 1440}, {3840, 2160}, {3840, 480},  {1280, 480},  {640, 2160},
                {1080, 1920}, {1023, 767},  {1281, 1025}, {641, 481}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    l.aufrufe.clear();
    Fenster(f.breite, f.hoehe);
    StartbildZeichnen(z, l, port);
    const auto texte = Von(Aufruf::Art::Text);
    ASSERT_EQ(texte.size(), 11u);
    // The photograph ends above the first line below it.
    EXPECT_LT(Von(Aufruf::Art::Bild).at(2)->p[3], texte[2]->p[1]);
    // Below it, each line starts below the background of the one before;
    // the usual sizes keep their layout, in which a line may take the
    // lowest pixel row of the descenders above it.
    const bool ueblich = f.breite >= 1024 && f.breite <= 1280 && f.hoehe >= 768 && f.hoehe <= 1024;
    for (std::size_t i = 2; i + 1 < texte.size(); ++i) {
      const int32_t hoehe = ueblich ? Pixel(*texte[i]) : Kastenhoehe(*texte[i]);
      EXPECT_GE(texte[i + 1]->p[1], texte[i]->p[1] + hoehe)
          << "Zeile " << i + 1 << " und " << i + 2;
    }
    // The last line's background ends at least 8 pixels above "Weiter".
    const Aufruf& letzte = *texte.back();
    EXPECT_LE(letzte.p[1] + Kastenhoehe(letzte), f.hoehe - 56 - 8);
  }
}

TEST_F(StartbildTest, WinzigesFensterNimmtDieVorgabeschrift) {
  const struct {
    int32_t breite, hoehe;
    std::vector<int32_t> groessen;
    std::size_t bilder;
  } faelle[] = {
      // s = 0.0315: 19, 18 and 17 points round to 1, 14 points to 0.
      {200, 30, {1, 1, 1, 1, 8, 8, 1, 1, 1, 1, 1}, 3},
      // No height: nothing to scale, no picture has an area.
      {200, 0, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 0},
      {0, 0, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 0},
      // No width: only the photograph, centred on x 0.
      {0, 1024, {20, 19, 18, 18, 15, 15, 18, 18, 18, 18, 18}, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    l.aufrufe.clear();
    Fenster(f.breite, f.hoehe);
    StartbildZeichnen(z, l, port);
    EXPECT_EQ(Von(Aufruf::Art::Bild).size(), f.bilder);
    const auto texte = Von(Aufruf::Art::Text);
    ASSERT_EQ(texte.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(texte[i]->schrift.groesse, f.groessen[i]);
  }
}

}  // namespace
}  // namespace velmora
