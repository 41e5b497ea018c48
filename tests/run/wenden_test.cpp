// The solstice search: reference year, search windows, search latitude, the
// time-circle variant and the cases where a window used to yield no day.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "astro/testhilfe.h"
#include "run/rechnen.h"

namespace velmora {
namespace {

using Klick = Standardhoehenart;

double BetragAzimut(const AufUnterErgebnis& r) {
  return std::fabs(r.AzimutAufgang);
}
double Aufgangszeit(const AufUnterErgebnis& r) {
  return r.ZeitAufgang;
}

class WendenTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }

  // A run start in the default state: horizon circle, "normal" rise and set, UT.
  static Laufzustand Start(int32_t j, int32_t m, int32_t t, double breite, double laenge = -10,
                           Klick hoehe = Standardhoehenart::Normal) {
    Laufzustand z;
    z.Eingabe.StartJahr = j;
    z.Eingabe.StartMonat = m;
    z.Eingabe.StartTag = t;
    z.Eingabe.GeoBreite = breite;
    z.Eingabe.GeoLaenge = laenge;
    z.Eingabe.Hoehenart = hoehe;
    z.Eingabe.Standardhoehe = StandardhoeheWaehlen(z);
    return z;
  }
  static void Zeitkreis(Laufzustand& z) { z.Eingabe.Modus = Darstellung::Zeitkreis; }

  // The first day of the window with the largest (or smallest) value.
  double Extremtag(const AufUnterEingabe& e, double erster, int anzahl,
                   double (*wert)(const AufUnterErgebnis&), bool groesster) {
    double bestTag = erster, best = wert(AufUnterRechnen(sonne, e, erster));
    for (int i = 1; i < anzahl; ++i) {
      const double w = wert(AufUnterRechnen(sonne, e, erster + i));
      if (groesster ? w > best : w < best) {
        best = w;
        bestTag = erster + i;
      }
    }
    return bestTag;
  }
  double Azimut(const AufUnterEingabe& e, double jd) {
    return AufUnterRechnen(sonne, e, jd).AzimutAufgang;
  }

  static AufUnterEingabe Ein(const Laufzustand& z, double breite) {
    AufUnterEingabe e = AufUnterEingabeAus(z);
    e.Breite = breite;
    return e;
  }

  Sonnenrechner sonne{test::EchteReihen().reihen};
};

std::string Datum(double jd) {
  const Kalenderdatum d = KalenderDatum(jd);
  return std::to_string(d.Jahr) + "-" + std::to_string(d.Monat) + "-" + std::to_string(d.Tag);
}

#define EXPECT_TAG(ist, soll) EXPECT_EQ(ist, soll) << Datum(ist) << " instead of " << Datum(soll)

// --- Horizon modes -------------------------------------------------------------------

