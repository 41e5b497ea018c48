// The command line parsed in-process: what each argument list asks for,
// the values it sets and the errors it gives.
#include "cli/optionen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Argumente = std::vector<std::string>;

// The first argument picks the command and an empty list opens the window. A "--help" or "-h"
// anywhere turns the list into Befehl::Hilfe, even where the rest would be refused, as with the
// oversized "--size 99999x1" or the ".jpg" name. Errors about the first argument quote it
// ("'--lsting'"), while errors about later options use the colon form ("unbekannte Option:
// --bogus").
TEST(Befehlszeile, ErstesArgumentUndHilfeUeberall) {
  struct Fall {
    Argumente argumente;
    Befehl befehl;
    const char* fehler;  // start of the error text for Befehl::Fehler
  };
  // "--summer-time" is accepted before or after "--time cet" but refused without it or with
  // "--time lmt", for both listing and render. "--csv" belongs to the listing only, and "--size"
  // to the render only.
  const Fall faelle[] = {
      {{}, Befehl::Fenster, ""},
      {{"--help"}, Befehl::Hilfe, ""},
      {{"-h"}, Befehl::Hilfe, ""},
      {{"--listing", "--help"}, Befehl::Hilfe, ""},
      {{"--listing", "--mode", "globe", "--help"}, Befehl::Hilfe, ""},
      {{"--render", "--help"}, Befehl::Hilfe, ""},
      {{"--render", "a.png", "--size", "99999x1", "-h"}, Befehl::Hilfe, ""},
      {{"--version"}, Befehl::Version, ""},
      {{"--listing"}, Befehl::Liste, ""},
      {{"--render", "a.png"}, Befehl::Render, ""},
      {{"--lsting"}, Befehl::Fehler, "unbekannte Option '--lsting'"},
      {{"a.png"}, Befehl::Fehler, "unbekannte Option 'a.png'"},
      {{"--listing", "--bogus", "1"}, Befehl::Fehler, "unbekannte Option: --bogus"},
      {{"--listing", "--mode"}, Befehl::Fehler, "Option --mode ohne Wert"},
      {{"--listing", "--size", "10x10"}, Befehl::Fehler, "unbekannte Option: --size"},
      {{"--render"}, Befehl::Fehler, "--render ohne Dateinamen"},
      {{"--render", "--size", "10x10"}, Befehl::Fehler, "--render ohne Dateinamen"},
      {{"--render", "a.png", "--csv"}, Befehl::Fehler, "--csv gilt nur für --listing"},
      {{"--render", "a.png", "--step"}, Befehl::Fehler, "Option --step ohne Wert"},
      {{"--listing", "--time", "cet", "--summer-time"}, Befehl::Liste, ""},
      {{"--listing", "--summer-time", "--time", "cet"}, Befehl::Liste, ""},
      {{"--render", "a.png", "--summer-time", "--time", "cet"}, Befehl::Render, ""},
      {{"--listing", "--summer-time"}, Befehl::Fehler, "--summer-time gilt nur mit --time cet"},
      {{"--listing", "--time", "lmt", "--summer-time"},
       Befehl::Fehler,
       "--summer-time gilt nur mit --time cet"},
      {{"--render", "a.png", "--summer-time"},
       Befehl::Fehler,
       "--summer-time gilt nur mit --time cet"},
      {{"--render", "a.jpg"}, Befehl::Fehler, "--render schreibt nur PNG (.png), SVG (.svg)"},
      {{"--render", "a.jpg", "--help"}, Befehl::Hilfe, ""},
  };
  for (const Fall& f : faelle) {
    std::string name;
    for (const auto& a : f.argumente) name += a + " ";
    // The joined argument list goes into the trace, so a failing case names its own arguments.
    SCOPED_TRACE(name);
    const Befehlszeile b = BefehlszeileLesen(f.argumente);
    EXPECT_EQ(b.befehl, f.befehl) << b.fehler;
    // rfind with position 0 only tests whether the error text begins with f.fehler. An empty
    // expected prefix matches any text, so for those cases only the command is compared.
    EXPECT_EQ(b.fehler.rfind(f.fehler, 0), 0u) << b.fehler;
  }
}

