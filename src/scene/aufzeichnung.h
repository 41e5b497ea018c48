// A canvas that draws nothing and keeps every call with its integer
// coordinates and the pen, brush and font in force: tests pin the
// pictures' numbers on it without looking at pixels.
#pragma once

#include "scene/leinwand.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

struct Aufruf {
  enum class Art { Linie, Ellipse, Arc, Text, Bild } art;
  std::vector<int32_t> p;  // coordinates in call order
  std::string text;        // Text: the string
  int bild = -1;           // Bild: picture list item
  bool transparent = false;
  Stift stift;
  Pinsel pinsel;
  Schrift schrift;
};

class Aufzeichnung : public Leinwand {
 public:
  std::vector<Aufruf> aufrufe;

  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Merken(Aufruf::Art::Ellipse, {x1, y1, x2, y2});
  }
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override {
    Merken(Aufruf::Art::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    Merken(Aufruf::Art::Text, {x, y}).text = text;
  }
  // A fixed metric: half the font's pixel height per byte of the text.
  int32_t TextWidth(const std::string& text) override {
    return static_cast<int32_t>(text.size()) * AktuelleSchrift().groesse * 96 / 72 / 2;
  }
  int32_t BildBreite(int bild) override { return Groesse(bild)[0]; }
  int32_t BildHoehe(int bild) override { return Groesse(bild)[1]; }
  void StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                   bool transparent) override {
    Aufruf& a = Merken(Aufruf::Art::Bild, {links, oben, rechts, unten});
    a.bild = bild;
    a.transparent = transparent;
  }

 protected:
  void Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    Merken(Aufruf::Art::Linie, {x1, y1, x2, y2});
  }

 private:
  static std::array<int32_t, 2> Groesse(int bild) {
    static constexpr std::array<std::array<int32_t, 2>, kBilderAnzahl> kGroessen{
        {{551, 549}, {233, 233}, {326, 271}, {350, 215}, {282, 274}, {874, 422}}};
    if (bild < 0 || bild >= kBilderAnzahl) return {0, 0};
    return kGroessen[bild];
  }
  Aufruf& Merken(Aufruf::Art art, std::vector<int32_t> p) {
    aufrufe.push_back({art, std::move(p), {}, -1, false, AktuellerStift(), AktuellerPinsel(),
                       AktuelleSchrift()});
    return aufrufe.back();
  }
};

}  // namespace velmora
