// The year charts' data: checked against PyEphem 4.1.4 (pressure 0, the
// Sun's centre at -0:50 for rise and set), the settings taken from the
// program, the figure of the analemma, the sun paths' horizon points.
#include "run/diagrammdaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "astro/testhilfe.h"
#include "run/startzustand.h"
#include "testhilfe/tabellenzone.h"

namespace velmora {
namespace {

class DiagrammdatenTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }

  static DiagrammEinstellungen Ort(double breite, double laengeOst, Diagrammuhr uhr) {
    DiagrammEinstellungen e;
    e.Jahr = 2014;
    e.Breite = breite;
    e.Laenge = -laengeOst;
    e.Standardhoehe = -0.8333;
    e.Uhr = uhr;
    e.MarkierterTag = JulianischerTag(2014, 3, 21);
    return e;
  }
  static int32_t Index(int32_t monat, int32_t tag) {
    return static_cast<int32_t>(JulianischerTag(2014, monat, tag) - JulianischerTag(2014, 1, 1));
  }

  Sonnenrechner sonne{test::EchteReihen().reihen};
};

// Clock hours and shown azimuths of rise and set, and the noon altitude,
// for days around the clock changes, at the solstices and in polar periods.
TEST_F(DiagrammdatenTest, TageWieDieReferenz) {
  struct Fall {
    double breite, laengeOst;
    Diagrammuhr uhr;
    int32_t monat, tag;
    // PyEphem: rise and set in hours after 0h UT, azimuths from north, the
    // transit altitude; the clock's offset that day.
    double aufUT, unterUT, azAuf, azUnter, mittag, versatz;
    int polar;  // 0 rises and sets, 1 polar day, -1 polar night
  };
  const Fall faelle[] = {
      {53.5, 10, Diagrammuhr::MEZMitSommerzeit, 1, 15, 7.4702, 15.5166, 125.8828, 234.2369, 15.4121,
       1, 0},
      {53.5, 10, Diagrammuhr::MEZMitSommerzeit, 3, 29, 5.0188, 17.8259, 83.2452, 277.1060, 39.9440,
       1, 0},
      {53.5, 10, Diagrammuhr::MEZMitSommerzeit, 3, 31, 4.9381, 17.8869, 81.9323, 278.4214, 40.7205,
       2, 0},
      {53.5, 10, Diagrammuhr::MEZMitSommerzeit, 6, 21, 2.8440, 19.8812, 46.5061, 313.4936, 59.9338,
       2, 0},
      {53.5, 10, Diagrammuhr::MEZMitSommerzeit, 10, 27, 6.1537, 15.9624, 110.6017, 249.1563,
       23.6646, 1, 0},
      {53.5, 10, Diagrammuhr::UT, 12, 21, 7.5655, 15.0348, 130.4688, 229.5288, 13.0639, 0, 0},
      {70, 0, Diagrammuhr::UT, 2, 1, 9.7617, 14.7097, 144.9100, 215.3753, 2.9619, 0, 0},
      {70, 0, Diagrammuhr::UT, 6, 21, 0, 0, 0, 0, 43.4332, 0, 1},
      {70, 0, Diagrammuhr::UT, 12, 21, 0, 0, 0, 0, -3.4362, 0, -1},
      {-35, 0, Diagrammuhr::MEZ, 6, 21, 7.1295, 16.9293, 61.6142, 298.3856, 31.5630, 1, 0},
      {-35, 0, Diagrammuhr::MEZ, 12, 21, 4.7093, 19.2251, 119.7137, 240.2835, 78.4333, 1, 0},
  };
  for (const Fall& f : faelle) {
    const DiagrammEinstellungen e = Ort(f.breite, f.laengeOst, f.uhr);
    const Diagrammdaten d = DiagrammdatenRechnen(sonne, e, Diagrammart::Zeiten);
    ASSERT_EQ(d.Tage.size(), 365u);
    const Diagrammtag& t = d.Tage[Index(f.monat, f.tag)];
    const std::string fall =
        std::to_string(f.breite) + " " + std::to_string(f.monat) + "-" + std::to_string(f.tag);
    EXPECT_NEAR(t.Mittagshoehe, f.mittag, 0.02) << fall;
    EXPECT_EQ(t.GehtAufUndUnter, f.polar == 0) << fall;
    if (f.polar != 0) {
      EXPECT_EQ(t.Polartag, f.polar == 1) << fall;
      continue;
    }
    EXPECT_NEAR(t.Aufgang, f.aufUT + f.versatz, 1.0 / 60) << fall;
    EXPECT_NEAR(t.Untergang, f.unterUT + f.versatz, 1.0 / 60) << fall;
    EXPECT_NEAR(t.AzimutAufgang, AnzeigeAzimut(f.azAuf, f.breite, true), 0.1) << fall;
    EXPECT_NEAR(t.AzimutUntergang, AnzeigeAzimut(f.azUnter, f.breite, true), 0.1) << fall;
  }
}

