// The coefficient file reader: the shipped file, the number syntax, the
// separators, every kind of failure, the message text and the file lookup.
#include "astro/erdreihen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "daten/datenordner.h"
#include "testhilfe.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using F = ErdReihenFehler;

const char* Name(F f) {
  switch (f) {
    case F::Keiner:
      return "Keiner";
    case F::DateiFehlt:
      return "DateiFehlt";
    case F::NichtLesbar:
      return "NichtLesbar";
    case F::KeineZahl:
      return "KeineZahl";
    case F::ZahlZuLang:
      return "ZahlZuLang";
    case F::NichtEndlich:
      return "NichtEndlich";
    case F::ZuWenigeZahlen:
      return "ZuWenigeZahlen";
    case F::Nullzeichen:
      return "Nullzeichen";
    case F::ZuGross:
      return "ZuGross";
    case F::Unplausibel:
      return "Unplausibel";
  }
  return "?";
}

// Number i of the table; ErdReihenLesen stores numbers row by row as A, B, C.
double Zahl(const ErdReihen& r, int i) {
  const ErdReihenTerm& t = r[i / 3];
  return i % 3 == 0 ? t.A : i % 3 == 1 ? t.B : t.C;
}

// The tokens "0" "1" ... "n-1", so that every value shows its position.
std::vector<std::string> Nummern(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(std::to_string(i));
  return v;
}

// The 600 numbers of the shipped file as they are written there.
std::vector<std::string> EchteZahlen() {
  std::ifstream ein(test::EchteDatei());
  std::vector<std::string> v;
  for (std::string t; v.size() < 600 && ein >> t;) v.push_back(t);
  return v;
}

std::string Verbinde(const std::vector<std::string>& tokens, const std::string& trenner = " ") {
  std::string s;
  for (const std::string& t : tokens) s += t + trenner;
  return s;
}

std::string Lies(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& p, const std::string& inhalt) {
  std::ofstream(p, std::ios::binary) << inhalt;
}

// --- The shipped file --------------------------------------------------------

TEST(ErdReihenDatei, EchteDateiWirdVollstaendigGelesen) {
  const ErdReihenErgebnis& e = test::EchteReihen();
  ASSERT_TRUE(e.ok()) << Name(e.fehler);

  // Every number exactly as the C library converts it.
  std::istringstream in(Lies(test::EchteDatei()));
  std::vector<std::string> tokens{std::istream_iterator<std::string>(in), {}};
  ASSERT_EQ(tokens.size(), 600u);
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(Zahl(e.reihen, i), std::strtod(tokens[i].c_str(), nullptr))
        << "number " << i << " (row " << i / 3 + 1 << ") \"" << tokens[i] << "\"";
  }

  struct Zeile {
    int nr;  // 1-based as in the file
    double a, b, c;
  };
  const Zeile stichproben[] = {
      {1, 175347046, 0, 0},    // L0
      {129, 1, 3.14, 0},       // L5
      {130, 100013989, 0, 0},  // R0
      {189, 0, 0, 0},          // R5: no terms in the abridged table
      {197, 0, 0, 0},         {198, 0, 0, 0}, {199, 0, 0, 0}, {200, 0, 0, 0},  // B2..B5
  };
  for (const Zeile& z : stichproben) {
    const ErdReihenTerm& t = e.reihen[z.nr - 1];
    EXPECT_TRUE(t.A == z.a && t.B == z.b && t.C == z.c)
        << "row " << z.nr << ": " << t.A << " " << t.B << " " << t.C;
  }
}

TEST(ErdReihenDatei, GruppenDeckenAlleZeilenAb) {
  // Term counts of Meeus' abridged Earth table; R5 and B2..B5 hold one empty row.
  const int anzahl[18] = {64, 34, 20, 7, 3, 1, 40, 10, 6, 2, 1, 1, 5, 2, 1, 1, 1, 1};
  int naechste = 0;
  for (int g = 0; g < 18; ++g) {
    EXPECT_EQ(kErdReihenGruppen[g].erste, naechste) << "series " << g;
    EXPECT_EQ(kErdReihenGruppen[g].anzahl, anzahl[g]) << "series " << g;
    naechste = kErdReihenGruppen[g].erste + kErdReihenGruppen[g].anzahl;
  }
  EXPECT_EQ(naechste, kErdReihenZeilen);
}

// --- Number syntax -----------------------------------------------------------

