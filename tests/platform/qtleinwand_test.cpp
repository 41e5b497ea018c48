// Pixel tests of the Qt canvas: the semantics of the classic Windows
// graphics interface that the pictures rely on.
#include "platform/qtleinwand.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

namespace velmora::test {
namespace {

constexpr QRgb kSchwarz = 0x000000;
constexpr QRgb kWeiss = 0xFFFFFF;
constexpr QRgb kRot = 0xFF0000;
constexpr QRgb kGruen = 0x00FF00;

// A canvas of the given size, cleared, with a white 1-pixel pen.
class LeinwandPixel : public ::testing::Test {
 protected:
  void Neu(int breite, int hoehe) {
    l.NeueFlaeche(breite, hoehe);
    l.Loeschen();
    l.StiftFarbe(clWhite);
  }
  void SetUp() override { Neu(64, 48); }

  // The pixel's RGB once the frame is released.
  QRgb Px(int x, int y) {
    l.Freigeben();
    return l.Puffer().pixel(x, y) & 0xFFFFFF;
  }
  int Gezaehlt(QRect bereich, QRgb farbe) {
    l.Freigeben();
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
      for (int x = bereich.left(); x <= bereich.right(); ++x)
        n += (l.Puffer().pixel(x, y) & 0xFFFFFF) == farbe;
    return n;
  }
  int NichtSchwarz(QRect bereich) {
    return bereich.width() * bereich.height() - Gezaehlt(bereich, kSchwarz);
  }
  int Alle() { return NichtSchwarz(l.Puffer().rect()); }

  Bilderliste bilder{{Bilderliste::Platzhalter(8, 8)}};
  QtLeinwand l{bilder};
};

TEST_F(LeinwandPixel, LinieLaesstIhrenEndpunktAus) {
  struct Fall {
    int x1, y1, x2, y2;
  };
  const Fall faelle[] = {{2, 5, 12, 5},  {12, 5, 2, 5},  {5, 2, 5, 12},   {5, 12, 5, 2},
                         {2, 2, 12, 12}, {12, 12, 2, 2}, {2, 2, 12, 6},   {12, 6, 2, 2},
                         {3, 1, 7, 20},  {7, 20, 3, 1},  {20, 30, 40, 29}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2);
    Neu(64, 48);
    l.MoveTo(f.x1, f.y1);
    l.LineTo(f.x2, f.y2);
    EXPECT_EQ(l.PenX(), f.x2);
    EXPECT_EQ(l.PenY(), f.y2);
    EXPECT_EQ(Px(f.x1, f.y1), kWeiss);
    EXPECT_EQ(Px(f.x2, f.y2), kSchwarz);
    EXPECT_EQ(Alle(), std::max(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)));
  }
}

TEST_F(LeinwandPixel, PunktierterStiftDreiAnDreiAus) {
  // The pattern starts at the line's start, also off the image.
  struct Fall {
    int x1, y1, x2, y2;
    bool waagrecht;
    const char* muster;  // pixels 0..20 along the row or column
  };
  const Fall faelle[] = {
      {0, 5, 20, 5, true, "###...###...###...##."},
      {30, 0, 30, 20, false, "###...###...###...##."},
      {-4, 7, 20, 7, true, "..###...###...###...."},
      {40, 20, 40, 0, false, ".##...###...###...###"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.muster);
    Neu(64, 48);
    l.StiftArt(Stiftart::Punkt);
    l.MoveTo(f.x1, f.y1);
    l.LineTo(f.x2, f.y2);
    std::string gezeichnet;
    for (int i = 0; i <= 20; ++i) {
      const QRgb p = f.waagrecht ? Px(i, f.y1) : Px(f.x1, i);
      gezeichnet += p == kWeiss ? '#' : '.';
    }
    EXPECT_EQ(gezeichnet, f.muster);
  }
}

