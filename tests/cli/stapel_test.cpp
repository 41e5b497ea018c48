// The built program in batch mode: what it prints, its exit status, and
// that it finds its data beside itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/testhilfe.h"
#include "forms/anwendung.h"
#include "testhilfe/csvleser.h"

namespace velmora::test {
namespace {

struct Ergebnis {
  int status = -1;
  std::string aus;
  std::string fehler;

  std::vector<std::string> Zeilen() const {
    std::vector<std::string> z;
    std::istringstream ein(aus);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
  }
};

// Runs the program with the C locale, optionally in another folder.
Ergebnis Velmora(const std::string& argumente, const std::string& ordner = "") {
  TempOrdner tmp;
  const std::string fehlerDatei = (tmp.Pfad() / "stderr").string();
  std::string befehl;
  if (!ordner.empty()) befehl = "cd '" + ordner + "' && ";
  befehl += "LC_ALL=C '" VELMORA_EXE "' " + argumente + " 2>'" + fehlerDatei + "'";
  Ergebnis e;
  FILE* rohr = ::popen(befehl.c_str(), "r");
  if (rohr == nullptr) return e;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
    e.aus.append(puffer, n);
  const int st = ::pclose(rohr);
  e.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream f(fehlerDatei, std::ios::binary);
  e.fehler.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return e;
}

TEST(Stapel, StandardlaufKopfUndEinJahr) {
  const Ergebnis e = Velmora("--listing");
  ASSERT_EQ(e.status, 0) << e.fehler;
  EXPECT_EQ(e.fehler, "");
  ASSERT_FALSE(e.aus.empty());
  EXPECT_EQ(e.aus.back(), '\n');
  const auto z = e.Zeilen();
  ASSERT_EQ(z.size(), 8u + 365u);
  EXPECT_EQ(z[0], "Datenausgabe");
  EXPECT_EQ(
      z[4],
      "Sommer-/Wintersonnenwende nach maxim./minim. Azimut:   2014 - 6 - 21  bzw.  2014 - 12 - 22");
  EXPECT_EQ(
      z[6],
      "Nummer   -    Datum    -    AzimutAuf - AzimutUnt - Mitt.Hoehe - ZeitAuf - ZeitUnt(UT)");
  EXPECT_EQ(z[8], "1\t2014 - 3 - 21\t-91.47\t91.81\t36.80\t05:21\t17:35");
  EXPECT_EQ(z.back().rfind("365\t2015 - 3 - 20\t", 0), 0u) << z.back();
}

TEST(Stapel, LaufEndetWennKeineZeilenMehrKommen) {
  struct Fall {
    const char* argumente;
    std::size_t zeilen;  // all lines, header included
    const char* letzte;  // start of the last line
  };
  const Fall faelle[] = {
      {"--listing --variant 3", 8 + 3660, "3660\t"},
      {"--listing --mode time-circle --variant 3", 8 + 3660, "3660\t"},
      {"--listing --mode day-arc --variant 3", 7 + 1, "1\t2014 - 3 - 21\t"},
      {"--listing --mode day-arc --variant 2", 1, "bei dieser Option keine Datenausgabe"},
      {"--listing --mode horizon-arc", 1, "bei dieser Option keine Datenausgabe"},
      {"--listing --variant 2", 1, "bei dieser Option keine Datenausgabe"},
      {"--listing --date 2015-03-01 --mode day-arc", 7 + 366, "366\t2016 - 2 - 29\t"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Ergebnis e = Velmora(f.argumente);
    ASSERT_EQ(e.status, 0) << e.fehler;
    const auto z = e.Zeilen();
    ASSERT_EQ(z.size(), f.zeilen);
    EXPECT_EQ(z.back().rfind(f.letzte, 0), 0u) << z.back();
  }
}

// A pulsing run from the last December the program computes ends at the
// limit: the listing is whole, the note goes to stderr, and it is no error.
TEST(Stapel, LaufBisZumJahr5000SagtWarumErEndet) {
  const Ergebnis e = Velmora("--listing --mode horizon-circle --variant 3 --date 4999-12-01");
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.fehler, "Der Lauf endet hier: Das Programm rechnet nur bis zum Jahr 5000.\n");
  const std::vector<std::string> z = e.Zeilen();
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.back().substr(0, 4), "366\t");
}

TEST(Stapel, FalscheArgumenteZeigenDieBenutzung) {
  for (const char* argumente :
       {"--lsting", "--listing --bogus 1", "--listing --variant 4", "--listing --mode",
        "--listing --mode globe", "--listing --date 2014/03/21", "--listing --time pst",
        "--listing --standard-altitude high", "--listing --azimuth-reference east",
        "--listing --summer-time", "--listing --time lmt --summer-time"}) {
    SCOPED_TRACE(argumente);
    const Ergebnis e = Velmora(argumente);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_NE(e.fehler.find("Aufruf: velmora"), std::string::npos) << e.fehler;
  }
}

// A picture name whose suffix --render cannot write: status 2 before any
// run, a German message naming the three formats, and no file.
TEST(Stapel, RenderMitFremderEndung) {
  for (const char* name : {"bild.jpg", "bild.WEBP", "bild.svgz", "bild.Png.gz"}) {
    SCOPED_TRACE(name);
    TempOrdner ordner;
    const Ergebnis e = Velmora(std::string("--render ") + name, ordner.Pfad().string());
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler.rfind(std::string("velmora: --render schreibt nur PNG (.png), SVG (.svg) "
                                         "oder PDF (.pdf), nicht ") +
                                 name + "\n",
                             0),
              0u)
        << e.fehler;
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad()));
  }
}

