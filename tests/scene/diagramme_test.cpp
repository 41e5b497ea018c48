// The year charts on the recording canvas: where the solstice paths meet
// the horizon, polar periods named instead of broken curves, German month
// names, and every call inside the picture.
#include "scene/diagramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "astro/kalender.h"
#include "scene/aufzeichnung.h"

namespace velmora {
namespace {

const ErdReihen& Reihen() {
  static const ErdReihen reihen = [] {
    ErdReihenErgebnis e = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt");
    if (!e.ok()) std::abort();
    return e.reihen;
  }();
  return reihen;
}

Aufzeichnung Zeichnen(double breite, double laengeOst, Diagrammart art, int32_t b, int32_t h) {
  DiagrammEinstellungen e;
  e.Jahr = 2014;
  e.Breite = breite;
  e.Laenge = -laengeOst;
  e.Uhr = Diagrammuhr::MEZ;
  e.MarkierterTag = JulianischerTag(2014, 3, 21);
  Sonnenrechner sonne(Reihen());
  Aufzeichnung l;
  DiagrammZeichnen(l, DiagrammdatenRechnen(sonne, e, art), b, h);
  return l;
}

std::vector<std::string> Texte(const Aufzeichnung& l) {
  std::vector<std::string> t;
  for (const Aufruf& a : l.aufrufe)
    if (a.art == Aufruf::Art::Text) t.push_back(a.text);
  return t;
}

bool Hat(const std::vector<std::string>& texte, const std::string& text) {
  return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// The June and December paths at 53.5 N, 10 E begin and end on the rim, at
// PyEphem's rise and set azimuths (Sun's centre at -0:50, no refraction).
TEST(Sonnenstandsdiagramm, SonnenwendenTreffenDenRandBeiDenAzimuten) {
  const int32_t b = 1280, h = 1024;
  const Aufzeichnung l = Zeichnen(53.5, 10, Diagrammart::Sonnenstand, b, h);
  // The horizon: the white circle drawn two pixels wide.
  Himmelskreis k{};
  for (const Aufruf& a : l.aufrufe) {
    if (a.art == Aufruf::Art::Ellipse && a.stift.farbe == clWhite && a.stift.breite == 2)
      k = {(a.p[0] + a.p[2] - 1) / 2.0, (a.p[1] + a.p[3] - 1) / 2.0, (a.p[2] - a.p[0] - 1) / 2.0};
  }
  ASSERT_GT(k.radius, 300);
  struct Fall {
    Farbe farbe;
    double auf, unter;
  } const faelle[] = {{clOrange, 46.506, 313.494}, {clAqua, 130.469, 229.529}};
  for (const Fall& f : faelle) {
    // The path's lines in drawing order (the legend's line lies far out).
    std::vector<const Aufruf*> bahn;
    for (const Aufruf& a : l.aufrufe) {
      if (a.art == Aufruf::Art::Linie && a.stift.farbe == f.farbe && a.stift.breite >= 2 &&
          a.p[0] > k.mitteX - k.radius - 2)
        bahn.push_back(&a);
    }
    ASSERT_GT(bahn.size(), 10u) << f.farbe;
    const auto abstand = [&](int32_t x, int32_t y) {
      return std::hypot(x - k.mitteX, y - k.mitteY);
    };
    const auto azimut = [&](int32_t x, int32_t y) {
      return Winkel360(std::atan2(x - k.mitteX, k.mitteY - y) * kBogenInGrad);
    };
    const Aufruf& erste = *bahn.front();
    const Aufruf& letzte = *bahn.back();
    EXPECT_NEAR(abstand(erste.p[0], erste.p[1]), k.radius, 1.0) << f.farbe;
    EXPECT_NEAR(abstand(letzte.p[2], letzte.p[3]), k.radius, 1.0) << f.farbe;
    EXPECT_NEAR(azimut(erste.p[0], erste.p[1]), f.auf, 0.3) << f.farbe;
    EXPECT_NEAR(azimut(letzte.p[2], letzte.p[3]), f.unter, 0.3) << f.farbe;
    for (const Aufruf* a : bahn) EXPECT_LE(abstand(a->p[2], a->p[3]), k.radius + 1.0);
  }
}

// At 70 N the polar day and night are shaded and named; no call leaves the
// picture, whatever the chart.
TEST(Jahresdiagramme, PolarzeitenBenanntUndAllesImBild) {
  const int32_t b = 1024, h = 768;
  for (int art = 0; art < kDiagrammarten; ++art) {
    const Aufzeichnung l = Zeichnen(70, 0, static_cast<Diagrammart>(art), b, h);
    for (const Aufruf& a : l.aufrufe) {
      if (a.art != Aufruf::Art::Linie) continue;
      EXPECT_TRUE(a.p[0] >= 0 && a.p[2] >= 0 && a.p[0] <= b && a.p[2] <= b) << art;
      EXPECT_TRUE(a.p[1] >= 0 && a.p[3] >= 0 && a.p[1] <= h && a.p[3] <= h) << art;
    }
    if (art <= static_cast<int>(Diagrammart::Mittagshoehe)) {
      const auto t = Texte(l);
      EXPECT_TRUE(Hat(t, "Polartag") && Hat(t, "Polarnacht")) << art;
    }
  }
  const auto sonnenstand = Texte(Zeichnen(70, 0, Diagrammart::Sonnenstand, b, h));
  EXPECT_TRUE(Hat(sonnenstand, "Polarnacht: die Sonne geht nicht auf"));
}

TEST(Jahresdiagramme, MonateDeutschLangOderKurz) {
  const auto gross = Texte(Zeichnen(53.5, 10, Diagrammart::Zeiten, 1920, 1080));
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(Hat(gross, Monatsname(m))) << m;
  const auto klein = Texte(Zeichnen(53.5, 10, Diagrammart::Azimut, 640, 480));
  EXPECT_TRUE(Hat(klein, "Mär"));
  EXPECT_TRUE(Hat(klein, "Okt"));
  EXPECT_FALSE(Hat(klein, "März"));
  EXPECT_TRUE(Hat(klein, "Azimut (°S, Osten negativ)"));
}

}  // namespace
}  // namespace velmora
