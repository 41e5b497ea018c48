// Solar position from the Earth series, sidereal time, obliquity, nutation,
// Delta T and the ecliptic-to-equator transformation.
#include "astro/sonne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "astro/kalender.h"
#include "testhilfe.h"

namespace velmora {
namespace {

constexpr double kJ2000 = 2451545.0;

class SonneTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }
  static const ErdReihen& Reihen() { return test::EchteReihen().reihen; }

  // The 200 lines of the shipped file, to build modified tables from.
  static std::vector<std::string> Zeilen() {
    std::ifstream in(test::EchteDatei());
    std::vector<std::string> z;
    for (std::string s; std::getline(in, s);) {
      if (s.find_first_not_of(" \t\r") != std::string::npos) z.push_back(s);
    }
    return z;
  }
  static ErdReihen AusZeilen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& s : zeilen) text += s + "\n";
    ErdReihenErgebnis e = ErdReihenLesen(text);
    EXPECT_TRUE(e.ok());
    return e.reihen;
  }
};

// Largest difference of the three results; Theta compared on the circle.
double Abstand(const SonneGeo& a, const SonneGeo& b) {
  double dTheta = std::fabs(a.Theta - b.Theta);
  dTheta = std::min(dTheta, 360.0 - dTheta);
  return std::max({dTheta, std::fabs(a.Beta - b.Beta), std::fabs(a.R - b.R)});
}

std::string Zeige(const SonneGeo& s) {
  std::ostringstream o;
  o.precision(15);
  o << "Theta " << s.Theta << " Beta " << s.Beta << " R " << s.R;
  return o.str();
}

// --- Geocentric position ---------------------------------------------------------

// Meeus example 25.b, 1992 Oct 13.0 TD, with the abridged series:
// L = -43.63484796 rad, B = -0.00000312 rad, R = 0.99760775 au, giving
// Theta = 199.907372 deg and beta = +0.000179 deg before the FK5 correction.
TEST_F(SonneTest, MeeusBeispiel25b) {
  const SonneGeo s = SonneGeozentrisch(Reihen(), 2448908.5);
  EXPECT_NEAR(s.Theta, 199.907372, 1e-6) << Zeige(s);
  EXPECT_NEAR(s.Beta, 0.000179, 1e-6) << Zeige(s);
  EXPECT_NEAR(s.R, 0.99760775, 1e-8) << Zeige(s);
}

// At J2000.0 tau is 0 and only L0, R0 and B0 count.
TEST_F(SonneTest, BeiJ2000NurDieNullterReihen) {
  auto summe = [&](int gruppe) {
    double s = 0;
    const ErdReihenGruppe g = kErdReihenGruppen[gruppe];
    for (int i = g.erste; i < g.erste + g.anzahl; ++i) s += Reihen()[i].A * std::cos(Reihen()[i].B);
    return s / 1e8;
  };
  const double lGrad = summe(0) * 180.0 / std::numbers::pi;
  const double theta = std::fmod(std::fmod(lGrad, 360.0) + 360.0 + 180.0, 360.0);
  const double beta = -summe(12) * 180.0 / std::numbers::pi;
  const double r = summe(6);

  const SonneGeo s = SonneGeozentrisch(Reihen(), kJ2000);
  EXPECT_NEAR(s.Theta, theta, 1e-9) << Zeige(s);
  EXPECT_NEAR(s.Beta, beta, 1e-12) << Zeige(s);
  EXPECT_NEAR(s.R, r, 1e-12) << Zeige(s);
}

TEST_F(SonneTest, ThetaImmerInNullBis360) {
  for (double jd = JulianischerTag(-1000, 1, 1); jd < JulianischerTag(5000, 12, 31); jd += 1009.3) {
    const SonneGeo s = SonneGeozentrisch(Reihen(), jd);
    ASSERT_TRUE(s.Theta >= 0 && s.Theta < 360) << "JD " << jd << ": " << Zeige(s);
    ASSERT_TRUE(s.R > 0.98 && s.R < 1.02) << "JD " << jd << ": " << Zeige(s);
  }
}