// Minutes since midnight of "hh:mm".
int Minuten(const std::string& hhmm) {
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3));
}

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> f;
  std::istringstream ein(zeile);
  for (std::string t; std::getline(ein, t, '\t');) f.push_back(t);
  return f;
}

// A year of day rows in CET with and without summer time: the rows agree
// except that rise and set are an hour later from the day of the switch in
// spring (01:00 UT, before the Sun rises in Germany) up to the day before
// the switch in autumn.
TEST(Stapel, SommerzeitUmstellungstage) {
  struct Fall {
    const char* datum;
    const char *erster, *letzter;  // the first and last day in summer time
  };
  const Fall faelle[] = {
      {"2014-03-21", "2014 - 3 - 30", "2014 - 10 - 25"},
      {"1990-03-21", "1990 - 3 - 25", "1990 - 9 - 29"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datum);
    const std::string lauf = std::string("--listing --mode day-arc --time cet --date ") + f.datum;
    const Ergebnis mez = Velmora(lauf);
    const Ergebnis mesz = Velmora(lauf + " --summer-time");
    ASSERT_EQ(mez.status, 0) << mez.fehler;
    ASSERT_EQ(mesz.status, 0) << mesz.fehler;
    const auto a = mez.Zeilen();
    const auto b = mesz.Zeilen();
    ASSERT_EQ(a.size(), 7u + 365u);
    ASSERT_EQ(b.size(), a.size());
    EXPECT_EQ(b[5],
              "Nummer   -    Datum    -    AzimutAuf - AzimutUnt - Mitt.Hoehe - ZeitAuf - "
              "ZeitUnt(MEZ/MESZ)");
    std::vector<std::size_t> sommer;  // rows in summer time
    for (std::size_t i = 7; i < a.size(); ++i) {
      const auto fa = Felder(a[i]);
      const auto fb = Felder(b[i]);
      ASSERT_EQ(fa.size(), 7u) << a[i];
      ASSERT_EQ(fb.size(), 7u) << b[i];
      for (int k = 0; k < 5; ++k) EXPECT_EQ(fa[k], fb[k]) << b[i];
      const int auf = (Minuten(fb[5]) - Minuten(fa[5]) + 1440) % 1440;
      const int unter = (Minuten(fb[6]) - Minuten(fa[6]) + 1440) % 1440;
      EXPECT_TRUE(auf == 0 || auf == 60) << b[i];
      EXPECT_EQ(unter, auf) << b[i];
      if (auf == 60) sommer.push_back(i);
    }
    // One unbroken period, from switch day to switch day.
    ASSERT_FALSE(sommer.empty());
    EXPECT_EQ(sommer.back() - sommer.front() + 1, sommer.size());
    EXPECT_EQ(Felder(b[sommer.front()])[1], f.erster);
    EXPECT_EQ(Felder(b[sommer.back()])[1], f.letzter);
  }
}