TEST_F(WendenTest, HorizontmodiNord) {
  for (bool bogen : {false, true}) {
    SCOPED_TRACE(bogen ? "Horizontbogen1" : "Horizontkreis1");
    Laufzustand z = Start(2014, 3, 21, 53.5);
    z.Eingabe.Modus = bogen ? Darstellung::Horizontbogen : Darstellung::Horizontkreis;
    WendenFinden(z, sonne);

    const AufUnterEingabe e = Ein(z, 53.5);
    const double juni = JulianischerTag(2014, 6, 16), dezember = JulianischerTag(2014, 12, 16);
    EXPECT_EQ(z.Lauf.Bezugsjahr, 2014);
    EXPECT_TAG(z.Wenden.SommerwendeJD, Extremtag(e, juni, 10, BetragAzimut, true));
    EXPECT_TAG(z.Wenden.WinterwendeJD, Extremtag(e, dezember, 10, BetragAzimut, false));
    // The solstices of 2014: 21 June 10:51 UT and 21 December 23:03 UT.
    EXPECT_LE(std::fabs(z.Wenden.SommerwendeJD - JulianischerTag(2014, 6, 21)), 1)
        << Datum(z.Wenden.SommerwendeJD);
    EXPECT_LE(std::fabs(z.Wenden.WinterwendeJD - JulianischerTag(2014, 12, 22)), 1)
        << Datum(z.Wenden.WinterwendeJD);

    EXPECT_EQ(z.Lauf.Jahr, 2014);
    EXPECT_EQ(z.Lauf.Monat, 6);
    EXPECT_EQ(z.Lauf.Tag, z.Wenden.SommerwendeTag);
    EXPECT_EQ(z.Wenden.SommerwendeTag, KalenderDatum(z.Wenden.SommerwendeJD).Tag);
    EXPECT_EQ(z.Wenden.WinterwendeJahr, 2014);
    EXPECT_EQ(z.Wenden.WinterwendeMonat, 12);
    EXPECT_EQ(z.Wenden.WinterwendeTagGenau, z.Wenden.WinterwendeTag);
    EXPECT_EQ(z.Wenden.WinterwendeTag, KalenderDatum(z.Wenden.WinterwendeJD).Tag);
    EXPECT_EQ(z.Wenden.WendeVersatz, 21 - z.Wenden.SommerwendeTag);
    EXPECT_TRUE(z.Wenden.WendenGesucht);
    EXPECT_EQ(z.Eingabe.GeoBreite, 53.5);
    // The last day of each window is the one left behind.
    EXPECT_EQ(z.Wenden.JuniAufgang, Azimut(e, juni + 9));
    EXPECT_EQ(z.Wenden.DezemberAufgang, Azimut(e, dezember + 9));
    EXPECT_EQ(z.Heute.AzimutAufgang, Azimut(e, dezember + 9));
  }
}

// The June window lies in the next year once the start is past 20 June (the
// day test applies to every month from June on); December stays in the start year.
TEST_F(WendenTest, Bezugsjahr) {
  struct Fall {
    int32_t monat, tag, bezugsjahr;
  };
  const Fall faelle[] = {{7, 25, 2015}, {7, 5, 2014},   {6, 21, 2015}, {6, 20, 2014},
                         {5, 25, 2014}, {12, 31, 2015}, {1, 31, 2014}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "start 2014-" << f.monat << "-" << f.tag);
    Laufzustand z = Start(2014, f.monat, f.tag, 53.5);
    WendenFinden(z, sonne);
    EXPECT_EQ(z.Lauf.Bezugsjahr, f.bezugsjahr);
    EXPECT_GE(z.Wenden.SommerwendeJD, JulianischerTag(f.bezugsjahr, 6, 16))
        << Datum(z.Wenden.SommerwendeJD);
    EXPECT_LE(z.Wenden.SommerwendeJD, JulianischerTag(f.bezugsjahr, 6, 25))
        << Datum(z.Wenden.SommerwendeJD);
    EXPECT_GE(z.Wenden.WinterwendeJD, JulianischerTag(2014, 12, 16))
        << Datum(z.Wenden.WinterwendeJD);
    EXPECT_LE(z.Wenden.WinterwendeJD, JulianischerTag(2014, 12, 25))
        << Datum(z.Wenden.WinterwendeJD);
    EXPECT_EQ(z.Lauf.Jahr, f.bezugsjahr);
    EXPECT_EQ(z.Wenden.WendeVersatz, 21 - z.Wenden.SommerwendeTag);
  }
}

