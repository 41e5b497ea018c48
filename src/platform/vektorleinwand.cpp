/*
 * Draws the same canvas calls as the raster canvas on any QPainter, through the same gdi helpers,
 * but with flat-capped pens, outline fonts and no rasterizer, recording or blind mode of its own.
 * Abspielen replays a recorded frame: for each call it first sets that call's pen, brush and font
 * through the canvas setters, then issues the call. Font conversion is cached per name and size.
 */
#include "platform/vektorleinwand.h"

#include <QFontMetrics>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>

#include "platform/gdiformen.h"
#include "platform/qtleinwand.h"

namespace velmora {

VektorLeinwand::VektorLeinwand(QPainter& maler, const Bilderliste& bilder, int breite, int hoehe)
    : maler_(maler), bilder_(bilder), breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)) {}

void VektorLeinwand::Loeschen() {
  maler_.fillRect(QRect(0, 0, breite_, hoehe_), Qt::black);
}

// Flat ends end the stroke exactly at the end points; the raster canvas uses square ends instead.
QPen VektorLeinwand::Stift() const { return gdi::AlsStift(AktuellerStift(), Qt::FlatCap); }

const QFont& VektorLeinwand::Font() {
  const velmora::Schrift& s = AktuelleSchrift();
  // Converts only on the first use or when the name or size changes.
  if (!schrift_ || s.name != schriftFuer_.name || s.groesse != schriftFuer_.groesse) {
    schriftFuer_ = s;
    schrift_ = QtLeinwand::QtSchrift(s);
    // Outlines, not the screen's aliased glyphs.
    schrift_->setStyleStrategy(QFont::PreferDefault);
    // The raster canvas draws both names in Arial's metrics; a vector file
    // names the font that viewers everywhere know (here Qt and fontconfig
    // take Liberation Sans for it).
    if (s.name == "MS Sans Serif") schrift_->setFamily(QStringLiteral("Arial"));
  }
  return *schrift_;
}

void VektorLeinwand::Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The raster canvas's thin-line routine also returns for n == 0, so both outputs agree.
  if (x1 == x2 && y1 == y2) return;  // draws nothing, as on the screen
  gdi::LinieMalen(maler_, Stift(), x1, y1, x2, y2, breite_, hoehe_);
}

void VektorLeinwand::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  gdi::EllipseMalen(maler_, Stift(), AktuellerPinsel(), x1, y1, x2, y2);
}

void VektorLeinwand::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         int32_t x4, int32_t y4) {
  gdi::BogenMalen(maler_, Stift(), x1, y1, x2, y2, x3, y3, x4, y4);
}

void VektorLeinwand::TextOut(int32_t x, int32_t y, const std::string& text) {
  const QFont& schrift = Font();
  gdi::TextMalen(maler_, schrift, QFontMetrics(schrift), AktuellerPinsel(),
                 AktuelleSchrift().farbe, x, y, text);
}

int32_t VektorLeinwand::TextWidth(const std::string& text) {
  if (text.empty()) return 0;
  return QFontMetrics(Font()).horizontalAdvance(QString::fromStdString(text));
}

int32_t VektorLeinwand::BildBreite(int bild) { return bilder_.Bild(bild).width(); }
int32_t VektorLeinwand::BildHoehe(int bild) { return bilder_.Bild(bild).height(); }

void VektorLeinwand::StretchDraw(int bild, int32_t links, int32_t oben, int32_t rechts,
                                 int32_t unten, bool transparent) {
  gdi::BildMalen(maler_, transparent ? bilder_.Transparent(bild) : bilder_.Bild(bild), links, oben,
                 rechts, unten);
}

void Abspielen(const std::vector<Aufruf>& aufrufe, Leinwand& ziel) {
  for (const Aufruf& a : aufrufe) {
    // All eight setters run before every call because each record carries the complete state it
    // was made with; calls therefore do not depend on the ones before them.
    ziel.StiftFarbe(a.stift.farbe);
    ziel.StiftBreite(a.stift.breite);
    ziel.StiftArt(a.stift.art);
    ziel.PinselFarbe(a.pinsel.farbe);
    ziel.PinselArt(a.pinsel.art);
    ziel.SchriftName(a.schrift.name);
    ziel.SchriftGroesse(a.schrift.groesse);
    ziel.SchriftFarbe(a.schrift.farbe);
    const auto& p = a.p;
    switch (a.art) {
      case Aufruf::Art::Linie:
        // Records with too few coordinates are skipped instead of being read out of range.
        if (p.size() < 4) break;
        // A line is replayed as MoveTo to its start and LineTo to its end, because the target's
        // Linie is protected and cannot be called from here.
        ziel.MoveTo(p[0], p[1]);
        ziel.LineTo(p[2], p[3]);
        break;
      case Aufruf::Art::Ellipse:
        if (p.size() >= 4) ziel.Ellipse(p[0], p[1], p[2], p[3]);
        break;
      case Aufruf::Art::Arc:
        if (p.size() >= 8) ziel.Arc(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        break;
      case Aufruf::Art::Text:
        if (p.size() >= 2) ziel.TextOut(p[0], p[1], a.text);
        break;
      case Aufruf::Art::Bild:
        if (p.size() >= 4) ziel.StretchDraw(a.bild, p[0], p[1], p[2], p[3], a.transparent);
        break;
    }
  }
}

}  // namespace velmora