// The zone's clock against UT: each row's times are the UT times moved by
// the offset of the abbreviation in its clock column, and the abbreviations
// change on the zone's switch days.
TEST(Stapel, ZonenzeitIstUtPlusVersatzJedesEreignisses) {
  struct Fall {
    const char* lauf;                    // place and date
    const char* kopf;                    // the clock in the header
    std::map<std::string, int> versatz;  // minutes east of UT, by abbreviation
    const char* ersterWechsel;           // date of the first row with another clock
  };
  const Fall faelle[] = {
      {"--place Berlin --date 2014-01-01",
       "Europe/Berlin, MEZ/MESZ",
       {{"MEZ", 60}, {"MESZ", 120}},
       "2014-03-30"},
      {"--place Berlin --date 1980-01-01",
       "Europe/Berlin, MEZ/MESZ",
       {{"MEZ", 60}, {"MESZ", 120}},
       "1980-04-06"},
      {"--place \"New York\" --date 2007-01-01",
       "America/New_York, EST/EDT",
       {{"EST", -300}, {"EDT", -240}},
       "2007-03-11"},
      {"--place Sydney --date 2014-01-01",
       "Australia/Sydney, AEST/AEDT",
       {{"AEDT", 660}, {"AEST", 600}},
       "2014-04-06"},
      {"--place Kolkata --date 2014-01-01", "Asia/Kolkata, UTC+05:30", {{"UTC+05:30", 330}}, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.lauf);
    const std::string lauf = std::string("--listing --mode day-arc ") + f.lauf;
    const Ergebnis text = Velmora(lauf + " --time zone");
    ASSERT_EQ(text.status, 0) << text.fehler;
    EXPECT_NE(text.aus.find(std::string("ZeitUnt(") + f.kopf + ")"), std::string::npos);
    const Ergebnis zone = Velmora(lauf + " --time zone --csv");
    const Ergebnis ut = Velmora(lauf + " --csv");
    ASSERT_EQ(zone.status, 0) << zone.fehler;
    const auto z = CsvLesen(zone.aus);
    const auto u = CsvLesen(ut.aus);
    ASSERT_EQ(z.size(), u.size());
    ASSERT_GT(z.size(), 300u);
    std::string wechsel;
    for (std::size_t i = 1; i < z.size(); ++i) {
      SCOPED_TRACE(z[i][1]);
      ASSERT_EQ(z[i].size(), 9u);
      ASSERT_EQ(z[i][1], u[i][1]);
      ASSERT_EQ(f.versatz.count(z[i][7]), 1u) << z[i][7];
      // A row's clock is that of its day's local noon; on the day of a
      // switch an event of the row may lie on the other side of it (days
      // are UT days: Sydney's sunrise of a row is the next local morning).
      const bool umstellung = i + 1 < z.size() && z[i + 1][7] != z[i][7];
      for (int k : {5, 6}) {
        const int verschoben = (Minuten(z[i][k]) - Minuten(u[i][k]) + 2880) % 1440;
        bool passt = verschoben == (f.versatz.at(z[i][7]) + 1440) % 1440;
        for (const auto& [kuerzel, v] : f.versatz) {
          passt = passt || (umstellung && verschoben == (v + 1440) % 1440);
        }
        EXPECT_TRUE(passt) << z[i][k] << " against UT " << u[i][k];
      }
      if (wechsel.empty() && z[i][7] != z[1][7]) wechsel = z[i][1];
    }
    EXPECT_EQ(wechsel, f.ersterWechsel);
  }
}