TEST(Diagrammazimut, WieDasDatenfenster) {
  // From the south north of the equator, from the north south of it, east
  // negative; turned by 180 degrees without the S/N reference.
  struct Fall {
    double azNord, breite;
    bool sn;
    double erwartet;
  } const faelle[] = {{90, 50, true, -90},  {270, 50, true, 90},  {180, 50, true, 0},
                      {90, -30, true, -90}, {270, -30, true, 90}, {0, -30, true, 0},
                      {90, 50, false, 90},  {90, -30, false, 90}, {45, 50, true, -135}};
  for (const auto& f : faelle)
    EXPECT_DOUBLE_EQ(AnzeigeAzimut(f.azNord, f.breite, f.sn), f.erwartet)
        << f.azNord << " " << f.breite << " " << f.sn;
}

// The charts' days of the equinoxes and solstices of 2014 (March 20, June
// 21, September 23, December 21) and the clock changes (30 March, 26
// October).
TEST_F(DiagrammdatenTest, JahrespunkteUndUhrumstellung) {
  const Diagrammdaten d = DiagrammdatenRechnen(sonne, Ort(53.5, 10, Diagrammuhr::MEZMitSommerzeit),
                                               Diagrammart::Zeiten);
  EXPECT_EQ(d.Punkte.Fruehling, Index(3, 20));
  EXPECT_EQ(d.Punkte.Sommerwende, Index(6, 21));
  EXPECT_EQ(d.Punkte.Herbst, Index(9, 23));
  EXPECT_EQ(d.Punkte.Winterwende, Index(12, 21));
  ASSERT_TRUE(d.Sommerzeit);
  EXPECT_EQ(d.Sommerzeit->Beginn, Index(3, 30));
  EXPECT_EQ(d.Sommerzeit->Ende, Index(10, 26));
  ASSERT_TRUE(d.Markiert);
  EXPECT_EQ(*d.Markiert, Index(3, 21));
  // A run's day in the next year is marked on its date.
  DiagrammEinstellungen spaeter = Ort(53.5, 10, Diagrammuhr::UT);
  spaeter.MarkierterTag = JulianischerTag(2015, 2, 3);
  EXPECT_EQ(DiagrammdatenRechnen(sonne, spaeter, Diagrammart::Analemma).Markiert, Index(2, 3));
  // The clock jumps by an hour from one day to the next.
  EXPECT_NEAR(d.Tage[Index(3, 30)].Aufgang - d.Tage[Index(3, 29)].Aufgang, 1 - 0.04, 0.03);
  EXPECT_FALSE(
      DiagrammdatenRechnen(sonne, Ort(53.5, 10, Diagrammuhr::MEZ), Diagrammart::Zeiten).Sommerzeit);
}