// The help text must state the same limits that GroesseUndSchritt enforces: 32767 per side,
// 268435456 (2^28) pixels in all, and steps up to 3660.
TEST(Befehlszeile, HilfeNenntDieGrenzen) {
  const std::string hilfe = kHilfe;
  EXPECT_NE(hilfe.find("je 1 bis 32767 Pixel"), std::string::npos);
  EXPECT_NE(hilfe.find("höchstens 268435456 Pixel"), std::string::npos);
  EXPECT_NE(hilfe.find("1 bis 3660"), std::string::npos);
}

// Every listing option is read in one call. Most values are kept as text for the run to check, so
// the comma in "7,5" passes here. A leading minus in "--date" stays with the year, so "-500-07-04"
// splits into "-500", "07" and "04".
TEST(StapelOptionen, JedeOptionSetztIhrenWert) {
  StapelOptionen o;
  ASSERT_EQ(StapelOptionenLesen(
                {"--mode", "time-circle", "--variant", "3", "--date", "-500-07-04", "--longitude",
                 "7,5", "--latitude", "-33", "--standard-altitude", "geometric", "--time", "cet",
                 "--summer-time", "--azimuth-reference", "north", "--csv"},
                o),
            "");
  EXPECT_EQ(o.modus, Darstellung::Zeitkreis);
  EXPECT_EQ(o.variante, 3);
  EXPECT_EQ(o.jahr, "-500");
  EXPECT_EQ(o.monat, "07");
  EXPECT_EQ(o.tag, "04");
  EXPECT_EQ(o.laenge, "7,5");  // checked by the run, as the panel's edit would be
  EXPECT_EQ(o.breite, "-33");
  EXPECT_EQ(o.hoehe, "geometric");
  EXPECT_EQ(o.zeit, "cet");
  EXPECT_TRUE(o.zeitGesetzt);
  EXPECT_TRUE(o.sommerzeit);
  // "--azimuth-reference north" leaves azimutSN false; the default is not checked here.
  EXPECT_FALSE(o.azimutSN);
  EXPECT_TRUE(o.csv);

  // A default-built StapelOptionen is the horizon circle, variant 1 and "ut", with no time set.
  const StapelOptionen standard;
  EXPECT_EQ(standard.modus, Darstellung::Horizontkreis);
  EXPECT_EQ(standard.variante, 1);
  EXPECT_EQ(standard.zeit, "ut");
  EXPECT_FALSE(standard.zeitGesetzt);  // the time circle keeps its local mean time
  EXPECT_FALSE(standard.sommerzeit);
  EXPECT_FALSE(standard.csv);
}

// Each case pairs one wrong argument list with the start of the error it must give. The value is
// quoted at the end of the message where it is unknown.
TEST(StapelOptionen, FalscheWerte) {
  const struct {
    Argumente argumente;
    const char* fehler;
  } faelle[] = {
      {{"--variant", "4"}, "Laufart muss 1, 2 oder 3 sein: 4"},
      {{"--variant", "1x"}, "Laufart muss"},
      {{"--mode", "globe"}, "unbekannte Darstellung: globe"},
      {{"--date", "2014/03/21"}, "Datum nicht in der Form"},
      {{"--date", "2014-03"}, "Datum nicht in der Form"},
      {{"--date", "2014-03-21-1"}, "Datum nicht in der Form"},
      {{"--time", "pst"}, "unbekannte Zeitangabe: pst"},
      {{"--standard-altitude", "high"}, "unbekannte Standardhöhe: high"},
      {{"--azimuth-reference", "east"}, "unbekannter Azimutbezug: east"},
      {{"--csv", "--latitude"}, "Option --latitude ohne Wert"},
      {{"latitude", "5"}, "unbekannte Option: latitude"},
  };
  for (const auto& f : faelle) {
    // Every case has at least one argument, so f.argumente[0] exists. The second argument is added
    // only when present.
    SCOPED_TRACE(f.argumente[0] + " " + (f.argumente.size() > 1 ? f.argumente[1] : ""));
    StapelOptionen o;
    const std::string fehler = StapelOptionenLesen(f.argumente, o);
    EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
  }
}