// For German places from 1980 on the zone's clock shows what "Sommerzeit
// (MESZ)" shows; before 1980 it knows the summer times that item does not.
TEST(Stapel, ZonenzeitWieMeszAbNeunzehnhundertachtzig) {
  const auto zeiten = [](const Ergebnis& e) {
    std::vector<std::string> z;
    for (const std::string& zeile : e.Zeilen()) {
      const auto f = Felder(zeile);
      if (f.size() == 7) z.push_back(f[1] + " " + f[5] + " " + f[6]);
    }
    return z;
  };
  const std::string lauf = "--listing --mode day-arc --place Berlin --date ";
  for (const char* datum : {"1980-01-01", "1996-03-01", "2014-03-21"}) {
    SCOPED_TRACE(datum);
    const Ergebnis zone = Velmora(lauf + datum + " --time zone");
    const Ergebnis mesz = Velmora(lauf + datum + " --time cet --summer-time");
    ASSERT_EQ(zone.status, 0) << zone.fehler;
    EXPECT_EQ(zeiten(zone), zeiten(mesz));
  }
  const Ergebnis zone = Velmora(lauf + "1947-05-01 --time zone");
  const Ergebnis mesz = Velmora(lauf + "1947-05-01 --time cet --summer-time");
  EXPECT_NE(zeiten(zone), zeiten(mesz));
  EXPECT_NE(zone.aus.find("ab hier: Zeiten in MEHSZ"), std::string::npos);

  EXPECT_EQ(Velmora("--listing --time zone").status, 2);
  EXPECT_EQ(Velmora("--listing --time zone --zone Asia/Kolkata").status, 0);
}

TEST(Stapel, AbgelehnteEingabeMeldetDerLauf) {
  struct Fall {
    const char* argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"--listing --latitude 95", "Die geographische Breite muß zwischen -90 und +90 liegen   \n"},
      {"--listing --latitude abc",
       "Bitte geben Sie für die geographische Breite eine Zahl ein   \n"},
      {"--listing --longitude nan",
       "Bitte geben Sie für die geographische Länge eine Zahl ein   \n"},
      {"--listing --date 5000-01-01",
       "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein   \n"},
      {"--listing --date 2147483647-03-21",
       "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein   \n"},
      {"--listing --date 2014-13-01", "Bitte geben Sie einen Monat von 1 bis 12 ein   \n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente);
    const Ergebnis e = Velmora(f.argumente);
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, f.meldung);
  }
}

TEST(Stapel, CsvMitDezimalpunkt) {
  const Ergebnis e = Velmora("--listing --csv");
  ASSERT_EQ(e.status, 0) << e.fehler;
  const auto z = e.Zeilen();
  ASSERT_EQ(z.size(), 1u + 365u);
  EXPECT_EQ(z[0], "Nummer,Datum,AzimutAuf,AzimutUnt,MittHoehe,ZeitAuf,ZeitUnt,Uhr,Azimutbezug");
  EXPECT_EQ(z[1], "1,2014-03-21,-91.47,91.81,36.80,05:21,17:35,UT,S");
}