// Each token is tried as the first and as the last of 600 numbers (the last
// one ends at the end of the text, not at a separator).
TEST(ErdReihenLesen, Zahlensyntax) {
  struct Fall {
    std::string token;
    F fehler;
    double wert;  // when accepted
    double relToleranz;
  };
  const std::string ziffern64 = "1" + std::string(63, '0');
  const Fall faelle[] = {
      {"+1", F::Keiner, 1, 0},
      {"-2.5", F::Keiner, -2.5, 0},
      {"3E5", F::Keiner, 3e5, 0},
      {"4e-3", F::Keiner, 4e-3, 0},
      {"1.5E+2", F::Keiner, 150, 0},
      {"007", F::Keiner, 7, 0},
      {"-0", F::Keiner, 0, 0},
      {"6283.07585", F::Keiner, 6283.07585, 0},
      {ziffern64, F::Keiner, 1e63, 1e-15},                           // 64 characters
      {"0." + std::string(61, '0') + "1", F::Keiner, 1e-62, 1e-15},  // 64 characters
      {"1.7976931348623157e308", F::Keiner, DBL_MAX, 1e-15},
      {"1e-400", F::Keiner, 0, 0},  // underflows to zero: tiny, not too large
      {"1,5", F::KeineZahl, 0, 0},
      {"1,0", F::KeineZahl, 0, 0},
      {"abc", F::KeineZahl, 0, 0},
      {"1.2.3", F::KeineZahl, 0, 0},
      {"1e", F::KeineZahl, 0, 0},
      {"1e+", F::KeineZahl, 0, 0},
      {"--1", F::KeineZahl, 0, 0},
      {"+-1", F::KeineZahl, 0, 0},
      {"+", F::KeineZahl, 0, 0},
      {"-", F::KeineZahl, 0, 0},
      {"e5", F::KeineZahl, 0, 0},
      {"0x10", F::KeineZahl, 0, 0},
      {"inf", F::KeineZahl, 0, 0},
      {"nan", F::KeineZahl, 0, 0},
      {"1f", F::KeineZahl, 0, 0},
      {"1\x7f", F::KeineZahl, 0, 0},                             // DEL (127) is not a separator
      {"1\xc2\xa0", F::KeineZahl, 0, 0},                         // nor is a non-ASCII blank
      {"1" + std::string(64, '0'), F::ZahlZuLang, 0, 0},         // 65 characters
      {"-" + std::string(64, '1'), F::ZahlZuLang, 0, 0},         // 65 with the sign
      {"0." + std::string(62, '0') + "1", F::ZahlZuLang, 0, 0},  // 65 characters
      {"1e400", F::NichtEndlich, 0, 0},
      {"-1e400", F::NichtEndlich, 0, 0},
      {"1.8e308", F::NichtEndlich, 0, 0},
  };
  for (const Fall& f : faelle) {
    for (int pos : {0, 599}) {
      SCOPED_TRACE(testing::Message() << "token \"" << f.token << "\" at position " << pos);
      std::vector<std::string> t = Nummern(600);
      t[pos] = f.token;
      std::string text = Verbinde(t);
      if (pos == 599) text.pop_back();
      const ErdReihenErgebnis e = ErdReihenLesen(text);
      EXPECT_EQ(Name(e.fehler), std::string(Name(f.fehler)));
      if (f.fehler == F::Keiner && e.ok()) {
        const double v = Zahl(e.reihen, pos);
        if (f.relToleranz == 0) {
          EXPECT_EQ(v, f.wert);
        } else {
          EXPECT_NEAR(v, f.wert, std::fabs(f.wert) * f.relToleranz) << "read " << v;
        }
        EXPECT_EQ(Zahl(e.reihen, pos == 0 ? 599 : 0), pos == 0 ? 599 : 0);
      }
    }
  }
}

// Any run of characters with codes 1..32 separates numbers; line structure
// carries no meaning.
TEST(ErdReihenLesen, Trennzeichen) {
  const std::string trenner[] = {
      " ", "\t", "\r\n", "\n", "\r", "\x01", "\x1f", "\x0b\x0c", " \t\r\n\x02 "};
  for (const std::string& tr : trenner) {
    SCOPED_TRACE(testing::Message() << "separator of " << tr.size() << " byte(s), first code "
                                    << static_cast<int>(static_cast<unsigned char>(tr[0])));
    const ErdReihenErgebnis e = ErdReihenLesen(tr + Verbinde(Nummern(600), tr));
    ASSERT_TRUE(e.ok()) << Name(e.fehler);
    for (int i = 0; i < 600; ++i) {
      ASSERT_EQ(Zahl(e.reihen, i), i) << "number " << i;
    }
  }
}

