// The place list: reading (the shipped file and damaged ones), and the
// search by name as the user types and as --place asks.
#include "daten/ortsliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Tests the place list: parsing tab-separated lines (name, country code, latitude, longitude, time
// zone, population, optional other name) into places, and searching them by name. Beispiel parses
// a fixed text once, and both search tests run against that shared list. Namen turns search
// results into "Name (Land)" strings so whole result lists can be compared. The shipped file is
// spot-checked, and damaged texts must fail with an error kind and line number.
std::vector<std::string> Namen(const std::vector<const Ort*>& orte) {
  std::vector<std::string> namen;
  for (const Ort* o : orte) namen.push_back(OrtMitLand(*o));
  return namen;
}

// A function-local static, so the text is parsed on the first call only. The text includes a
// leading comment line, rows with an empty seventh field, other names such as Munich, diacritics,
// parentheses in a name, and Valencia twice in different countries.
const Ortsliste& Beispiel() {
  static const Ortsliste liste(
      OrtslisteLesen(
          "# Name Land Breite Länge Zone Einwohner\n"
          "Bern\tCH\t46.94809\t7.44744\tEurope/Zurich\t121631\t\n"
          "Berlin\tDE\t52.52437\t13.41053\tEurope/Berlin\t3426354\t\n"
          "Bergisch Gladbach\tDE\t50.98560\t7.13298\tEurope/Berlin\t106184\n"
          "München\tDE\t48.13743\t11.57549\tEurope/Berlin\t1260391\tMunich\n"
          "Mülheim (Ruhr)\tDE\t51.43218\t6.87967\tEurope/Berlin\t171000\n"
          "Łódź\tPL\t51.75\t19.46667\tEurope/Warsaw\t768755\n"
          "Valencia\tES\t39.46975\t-0.37739\tEurope/Madrid\t814208\n"
          "Valencia\tVE\t10.16202\t-68.00765\tAmerica/Caracas\t1385083\n"
          "Mexiko-Stadt\tMX\t19.42847\t-99.12766\tAmerica/Mexico_City\t12294193\tMexico City\n"
          "Reykjavík\tIS\t64.13548\t-21.89541\tAtlantic/Reykjavik\t118918\n")
          .orte);
  return liste;
}