// The suffix says the format, in any case; a name without one (a device,
// a pipe) is PNG, and every other suffix is refused before a run starts.
TEST(RenderOptionen, EndungWaehltDasFormat) {
  // An empty format means the name must be refused.
  const struct {
    const char* datei;
    std::optional<RenderFormat> format;
  } faelle[] = {
      {"a.png", RenderFormat::Png},
      {"B.PNG", RenderFormat::Png},
      {"/x/b.SVG", RenderFormat::Svg},
      {"c.d.Pdf", RenderFormat::Pdf},
      {"/dev/stdout", RenderFormat::Png},
      {"bild", RenderFormat::Png},
      {"bild.", RenderFormat::Png},
      {"ordner.svg/bild", RenderFormat::Png},
      {"a.jpg", std::nullopt},
      {"a.JPEG", std::nullopt},
      {"a.webp", std::nullopt},
      {"a.svgz", std::nullopt},
      {"a.png.gz", std::nullopt},
      {"a.pn", std::nullopt},
      {"ordner.png/a.tif", std::nullopt},
      {".bashrc", std::nullopt},
  };
  // Each name is checked twice: once by the suffix function alone, and once by
  // RenderOptionenLesen, which must refuse exactly the names without a format. Only the last path
  // part counts, so "ordner.svg/bild" is PNG. ".bashrc" is read as having a suffix, while "bild."
  // with an empty suffix is PNG.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.datei);
    EXPECT_EQ(RenderFormatAusName(f.datei), f.format);
    RenderOptionen o;
    const std::string fehler = RenderOptionenLesen({f.datei}, o);
    if (f.format) {
      EXPECT_EQ(fehler, "");
    } else {
      // This is the full message for a refused name, including PDF. The command-line test checks
      // only its start.
      EXPECT_EQ(fehler, std::string("--render schreibt nur PNG (.png), SVG (.svg) oder PDF "
                                    "(.pdf), nicht ") +
                            f.datei);
    }
  }
}

// Size and step: each side 1 ... 32767, at most 2^28 pixels in all, steps
// 1 ... 3660; anything else is refused before a run starts.
TEST(RenderOptionen, GroesseUndSchritt) {
  // Error cases leave the three numbers at 0, and they are not read for them.
  struct Fall {
    Argumente optionen;
    const char* fehler;  // start of the error, or "" when accepted
    int breite = 0, hoehe = 0, schritt = 0;
  };
  // Without options the picture is 1280x1024 with step 1. A side outside 1 ... 32767 or a
  // malformed size gives "nicht in der Form". A well-formed size above the area cap gives "zu
  // groß". For example, 16384x16384 = 268435456 passes, but 16384x16385 and 32767x8193 are over.
  const Fall faelle[] = {
      {{}, "", 1280, 1024, 1},
      {{"--size", "1x1"}, "", 1, 1, 1},
      {{"--size", "32767x1"}, "", 32767, 1, 1},
      {{"--size", "32767x8192"}, "", 32767, 8192, 1},
      {{"--size", "8192x32767"}, "", 8192, 32767, 1},
      {{"--size", "16384x16384"}, "", 16384, 16384, 1},  // exactly 2^28
      {{"--size", "16384x16385"}, "Größe 16384x16385 zu groß"},
      {{"--size", "26000x26000"}, "Größe 26000x26000 zu groß"},
      {{"--size", "32767x32767"}, "Größe 32767x32767 zu groß"},
      {{"--size", "32767x8193"}, "Größe 32767x8193 zu groß"},
      {{"--size", "0x10"}, "Größe nicht in der Form"},
      {{"--size", "32768x10"}, "Größe nicht in der Form"},
      {{"--size", "99999999999x1"}, "Größe nicht in der Form"},
      {{"--size", "64"}, "Größe nicht in der Form"},
      {{"--size", "-1x5"}, "Größe nicht in der Form"},
      {{"--size", "+5x5"}, "Größe nicht in der Form"},
      {{"--size", "5x5x5"}, "Größe nicht in der Form"},
      {{"--size", "x"}, "Größe nicht in der Form"},
      {{"--step", "1"}, "", 1280, 1024, 1},
      {{"--step", "3660"}, "", 1280, 1024, 3660},
      {{"--step", "3661"}, "Schritt muss eine ganze Zahl von 1 bis 3660 sein: 3661"},
      {{"--step", "2147483647"}, "Schritt muss"},
      {{"--step", "4294967297"}, "Schritt muss"},
      {{"--step", "0"}, "Schritt muss"},
      {{"--step", "-1"}, "Schritt muss"},
      {{"--step", "1.5"}, "Schritt muss"},
      {{"--step", ""}, "Schritt muss"},
      {{"--size", "20x10", "--step", "7", "--mode", "day-arc", "--start-screen"}, "", 20, 10, 7},
  };
  for (const Fall& f : faelle) {
    std::string name;
    for (const auto& a : f.optionen) name += a + " ";
    SCOPED_TRACE(name);
    // The file name always comes first, and the options under test follow it.
    Argumente argumente{"bild.png"};
    argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
    RenderOptionen o;
    const std::string fehler = RenderOptionenLesen(argumente, o);
    EXPECT_EQ(fehler.rfind(f.fehler, 0), 0u) << fehler;
    // An empty expected prefix marks an accepted case. The error must then be empty, and the
    // parsed file, size and step must match.
    if (*f.fehler == '\0') {
      EXPECT_EQ(fehler, "");
      EXPECT_EQ(o.datei, "bild.png");
      EXPECT_EQ(o.breite, f.breite);
      EXPECT_EQ(o.hoehe, f.hoehe);
      EXPECT_EQ(o.schritt, f.schritt);
      // The area is multiplied in 64 bits and compared with kHoechstePixel, so every accepted size
      // stays within the cap.
      EXPECT_LE(int64_t{o.breite} * o.hoehe, kHoechstePixel);
    }
  }
}

