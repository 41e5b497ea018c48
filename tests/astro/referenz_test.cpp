// Rise, transit and set against an independent reference: PyEphem with the
// full VSOP87 theory (tests/astro/referenz_sonne.txt, written by
// tools/referenz_erzeugen.py). Prints the largest and the RMS deviation of
// each quantity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "astro/sonnenstand.h"
#include "testhilfe.h"

namespace velmora {
namespace {

struct Referenzzeile {
  double breite, laenge, h0;
  int32_t j, m, t;
  double kulmination;  // minutes after 0h UT
  bool aufUnter;
  double aufgang, untergang;      // minutes after 0h UT
  double azAufgang, azUntergang;  // from North towards East
  double mittagshoehe;
  std::string text;
};

std::vector<Referenzzeile> ReferenzLesen() {
  std::ifstream in(VELMORA_ASTRO_TESTDIR "/referenz_sonne.txt");
  std::vector<Referenzzeile> zeilen;
  for (std::string s; std::getline(in, s);) {
    if (s.empty() || s[0] == '#') continue;
    std::istringstream w(s);
    Referenzzeile z{};
    std::string datum, auf, unter, azA, azU;
    w >> z.breite >> z.laenge >> datum >> z.h0 >> z.kulmination >> auf >> unter >> azA >> azU >>
        z.mittagshoehe;
    if (!w || std::sscanf(datum.c_str(), "%d-%d-%d", &z.j, &z.m, &z.t) != 3) {
      ADD_FAILURE() << "unreadable reference line: " << s;
      continue;
    }
    z.aufUnter = auf != "-";
    if (z.aufUnter) {
      z.aufgang = std::stod(auf);
      z.untergang = std::stod(unter);
      z.azAufgang = std::stod(azA);
      z.azUntergang = std::stod(azU);
    }
    z.text = s;
    zeilen.push_back(z);
  }
  return zeilen;
}

// Minutes between a day fraction and a time in minutes, on the circle of a
// day.
double Minuten(double bruch, double minuten) {
  double d = std::fmod(bruch * 1440.0 - minuten, 1440.0);
  if (d > 720) d -= 1440;
  if (d <= -720) d += 1440;
  return d;
}

// The reference's azimuth (from North towards East) in the program's
// convention: from the equator side of the horizon, East negative.
double VomAequator(double azNord, double breite) {
  if (breite >= 0) return azNord - 180.0;
  return azNord <= 180.0 ? -azNord : 360.0 - azNord;
}

struct Abweichung {
  Abweichung(const char* n, double g) : name(n), grenze(g) {}
  const char* name;
  double grenze;
  double groesste = 0;
  double quadrate = 0;
  int anzahl = 0;
  std::string wo;

