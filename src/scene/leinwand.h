// The canvas the pictures draw on: pen, brush, font, lines, ellipses, arcs,
// text and stretched pictures from the picture list, with the semantics of
// the classic Windows graphics interface that the pictures were drawn for.
//
// Pen, brush and font keep their values from one drawing call to the next
// and from frame to frame; the pictures rely on what earlier steps left.
// The state and its rules live here once; the Qt canvas and the recording
// canvas of the tests only draw.
#pragma once

#include <cstdint>
#include <string>

#include "run/projektion.h"

namespace velmora {

// A colour as the canvas takes it: B * 65536 + G * 256 + R.
using Farbe = uint32_t;

constexpr Farbe Rgb(int r, int g, int b) {
  return static_cast<Farbe>(b) << 16 | static_cast<Farbe>(g) << 8 | static_cast<Farbe>(r);
}
constexpr int Rot(Farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int Gruen(Farbe f) { return static_cast<int>(f >> 8 & 0xFF); }
constexpr int Blau(Farbe f) { return static_cast<int>(f >> 16 & 0xFF); }

inline constexpr Farbe clBlack = Rgb(0, 0, 0);
inline constexpr Farbe clWhite = Rgb(255, 255, 255);
inline constexpr Farbe clRed = Rgb(255, 0, 0);
inline constexpr Farbe clMaroon = Rgb(128, 0, 0);
inline constexpr Farbe clYellow = Rgb(255, 255, 0);
inline constexpr Farbe clAqua = Rgb(0, 255, 255);
inline constexpr Farbe clOrange = Rgb(255, 176, 80);
inline constexpr Farbe clHellblau = Rgb(176, 208, 255);
inline constexpr Farbe clPurple = Rgb(128, 0, 128);
// Special brush colours: nothing to fill, and the system's button face
// (drawn as light grey).
inline constexpr Farbe clNone = 0x1FFFFFFF;
inline constexpr Farbe clBtnFace = 0xFF00000F;
inline constexpr Farbe kBtnFaceRgb = Rgb(240, 240, 240);

enum class Stiftart { Solid, Punkt };
enum class Pinselart { Solid, Klar };

struct Stift {
  Farbe farbe = clBlack;
  int breite = 1;
  Stiftart art = Stiftart::Solid;
};
struct Pinsel {
  Farbe farbe = clWhite;
  Pinselart art = Pinselart::Solid;
};
struct Schrift {
  std::string name = "MS Sans Serif";
  int groesse = 8;  // points
  Farbe farbe = clBlack;
};

// Picture list items.
enum Bild : int {
  kHimmelsscheibe = 0,  // 551 x 549
  kErdkugel = 1,        // 233 x 233
  kSternfeld = 2,       // 326 x 271, never drawn
  kLogo = 3,            // 350 x 215
  kRingschema = 4,      // 282 x 274
  kPark = 5,            // 874 x 422
};
inline constexpr int kBilderAnzahl = 6;

class Leinwand {
 public:
  virtual ~Leinwand() = default;

  void StiftFarbe(Farbe f) { stift_.farbe = f; }
  void StiftBreite(int b) { stift_.breite = b; }
  void StiftArt(Stiftart a) { stift_.art = a; }
  // Setting any colour makes a clear brush solid: a clear brush is set as
  // colour clNone, then style Klar.
  void PinselFarbe(Farbe f) {
    pinsel_.farbe = f;
    pinsel_.art = Pinselart::Solid;
  }
  void PinselArt(Pinselart a) { pinsel_.art = a; }
  void SchriftName(const std::string& n) { schrift_.name = n; }
  void SchriftGroesse(int punkte) { schrift_.groesse = punkte; }
  void SchriftFarbe(Farbe f) { schrift_.farbe = f; }

  // A new drawing surface starts with the default pen, brush and font.
  void Zuruecksetzen() {
    stift_ = {};
    pinsel_ = {};
    schrift_ = {};
  }

  const Stift& AktuellerStift() const { return stift_; }
  const Pinsel& AktuellerPinsel() const { return pinsel_; }
  const Schrift& AktuelleSchrift() const { return schrift_; }

  // Current position; LineTo draws to the point without the point itself,
  // which becomes the current position.
  void MoveTo(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
  }
  void LineTo(int32_t x, int32_t y) {
    Linie(x_, y_, x, y);
    x_ = x;
    y_ = y;
  }
  int32_t PenX() const { return x_; }
  int32_t PenY() const { return y_; }

  // The ellipse inscribed in the rectangle (corners in any order): outline
  // with the pen, inside with the brush unless it is clear.
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // The part of that ellipse running counter-clockwise on the screen from
  // the ray through (x3, y3) to the ray through (x4, y4); the whole ellipse
  // when both give one direction. Pen only.
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  // Text with its upper-left corner at (x, y); the background filled with
  // the brush colour when the brush is solid.
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
  virtual int32_t TextWidth(const std::string& text) = 0;

  // Picture list: size of an item, and the item stretched into the
  // rectangle; with transparency the colour of its lower-left pixel is not
  // drawn.
  virtual int32_t BildBreite(int bild) = 0;
  virtual int32_t BildHoehe(int bild) = 0;
  virtual void StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                           bool transparent) = 0;

 protected:
  virtual void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;

 private:
  Stift stift_;
  Pinsel pinsel_;
  Schrift schrift_;
  int32_t x_ = 0;
  int32_t y_ = 0;
};

}  // namespace velmora