TEST(ErdReihenLesen, ZuWenigeZahlen) {
  const std::string faelle[] = {
      "",
      " \r\n\t ",
      "1",
      Verbinde(Nummern(599)),  // a truncated file is damaged, not padded with zeros
      Verbinde(Nummern(599), "\r\n") + "\r\n\r\n",
  };
  for (const std::string& text : faelle) {
    SCOPED_TRACE(testing::Message() << "text of " << text.size() << " bytes");
    EXPECT_EQ(Name(ErdReihenLesen(text).fehler), std::string(Name(F::ZuWenigeZahlen)));
  }
  // A bad number is reported as such even when the text is short as well.
  EXPECT_EQ(Name(ErdReihenLesen("1 2 x").fehler), std::string(Name(F::KeineZahl)));
}

TEST(ErdReihenLesen, NachDer600stenZahlWirdNichtsMehrGelesen) {
  const std::string reste[] = {
      "600",
      "garbage,1,5 ###",
      "1e400 " + std::string(200, '9'),
      "\xff\xfe\x7f",
      std::string(1, '\0') + "xyz",
  };
  for (const std::string& rest : reste) {
    SCOPED_TRACE(testing::Message() << "rest \"" << rest << "\"");
    const ErdReihenErgebnis e = ErdReihenLesen(Verbinde(Nummern(600)) + rest);
    ASSERT_TRUE(e.ok()) << Name(e.fehler);
    EXPECT_EQ(Zahl(e.reihen, 599), 599);
  }
}

// --- Reading from disk --------------------------------------------------------------

TEST(ErdReihenLaden, Dateien) {
  test::TempOrdner tmp;
  ASSERT_FALSE(tmp.Pfad().empty());
  const fs::path ordner = tmp.Pfad();

  const std::vector<std::string> zahlen = EchteZahlen();
  ASSERT_EQ(zahlen.size(), 600u);
  Schreibe(ordner / "gut.txt", Verbinde(zahlen, "\r\n"));
  const ErdReihenErgebnis e = ErdReihenLaden(ordner / "gut.txt");
  ASSERT_TRUE(e.ok()) << Name(e.fehler);
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(Zahl(e.reihen, i), std::stod(zahlen[i])) << "number " << i;
  }

  std::vector<std::string> komma = zahlen;
  komma[4] = "4,6692568";
  Schreibe(ordner / "komma.txt", Verbinde(komma, "\r\n"));
  EXPECT_EQ(Name(ErdReihenLaden(ordner / "komma.txt").fehler), std::string(Name(F::KeineZahl)));
}