// The place's zone clock: for Berlin's zone (from a fixed table of 2014)
// every day's times equal those of MEZ with summer time, the analemma
// those of 12:00 MEZ, and the chart names the zone.
TEST_F(DiagrammdatenTest, ZonenzeitWieMezMitSommerzeit) {
  const double beginn = JulianischerTag(2014, 3, 30) + 1.0 / 24;
  const double ende = JulianischerTag(2014, 10, 26) + 1.0 / 24;
  const auto berlin = std::make_shared<test::TabellenZone>(
      "Europe/Berlin",
      std::vector<test::TabellenZone::Wechsel>{
          {0, {3600, false, "CET"}}, {beginn, {7200, true, "CEST"}}, {ende, {3600, false, "CET"}}});
  DiagrammEinstellungen zone = Ort(53.5, 10, Diagrammuhr::Zone);
  zone.Zone = berlin;
  const DiagrammEinstellungen mez = Ort(53.5, 10, Diagrammuhr::MEZMitSommerzeit);
  EXPECT_EQ(UhrText(zone), "Europe/Berlin");
  EXPECT_EQ(UhrVersatzStunden(zone), 1.0);
  const Diagrammdaten z = DiagrammdatenRechnen(sonne, zone, Diagrammart::Zeiten);
  const Diagrammdaten m = DiagrammdatenRechnen(sonne, mez, Diagrammart::Zeiten);
  ASSERT_EQ(z.Tage.size(), m.Tage.size());
  for (std::size_t i = 0; i < z.Tage.size(); ++i) {
    EXPECT_NEAR(z.Tage[i].Aufgang, m.Tage[i].Aufgang, 1e-9) << i;
    EXPECT_NEAR(z.Tage[i].Untergang, m.Tage[i].Untergang, 1e-9) << i;
    EXPECT_NEAR(z.Tage[i].Kulmination, m.Tage[i].Kulmination, 1e-9) << i;
    EXPECT_EQ(z.Tage[i].Sommerzeit, m.Tage[i].Sommerzeit) << i;
  }
  const Diagrammdaten za = DiagrammdatenRechnen(sonne, zone, Diagrammart::Analemma);
  const Diagrammdaten ma = DiagrammdatenRechnen(sonne, mez, Diagrammart::Analemma);
  ASSERT_EQ(za.Analemma.size(), ma.Analemma.size());
  for (std::size_t i = 0; i < za.Analemma.size(); ++i) {
    EXPECT_EQ(za.Analemma[i].Hoehe, ma.Analemma[i].Hoehe) << i;
  }
}

// The analemma at 12:00 MEZ at 53.5 N, 10 E in 2014 closes after the year
// and crosses itself once: PyEphem puts the crossing between the segments
// of 12/13 April and of 30/31 August.
TEST_F(DiagrammdatenTest, AnalemmaSchliesstSichUndKreuztSichEinmal) {
  DiagrammEinstellungen e = Ort(53.5, 10, Diagrammuhr::MEZ);
  const Diagrammdaten d = DiagrammdatenRechnen(sonne, e, Diagrammart::Analemma);
  ASSERT_EQ(d.Analemma.size(), 366u);
  EXPECT_NEAR(d.Analemma.front().Hoehe, d.Analemma.back().Hoehe, 0.1);
  EXPECT_NEAR(d.Analemma.front().AzimutNord, d.Analemma.back().AzimutNord, 0.1);
  // PyEphem, 1 January 2014 at 11:00 UT.
  EXPECT_NEAR(d.Analemma.front().Hoehe, 13.49, 0.3);

  const auto schnitt = [](const Himmelspunkt& a, const Himmelspunkt& b, const Himmelspunkt& c,
                          const Himmelspunkt& dd) {
    const double d1x = b.AzimutNord - a.AzimutNord, d1y = b.Hoehe - a.Hoehe;
    const double d2x = dd.AzimutNord - c.AzimutNord, d2y = dd.Hoehe - c.Hoehe;
    const double n = d1x * d2y - d1y * d2x;
    if (n == 0) return false;
    const double ex = c.AzimutNord - a.AzimutNord, ey = c.Hoehe - a.Hoehe;
    const double t = (ex * d2y - ey * d2x) / n, u = (ex * d1y - ey * d1x) / n;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
  };
  std::vector<std::pair<int32_t, int32_t>> kreuzungen;
  const auto n = static_cast<int32_t>(d.Analemma.size()) - 1;
  for (int32_t i = 0; i + 1 < n; ++i) {
    for (int32_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing joint
      if (schnitt(d.Analemma[i], d.Analemma[i + 1], d.Analemma[j], d.Analemma[j + 1]))
        kreuzungen.emplace_back(i, j);
    }
  }
  ASSERT_EQ(kreuzungen.size(), 1u);
  EXPECT_NEAR(kreuzungen[0].first, Index(4, 12), 1);
  EXPECT_NEAR(kreuzungen[0].second, Index(8, 30), 1);
}