// The CSV read back with a CSV reader holds the text listing's rows: the
// same numbers, the same dates in ISO form, the same times.
TEST(Stapel, CsvRundreiseGegenDieTextliste) {
  // The CSV's columns beyond the listing's: the clock and the azimuth
  // reference of each row.
  struct Fall {
    const char* optionen;
    std::size_t zeilen;
    std::vector<std::string> bezug;
  };
  const Fall faelle[] = {
      {"", 365, {"UT", "S"}},
      {"--mode day-arc --date -500-12-01 --latitude 80 --time cet --azimuth-reference north",
       365,
       {"MEZ", "N"}},
      {"--mode horizon-circle --variant 3", 0, {}},
      {"--mode time-circle --variant 3 --latitude -20", 0, {"OZ"}},
      {"--mode horizon-arc", 0, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.optionen);
    const Ergebnis text = Velmora(std::string("--listing ") + f.optionen);
    const Ergebnis csv = Velmora(std::string("--listing --csv ") + f.optionen);
    ASSERT_EQ(text.status, 0) << text.fehler;
    ASSERT_EQ(csv.status, 0) << csv.fehler;
    bool gueltig = false;
    const auto tabelle = CsvLesen(csv.aus, &gueltig);
    EXPECT_TRUE(gueltig);
    ASSERT_FALSE(tabelle.empty());
    EXPECT_EQ(tabelle[0][0], "Nummer");
    // The text listing's rows: those after its column line.
    std::vector<std::vector<std::string>> zeilen;
    bool spalten = false;
    for (const std::string& zeile : text.Zeilen()) {
      if (spalten && !zeile.empty()) {
        std::vector<std::string> felder;
        std::istringstream ein(zeile);
        for (std::string feld; std::getline(ein, feld, '\t');) felder.push_back(feld);
        if (zeile.back() == '\t') felder.emplace_back();
        zeilen.push_back(felder);
      }
      if (zeile.rfind("Nummer", 0) == 0) spalten = true;
    }
    if (f.zeilen > 0) {
      EXPECT_EQ(zeilen.size(), f.zeilen);
    }
    ASSERT_EQ(tabelle.size(), zeilen.size() + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const auto& t = zeilen[i];
      auto c = tabelle[i + 1];
      ASSERT_EQ(c.size(), t.size() + f.bezug.size()) << "Zeile " << i + 1;
      EXPECT_EQ(
          std::vector<std::string>(c.end() - static_cast<std::ptrdiff_t>(f.bezug.size()), c.end()),
          f.bezug);
      c.resize(t.size());
      for (std::size_t k = 0; k < t.size(); ++k) {
        int jahr = 0, monat = 0, tag = 0;
        if (std::sscanf(t[k].c_str(), "%d - %d - %d", &jahr, &monat, &tag) == 3) {
          char iso[32];
          std::snprintf(iso, sizeof iso, jahr < 0 ? "-%04d-%02d-%02d" : "%04d-%02d-%02d",
                        jahr < 0 ? -jahr : jahr, monat, tag);
          EXPECT_EQ(c[k], iso);
        } else if (t[k].find(':') != std::string::npos || t[k].empty()) {
          EXPECT_EQ(c[k], t[k]);
        } else {
          EXPECT_DOUBLE_EQ(std::stod(c[k]), std::stod(t[k])) << c[k] << " / " << t[k];
        }
      }
    }
  }
}

TEST(Stapel, HilfeGewinntUeberall) {
  for (const char* argumente : {"--help", "--listing --help", "--listing --mode globe -h",
                                "--render x.png --size 0x0 --help"}) {
    SCOPED_TRACE(argumente);
    const Ergebnis e = Velmora(argumente);
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.aus.rfind("Aufruf: velmora", 0), 0u);
    EXPECT_EQ(e.fehler, "");
  }
}

TEST(Stapel, SchreibfehlerMeldetStatusEins) {
  const Ergebnis e = Velmora("--listing >/dev/full");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.fehler, "Die Ausgabe konnte nicht geschrieben werden.\n");
}