  void Dazu(double d, const std::string& zeile) {
    d = std::fabs(d);
    quadrate += d * d;
    ++anzahl;
    if (d > groesste) {
      groesste = d;
      wo = zeile;
    }
  }
  double Rms() const { return anzahl ? std::sqrt(quadrate / anzahl) : 0; }
};

TEST(ReferenzTest, AufUnterWieEphem) {
  ASSERT_TRUE(test::EchteReihen().ok());
  Sonnenrechner sonne(test::EchteReihen().reihen);
  const std::vector<Referenzzeile> zeilen = ReferenzLesen();
  ASSERT_GT(zeilen.size(), 2000u);

  Abweichung zeiten{"times (min)", 0.5};
  Abweichung azimut{"azimuths |lat| <= 60 (deg)", 0.05};
  Abweichung azimutPolar{"azimuths |lat| > 60 (deg)", 0.15};
  Abweichung hoehe{"noon altitude (deg)", 0.02};
  for (const Referenzzeile& z : zeilen) {
    const AufUnterEingabe ein{z.breite, z.laenge, z.h0, false, false};
    const AufUnterErgebnis r = AufUnterRechnen(sonne, ein, JulianischerTag(z.j, z.m, z.t));
    ASSERT_EQ(r.GehtAufUndUnter, z.aufUnter) << z.text;
    zeiten.Dazu(Minuten(r.ZeitKulmination, z.kulmination), z.text);
    hoehe.Dazu(r.Mittagshoehe - z.mittagshoehe, z.text);
    if (!z.aufUnter) continue;
    zeiten.Dazu(Minuten(r.ZeitAufgang, z.aufgang), z.text);
    zeiten.Dazu(Minuten(r.ZeitUntergang, z.untergang), z.text);
    Abweichung& az = std::fabs(z.breite) <= 60 ? azimut : azimutPolar;
    az.Dazu(r.AzimutAufgang - VomAequator(z.azAufgang, z.breite), z.text);
    az.Dazu(r.AzimutUntergang - VomAequator(z.azUntergang, z.breite), z.text);
  }
  for (const Abweichung* a : {&zeiten, &azimut, &azimutPolar, &hoehe}) {
    std::printf("%-28s max %.4f  rms %.4f  (%d values, bound %.2f)\n", a->name, a->groesste,
                a->Rms(), a->anzahl, a->grenze);
    EXPECT_LE(a->groesste, a->grenze) << a->name << ", worst at: " << a->wo;
  }
}

// The Sun's place at an instant: at PyEphem's rise and set the centre
// stands at the standard altitude in the azimuth PyEphem gives, at its
// transit at the noon altitude.
TEST(ReferenzTest, SonnenstandWieEphem) {
  ASSERT_TRUE(test::EchteReihen().ok());
  Sonnenrechner sonne(test::EchteReihen().reihen);
  Abweichung hoehe("altitude (deg)", 0.02);
  Abweichung azimut("azimuth (deg)", 0.02);
  for (const Referenzzeile& z : ReferenzLesen()) {
    const double tag = JulianischerTag(z.j, z.m, z.t);
    const auto stand = [&](double minuten) {
      return SonnenstandRechnen(sonne, {tag + minuten / 1440.0, z.breite, z.laenge});
    };
    hoehe.Dazu(stand(z.kulmination).Hoehe - z.mittagshoehe, z.text);
    if (!z.aufUnter) continue;
    const Sonnenstand auf = stand(z.aufgang);
    const Sonnenstand unter = stand(z.untergang);
    hoehe.Dazu(auf.Hoehe - z.h0, z.text);
    hoehe.Dazu(unter.Hoehe - z.h0, z.text);
    azimut.Dazu(auf.AzimutNord - z.azAufgang, z.text);
    azimut.Dazu(unter.AzimutNord - z.azUntergang, z.text);
  }
  for (const Abweichung* a : {&hoehe, &azimut}) {
    std::printf("%-28s max %.4f  rms %.4f  (%d values, bound %.2f)\n", a->name, a->groesste,
                a->Rms(), a->anzahl, a->grenze);
    EXPECT_LE(a->groesste, a->grenze) << a->name << ", worst at: " << a->wo;
  }
}

// Mean refraction: about 29' at the horizon, 5.4' at 10 degrees, none at
// the zenith and below -1 degree; added only when asked for.
TEST(ReferenzTest, Refraktion) {
  EXPECT_NEAR(Refraktion(0) * 60, 28.98, 0.05);
  EXPECT_NEAR(Refraktion(10) * 60, 5.41, 0.05);
  EXPECT_NEAR(Refraktion(90), 0, 1e-4);
  EXPECT_EQ(Refraktion(-2), 0);
  ASSERT_TRUE(test::EchteReihen().ok());
  Sonnenrechner sonne(test::EchteReihen().reihen);
  SonnenstandEingabe ein{JulianischerTag(2014, 6, 21) + 0.5, 53.5, -10};
  const double ohne = SonnenstandRechnen(sonne, ein).Hoehe;
  ein.Refraktion = true;
  EXPECT_NEAR(SonnenstandRechnen(sonne, ein).Hoehe - ohne, Refraktion(ohne), 1e-12);
}

}  // namespace
}  // namespace velmora