// With AufUnter1, or on any later search of a run, the search runs at 53.5
// deg on the user's side of the equator and the latitude is given back.
TEST_F(WendenTest, SuchbreiteErsetzt) {
  struct Fall {
    double breite;
    Klick hoehe;
    bool gesucht;
  };
  const Fall faelle[] = {
      {70, Standardhoehenart::Normal, false},     {-70, Standardhoehenart::Normal, false},
      {80, Standardhoehenart::Normal, false},     {-33.9, Standardhoehenart::Normal, false},
      {70, Standardhoehenart::Mittelpunkt, true}, {-70, Standardhoehenart::Geometrisch, true},
      {45, Standardhoehenart::Mittelpunkt, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message()
                 << "latitude " << f.breite << ", searched before " << f.gesucht);
    Laufzustand z = Start(2014, 3, 21, f.breite, -10, f.hoehe);
    z.Wenden.WendenGesucht = f.gesucht;
    WendenFinden(z, sonne);

    Laufzustand ref = Start(2014, 3, 21, f.breite >= 0 ? 53.5 : -53.5, -10, f.hoehe);
    ref.Wenden.WendenGesucht = f.gesucht;
    WendenFinden(ref, sonne);

    EXPECT_EQ(z.Eingabe.GeoBreite, f.breite);
    EXPECT_TRUE(z.Wenden.WendenGesucht);
    EXPECT_TAG(z.Wenden.SommerwendeJD, ref.Wenden.SommerwendeJD);
    EXPECT_TAG(z.Wenden.WinterwendeJD, ref.Wenden.WinterwendeJD);
    EXPECT_EQ(z.Wenden.JuniAufgang, ref.Wenden.JuniAufgang);
    EXPECT_EQ(z.Wenden.DezemberAufgang, ref.Wenden.DezemberAufgang);
    EXPECT_EQ(z.Heute.AzimutAufgang, ref.Heute.AzimutAufgang);
  }
}

// South of the equator azimuths count from the North: the June day has the
// rising point nearest the North, the December day farthest from it.
TEST_F(WendenTest, HorizontkreisSued) {
  Laufzustand z = Start(2014, 3, 21, -33.9, -18.4);
  WendenFinden(z, sonne);
  const AufUnterEingabe e = Ein(z, -53.5);
  const double juni = JulianischerTag(2014, 6, 16), dezember = JulianischerTag(2014, 12, 16);
  EXPECT_TAG(z.Wenden.SommerwendeJD, Extremtag(e, juni, 10, BetragAzimut, false));
  EXPECT_TAG(z.Wenden.WinterwendeJD, Extremtag(e, dezember, 10, BetragAzimut, true));
  EXPECT_LE(std::fabs(z.Wenden.SommerwendeJD - JulianischerTag(2014, 6, 21)), 1)
      << Datum(z.Wenden.SommerwendeJD);
  EXPECT_LE(std::fabs(z.Wenden.WinterwendeJD - JulianischerTag(2014, 12, 22)), 1)
      << Datum(z.Wenden.WinterwendeJD);
  EXPECT_EQ(z.Wenden.JuniAufgang, Azimut(e, juni + 9));
  EXPECT_EQ(z.Eingabe.GeoBreite, -33.9);
}

// --- Time circle -------------------------------------------------------------------------

// In local mean time the earliest sunrise comes days before the June
// solstice and the latest days after the December one.
TEST_F(WendenTest, ZeitkreisFruehesterUndSpaetesterAufgang) {
  Laufzustand z = Start(2014, 3, 21, 53.5);
  Zeitkreis(z);
  z.Eingabe.Uhr.Ortszeit = true;
  WendenFinden(z, sonne);

  const AufUnterEingabe e = Ein(z, 53.5);
  ASSERT_TRUE(e.Ortszeit);
  const double juni = JulianischerTag(2014, 6, 10), dezember = JulianischerTag(2014, 12, 10);
  EXPECT_TAG(z.Wenden.SommerwendeJD, Extremtag(e, juni, 22, Aufgangszeit, false));
  EXPECT_TAG(z.Wenden.WinterwendeJD, Extremtag(e, dezember, 22, Aufgangszeit, true));
  EXPECT_LE(std::fabs(z.Wenden.SommerwendeJD - JulianischerTag(2014, 6, 17)), 2)
      << Datum(z.Wenden.SommerwendeJD);
  EXPECT_LE(std::fabs(z.Wenden.WinterwendeJD - JulianischerTag(2014, 12, 30)), 2)
      << Datum(z.Wenden.WinterwendeJD);
  EXPECT_EQ(z.Wenden.JuniAufgang, AufUnterRechnen(sonne, e, juni + 21).ZeitAufgang);
  EXPECT_EQ(z.Wenden.DezemberAufgang, AufUnterRechnen(sonne, e, dezember + 21).ZeitAufgang);
}

