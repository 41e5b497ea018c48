// The data window's captions and values and the listing rows.
#include "output/datenausgabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "astro/kalender.h"
#include "output/listenzeile.h"

namespace velmora {
namespace {

// The listing's text of the row a step writes, when it writes one.
std::optional<std::string> DatenausgabeMemo(const Laufzustand& z, int32_t nummer) {
  // Gives nullopt when no row is written for this state and number. Otherwise it gives the row's
  // text with the state's separator.
  const std::optional<Listenzeile> zeile = ListenzeileAus(z, nummer);
  if (!zeile) return std::nullopt;
  return ListenzeileText(*zeile, z.Daten.Dezimaltrenner);
}

using M = Darstellung;

Laufzustand Zustand(M m, int laufart) {
  Laufzustand z;
  z.Eingabe.Modus = m;
  z.Eingabe.Laufart = static_cast<Laufvariante>(laufart);
  z.Daten.Dezimaltrenner = ',';
  return z;
}

// The step's texts and the values the listing takes, into the state.
void Schreiben(Laufzustand& z) {
  const Datenfeldwerte w = Datenfeld(z);
  DatenfensterTexte& d = z.Daten.Datenfenster;
  d.LabelDatum = w.Werte.LabelDatum;
  d.LabelAufgang = w.Werte.LabelAufgang;
  d.LabelHoehe = w.Werte.LabelHoehe;
  d.LabelUntergang = w.Werte.LabelUntergang;
  d.LabelZeitA = w.Werte.LabelZeitA;
  d.LabelZeitU = w.Werte.LabelZeitU;
  if (w.TitelZeitA) d.TitelZeitA = *w.TitelZeitA;
  if (w.TitelZeitU) d.TitelZeitU = *w.TitelZeitU;
  if (w.TextDatum) {
    z.Daten.TextDatum = *w.TextDatum;
    z.Daten.AzimutAufgangAnzeige = w.AzimutAufgangAnzeige;
    z.Daten.AzimutUntergangAnzeige = w.AzimutUntergangAnzeige;
  }
  if (w.Horizontbogengroesse) z.Daten.Horizontbogengroesse = *w.Horizontbogengroesse;
}

// Time-circle angle of a time of day "hh:mm".
double Winkel(const char* hhmm) {
  return ZeitWinkel(
      ((hhmm[0] - '0') * 600 + (hhmm[1] - '0') * 60 + (hhmm[3] - '0') * 10 + (hhmm[4] - '0')) /
      1440.0);
}

// Each label is set to "x" first, so the test proves that Beschriftung resets every value to "-".
// Latitude titles replace the date titles under run variant 2, the pulsing variant 3 and the
// horizon arc. OZ overrides MEZ in the time titles.
TEST(Datenfenster, BeschriftungJeNachModusUndZeit) {
  struct Fall {
    const char* name;
    M modus;
    int laufart;
    bool mez, oz;
    const char *l1, *l2, *l3, *l4, *l5, *l6;
  };
  const Fall faelle[] = {
      {"Tagesbogen, kontinuierlich", M::Tagesbogen, 2, false, false, "Datum", "Azimut Aufgang (°N)",
       "Mittagshöhe", "Azimut Untergang (°N)", "Zeit Aufgang (UT)", "Zeit Untergang (UT)"},
      {"Horizontkreis, MEZ", M::Horizontkreis, 1, true, false, "Datum", "Azimut Aufgang (°N)",
       "Mittagshöhe", "Azimut Untergang (°N)", "Zeit Aufgang (MEZ)", "Zeit Untergang (MEZ)"},
      {"Zeitkreis, MEZ und OZ", M::Zeitkreis, 1, true, true, "Datum", "Azimut Aufgang (°N)",
       "Mittagshöhe", "Azimut Untergang (°N)", "Zeit Aufgang (OZ)", "Zeit Untergang (OZ)"},
      {"Horizontkreis, breitenabhängig", M::Horizontkreis, 2, false, false, "geographische Breite",
       "Azimut Aufgang 21/6.", "Größe Horizontbogen (°)", "Azimut Aufgang 21/12.",
       "Azimut Unterg. 21/6.", "Azimut Unterg. 21/12."},
      {"Horizontbogen", M::Horizontbogen, 1, false, false, "geographische Breite",
       "Azimut Aufgang 21/6.", "Größe Horizontbogen (°)", "Azimut Aufgang 21/12.",
       "Azimut Unterg. 21/6.", "Azimut Unterg. 21/12."},
      {"Zeitkreis, Pulsieren", M::Zeitkreis, 3, false, true, "geographische Breite",
       "Zeit Aufgang 21/6.", "Größe Zeitbogen (h)", "Zeit Aufgang 21/12.", "Zeit Unterg. 21/6.",
       "Zeit Unterg. 21/12."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufzustand z = Zustand(f.modus, f.laufart);
    z.Eingabe.Uhr.Buergerlich = (f.mez) ? Zeitskala::Mez : Zeitskala::Ut;
    z.Eingabe.Uhr.Ortszeit = f.oz;
    z.Texte.TextAzimutAufgang = "Azimut Aufgang (°N)";
    z.Texte.TextAzimutUntergang = "Azimut Untergang (°N)";
    auto& d = z.Daten.Datenfenster;
    d.LabelDatum = d.LabelAufgang = d.LabelHoehe = d.LabelUntergang = d.LabelZeitA = d.LabelZeitU =
        "x";
    d = Beschriftung(z);
    EXPECT_EQ(d.TitelDatum, f.l1);
    EXPECT_EQ(d.TitelAufgang, f.l2);
    EXPECT_EQ(d.TitelHoehe, f.l3);
    EXPECT_EQ(d.TitelUntergang, f.l4);
    EXPECT_EQ(d.TitelZeitA, f.l5);
    EXPECT_EQ(d.TitelZeitU, f.l6);
    for (const std::string* wert : {&d.LabelDatum, &d.LabelAufgang, &d.LabelHoehe,
                                    &d.LabelUntergang, &d.LabelZeitA, &d.LabelZeitU}) {
      EXPECT_EQ(*wert, "-");
    }
  }
}

// With summer time each time row names the clock of its own value; the
// listing's column says both. Without the MEZ item, or under local time,
// summer time changes no text.
TEST(Datenfenster, SommerzeitBeschriftung) {
  struct Fall {
    const char* name;
    bool mez, sommer, oz;
    bool aufUnter;
    bool sAuf, sUnter, sKulm;  // which times are summer times
    const char *l5, *l6, *zeitbezeichnung;
  };
  const Fall faelle[] = {
      {"Sommertag", true, true, false, true, true, true, true, "Zeit Aufgang (MESZ)",
       "Zeit Untergang (MESZ)", "(MEZ/MESZ)"},
      {"Wintertag", true, true, false, true, false, false, false, "Zeit Aufgang (MEZ)",
       "Zeit Untergang (MEZ)", "(MEZ/MESZ)"},
      // Far east on a switch day the rise can come before 01:00 UT.
      {"Aufgang MEZ, Untergang MESZ", true, true, false, true, false, true, true,
       "Zeit Aufgang (MEZ)", "Zeit Untergang (MESZ)", "(MEZ/MESZ)"},
      // Polar day: no times; both rows follow the transit.
      {"Polartag im Sommer", true, true, false, false, false, false, true, "Zeit Aufgang (MESZ)",
       "Zeit Untergang (MESZ)", "(MEZ/MESZ)"},
      {"ohne MEZ", false, true, false, true, true, true, true, "Zeit Aufgang (UT)",
       "Zeit Untergang (UT)", "(UT)"},
      {"Ortszeit geht vor", true, true, true, true, true, true, true, "Zeit Aufgang (OZ)",
       "Zeit Untergang (OZ)", "(OZ)"},
      {"MEZ ohne Sommerzeit", true, false, false, true, true, true, true, "Zeit Aufgang (MEZ)",
       "Zeit Untergang (MEZ)", "(MEZ)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufzustand z = Zustand(M::Tagesbogen, 1);
    z.Eingabe.Uhr.Buergerlich = (f.mez) ? Zeitskala::Mez : Zeitskala::Ut;
    z.Eingabe.Uhr.Sommerzeit = f.sommer;
    z.Eingabe.Uhr.Ortszeit = f.oz;
    z.Daten.Datenfenster = Beschriftung(z);
    // Before the first step the rows name the standard scale.
    EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA,
              f.oz ? "Zeit Aufgang (OZ)" : (f.mez ? "Zeit Aufgang (MEZ)" : "Zeit Aufgang (UT)"));
    EXPECT_EQ(ZeitbezeichnungWaehlen(z), f.zeitbezeichnung);

    z.Lauf.Jahr = 2014;
    z.Lauf.Monat = 3;
    z.Lauf.Tag = 30;
    z.Heute.GehtAufUndUnter = f.aufUnter;
    z.Heute.ZeitTextAufgang = "07:10";
    z.Heute.ZeitTextUntergang = "20:00";
    z.Heute.SommerzeitAufgang = f.sAuf;
    z.Heute.SommerzeitUntergang = f.sUnter;
    z.Heute.SommerzeitKulmination = f.sKulm;
    Schreiben(z);
    EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, f.l5);
    EXPECT_EQ(z.Daten.Datenfenster.TitelZeitU, f.l6);
    // Without a rise and set, the time value is empty even though ZeitTextAufgang is set.
    EXPECT_EQ(z.Daten.Datenfenster.LabelZeitA, f.aufUnter ? "07:10" : "");
  }

  // The solstice output keeps its captions.
  Laufzustand z = Zustand(M::Zeitkreis, 3);
  // The assignment inside the condition sets Sommerzeit to true and yields true, so Buergerlich
  // becomes Mez. The latitude titles must still come out unchanged.
  z.Eingabe.Uhr.Buergerlich = (z.Eingabe.Uhr.Sommerzeit = true) ? Zeitskala::Mez : Zeitskala::Ut;
  z.Heute.SommerzeitAufgang = z.Heute.SommerzeitUntergang = z.Heute.SommerzeitKulmination = true;
  z.Daten.Datenfenster = Beschriftung(z);
  Schreiben(z);
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Unterg. 21/6.");
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitU, "Zeit Unterg. 21/12.");
}

// In the north reference, 180 is added: -91.36 becomes 88.64 and 91.54 becomes 271.54. Azimuths of
// 0 without a rise and set stay 0,00 in S/N but become 180,00 in the north reference.
TEST(Datenfenster, TageswerteAuchOhneAufUndUntergang) {
  struct Fall {
    const char* name;
    bool sn;
    int status;
    double auf, unter, hoehe;
    const char *lAuf, *lUnter, *lHoehe, *zeitA, *zeitU;
  };
  const Fall faelle[] = {
      {"S/N", true, 2, -91.36, 91.54, 36.8, "-91,36", "91,54", "36,80", "05:21", "17:35"},
      {"Nord", false, 2, -91.36, 91.54, 36.8, "88,64", "271,54", "36,80", "05:21", "17:35"},
      // No rise and set: azimuths 0 in the chosen reference, no times,
      // although the texts of the last day with a rise are still there.
      {"Polarnacht S/N", true, 0, 0, 0, -5.3, "0,00", "0,00", "-5,30", "", ""},
      {"Polartag Nord", false, 0, 0, 0, 12.25, "180,00", "180,00", "12,25", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufzustand z = Zustand(M::Horizontkreis, 1);
    z.Eingabe.Azimut = (f.sn) ? Azimutbezug::SuedNord : Azimutbezug::NordSued;
    z.Lauf.Jahr = 2014;
    z.Lauf.Monat = 3;
    z.Lauf.Tag = 21;
    z.Heute.GehtAufUndUnter = f.status == 2;
    z.Heute.AzimutAufgang = f.auf;
    z.Heute.AzimutUntergang = f.unter;
    z.Heute.Mittagshoehe = f.hoehe;
    z.Heute.ZeitTextAufgang = "05:21";
    z.Heute.ZeitTextUntergang = "17:35";
    z.Heute.ZeitAufgang = (5 * 60 + 21.2) / 1440;
    z.Heute.ZeitUntergang = (17 * 60 + 35.2) / 1440;
    Schreiben(z);
    const auto& d = z.Daten.Datenfenster;
    EXPECT_EQ(d.LabelDatum, "2014 - 3 - 21");
    EXPECT_EQ(z.Daten.TextDatum, "2014 - 3 - 21");
    EXPECT_EQ(d.LabelAufgang, f.lAuf);
    EXPECT_EQ(d.LabelUntergang, f.lUnter);
    EXPECT_EQ(d.LabelHoehe, f.lHoehe);
    EXPECT_EQ(d.LabelZeitA, f.zeitA);
    EXPECT_EQ(d.LabelZeitU, f.zeitU);

    // The listing row carries the same texts; without times it ends in two TABs.
    const auto zeile = DatenausgabeMemo(z, 5);
    ASSERT_TRUE(zeile);
    // The row's time fields are the same texts, so when they are empty the row ends in two tabs.
    EXPECT_EQ(*zeile, std::string("5\t2014 - 3 - 21\t") + f.lAuf + "\t" + f.lUnter + "\t" +
                          f.lHoehe + "\t" + f.zeitA + "\t" + f.zeitU);
  }
}

// The arc is the distance between the June and December rises, taken the short way round. -170 and
// 180 give 10, not 350, and 0 and 180 give 180. The window puts the set azimuths into the ZeitA
// and ZeitU labels and the latitude into the date label.
TEST(Datenfenster, HorizontbogenZwischenDenWendeaufgaengen) {
  struct Fall {
    double juni, dezember, bogen;
    const char* text;
  };
  const Fall faelle[] = {
      {-170, 180, 10, "10,00"}, {180, -170, 10, "10,00"},          {-120, -60, 60, "60,00"},
      {0, 180, 180, "180,00"},  {-135.59, -47.75, 87.84, "87,84"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.juni) + " / " + std::to_string(f.dezember));
    Laufzustand z = Zustand(M::Horizontkreis, 3);
    z.Eingabe.Azimut = Azimutbezug::NordSued;  // not applied to the solstice values
    z.Eingabe.GeoBreite = 55;
    z.Wenden.JuniAufgang = f.juni;
    z.Wenden.JuniUntergang = 135.55;
    z.Wenden.DezemberAufgang = f.dezember;
    z.Wenden.DezemberUntergang = 47.66;
    Schreiben(z);
    EXPECT_NEAR(z.Daten.Horizontbogengroesse, f.bogen, 1e-9);
    const auto& d = z.Daten.Datenfenster;
    EXPECT_EQ(d.LabelDatum, "55,00");
    EXPECT_EQ(d.LabelHoehe, f.text);
    EXPECT_EQ(d.LabelZeitA, "135,55");
    EXPECT_EQ(d.LabelZeitU, "47,66");

    // Listing: June rise, June set, arc, December rise, December set.
    const auto zeile = DatenausgabeMemo(z, 7);
    ASSERT_TRUE(zeile);
    // The listing order differs from the window: the June set azimuth, taken from LabelZeitA,
    // comes third.
    EXPECT_EQ(*zeile, "7\t55,00\t" + d.LabelAufgang + "\t135,55\t" + f.text + "\t" +
                          d.LabelUntergang + "\t47,66");
  }
}

// In the time circle the arc label is the span between the June and December rise times: 08:30 −
// 04:50 = 03:40. Number 3660 still writes a row.
TEST(Datenfenster, ZeitbogenImZeitkreis) {
  Laufzustand z = Zustand(M::Zeitkreis, 3);
  z.Eingabe.GeoBreite = -12.5;
  z.Wenden.JuniAufgang = Winkel("04:50");
  z.Wenden.JuniUntergang = Winkel("20:15");
  z.Wenden.DezemberAufgang = Winkel("08:30");
  z.Wenden.DezemberUntergang = Winkel("15:40");
  Schreiben(z);
  const auto& d = z.Daten.Datenfenster;
  EXPECT_EQ(d.LabelDatum, "-12,50");
  EXPECT_EQ(d.LabelAufgang, "04:50");
  EXPECT_EQ(d.LabelZeitA, "20:15");
  EXPECT_EQ(d.LabelHoehe, "03:40");
  EXPECT_EQ(d.LabelUntergang, "08:30");
  EXPECT_EQ(d.LabelZeitU, "15:40");
  EXPECT_EQ(DatenausgabeMemo(z, 3660), "3660\t-12,50\t04:50\t20:15\t03:40\t08:30\t15:40");
}

// The pulsing variant writes rows up to number 3660 and none at 3661. The latitude variant and the
// horizon arc write no rows.
TEST(Datenliste, ZeilenNurWoDerModusSieVorsieht) {
  struct Fall {
    const char* name;
    M modus;
    int laufart;
    int nummer;
    bool zeile;
  };
  const Fall faelle[] = {
      {"Horizontkreis, Lauf 1 Jahr", M::Horizontkreis, 1, 4000, true},
      {"Tagesbogen, 1 Tag anzeigen", M::Tagesbogen, 3, 1, true},
      {"Horizontkreis, Pulsieren 3660", M::Horizontkreis, 3, 3660, true},
      {"Horizontkreis, Pulsieren 3661", M::Horizontkreis, 3, 3661, false},
      {"Zeitkreis, Pulsieren 3661", M::Zeitkreis, 3, 3661, false},
      {"Horizontkreis, breitenabhängig", M::Horizontkreis, 2, 1, false},
      {"Horizontbogen", M::Horizontbogen, 1, 1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laufzustand z = Zustand(f.modus, f.laufart);
    z.Lauf.Jahr = 2014;
    z.Lauf.Monat = 3;
    z.Lauf.Tag = 21;
    EXPECT_EQ(DatenausgabeMemo(z, f.nummer).has_value(), f.zeile);
  }
}

}  // namespace
}  // namespace velmora
