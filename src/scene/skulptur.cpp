#include "scene/skulptur.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

constexpr double kGradBogen = std::numbers::pi / 180.0;

double SinG(double g) {
  return std::sin(g * kGradBogen);
}
double CosG(double g) {
  return std::cos(g * kGradBogen);
}

Raumpunkt Plus(const Raumpunkt& a, const Raumpunkt& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Raumpunkt Minus(const Raumpunkt& a, const Raumpunkt& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Raumpunkt Mal(const Raumpunkt& a, double f) {
  return {a.x * f, a.y * f, a.z * f};
}
double Skalar(const Raumpunkt& a, const Raumpunkt& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Raumpunkt Kreuz(const Raumpunkt& a, const Raumpunkt& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The eye's distance from the centre, in ring radii, and the part of the
// picture's shorter side that the horizon ring's radius takes at zoom 1.
constexpr double kAugenabstand = 8.0;
constexpr double kRingAnteil = 0.32;
// Segments of a full ring.
constexpr int kSegmente = 120;

// Colours: the near half of a ring brighter than the far one, the Sun's
// arc above the horizon brighter than below.
constexpr Farbe kHorizontNah = Rgb(120, 220, 120);
constexpr Farbe kHorizontFern = Rgb(50, 110, 50);
constexpr Farbe kSkalaNah = Rgb(230, 230, 230);
constexpr Farbe kSkalaFern = Rgb(120, 120, 120);
constexpr Farbe kStundenNah = clHellblau;
constexpr Farbe kStundenFern = Rgb(80, 100, 135);
constexpr Farbe kBogenOben = clOrange;
constexpr Farbe kBogenUnten = Rgb(115, 75, 35);
constexpr Farbe kWendeOben = Rgb(95, 95, 80);
constexpr Farbe kWendeUnten = Rgb(55, 55, 50);
constexpr Farbe kAchse = Rgb(200, 200, 200);

// One thing to draw, at the depth of its middle.
struct Teil {
  enum class Art { Linie, Scheibe, Text } art;
  double tiefe;
  double x1, y1, x2, y2;  // Linie: ends; Scheibe: centre and radius in x2
  Farbe farbe;
  int breite;
  std::string text;
};

class Szenenbau {
 public:
  Szenenbau(const Skulpturprojektion& p, int schrift) : p_(p), schrift_(schrift) {}

  void Linie(const Raumpunkt& a, const Raumpunkt& b, Farbe f, int breite) {
    const auto pa = p_.Abbilden(a);
    const auto pb = p_.Abbilden(b);
    teile_.push_back(
        {Teil::Art::Linie, (pa.tiefe + pb.tiefe) / 2, pa.x, pa.y, pb.x, pb.y, f, breite, {}});
  }
  // A disc of radius r (in ring radii) about a point.
  void Scheibe(const Raumpunkt& m, double r, Farbe f) {
    const auto pm = p_.Abbilden(m);
    const double pixel = std::max(2.0, r * p_.Massstab(pm.tiefe));
    teile_.push_back({Teil::Art::Scheibe, pm.tiefe, pm.x, pm.y, pixel, 0, f, 1, {}});
  }
  void Text(const Raumpunkt& m, const std::string& text, Farbe f) {
    const auto pm = p_.Abbilden(m);
    teile_.push_back({Teil::Art::Text, pm.tiefe, pm.x, pm.y, 0, 0, f, 1, text});
  }
  // A ring of points f(t), t = 0..1, cut into segments whose colour and
  // width the segment's middle decides.
  template <class Ort, class Stil>
  void Ring(Ort ort, Stil stil, int segmente = kSegmente) {
    Raumpunkt a = ort(0.0);
    for (int i = 1; i <= segmente; ++i) {
      const Raumpunkt b = ort(static_cast<double>(i) / segmente);
      const auto [farbe, breite] = stil(Mal(Plus(a, b), 0.5));
      Linie(a, b, farbe, breite);
      a = b;
    }
  }
  bool Nah(const Raumpunkt& m) const { return p_.Abbilden(m).tiefe < p_.MitteTiefe(); }

  void Zeichnen(Leinwand& l);

 private:
  const Skulpturprojektion& p_;
  int schrift_;
  std::vector<Teil> teile_;
};

void Szenenbau::Zeichnen(Leinwand& l) {
  // Far to near: what is in front covers what is behind.
  std::stable_sort(teile_.begin(), teile_.end(),
                   [](const Teil& a, const Teil& b) { return a.tiefe > b.tiefe; });
  l.StiftArt(Stiftart::Solid);
  l.SchriftName("Arial");
  l.SchriftGroesse(schrift_);
  for (const Teil& t : teile_) {
    switch (t.art) {
      case Teil::Art::Linie:
        l.StiftFarbe(t.farbe);
        l.StiftBreite(t.breite);
        LinieZeichnen(l, t.x1, t.y1, t.x2, t.y2);
        break;
      case Teil::Art::Scheibe:
        l.StiftFarbe(t.farbe);
        l.StiftBreite(1);
        l.PinselFarbe(t.farbe);
        EllipseZeichnen(l, t.x1 - t.x2, t.y1 - t.x2, t.x1 + t.x2, t.y1 + t.x2);
        break;
      case Teil::Art::Text: {
        l.PinselFarbe(clNone);
        l.PinselArt(Pinselart::Klar);
        l.SchriftFarbe(t.farbe);
        const double breite = l.TextWidth(t.text);
        const double hoehe = schrift_ * 96.0 / 72.0;
        TextZeichnen(l, t.x1 - breite / 2, t.y1 - hoehe / 2, t.text);
        break;
      }
    }
  }
  // The canvas is left as the run's other pictures expect it: white pen,
  // 1 wide, clear brush, white font.
  l.StiftFarbe(clWhite);
  l.StiftBreite(1);
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
  l.SchriftFarbe(clWhite);
}

struct Stil {
  Farbe farbe;
  int breite;
};

// The horizon ring with its ticks every 10 degrees and the four letters.
void HorizontBauen(Szenenbau& s) {
  s.Ring([](double t) { return Himmelsrichtung(360.0 * t, 0); },
         [&s](const Raumpunkt& m) {
           return s.Nah(m) ? Stil{kHorizontNah, 3} : Stil{kHorizontFern, 2};
         });
  for (int a = 0; a < 360; a += 10) {
    const double laenge = a % 90 == 0 ? 0.1 : 0.05;
    const Raumpunkt innen = Himmelsrichtung(a, 0);
    const Raumpunkt aussen = Himmelsrichtung(a, 0, 1.0 + laenge);
    s.Linie(innen, aussen, s.Nah(innen) ? kSkalaNah : kSkalaFern, 1);
  }
  const char* namen[] = {"N", "O", "S", "W"};
  for (int i = 0; i < 4; ++i) {
    const Raumpunkt ort = Himmelsrichtung(90.0 * i, 0, 1.2);
    s.Text(ort, namen[i], s.Nah(ort) ? kSkalaNah : kSkalaFern);
  }
}

// The hour ring in the plane of the equator with a mark for every hour;
// 12 on the meridian, 6 in the east.
void StundenringBauen(Szenenbau& s, double breite) {
  const double r = kStundenringRadius;
  s.Ring([&](double t) { return AmHimmel(breite, 0, 360.0 * t, r); },
         [&s](const Raumpunkt& m) {
           return s.Nah(m) ? Stil{kStundenNah, 2} : Stil{kStundenFern, 2};
         });
  for (int stunde = 0; stunde < 24; ++stunde) {
    const double h = (stunde - 12) * 15.0;
    const double laenge = stunde % 6 == 0 ? 0.1 : 0.05;
    const Raumpunkt aussen = AmHimmel(breite, 0, h, r);
    const Raumpunkt innen = AmHimmel(breite, 0, h, r - laenge);
    const Farbe f = s.Nah(aussen) ? kStundenNah : kStundenFern;
    s.Linie(aussen, innen, f, 1);
    if (stunde % 6 == 0 && stunde != 0)
      s.Text(AmHimmel(breite, 0, h, r - 0.18), std::to_string(stunde), f);
  }
}

// The arc of a declination, bright above the horizon and dim below.
void TagesbahnBauen(Szenenbau& s, double breite, double deklination, Stil oben, Stil unten) {
  s.Ring([&](double t) { return AmHimmel(breite, deklination, 360.0 * t - 180.0); },
         [&](const Raumpunkt& m) { return m.z >= 0 ? oben : unten; });
}

// The world's axis through the centre, with the raised pole marked.
void AchseBauen(Szenenbau& s, double breite) {
  const Raumpunkt pol = Nordpol(breite);
  constexpr int kStuecke = 8;
  constexpr double kLaenge = 1.25;
  for (int i = 0; i < kStuecke; ++i) {
    const double a = kLaenge * (2.0 * i / kStuecke - 1.0);
    const double b = kLaenge * (2.0 * (i + 1) / kStuecke - 1.0);
    s.Linie(Mal(pol, a), Mal(pol, b), kAchse, 1);
  }
  s.Scheibe(Mal(pol, breite >= 0 ? kLaenge : -kLaenge), 0.02, kAchse);
}

// Rise, noon and set: the Sun as a disc at noon on the meridian, on the
// side where it culminates.
void SonnenpunkteBauen(Szenenbau& s, const Skulpturtag& t) {
  if (t.GehtAufUndUnter) {
    s.Scheibe(Himmelsrichtung(t.AufgangKompass, 0), 0.03, clRed);
    s.Scheibe(Himmelsrichtung(t.UntergangKompass, 0), 0.03, clMaroon);
  }
  const bool sueden = t.Deklination < t.Breite;
  s.Scheibe(Himmelsrichtung(sueden ? 180.0 : 0.0, t.Mittagshoehe), 0.06, clYellow);
}

}  // namespace

Raumpunkt Himmelsrichtung(double kompass, double hoehe, double r) {
  return {r * CosG(hoehe) * SinG(kompass), r * CosG(hoehe) * CosG(kompass), r * SinG(hoehe)};
}

Raumpunkt AmHimmel(double breite, double deklination, double stundenwinkel, double r) {
  const double sd = SinG(deklination), cd = CosG(deklination);
  const double sb = SinG(breite), cb = CosG(breite);
  const double ch = CosG(stundenwinkel);
  return {-r * cd * SinG(stundenwinkel), r * (sd * cb - cd * ch * sb),
          r * (sd * sb + cd * ch * cb)};
}

Raumpunkt Nordpol(double breite) {
  return {0.0, CosG(breite), SinG(breite)};
}

Skulpturprojektion::Skulpturprojektion(const Skulpturansicht& a, int32_t breite, int32_t hoehe)
    : abstand_(kAugenabstand),
      brennweite_(kAugenabstand * kRingAnteil * std::min(breite, hoehe) * a.Zoom),
      mx_(breite / 2.0),
      my_(hoehe / 2.0) {
  const Raumpunkt richtung = Himmelsrichtung(a.Azimut, a.Hoehe);
  auge_ = Mal(richtung, kAugenabstand);
  vorn_ = Mal(richtung, -1.0);
  // Right on the picture is the horizontal at right angles to the line of
  // sight, also when the eye looks straight down.
  rechts_ = {-CosG(a.Azimut), SinG(a.Azimut), 0.0};
  oben_ = Kreuz(rechts_, vorn_);
}

Skulpturprojektion::Bildort Skulpturprojektion::Abbilden(const Raumpunkt& p) const {
  const Raumpunkt v = Minus(p, auge_);
  const double tiefe = Skalar(v, vorn_);
  const double m = Massstab(tiefe);
  return {mx_ + Skalar(v, rechts_) * m, my_ - Skalar(v, oben_) * m, tiefe};
}

void SkulpturZeichnen(const Laufzustand& z, Leinwand& l) {
  const Skulpturtag& t = z.Skulptur.Tag;
  if (!t.Gueltig) return;
  const Skulpturprojektion p(z.Skulptur.Ansicht, z.Metrik.Bildbreite, z.Metrik.Bildhoehe);
  const int schrift =
      std::max(8, Runde(12 * std::min(z.Metrik.Bildbreite, z.Metrik.Bildhoehe) / 1024.0));
  Szenenbau s(p, schrift);
  HorizontBauen(s);
  StundenringBauen(s, t.Breite);
  for (const double d : {t.Schiefe, 0.0, -t.Schiefe}) {
    TagesbahnBauen(s, t.Breite, d, {kWendeOben, 1}, {kWendeUnten, 1});
  }
  TagesbahnBauen(s, t.Breite, t.Deklination, {kBogenOben, 3}, {kBogenUnten, 1});
  AchseBauen(s, t.Breite);
  SonnenpunkteBauen(s, t);
  s.Zeichnen(l);
}

}  // namespace velmora