// Numbers that parse but are not the Earth's orbit: the file counts as
// damaged. The same numbers read as a text are only parsed.
TEST(ErdReihenLaden, UnplausibleZahlen) {
  test::TempOrdner tmp;
  ASSERT_FALSE(tmp.Pfad().empty());
  const std::vector<std::string> zahlen = EchteZahlen();
  ASSERT_EQ(zahlen.size(), 600u);
  struct Fall {
    const char* name;
    int nummer;  // which number is replaced
    const char* wert;
  };
  const Fall faelle[] = {
      {"huge amplitude", 3 * 10, "1e300"},
      {"huge amplitude of a distance term", 3 * 140, "1e300"},
      {"changed frequency", 5, "6283.5"},
      {"large latitude term", 3 * 189, "1e6"},
      {"all numbers in order", -1, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> z = zahlen;
    if (f.nummer >= 0) {
      z[f.nummer] = f.wert;
    } else {
      for (int i = 0; i < 600; ++i) z[i] = std::to_string(i);
    }
    const std::string text = Verbinde(z, "\n");
    Schreibe(tmp.Pfad() / "Er.txt", text);
    EXPECT_EQ(Name(ErdReihenLaden(tmp.Pfad() / "Er.txt").fehler), std::string(Name(F::Unplausibel)));
    EXPECT_TRUE(ErdReihenLesen(text).ok());
  }
  EXPECT_TRUE(ErdReihenPlausibel(test::EchteReihen().reihen));
}

// Files that are not what they claim: each must end at once with a failure
// (the message of a damaged file), never block, spin or fill the memory.
TEST(ErdReihenLaden, FeindlicheDateien) {
  test::TempOrdner tmp;
  ASSERT_FALSE(tmp.Pfad().empty());
  const fs::path ordner = tmp.Pfad();
  const std::string gut = Verbinde(EchteZahlen(), "\n");

  fs::create_directory(ordner / "ordner.txt");
  ASSERT_EQ(::mkfifo((ordner / "fifo.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", ordner / "null.txt");
  {
    // 8 GB of holes: NUL bytes that cost no disk.
    std::ofstream(ordner / "riesig.txt") << "";
    fs::resize_file(ordner / "riesig.txt", std::uintmax_t{8} << 30);
  }
  Schreibe(ordner / "blanks.txt", std::string(kErdReihenHoechstBytes + 10, ' '));
  Schreibe(ordner / "spaet.txt", std::string(kErdReihenHoechstBytes, '\n') + gut);
  Schreibe(ordner / "knapp.txt", std::string(kErdReihenHoechstBytes - gut.size(), '\n') + gut);
  std::string mitNull = gut;
  mitNull[gut.size() / 2 + gut.substr(gut.size() / 2).find('\n')] = '\0';  // in place of a separator
  Schreibe(ordner / "mitnull.txt", mitNull);
  Schreibe(ordner / "nullamende.txt", gut + std::string(100, '\0'));
  std::string eineZeile = Verbinde(EchteZahlen(), " ");
  Schreibe(ordner / "einezeile.txt", eineZeile);
  Schreibe(ordner / "langezahl.txt", std::string(100000, '7'));

  struct Fall {
    const char* datei;
    F erwartet;
  };
  std::vector<Fall> faelle = {
      {"fehlt.txt", F::DateiFehlt},
      {"fehlt/Er.txt", F::DateiFehlt},
      {"ordner.txt", F::NichtLesbar},
      {"fifo.txt", F::NichtLesbar},      // opening it for reading would block
      {"null.txt", F::NichtLesbar},      // a device, endless
      {"riesig.txt", F::Nullzeichen},    // stops at the first byte
      {"blanks.txt", F::ZuGross},        // no numbers in the first MiB
      {"spaet.txt", F::ZuGross},         // the numbers come after the first MiB
      {"knapp.txt", F::Keiner},          // ... or just within it
      {"mitnull.txt", F::Nullzeichen},
      {"nullamende.txt", F::Keiner},     // after the 600th number nothing is read
      {"einezeile.txt", F::Keiner},
      {"langezahl.txt", F::ZahlZuLang},
  };
  if (::geteuid() != 0) {  // root may read any file
    Schreibe(ordner / "gesperrt.txt", gut);
    fs::permissions(ordner / "gesperrt.txt", fs::perms::none);
    faelle.push_back({"gesperrt.txt", F::NichtLesbar});
  }
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    EXPECT_EQ(Name(ErdReihenLaden(ordner / f.datei).fehler), std::string(Name(f.erwartet)));
  }
  // The same limits hold for a text in memory.
  EXPECT_EQ(Name(ErdReihenLesen(std::string(10, '\0')).fehler), std::string(Name(F::Nullzeichen)));
  EXPECT_EQ(Name(ErdReihenLesen(Verbinde(Nummern(599)) + std::string(5, '\0')).fehler),
            std::string(Name(F::Nullzeichen)));
  EXPECT_EQ(Name(ErdReihenLesen(std::string(kErdReihenHoechstBytes + 1, '\t')).fehler),
            std::string(Name(F::ZuGross)));
}

// --- Lookup -----------------------------------------------------------

TEST(ErdReihenPfad, ArbeitsordnerVorProgrammordner) {
  test::TempOrdner tmp;
  ASSERT_FALSE(tmp.Pfad().empty());
  const fs::path arbeit = tmp.Pfad() / "arbeit";
  const fs::path programm = tmp.Pfad() / "programm";
  fs::create_directories(arbeit);
  fs::create_directories(programm / "Data");
  Schreibe(programm / "Data" / "Er.txt", "x");
  // The working directory counts only for a program in its build tree.
  Schreibe(programm / kBaubaumMarke, "");

  test::ArbeitsordnerWechsel wechsel(arbeit);
  // Only beside the executable.
  EXPECT_TRUE(fs::equivalent(ErdReihenPfad(programm), programm / "Data" / "Er.txt"))
      << ErdReihenPfad(programm);

  // In both places: the working directory wins.
  fs::create_directories(arbeit / "Data");
  Schreibe(arbeit / "Data" / "Er.txt", "x");
  EXPECT_TRUE(fs::equivalent(ErdReihenPfad(programm), arbeit / "Data" / "Er.txt"))
      << ErdReihenPfad(programm);

  // Nowhere: the working-directory candidate.
  fs::remove_all(arbeit / "Data");
  fs::remove_all(programm / "Data");
  EXPECT_EQ(fs::absolute(ErdReihenPfad(programm)).lexically_normal(),
            (fs::current_path() / "Data" / "Er.txt").lexically_normal());
}

}  // namespace
}  // namespace velmora