// The rows are grouped into series by position only: zero-amplitude rows and
// the order inside a series do not matter, the series a row sits in does.
TEST_F(SonneTest, ZeilenUndReihen) {
  const std::vector<std::string> echt = Zeilen();
  ASSERT_EQ(echt.size(), 200u);
  const double tage[] = {kJ2000 - 0.3 * 365250, kJ2000 + 0.1 * 365250, kJ2000 + 0.45 * 365250};

  // Zero amplitude with any phase and frequency contributes nothing
  // (R5 and B2..B5, rows 189 and 197..200).
  {
    std::vector<std::string> z = echt;
    for (int nr : {189, 197, 198, 199, 200}) z[nr - 1] = "0 1.234 5678.9";
    const ErdReihen geaendert = AusZeilen(z);
    for (double jd : tage) {
      const SonneGeo a = SonneGeozentrisch(Reihen(), jd), b = SonneGeozentrisch(geaendert, jd);
      EXPECT_EQ(Abstand(a, b), 0.0) << "JD " << jd << "\n" << Zeige(a) << "\n" << Zeige(b);
    }
  }
  // Exchanging rows inside one series changes only the order of the sum, so
  // only rounding: in Theta up to some 1e-11 deg, since the leading L1 term
  // (6283 rad per millennium) makes that sum large.
  {
    const std::pair<int, int> tausch[] = {{1, 64},    {65, 98},   {99, 118}, {130, 169},
                                          {170, 179}, {190, 194}, {195, 196}};
    for (auto [i, j] : tausch) {
      std::vector<std::string> z = echt;
      std::swap(z[i - 1], z[j - 1]);
      const ErdReihen geaendert = AusZeilen(z);
      for (double jd : tage) {
        const SonneGeo a = SonneGeozentrisch(Reihen(), jd), b = SonneGeozentrisch(geaendert, jd);
        double dTheta = std::fabs(a.Theta - b.Theta);
        dTheta = std::min(dTheta, 360.0 - dTheta);
        EXPECT_TRUE(dTheta <= 1e-10 && std::fabs(a.Beta - b.Beta) <= 1e-12 &&
                    std::fabs(a.R - b.R) <= 1e-12)
            << "rows " << i << " and " << j << ", JD " << jd << "\n"
            << Zeige(a) << "\n"
            << Zeige(b);
      }
    }
  }
  // Exchanging the last row of a series with the first of the next moves both
  // rows to another power of tau (or another quantity): every boundary counts.
  for (int g = 0; g + 1 < 18; ++g) {
    const int i = kErdReihenGruppen[g].erste + kErdReihenGruppen[g].anzahl - 1;
    if (echt[i] == echt[i + 1] || Reihen()[i].A == Reihen()[i + 1].A) continue;
    std::vector<std::string> z = echt;
    std::swap(z[i], z[i + 1]);
    const ErdReihen geaendert = AusZeilen(z);
    const double jd = tage[2];
    const SonneGeo a = SonneGeozentrisch(Reihen(), jd), b = SonneGeozentrisch(geaendert, jd);
    EXPECT_GT(Abstand(a, b), 1e-10) << "rows " << i + 1 << " and " << i + 2 << "\n"
                                    << Zeige(a) << "\n"
                                    << Zeige(b);
  }
}