// The view settings: on or off, only for pictures; unset keeps the menu's
// state after the mode is chosen.
TEST(RenderOptionen, AnsichtEinUndAus) {
  // Each view switch takes an explicit "on" or "off" and lands in o.lauf.
  RenderOptionen o;
  ASSERT_EQ(
      RenderOptionenLesen({"b.svg", "--globe", "off", "--altitude-scale", "off", "--ticks", "on",
                           "--sky-disk", "off", "--horizon-lines", "off", "--sunset-arc", "on"},
                          o),
      "");
  EXPECT_EQ(o.lauf.globus, false);
  EXPECT_EQ(o.lauf.hoehenanzeige, false);
  EXPECT_EQ(o.lauf.teilstriche, true);
  EXPECT_EQ(o.lauf.himmelsscheibe, false);
  EXPECT_EQ(o.lauf.linienHoBo, false);
  EXPECT_EQ(o.lauf.hoBoUntergang, true);

  // In a default StapelOptionen each view setting tests false, so a listing leaves them unset.
  const StapelOptionen standard;
  EXPECT_FALSE(standard.globus || standard.hoehenanzeige || standard.teilstriche ||
               standard.himmelsscheibe || standard.linienHoBo || standard.hoBoUntergang);

  // One RenderOptionen object is reused for both refusals, since only the messages are compared.
  RenderOptionen falsch;
  EXPECT_EQ(RenderOptionenLesen({"b.png", "--globe", "ja"}, falsch), "on oder off erwartet: ja");
  EXPECT_EQ(RenderOptionenLesen({"b.png", "--ticks"}, falsch), "Option --ticks ohne Wert");
  StapelOptionen liste;
  // The listing does not know the picture-only options.
  EXPECT_EQ(StapelOptionenLesen({"--globe", "off"}, liste), "unbekannte Option: --globe");
}