// The expected orders match descending population: Berlin (3426354), Bern (121631), Bergisch
// Gladbach (106184). Likewise Valencia VE (1385083) comes before ES (814208).
TEST(Ortsliste, VervollstaendigenNachBekanntheit) {
  struct Fall {
    const char* eingabe;
    std::vector<std::string> erwartet;
  };
  const Fall faelle[] = {
      {"Ber", {"Berlin (DE)", "Bern (CH)", "Bergisch Gladbach (DE)"}},
      {"bern", {"Bern (CH)"}},  // the whole name first, any case
      {"BERL", {"Berlin (DE)"}},
      {"mün", {"München (DE)"}},
      {"mun", {"München (DE)"}},   // umlaut without its dots
      {"muen", {"München (DE)"}},  // and written out
      {"Muelheim", {"Mülheim (Ruhr) (DE)"}},
      {"Munich", {"München (DE)"}},  // the other name
      {"lodz", {"Łódź (PL)"}},
      {"Mexiko Stadt", {"Mexiko-Stadt (MX)"}},
      {"reykjavik", {"Reykjavík (IS)"}},
      {"Valencia", {"Valencia (VE)", "Valencia (ES)"}},
      {"", {}},
      {"X", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    EXPECT_EQ(Namen(Beispiel().Vervollstaendigen(f.eingabe, 10)), f.erwartet);
  }
  // The second argument caps the results: three names begin with "B", but only two come back.
  EXPECT_EQ(Beispiel().Vervollstaendigen("B", 2).size(), 2u);
}

// Only a whole-name or unique match sets ort; otherwise ort is null and anzahl counts the
// candidates. Text after a comma selects the country code, ignoring case and spaces.
TEST(Ortsliste, FindenGenauEindeutigMehrdeutig) {
  struct Fall {
    const char* name;
    const char* gefunden;  // nullptr: none
    std::size_t anzahl;
  };
  const Fall faelle[] = {
      {"Bern", "Bern (CH)", 1},  // a whole name wins over longer names
      {"berlin", "Berlin (DE)", 1},
      {"Berg", "Bergisch Gladbach (DE)", 1},  // unique prefix
      {"Be", nullptr, 3},
      {"Valencia", nullptr, 2},  // the same name twice
      {"Valencia, ES", "Valencia (ES)", 1},
      {"valencia,ve", "Valencia (VE)", 1},
      {"Muenchen", "München (DE)", 1},
      {"Atlantis", nullptr, 0},
      {"", nullptr, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Ortssuche s = Beispiel().Finden(f.name);
    EXPECT_EQ(s.ort ? OrtMitLand(*s.ort) : "-", f.gefunden ? f.gefunden : "-");
    EXPECT_EQ(s.anzahl, f.anzahl);
  }
  // The limit applies to the kandidaten list: "Be" has three candidates, but only two are listed.
  EXPECT_EQ(Beispiel().Finden("Be", 2).kandidaten.size(), 2u);

  // Nothing begins so: places holding the text elsewhere are suggested,
  // none is chosen.
  const Ortssuche heim = Beispiel().Finden("heim");
  EXPECT_EQ(heim.ort, nullptr);
  EXPECT_EQ(heim.anzahl, 0u);
  EXPECT_EQ(Namen(heim.aehnlich), (std::vector<std::string>{"Mülheim (Ruhr) (DE)"}));
  EXPECT_EQ(Namen(Beispiel().Finden("stadt").aehnlich),
            (std::vector<std::string>{"Mexiko-Stadt (MX)"}));
  EXPECT_TRUE(Beispiel().Finden("Atlantis").aehnlich.empty());
  EXPECT_TRUE(Beispiel().Finden("Ber").aehnlich.empty());
}

// Reads the real file under VELMORA_DATA_DIR; on failure, the error kind and line number go into
// the message.
TEST(Ortsliste, GeliefertDatei) {
  const auto e = OrtslisteLaden(std::string(VELMORA_DATA_DIR) + "/Orte.txt");
  ASSERT_TRUE(e.ok()) << static_cast<int>(e.fehler) << " line " << e.zeile;
  EXPECT_GT(e.orte.size(), 800u);
  const Ortsliste liste(e.orte);
  for (const char* name : {"München", "Köln", "Nürnberg", "Rom", "Mailand", "Warschau", "Moskau",
                           "Peking", "New York", "Sydney", "Reykjavík", "Kolkata"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(liste.Finden(name).ort, nullptr);
  }
  const Ort* berlin = liste.Finden("Berlin").ort;
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->Zone, "Europe/Berlin");
  // The file stores Berlin's longitude as east-positive 13.41, and GeoLaengeWest returns it
  // negated.
  EXPECT_NEAR(GeoLaengeWest(*berlin), -13.41, 0.01);  // East is negative
  EXPECT_NEAR(berlin->Breite, 52.52, 0.01);
  EXPECT_EQ(Namen(liste.Vervollstaendigen("Ber", 2)),
            (std::vector<std::string>{"Berlin (DE)", "Bern (CH)"}));
}

TEST(Ortsliste, BeschaedigteDateien) {
  const std::string gut = "Bern\tCH\t46.9\t7.4\tEurope/Zurich\t121631\n";
  struct Fall {
    std::string text;
    OrtslisteFehler fehler;
    std::size_t zeile;
  };
  // The line cases cover a missing column, latitude 96.9, a decimal comma, nan, a path as zone, a
  // lowercase country, an empty name, a negative population and extra columns. The last case shows
  // CRLF endings are accepted.
  const Fall faelle[] = {
      {gut + "Bern\tCH\t46.9\t7.4\tEurope/Zurich\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\t96.9\t7.4\tEurope/Zurich\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\t46.9\t7,4\tEurope/Zurich\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\tnan\t7.4\tEurope/Zurich\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\t46.9\t7.4\t../../etc/passwd\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tch\t46.9\t7.4\tEurope/Zurich\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "\tCH\t46.9\t7.4\tEurope/Zurich\t1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\t46.9\t7.4\tEurope/Zurich\t-1\n", OrtslisteFehler::Zeile, 2},
      {gut + "Bern\tCH\t46.9\t7.4\tEurope/Zurich\t1\tx\ty\n", OrtslisteFehler::Zeile, 2},
      {gut + std::string("B\0rn\tCH\t46.9\t7.4\tEurope/Zurich\t1\n", 32), OrtslisteFehler::KeinText,
       0},
      {gut + "B\xC3rn\tCH\t46.9\t7.4\tEurope/Zurich\t1\n", OrtslisteFehler::KeinText, 0},
      {"# nur Kommentar\n\n", OrtslisteFehler::Leer, 0},
      {std::string(kOrtslisteHoechstBytes + 1, '#'), OrtslisteFehler::ZuGross, 0},
      {"# CRLF\r\n" + gut.substr(0, gut.size() - 1) + "\r\n", OrtslisteFehler::Keiner, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text.substr(0, 80));
    const auto e = OrtslisteLesen(f.text);
    EXPECT_EQ(e.fehler, f.fehler);
    EXPECT_EQ(e.zeile, f.zeile);
    // Any failure leaves no places, and the message contains the path it was given.
    if (!e.ok()) {
      EXPECT_TRUE(e.orte.empty());
      EXPECT_NE(OrtslisteFehlerText(e, "Data/Orte.txt").find("Data/Orte.txt"), std::string::npos);
    }
  }
  const auto fehlt = OrtslisteLaden("/nicht/da/Orte.txt");
  EXPECT_EQ(fehlt.fehler, OrtslisteFehler::DateiFehlt);
  EXPECT_EQ(OrtslisteFehlerText(fehlt, "Data/Orte.txt"),
            "Die Ortsliste Data/Orte.txt fehlt. Orte können nicht gewählt werden; Länge und "
            "Breite lassen sich weiter eingeben.");
  // "/" exists but is a folder, so it counts as unreadable, not missing.
  EXPECT_EQ(OrtslisteLaden("/").fehler, OrtslisteFehler::NichtLesbar);
}

}  // namespace
}  // namespace velmora
