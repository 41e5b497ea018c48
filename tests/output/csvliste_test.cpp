// The listing as CSV: written from real listing rows and header lines, then
// read back with an independent RFC 4180 reader.
#include "output/csvliste.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "output/datenausgabe.h"
#include "output/listenzeile.h"
#include "run/anzeige.h"
#include "testhilfe/csvleser.h"

namespace velmora {
namespace {

// The listing's text of the row a step writes, when it writes one.
std::optional<std::string> DatenausgabeMemo(const Laufzustand& z, int32_t nummer) {
  // Gives nullopt when ListenzeileAus writes no row for this state and number. Otherwise it gives
  // the row's text with the state's decimal separator.
  const std::optional<Listenzeile> zeile = ListenzeileAus(z, nummer);
  if (!zeile) return std::nullopt;
  return ListenzeileText(*zeile, z.Daten.Dezimaltrenner);
}

using test::CsvLesen;

// laufart is cast straight to Laufvariante, so 1 and 3 must be valid values of that enum.
Laufzustand Zustand(bool zeitkreis, int laufart, char trenner) {
  Laufzustand z;
  z.Eingabe.Modus = zeitkreis ? Darstellung::Zeitkreis : Darstellung::Horizontkreis;
  z.Eingabe.Laufart = static_cast<Laufvariante>(laufart);
  z.Daten.Dezimaltrenner = trenner;
  z.Lauf.Zeitbezeichnung = "(UT)";
  z.Lauf.Jahr = 2014;
  z.Lauf.Monat = 6;
  z.Lauf.Tag = 21;
  z.Wenden.WinterwendeJahr = 2014;
  z.Wenden.WinterwendeMonat = 12;
  z.Wenden.WinterwendeTagGenau = 21.75;
  return z;
}

// Day rows in both decimal separators: the CSV is the same, and each row
// carries the clock and azimuth reference it was written in.
TEST(CsvListe, TageszeilenRundreise) {
  // The listing text uses the chosen separator, while the CSV always uses '.'. Both passes must
  // therefore give the same erwartet.
  for (const char trenner : {',', '.'}) {
    SCOPED_TRACE(std::string("Trenner ") + trenner);
    Laufzustand z = Zustand(false, 1, trenner);
    std::vector<Listenzeile> zeilen;
    struct Tag {
      int32_t jahr, monat;
      double tag;
      int status;
      double auf, unter, hoehe;
    };
    // Row 2 has status 0, so its CSV times are empty even though ZeitAufgang is set. Row 3 has a
    // five-digit year and values near zero.
    const Tag tage[] = {{2014, 6, 21, 2, -133.456, 133.5, 60.12},
                        {-500, 12, 1, 0, 0, 0, -5.3},
                        {12345, 1, 9, 2, -0.001, 10, 0.004}};
    for (std::size_t i = 0; i < std::size(tage); ++i) {
      const Tag& t = tage[i];
      z.Lauf.Jahr = t.jahr;
      z.Lauf.Monat = t.monat;
      z.Lauf.Tag = t.tag;
      z.Heute.GehtAufUndUnter = t.status == 2;
      z.Heute.AzimutAufgang = t.auf;
      z.Heute.AzimutUntergang = t.unter;
      z.Heute.Mittagshoehe = t.hoehe;
      z.Heute.ZeitAufgang = (3 * 60 + 41.2) / 1440;     // 03:41
      z.Heute.ZeitUntergang = (20 * 60 + 12.2) / 1440;  // 20:12
      // The clock and azimuth reference change before the third row.
      if (i == 2) {
        // From row 3 on, the CSV names the clock "MEZ/MESZ" and the reference "N", and turns the
        // azimuths by 180: -0.001 gives 180.00 and 10 gives 190.00. Rows 1 and 2 keep "UT" and
        // "S".
        z.Eingabe.Uhr = {Zeitskala::Mez, false, true};
        z.Eingabe.Azimut = Azimutbezug::NordSued;
      }
      Datenausgabefeld(z);
      zeilen.push_back(*ListenzeileAus(z, static_cast<int32_t>(i + 1)));
      // Building the row directly and building it through the memo must give the same text.
      EXPECT_EQ(ListenzeileText(zeilen.back(), trenner), *DatenausgabeMemo(z, int32_t(i + 1)));
    }
    // Rounded to two decimals in the text: -133.456 becomes -133,46 and 133.5 becomes 133,50.
    EXPECT_EQ(ListenzeileText(zeilen[0], trenner), std::string("1\t2014 - 6 - 21\t-133") + trenner +
                                                       "46\t133" + trenner + "50\t60" + trenner +
                                                       "12\t03:41\t20:12");

    bool gueltig = false;
    const auto csv = CsvLesen(ListeAlsCsv(Listenart::Tage, zeilen), &gueltig);
    EXPECT_TRUE(gueltig);
    const std::vector<std::vector<std::string>> erwartet = {
        {"Nummer", "Datum", "AzimutAuf", "AzimutUnt", "MittHoehe", "ZeitAuf", "ZeitUnt", "Uhr",
         "Azimutbezug"},
        {"1", "2014-06-21", "-133.46", "133.50", "60.12", "03:41", "20:12", "UT", "S"},
        {"2", "-0500-12-01", "0.00", "0.00", "-5.30", "", "", "UT", "S"},
        {"3", "+12345-01-09", "180.00", "190.00", "0.00", "03:41", "20:12", "MEZ/MESZ", "N"},
    };
    EXPECT_EQ(csv, erwartet);
  }
}

TEST(CsvListe, BreitenzeilenRundreise) {
  struct Fall {
    bool zeitkreis;
    std::vector<std::string> spalten;
    std::vector<std::string> zeile;
  };
  const Fall faelle[] = {
      {false,
       {"Nummer", "geogrBr", "AziAuf 21/6.", "AziU 21/6.", "HorBogen(°)", "AziAuf 21/12.",
        "AziU 21/12."},
       {"7", "-12.50", "-120.00", "120.00", "60.00", "-60.00", "60.00"}},
      {true,
       {"Nummer", "geogrBr", "ZeitA 21/6.", "ZeitU 21/6.", "ZeitBogen(h)", "ZeitA 21/12.",
        "ZeitU 21/12.", "Uhr"},
       {"7", "-12.50", "04:00", "20:00", "04:00", "08:00", "16:00", "OZ"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeitkreis ? "Zeitkreis" : "Horizontkreis");
    Laufzustand z = Zustand(f.zeitkreis, 3, ',');
    z.Eingabe.GeoBreite = -12.5;
    // Only the time-circle CSV has an "Uhr" column, which here reads "OZ".
    z.Eingabe.Uhr.Ortszeit = f.zeitkreis;
    // Time-circle angles of 04:00, 20:00, 08:00, 16:00 are 120, -120, 60, -60.
    z.Wenden.JuniAufgang = f.zeitkreis ? 120 : -120;
    z.Wenden.JuniUntergang = f.zeitkreis ? -120 : 120;
    z.Wenden.DezemberAufgang = f.zeitkreis ? 60 : -60;
    z.Wenden.DezemberUntergang = f.zeitkreis ? -60 : 60;
    Datenausgabefeld(z);
    const Listenzeile zeile = *ListenzeileAus(z, 7);
    const auto csv = CsvLesen(ListeAlsCsv(zeile.Art, {zeile}));
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[0], f.spalten);
    EXPECT_EQ(csv[1], f.zeile);
  }
}

// With kind Keine and no rows, the output is empty, with no header line.
TEST(CsvListe, OhneZeilenKeinKopf) {
  EXPECT_EQ(ListeAlsCsv(Listenart::Keine, {}), "");
}

// Fields that need quoting survive the round trip unchanged; others stay
// bare.
TEST(CsvListe, FelderNachRfc4180) {
  // The fields include an empty field, a lone quote, a lone comma and a bare CR. Joined by commas
  // after CsvFeld, they must read back as the same eight fields.
  const std::vector<std::string> felder = {
      "schlicht", "mit, Komma", "mit \"Anführung\"", "zwei\nZeilen", "CR\rallein", "", "\"", ","};
  std::string zeile;
  for (std::size_t i = 0; i < felder.size(); ++i) zeile += (i ? "," : "") + CsvFeld(felder[i]);
  bool gueltig = false;
  const auto csv = CsvLesen(zeile + "\n", &gueltig);
  EXPECT_TRUE(gueltig);
  ASSERT_EQ(csv.size(), 1u);
  EXPECT_EQ(csv[0], felder);
  EXPECT_EQ(CsvFeld("schlicht"), "schlicht");
  EXPECT_EQ(CsvFeld("a,b"), "\"a,b\"");
}

// Years are padded to four digits, with a sign only when negative or longer than four digits. A
// fractional day is kept, as in "21.5".
TEST(CsvListe, IsoDatum) {
  struct Fall {
    int32_t jahr, monat;
    double tag;
    const char* iso;
  };
  const Fall faelle[] = {
      {2014, 3, 21, "2014-03-21"},  {0, 1, 1, "0000-01-01"},       {2014, 6, 21.5, "2014-06-21.5"},
      {-500, 12, 1, "-0500-12-01"}, {12345, 1, 9, "+12345-01-09"}, {-12345, 1, 9, "-12345-01-09"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(IsoDatum(f.jahr, f.monat, f.tag), f.iso) << f.iso;
  }
}

}  // namespace
}  // namespace velmora