// The sculpture's view: numbers with a point within their ranges, only
// for pictures; anything else is refused with the range in the message.
TEST(RenderOptionen, SkulpturAnsichtInDenGrenzen) {
  // The range ends are inclusive: azimuth 360 and elevation -10 are accepted.
  RenderOptionen o;
  ASSERT_EQ(RenderOptionenLesen({"s.pdf", "--mode", "sculpture", "--view-azimuth", "360",
                                 "--view-elevation", "-10", "--zoom", "2.5"},
                                o),
            "");
  EXPECT_EQ(o.lauf.modus, Darstellung::Skulptur);
  EXPECT_EQ(o.lauf.ansichtAzimut, 360.0);
  EXPECT_EQ(o.lauf.ansichtHoehe, -10.0);
  EXPECT_EQ(o.lauf.zoom, 2.5);
  const StapelOptionen standard;
  EXPECT_FALSE(standard.ansichtAzimut || standard.ansichtHoehe || standard.zoom);

  struct Fall {
    const char* option;
    const char* wert;
    const char* fehler;
  };
  const char* azimut = "Blickrichtung muss eine Zahl von 0 bis 360 (Grad) sein: ";
  const char* hoehe = "Blickhöhe muss eine Zahl von -10 bis 90 (Grad) sein: ";
  const char* zoom = "Vergrößerung muss eine Zahl von 0.5 bis 3 sein: ";
  // Only plain decimals with a point are numbers here. An exponent ("1e2"), a comma, "nan", "inf",
  // an empty string, a lone "-" or a lone "." is refused just like a value out of range.
  const Fall faelle[] = {
      {"--view-azimuth", "360.5", azimut},
      {"--view-azimuth", "-1", azimut},
      {"--view-azimuth", "abc", azimut},
      {"--view-azimuth", "nan", azimut},
      {"--view-azimuth", "1e2", azimut},
      {"--view-azimuth", "45,5", azimut},
      {"--view-azimuth", "", azimut},
      {"--view-azimuth", "-", azimut},
      {"--view-elevation", "90.01", hoehe},
      {"--view-elevation", "-10.5", hoehe},
      {"--view-elevation", "inf", hoehe},
      {"--zoom", "0.49", zoom},
      {"--zoom", "3.1", zoom},
      {"--zoom", ".", zoom},
  };
  for (const Fall& f : faelle) {
    RenderOptionen r;
    // The message is the range text followed by the raw value, unchanged.
    EXPECT_EQ(RenderOptionenLesen({"s.png", f.option, f.wert}, r), std::string(f.fehler) + f.wert);
  }
  // A leading plus and a leading or trailing point are accepted forms.
  for (const char* gut : {"0", "+12.5", ".5", "7.", "359.999"}) {
    RenderOptionen r;
    EXPECT_EQ(RenderOptionenLesen({"s.png", "--view-azimuth", gut}, r), "") << gut;
  }
  StapelOptionen liste;
  EXPECT_EQ(StapelOptionenLesen({"--zoom", "2"}, liste), "unbekannte Option: --zoom");
  // The whole command line is refused as well when the zoom is out of range ("9" is above 3).
  EXPECT_EQ(BefehlszeileLesen({"--render", "s.png", "--zoom", "9"}).befehl, Befehl::Fehler);
}

// No chart is chosen until "--chart" is given.
TEST(RenderOptionen, Jahresdiagramme) {
  RenderOptionen o;
  EXPECT_FALSE(o.diagramm);
  ASSERT_EQ(RenderOptionenLesen({"b.svg", "--chart", "analemma", "--chart-time", "9:05"}, o), "");
  EXPECT_EQ(o.diagramm, Diagrammart::Analemma);
  // "9:05" is read as 9 * 60 + 5 = 545 minutes, so a one-digit hour is accepted.
  EXPECT_EQ(o.diagrammMinuten, 545);
  for (const char* name : {"times", "azimuth", "altitude", "sunpath"}) {
    RenderOptionen r;
    EXPECT_EQ(RenderOptionenLesen({"b.png", "--chart", name}, r), "") << name;
    // DiagrammName gives back the option's own word for each chart, so name and option go both
    // ways.
    EXPECT_EQ(DiagrammName(*r.diagramm), std::string(name));
  }
  RenderOptionen falsch;
  EXPECT_EQ(RenderOptionenLesen({"b.png", "--chart", "moon"}, falsch),
            "unbekanntes Diagramm: moon");
  // A point instead of the colon is refused.
  EXPECT_EQ(RenderOptionenLesen({"b.png", "--chart-time", "12.00"}, falsch),
            "Uhrzeit nicht in der Form HH:MM: 12.00");
  StapelOptionen liste;
  EXPECT_EQ(StapelOptionenLesen({"--chart", "times"}, liste), "unbekannte Option: --chart");
}

// Mode, "--time" and the other run options are stored in o.lauf. "--time lmt" marks the time as
// set, while "--start-screen" is a render field of its own. csv and jedesBildZeichnen stay false
// when not asked for.
TEST(RenderOptionen, LaufoptionenGehenAnDenLauf) {
  RenderOptionen o;
  ASSERT_EQ(
      RenderOptionenLesen({"b.png", "--mode", "day-arc", "--start-screen", "--time", "lmt"}, o),
      "");
  EXPECT_EQ(o.lauf.modus, Darstellung::Tagesbogen);
  EXPECT_TRUE(o.startbild);
  EXPECT_TRUE(o.lauf.zeitGesetzt);
  EXPECT_FALSE(o.lauf.csv);
  EXPECT_FALSE(o.jedesBildZeichnen);
}

}  // namespace
}  // namespace velmora