// The day-arc mode searches nothing; the days found before stay.
TEST_F(WendenTest, TagesbogenSuchtNicht) {
  Laufzustand z = Start(2014, 3, 21, 53.5);
  z.Eingabe.Modus = Darstellung::Tagesbogen;
  z.Wenden.SommerwendeJD = JulianischerTag(2013, 6, 21);
  z.Wenden.WinterwendeJD = JulianischerTag(2013, 12, 21);
  WendenFinden(z, sonne);
  EXPECT_EQ(z.Wenden.SommerwendeJD, JulianischerTag(2013, 6, 21));
  EXPECT_EQ(z.Wenden.WinterwendeJD, JulianischerTag(2013, 12, 21));
  EXPECT_EQ(z.Lauf.Jahr, 2013);
  EXPECT_EQ(z.Lauf.Monat, 6);
  EXPECT_EQ(z.Wenden.SommerwendeTag, 21);
  EXPECT_EQ(z.Wenden.WinterwendeJahr, 2013);
  EXPECT_EQ(z.Wenden.WinterwendeTag, 21);
  EXPECT_TRUE(z.Wenden.WendenGesucht);
}

// --- Windows that used to yield no day ---------------------------------------------------

// First search with AufUnter2/AufUnter3 at a polar latitude: the whole June
// (or December) window is polar day or night there, so no day would pass.
// The search falls back to 53.5 deg on the same side of the equator.
TEST_F(WendenTest, PolareBreiteOhneAufUnter1) {
  struct Fall {
    double breite;
    Klick hoehe;
  };
  const Fall faelle[] = {{70, Standardhoehenart::Mittelpunkt},
                         {70, Standardhoehenart::Geometrisch},
                         {-70, Standardhoehenart::Mittelpunkt},
                         {80, Standardhoehenart::Geometrisch},
                         {-80, Standardhoehenart::Geometrisch}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message()
                 << "latitude " << f.breite << ", h0 "
                 << (f.hoehe == Standardhoehenart::Mittelpunkt ? "AufUnter2" : "AufUnter3"));
    Laufzustand z = Start(2014, 3, 21, f.breite, -10, f.hoehe);
    WendenFinden(z, sonne);
    Laufzustand ref = Start(2014, 3, 21, f.breite > 0 ? 53.5 : -53.5, -10, f.hoehe);
    WendenFinden(ref, sonne);

    EXPECT_NE(z.Wenden.SommerwendeJD, 0.0);
    EXPECT_NE(z.Wenden.WinterwendeJD, 0.0);
    EXPECT_TAG(z.Wenden.SommerwendeJD, ref.Wenden.SommerwendeJD);
    EXPECT_TAG(z.Wenden.WinterwendeJD, ref.Wenden.WinterwendeJD);
    EXPECT_LE(std::abs(z.Wenden.WendeVersatz), 5);
    EXPECT_EQ(z.Eingabe.GeoBreite, f.breite);
    EXPECT_TRUE(z.Wenden.WendenGesucht);
  }
}