TEST_F(LeinwandPixel, BreiterStiftRundUndDurchgezogen) {
  l.StiftBreite(7);
  l.StiftArt(Stiftart::Punkt);  // wide pens are always solid
  l.MoveTo(10, 20);
  l.LineTo(30, 20);
  struct Fall {
    int x, y;
    QRgb farbe;
  };
  const Fall faelle[] = {
      {20, 20, kWeiss}, {20, 17, kWeiss},   {20, 16, kSchwarz},  // 7 wide, solid
      {33, 20, kWeiss}, {34, 20, kSchwarz},                      // round cap at the end
      {31, 23, kWeiss}, {33, 23, kSchwarz}, {33, 17, kSchwarz},  // a square cap fills these
      {7, 20, kWeiss},  {7, 23, kSchwarz},                       // and at the start
  };
  for (const Fall& f : faelle) EXPECT_EQ(Px(f.x, f.y), f.farbe) << f.x << "," << f.y;
}

TEST_F(LeinwandPixel, BogenGegenDenUhrzeigersinn) {
  // Circle in the box (10,10)-(110,110): centre (60,60). Quadrants on the
  // screen: upper right, upper left, lower left, lower right.
  struct Fall {
    const char* name;
    int x3, y3, x4, y4;
    std::array<bool, 4> viertel;
  };
  const Fall faelle[] = {
      {"rechts nach oben", 200, 60, 60, 0, {true, false, false, false}},
      {"oben nach rechts", 60, 0, 200, 60, {false, true, true, true}},
      {"rechts nach unten", 200, 60, 60, 110, {true, true, true, false}},
      {"gleiche Richtung", 100, 60, 300, 60, {true, true, true, true}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neu(130, 130);
    l.Arc(10, 10, 110, 110, f.x3, f.y3, f.x4, f.y4);
    const std::array<QRect, 4> bereiche{QRect(63, 0, 67, 57), QRect(0, 0, 57, 57),
                                        QRect(0, 63, 57, 67), QRect(63, 63, 67, 67)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(NichtSchwarz(bereiche[i]) > 0, f.viertel[i]) << i;
  }
}

TEST_F(LeinwandPixel, BogenAufDerEllipseParametrisch) {
  // Box (10,10)-(210,110): the ray through the box's corner meets the
  // ellipse at the parametric angle 45 degrees, (181, 25); the arc from
  // there up to the top covers x = 170 but not x = 190.
  Neu(230, 130);
  l.Arc(10, 10, 210, 110, 210, 10, 110, 0);
  EXPECT_GT(NichtSchwarz(QRect(168, 18, 5, 5)), 0);
  EXPECT_EQ(NichtSchwarz(QRect(185, 0, 45, 130)), 0);
  EXPECT_EQ(NichtSchwarz(QRect(0, 0, 108, 130)), 0);
}

TEST_F(LeinwandPixel, EllipseImKastenOhneRechtenUndUnterenRand) {
  for (const auto& pinsel : {Pinselart::Solid, Pinselart::Klar}) {
    Neu(64, 48);
    l.PinselFarbe(clRed);
    l.PinselArt(pinsel);
    l.Ellipse(30, 20, 10, 40);  // corners in any order
    // Outline on columns 10..29 and rows 20..39, nothing beyond.
    EXPECT_GT(Gezaehlt(QRect(10, 20, 1, 20), kWeiss), 0);
    EXPECT_GT(Gezaehlt(QRect(29, 20, 1, 20), kWeiss), 0);
    EXPECT_GT(Gezaehlt(QRect(10, 39, 20, 1), kWeiss), 0);
    EXPECT_EQ(NichtSchwarz(QRect(30, 0, 34, 48)), 0);
    EXPECT_EQ(NichtSchwarz(QRect(0, 40, 64, 8)), 0);
    EXPECT_EQ(Px(20, 30), pinsel == Pinselart::Solid ? kRot : kSchwarz);
  }
}

TEST_F(LeinwandPixel, TransparentIstDieFarbeDesPixelsUntenLinks) {
  // 4 x 3, red at the lower left and the upper right, green elsewhere;
  // stretched twice as large to (10,10)-(18,16).
  QImage bild(4, 3, QImage::Format_RGB32);
  bild.fill(QColor(0, 255, 0));
  bild.setPixel(0, 2, qRgb(255, 0, 0));
  bild.setPixel(3, 0, qRgb(255, 0, 0));
  const Bilderliste eigene{{bild}};
  QtLeinwand lw(eigene);
  EXPECT_EQ(lw.BildBreite(kHimmelsscheibe), 4);
  EXPECT_EQ(lw.BildHoehe(kHimmelsscheibe), 3);
  EXPECT_EQ(lw.BildBreite(kErdkugel), 0);
  for (const bool transparent : {false, true}) {
    lw.NeueFlaeche(30, 30);
    lw.Loeschen();
    lw.StretchDraw(kHimmelsscheibe, 10, 10, 18, 16, transparent);
    lw.StretchDraw(kErdkugel, 0, 0, 30, 30, transparent);  // no such picture: nothing
    lw.Freigeben();
    const QImage& p = lw.Puffer();
    const QRgb rot = transparent ? kSchwarz : kRot;
    EXPECT_EQ(p.pixel(10, 14) & 0xFFFFFF, rot);
    EXPECT_EQ(p.pixel(11, 15) & 0xFFFFFF, rot);
    EXPECT_EQ(p.pixel(17, 10) & 0xFFFFFF, rot);
    EXPECT_EQ(p.pixel(12, 14) & 0xFFFFFF, kGruen);
    EXPECT_EQ(p.pixel(15, 11) & 0xFFFFFF, kGruen);
    EXPECT_EQ(p.pixel(18, 12) & 0xFFFFFF, kSchwarz);
    EXPECT_EQ(p.pixel(12, 16) & 0xFFFFFF, kSchwarz);
  }
}

TEST_F(LeinwandPixel, SchriftArialIstLiberationSansInPunktBei96Dpi) {
  struct Fall {
    const char* name;
    int punkte;
    int pixel;
  };
  for (const Fall& f : {Fall{"Arial", 10, 13}, Fall{"Arial", 8, 11}, Fall{"MS Sans Serif", 8, 11},
                        Fall{"Arial", 28, 37}}) {
    const QFont font = QtLeinwand::QtSchrift({f.name, f.punkte, clWhite});
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "Liberation Sans") << f.name;
    EXPECT_EQ(font.pixelSize(), f.pixel) << f.name << " " << f.punkte;
  }
}

TEST_F(LeinwandPixel, TextObenLinksMitHintergrundNurBeiVollemPinsel) {
  const auto schrift = [&] {
    l.SchriftName("Arial");
    l.SchriftGroesse(10);
    l.SchriftFarbe(clWhite);
  };
  schrift();
  const int breite = l.TextWidth("ab");
  const int hoehe = QFontMetrics(QtLeinwand::QtSchrift(l.AktuelleSchrift())).height();
  ASSERT_GT(breite, 5);
  EXPECT_EQ(l.TextWidth(""), 0);
  EXPECT_GT(l.TextWidth("abab"), breite);
  const QRect zelle(10, 10, breite, hoehe);
  for (const bool voll : {true, false}) {
    SCOPED_TRACE(voll ? "voller Pinsel" : "klarer Pinsel");
    Neu(64, 48);
    schrift();
    l.PinselFarbe(voll ? clRed : clNone);
    if (!voll) l.PinselArt(Pinselart::Klar);
    l.TextOut(10, 10, "ab");
    const int weiss = Gezaehlt(zelle, kWeiss);
    EXPECT_GT(weiss, 10);
    EXPECT_EQ(Px(10, 10), voll ? kRot : kSchwarz);
    EXPECT_EQ(Gezaehlt(zelle, kRot), voll ? zelle.width() * zelle.height() - weiss : 0);
    EXPECT_EQ(Alle(), NichtSchwarz(zelle));  // nothing outside the cell
  }
}

TEST_F(LeinwandPixel, FerneKoordinatenUndLeereFlaechen) {
  constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX, kFern = 2'000'000'000;
  const auto alles = [&] {
    l.StretchDraw(kHimmelsscheibe, -900'000, -900'000, 900'000, 900'000, true);
    l.PinselFarbe(clRed);
    l.Ellipse(-900'000, -900'000, 900'000, 900'000);
    l.MoveTo(-kFern, -kFern);
    l.LineTo(kFern, kFern);  // through the image's diagonal
    l.MoveTo(kMin, 10);
    l.LineTo(kMax, 10);  // across row 10
    l.MoveTo(kMax, kMin);
    l.LineTo(kMin, kMax);
    l.MoveTo(-kFern, 3);
    l.LineTo(-kFern + 5, kFern);  // steep, left of the image
    l.StiftBreite(5);
    l.MoveTo(kMin, 30);
    l.LineTo(kMax, 30);  // wide, across row 30
    l.MoveTo(kMin, kMin);
    l.LineTo(kMax, kMin);
    l.StiftBreite(1);
    l.PinselFarbe(clRed);
    l.Ellipse(-kFern, -kFern, kFern, kFern);
    l.Ellipse(kMin, kMin, kMax, kMax);
    l.Arc(-kFern, -kFern, kFern, kFern, 0, 0, 1, 1);
    l.Arc(0, 0, 40, 40, kMin, kMin, kMax, kMax);
    l.Arc(5, 5, 5, 40, 0, 0, 10, 10);  // no width
    l.TextOut(kFern, -kFern, "fern");
    l.StretchDraw(kHimmelsscheibe, kMin, kMin, kMax, kMax, true);
    l.StretchDraw(kHimmelsscheibe, 0, 0, kFern, kFern, false);
  };
  alles();
  EXPECT_EQ(Px(5, 5), kWeiss);
  EXPECT_EQ(Gezaehlt(QRect(0, 10, 64, 1), kWeiss), 64);
  EXPECT_EQ(Gezaehlt(QRect(0, 28, 64, 5), kWeiss), 5 * 64);

  for (const auto& [b, h] :
       {std::pair{0, 0}, std::pair{0, 50}, std::pair{50, 0}, std::pair{-3, 7}}) {
    l.NeueFlaeche(b, h);
    l.Loeschen();
    alles();
    l.MoveTo(0, 0);
    l.LineTo(5, 5);
    l.TextOut(0, 0, "leer");
    l.Freigeben();
    EXPECT_TRUE(l.Puffer().isNull());
    EXPECT_GT(l.TextWidth("leer"), 0);
  }
}

TEST_F(LeinwandPixel, RiesigeKreiseZeigenIhrenTeilImBild) {
  // A circle a few million pixels wide whose top passes through row 20, as
  // a day's arc near the horizon gives: its visible part is drawn.
  constexpr int32_t r = 4'000'000;
  for (const bool bogen : {false, true}) {
    SCOPED_TRACE(bogen ? "Arc" : "Ellipse");
    Neu(64, 48);
    l.PinselArt(Pinselart::Klar);
    if (bogen) {
      l.Arc(32 - r, 20, 32 + r, 20 + 2 * r, 32 + r, 20 + r, 32 - r, 20 + r);  // the upper half
    } else {
      l.Ellipse(32 - r, 20, 32 + r, 20 + 2 * r);
    }
    EXPECT_EQ(Gezaehlt(QRect(0, 19, 64, 3), kWeiss), 64);
    EXPECT_EQ(Alle(), 64);
  }
}

TEST_F(LeinwandPixel, NeueFlaecheBeginntMitStandardStiftPinselUndSchrift) {
  l.StiftBreite(4);
  l.PinselArt(Pinselart::Klar);
  l.SchriftGroesse(20);
  l.Loeschen();
  EXPECT_EQ(l.AktuellerStift().breite, 4);  // a frame keeps what the last one set
  l.NeueFlaeche(32, 32);
  EXPECT_EQ(l.AktuellerStift().breite, 1);
  EXPECT_EQ(l.AktuellerStift().farbe, clBlack);
  EXPECT_EQ(l.AktuellerPinsel().art, Pinselart::Solid);
  EXPECT_EQ(l.AktuelleSchrift().groesse, 8);
}

}  // namespace
}  // namespace velmora::test