// The memo of recent days never changes a result, whatever the order of the
// requests, and belongs to its own table.
TEST_F(SonneTest, SonnenrechnerGleichSonneGeozentrisch) {
  Sonnenrechner rechner(Reihen());
  std::vector<double> folge;
  const double start = JulianischerTag(2014, 3, 21);
  for (int d = 0; d < 30; ++d) {  // the rise and set pattern: day before, day, day after
    for (int k = -1; k <= 1; ++k) folge.push_back(start + d + k);
  }
  for (int k = 0; k < 12; ++k) folge.push_back(start + 100 + k);  // more days than the memo holds
  for (double jd :
       {start, start + 100, start + 0.25, start, start - 3650.5, start + 111, start + 111})
    folge.push_back(jd);

  for (double jd : folge) {
    const SonneGeo a = rechner.Position(jd);
    const SonneGeo b = SonneGeozentrisch(Reihen(), jd);
    ASSERT_EQ(std::memcmp(&a.Theta, &b.Theta, sizeof(double)), 0) << "JD " << jd;
    ASSERT_EQ(std::memcmp(&a.Beta, &b.Beta, sizeof(double)), 0) << "JD " << jd;
    ASSERT_EQ(std::memcmp(&a.R, &b.R, sizeof(double)), 0) << "JD " << jd;
  }

  std::vector<std::string> z = Zeilen();
  z[0] = "175000000 0 0";
  const ErdReihen anders = AusZeilen(z);
  Sonnenrechner zweiter(anders);
  for (double jd : {start, start + 1}) {
    const SonneGeo a = zweiter.Position(jd);
    const SonneGeo b = SonneGeozentrisch(anders, jd);
    EXPECT_EQ(Abstand(a, b), 0.0) << "JD " << jd << ": " << Zeige(a) << " vs " << Zeige(b);
    EXPECT_GT(Abstand(a, rechner.Position(jd)), 1e-3) << "tables must not share a memo";
  }
}

// --- Sidereal time, obliquity, nutation ---------------------------------------------

TEST(Sternzeit, MeeusBeispiele12aUnd12b) {
  EXPECT_NEAR(SternzeitMittel(kJ2000), 280.46061837, 1e-9) << SternzeitMittel(kJ2000);
  // 12.a: 1987 April 10, 0h UT: 13h10m46.3668s.
  const double mittel = SternzeitMittel(2446895.5);
  EXPECT_NEAR(mittel, (13 + 10 / 60.0 + 46.3668 / 3600) * 15, 1e-6) << mittel;
  // 12.b: 1987 April 10, 19h21m00s UT: 128.7378734 deg.
  EXPECT_NEAR(SternzeitMittel(2446896.30625), 128.7378734, 1e-6) << SternzeitMittel(2446896.30625);
  // 12.a apparent: 13h10m46.1351s with the full nutation; the short form is
  // within 0.5" in longitude, 3e-5 deg here.
  const double scheinbar = SternzeitScheinbar(2446895.5);
  EXPECT_NEAR(scheinbar, (13 + 10 / 60.0 + 46.1351 / 3600) * 15, 1e-4) << scheinbar;
  EXPECT_LT(scheinbar, mittel) << "nutation in right ascension is negative on this day";
}

TEST(Sternzeit, MittlereImmerInNullBis360) {
  for (double jd = JulianischerTag(-1000, 1, 1); jd < JulianischerTag(5000, 12, 31); jd += 997.13) {
    const double s = SternzeitMittel(jd);
    ASSERT_TRUE(s >= 0 && s < 360) << "JD " << jd << ": " << s;
  }
}

TEST(Schiefe, LaskarFormel) {
  EXPECT_NEAR(SchiefeMittel(kJ2000), 23.4392911111111, 1e-12) << SchiefeMittel(kJ2000);
  // Meeus 22.a: 23 deg 26' 27.407" on 1987 April 10.
  const double e = SchiefeMittel(2446895.5);
  EXPECT_NEAR(e, 23 + 26 / 60.0 + 27.407 / 3600, 0.005 / 3600) << e;
}

// Meeus 22.a, 1987 April 10, 0h TD: full theory -3.788" and +9.443"; the
// four-term form is good to 0.5" and 0.1".
TEST(Nutation, MeeusBeispiel22a) {
  EXPECT_NEAR(NutationLaenge(2446895.5), -3.788, 0.5) << NutationLaenge(2446895.5);
  EXPECT_NEAR(NutationSchiefe(2446895.5), 9.443, 0.1) << NutationSchiefe(2446895.5);
}

TEST(Nutation, NieUeberDieSummeDerAmplituden) {
  double maxPsi = 0, maxEps = 0;
  for (double jd = JulianischerTag(-1000, 1, 1); jd < JulianischerTag(5000, 12, 31); jd += 3.17) {
    maxPsi = std::max(maxPsi, std::fabs(NutationLaenge(jd)));
    maxEps = std::max(maxEps, std::fabs(NutationSchiefe(jd)));
  }
  EXPECT_LE(maxPsi, 18.96);
  EXPECT_LE(maxEps, 9.96);
  EXPECT_GT(maxPsi, 17.0) << "the main term (17.2\" sin Omega) is missing or scaled";
  EXPECT_GT(maxEps, 9.0) << "the main term (9.2\" cos Omega) is missing or scaled";
}