// The solstice paths begin and end on the horizon at the rise and set
// azimuths; at 70 N the June path is a polar day, the December one a night.
TEST_F(DiagrammdatenTest, SonnenbahnenUndPolarfaelle) {
  const Diagrammdaten d =
      DiagrammdatenRechnen(sonne, Ort(53.5, 10, Diagrammuhr::MEZ), Diagrammart::Sonnenstand);
  ASSERT_EQ(d.Bahnen.size(), 4u);
  const Tagesbahn& juni = d.Bahnen[0];
  ASSERT_EQ(juni.Stuecke.size(), 1u);
  EXPECT_EQ(juni.Stuecke[0].front().Hoehe, -0.8333);
  EXPECT_EQ(juni.Stuecke[0].back().Hoehe, -0.8333);
  EXPECT_NEAR(juni.Stuecke[0].front().AzimutNord, 46.506, 0.1);
  EXPECT_NEAR(juni.Stuecke[0].back().AzimutNord, 313.494, 0.1);
  EXPECT_NEAR(d.Bahnen[2].Stuecke[0].front().AzimutNord, 130.469, 0.1);
  EXPECT_FALSE(d.Stunden.empty());
  EXPECT_EQ(d.Stunden.front().Stunde, 4);  // the first hour above the horizon in June (MEZ)

  const Diagrammdaten polar =
      DiagrammdatenRechnen(sonne, Ort(70, 0, Diagrammuhr::UT), Diagrammart::Sonnenstand);
  EXPECT_TRUE(polar.Bahnen[0].Polartag);
  EXPECT_EQ(polar.Bahnen[0].Stuecke.size(), 1u);
  EXPECT_TRUE(polar.Bahnen[2].Polarnacht);
  EXPECT_TRUE(polar.Bahnen[2].Stuecke.empty());
}

// Moving the mark gives the data of a chart computed for that day.
TEST_F(DiagrammdatenTest, TagMarkierenWieNeuGerechnet) {
  DiagrammEinstellungen e = Ort(-35, 0, Diagrammuhr::UT);
  Diagrammdaten d = DiagrammdatenRechnen(sonne, e, Diagrammart::Sonnenstand);
  e.MarkierterTag = JulianischerTag(2014, 8, 9);
  TagMarkieren(sonne, d, e.MarkierterTag);
  const Diagrammdaten neu = DiagrammdatenRechnen(sonne, e, Diagrammart::Sonnenstand);
  EXPECT_EQ(d.Einstellungen, neu.Einstellungen);
  EXPECT_EQ(d.Markiert, Index(8, 9));
  EXPECT_EQ(d.Bahnen[3].Name, neu.Bahnen[3].Name);
  ASSERT_EQ(d.Bahnen[3].Stuecke.size(), 1u);
  ASSERT_EQ(d.Bahnen[3].Stuecke[0].size(), neu.Bahnen[3].Stuecke[0].size());
  EXPECT_EQ(d.Bahnen[3].Stuecke[0][7].AzimutNord, neu.Bahnen[3].Stuecke[0][7].AzimutNord);
  EXPECT_EQ(DiagrammCsv(d), DiagrammCsv(neu));
}