// Outside the polar regions the first search with AufUnter2/AufUnter3 uses
// the user's own latitude.
TEST_F(WendenTest, EigeneBreiteOhneAufUnter1) {
  struct Fall {
    double breite;
    Klick hoehe;
  };
  const Fall faelle[] = {{45, Standardhoehenart::Mittelpunkt},
                         {-45, Standardhoehenart::Geometrisch},
                         {65, Standardhoehenart::Mittelpunkt}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "latitude " << f.breite);
    Laufzustand z = Start(2014, 3, 21, f.breite, -10, f.hoehe);
    WendenFinden(z, sonne);
    const AufUnterEingabe e = Ein(z, f.breite);
    const bool nord = f.breite >= 0;
    const double juni = JulianischerTag(2014, 6, 16), dezember = JulianischerTag(2014, 12, 16);
    EXPECT_TAG(z.Wenden.SommerwendeJD, Extremtag(e, juni, 10, BetragAzimut, nord));
    EXPECT_TAG(z.Wenden.WinterwendeJD, Extremtag(e, dezember, 10, BetragAzimut, !nord));
    // Tells the user's latitude from 53.5: the azimuth left from the last June day.
    EXPECT_EQ(z.Wenden.JuniAufgang, Azimut(e, juni + 9));
    EXPECT_EQ(z.Eingabe.GeoBreite, f.breite);
  }
}

// Time circle at the equator on the first search with AufUnter2/AufUnter3:
// the December start value must not block every day of the window; the day
// is the one of the latest sunrise, as north of the equator.
TEST_F(WendenTest, ZeitkreisAmAequator) {
  for (Klick hoehe : {Standardhoehenart::Mittelpunkt, Standardhoehenart::Geometrisch}) {
    for (double breite : {0.0, -0.0}) {
      SCOPED_TRACE(testing::Message()
                   << (hoehe == Standardhoehenart::Mittelpunkt ? "AufUnter2" : "AufUnter3")
                   << ", latitude " << (std::signbit(breite) ? "-0" : "+0"));
      Laufzustand z = Start(2014, 3, 21, breite, -10, hoehe);
      Zeitkreis(z);
      WendenFinden(z, sonne);

      const AufUnterEingabe e = Ein(z, breite);
      const double juni = JulianischerTag(2014, 6, 10), dezember = JulianischerTag(2014, 12, 10);
      EXPECT_GE(z.Wenden.WinterwendeJD, dezember) << Datum(z.Wenden.WinterwendeJD);
      EXPECT_LE(z.Wenden.WinterwendeJD, JulianischerTag(2014, 12, 31))
          << Datum(z.Wenden.WinterwendeJD);
      EXPECT_TAG(z.Wenden.WinterwendeJD, Extremtag(e, dezember, 22, Aufgangszeit, true));
      EXPECT_TAG(z.Wenden.SommerwendeJD, Extremtag(e, juni, 22, Aufgangszeit, false));
      EXPECT_EQ(z.Eingabe.GeoBreite, 0.0);
      EXPECT_EQ(std::signbit(z.Eingabe.GeoBreite), std::signbit(breite));
    }
  }
}

// Summer time changes only the shown clock times: both kinds of search find
// the same days and the same solstice values, also in CET without local time.
TEST_F(WendenTest, SommerzeitAendertDieGesuchtenTageNicht) {
  for (const bool zeitkreis : {false, true}) {
    for (const double breite : {53.5, -33.9}) {
      SCOPED_TRACE(testing::Message()
                   << (zeitkreis ? "time circle" : "horizon circle") << ", " << breite);
      Laufzustand ohne = Start(2014, 3, 21, breite);
      if (zeitkreis) Zeitkreis(ohne);
      ohne.Eingabe.Uhr.Buergerlich = Zeitskala::Mez;
      Laufzustand mit = ohne;
      mit.Eingabe.Uhr.Sommerzeit = true;
      WendenFinden(ohne, sonne);
      WendenFinden(mit, sonne);
      EXPECT_TAG(mit.Wenden.SommerwendeJD, ohne.Wenden.SommerwendeJD);
      EXPECT_TAG(mit.Wenden.WinterwendeJD, ohne.Wenden.WinterwendeJD);
      EXPECT_EQ(mit.Wenden.JuniAufgang, ohne.Wenden.JuniAufgang);
      EXPECT_EQ(mit.Wenden.DezemberAufgang, ohne.Wenden.DezemberAufgang);
      EXPECT_EQ(mit.Heute.ZeitAufgang, ohne.Heute.ZeitAufgang);
    }
  }
}

}  // namespace
}  // namespace velmora