// --- Delta T ---------------------------------------------------------------------------

TEST(DeltaT, StueckweisePolynome) {
  struct Fall {
    double t;      // Julian centuries from J2000.0
    double davor;  // shift in days; "just before" a boundary
    double erwartet, toleranz;
  };
  const Fall faelle[] = {
      {0, 0, 63.0, 1e-9},
      {0.1, 0, 73.0, 1e-9},
      {0, -1e-3, 63.8, 0.01},  // end of the 1990-2000 polynomial
      {-10.52, -1e-3, 1830.03, 0.01},
      {-10.52, 0, 1830.58, 0.01},
      {-3.8, -1e-3, 119.0, 0.01},
      {-3.8, 0, 122.01, 0.01},
      {-30, 0, 27364.8, 0.1},  // about the year -1000
      {30, 0, 3063.0, 1e-6},   // the year 5000
      {-2.0, 0, 13.73, 0.01},  // 1800
      {-1.0, 0, -2.77, 0.01},  // 1900
      {-0.5, 0, 28.87, 0.01},  // 1950
  };
  for (const Fall& f : faelle) {
    const double jd = kJ2000 + 36525 * f.t + f.davor;
    EXPECT_NEAR(DeltaT(jd), f.erwartet, f.toleranz)
        << "T = " << f.t << (f.davor < 0 ? " (just before)" : "") << ": " << DeltaT(jd);
  }
}

// --- Ecliptical to equatorial ---------------------------------------------------------

TEST(Aequatorial, Hauptpunkte) {
  const double eps = SchiefeMittel(kJ2000);
  struct Fall {
    double lambda, alpha, delta;
  };
  const Fall faelle[] = {{0, 0, 0}, {90, 90, eps}, {180, 180, 0}, {270, 270, -eps}};
  for (const Fall& f : faelle) {
    const Aequatorialkoordinaten a = Aequatorial(kJ2000, f.lambda, 0);
    double dAlpha = std::fabs(a.Alpha - f.alpha);
    dAlpha = std::min(dAlpha, 360 - dAlpha);
    EXPECT_LE(dAlpha, 1e-9) << "lambda " << f.lambda << ": alpha " << a.Alpha;
    EXPECT_NEAR(a.Delta, f.delta, 1e-9) << "lambda " << f.lambda << ": delta " << a.Delta;
  }
}

// Meeus 13.a: Pollux, lambda 113.215630, beta 6.684170, epsilon 23.4392911
// (the J2000.0 value) gives alpha 116.328942 and delta 28.026183.
TEST(Aequatorial, MeeusBeispiel13a) {
  const Aequatorialkoordinaten a = Aequatorial(kJ2000, 113.215630, 6.684170);
  EXPECT_NEAR(a.Alpha, 116.328942, 1e-6) << a.Alpha;
  EXPECT_NEAR(a.Delta, 28.026183, 1e-6) << a.Delta;
}

TEST(Aequatorial, AlphaImmerInNullBis360) {
  for (double beta : {-1.0, 0.0, 1.0, 60.0}) {
    for (double lambda = -360; lambda <= 720; lambda += 0.7) {
      const Aequatorialkoordinaten a = Aequatorial(kJ2000, lambda, beta);
      ASSERT_TRUE(a.Alpha >= 0 && a.Alpha < 360)
          << "lambda " << lambda << " beta " << beta << ": alpha " << a.Alpha;
    }
    for (double lambda : {-1e-13, 359.9999999999999, 1e-300, -0.0}) {
      const Aequatorialkoordinaten a = Aequatorial(kJ2000, lambda, beta);
      EXPECT_TRUE(a.Alpha >= 0 && a.Alpha < 360) << "lambda " << lambda << ": alpha " << a.Alpha;
    }
  }
}

}  // namespace
}  // namespace velmora