TEST(StueckeUeber, TeiltAmHorizontUndInterpoliert) {
  const std::vector<Himmelspunkt> folge{{-2, 350}, {2, 10}, {4, 20}, {-4, 30}, {1, 40}};
  const auto s = StueckeUeber(folge, 0);
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0].size(), 4u);
  EXPECT_DOUBLE_EQ(s[0][0].Hoehe, 0);
  EXPECT_DOUBLE_EQ(s[0][0].AzimutNord, 0);  // half way from 350 to 10, over north
  EXPECT_DOUBLE_EQ(s[0][3].AzimutNord, 25);
  ASSERT_EQ(s[1].size(), 2u);  // the last piece is still above at its end
  EXPECT_DOUBLE_EQ(s[1][0].AzimutNord, 38);
  EXPECT_TRUE(StueckeUeber({{-1, 0}, {-2, 10}}, 0).empty());
}

// The settings come from the panel's edits and the menu; an edit without a
// number leaves the last run's value.
TEST(DiagrammEinstellungen, AusPanelUndMenue) {
  Laufzustand z = Startzustand(1280, 1024, ',', false);
  z.Eingabe.GeoBreite = 12;
  Bedienfeld feld;
  feld.EditJahr = "2020";
  feld.EditBreite = "-35,5";
  feld.EditLaenge = "abc";
  feld.EditMonat = "6";
  feld.EditTag = "2";
  z.Eingabe.Uhr = {Zeitskala::Mez, false, true};
  z.Eingabe.Hoehenart = Standardhoehenart::Geometrisch;
  DiagrammEinstellungen e = DiagrammEinstellungenAus(z, feld);
  EXPECT_EQ(e.Jahr, 2020);
  EXPECT_EQ(e.Breite, -35.5);
  EXPECT_EQ(e.Laenge, z.Eingabe.GeoLaenge);
  EXPECT_EQ(e.Standardhoehe, -0.0);
  EXPECT_EQ(e.Uhr, Diagrammuhr::MEZMitSommerzeit);
  EXPECT_EQ(e.MarkierterTag, JulianischerTag(2020, 6, 2));
  EXPECT_EQ(DiagrammEingabeFehler(feld),
            "Bitte geben Sie eine geographische Länge zwischen -180 und 180 ein");
  z.Eingabe.Uhr.Ortszeit = true;
  EXPECT_EQ(DiagrammEinstellungenAus(z, feld).Uhr, Diagrammuhr::Ortszeit);
  feld.EditBreite = "91";
  EXPECT_EQ(DiagrammEinstellungenAus(z, feld).Breite, 12);
}

TEST(Uhrzeit, Lesen) {
  EXPECT_EQ(UhrzeitLesen("12:00"), 720);
  EXPECT_EQ(UhrzeitLesen("8:05"), 485);
  EXPECT_EQ(UhrzeitLesen("23:59"), 1439);
  for (const char* falsch : {"24:00", "12:60", "12", "12:5", "a:00", "", "-1:00"})
    EXPECT_FALSE(UhrzeitLesen(falsch)) << falsch;
}

TEST_F(DiagrammdatenTest, CsvHatKopfUndEineZeileJeTag) {
  const Diagrammdaten d =
      DiagrammdatenRechnen(sonne, Ort(70, 0, Diagrammuhr::UT), Diagrammart::Zeiten);
  const std::string csv = DiagrammCsv(d);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 366);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "Datum,Aufgang (UT),Untergang (UT),Kulmination (UT),Tageslänge (h),"
            "Azimut Aufgang (°S),Azimut Untergang (°S),Mittagshöhe (°),Polartag/-nacht");
  EXPECT_NE(csv.find("\n2014-06-21,,,"), std::string::npos);
  EXPECT_NE(csv.find(",24.000,,,43."), std::string::npos);
  EXPECT_NE(csv.find("Polarnacht\n"), std::string::npos);
  const Diagrammdaten a =
      DiagrammdatenRechnen(sonne, Ort(70, 0, Diagrammuhr::UT), Diagrammart::Analemma);
  const std::string kopf = "Datum,Höhe (°),Azimut (°S),Azimut von Nord (°)\n2014-01-01,";
  EXPECT_EQ(DiagrammCsv(a).substr(0, kopf.size()), kopf);
}

}  // namespace
}  // namespace velmora