// A coefficient file that is a FIFO, an endless device or binary: the
// message and status 1, at once.
TEST(Stapel, FeindlicheKoeffizientendatei) {
  const std::string meldung = std::string(kErdReihenMeldung) + "\n";
  const auto anlegen = std::vector<void (*)(const std::filesystem::path&)>{
      [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
      [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
      [](const std::filesystem::path& p) {
        std::ofstream(p) << "";
        std::filesystem::resize_file(p, std::uintmax_t{1} << 33);
      },
  };
  for (std::size_t i = 0; i < anlegen.size(); ++i) {
    SCOPED_TRACE(i);
    TempOrdner ordner;
    std::filesystem::create_directory(ordner.Pfad() / "Data");
    anlegen[i](ordner.Pfad() / "Data" / "Er.txt");
    const Ergebnis e = Velmora("--listing", ordner.Pfad().string());
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, meldung);
  }
}

TEST(Stapel, FindetSeineDatenAuchAusAnderemOrdner) {
  TempOrdner woanders;
  const Ergebnis e = Velmora("--listing", woanders.Pfad().string());
  ASSERT_EQ(e.status, 0) << e.fehler;
  EXPECT_EQ(e.Zeilen().size(), 8u + 365u);
}

TEST(Stapel, OrteAuflistenUndWaehlen) {
  const Ergebnis liste = Velmora("--list-places Ber");
  ASSERT_EQ(liste.status, 0) << liste.fehler;
  ASSERT_GE(liste.Zeilen().size(), 2u);
  EXPECT_EQ(liste.Zeilen()[0], "Berlin\tDE\t52.52437\t-13.41053\tEurope/Berlin");
  EXPECT_EQ(liste.Zeilen()[1].substr(0, 8), "Bern\tCH\t");
  EXPECT_GT(Velmora("--list-places").Zeilen().size(), 800u);

  // The place's coordinates as the panel takes them (West positive), and
  // its name in the header.
  const Ergebnis ort = Velmora("--listing --mode day-arc --place muenchen");
  const Ergebnis getippt = Velmora("--listing --mode day-arc --longitude -11.58 --latitude 48.14");
  ASSERT_EQ(ort.status, 0) << ort.fehler;
  ASSERT_EQ(ort.Zeilen().size(), getippt.Zeilen().size() + 1);
  EXPECT_EQ(ort.Zeilen()[1], "Ort: München (DE)");
  EXPECT_EQ(ort.Zeilen().back(), getippt.Zeilen().back());

  const struct {
    const char* argumente;
    const char* meldung;
  } fehler[] = {
      {"--listing --place Ber",
       "velmora: Der Ort \"Ber\" ist nicht eindeutig: Berlin (DE), Bern (CH),"},
      {"--listing --place Atlantis",
       "velmora: Kein Ort der Ortsliste heißt \"Atlantis\" oder "
       "beginnt so.\n"},
      {"--listing --place Nuernburg", "velmora: Kein Ort der Ortsliste heißt \"Nuernburg\""},
      {"--listing --place kirchen",
       "velmora: Kein Ort der Ortsliste heißt \"kirchen\" oder beginnt so. Ähnlich: "
       "Gelsenkirchen (DE)"},
      {"--listing --place Valencia",
       "velmora: Der Ort \"Valencia\" ist nicht eindeutig: Valencia (VE), Valencia (ES)."},
      {"--listing --zone Europe/Nirgendwo", "velmora: Die Zeitzone \"Europe/Nirgendwo\" kennt"},
      {"--render /dev/null --zone ../../etc/passwd", "velmora: Die Zeitzone"},
      {"--listing --place Berlin --latitude 3", "velmora: --place gibt Länge und Breite schon vor"},
  };
  for (const auto& f : fehler) {
    SCOPED_TRACE(f.argumente);
    const Ergebnis e = Velmora(f.argumente);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler.substr(0, std::string(f.meldung).size()), f.meldung);
  }
  EXPECT_EQ(Velmora("--listing --place \"Valencia, ES\"").status, 0);
}

TEST(Stapel, BeschaedigteOrtsliste) {
  TempOrdner ordner;
  std::filesystem::create_directory(ordner.Pfad() / "Data");
  std::ofstream(ordner.Pfad() / "Data" / "Orte.txt")
      << "Berlin\tDE\t52,5\t13.4\tEurope/Berlin\t1\n";
  const Ergebnis e = Velmora("--listing --place Berlin", ordner.Pfad().string());
  EXPECT_EQ(e.status, 2);
  EXPECT_NE(e.fehler.find("Die Ortsliste Data/Orte.txt ist in Zeile 1 beschädigt."),
            std::string::npos)
      << e.fehler;
  // Without --place the list is not read: typed coordinates still run.
  EXPECT_EQ(Velmora("--listing --latitude 50", ordner.Pfad().string()).status, 0);
  EXPECT_EQ(Velmora("--list-places", ordner.Pfad().string()).status, 2);
}

}  // namespace
}  // namespace velmora::test
