/*
 * Parses the command line into a Befehlszeile. The first argument chooses the command, and the
 * rest goes through tables of Option rows; each row names an option, says whether it takes the
 * next argument, and gives a setter that returns an error text or empty. Anwenden applies one
 * table at position i. StapelOptionenLesen tries the listing and run tables; RenderOptionenLesen
 * takes a file name first, then render, run and view options, writing the last two into opt.lauf.
 * LaufOptionenPruefen checks combinations after all options. The first error stops parsing and
 * makes the command Befehl::Fehler.
 */
#include "cli/optionen.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <span>
#include <string_view>

namespace velmora {

// Defaults are given in parentheses. The limits are written here and in the setters' error texts
// as plain numbers, so they must be kept in step with kGroessteSeite, kHoechstePixel and
// kHoechsterSchritt.
const char* const kHilfe =
    "Aufruf: velmora [--listing [Optionen]] | --render DATEI [Optionen] | --list-places [ANFANG]\n"
    "        | --help | --version\n"
    "\n"
    "Ohne Argumente startet das Programm mit seinen Fenstern.\n"
    "\n"
    "--listing  berechnet einen Lauf ohne Fenster und gibt die Datenausgabe aus.\n"
    "  --mode day-arc|horizon-arc|horizon-circle|time-circle|sculpture\n"
    "                                        Darstellung (horizon-circle)\n"
    "  --variant 1|2|3                       Laufart (1)\n"
    "  --date J-MM-TT                        Startdatum (2014-03-21)\n"
    "  --longitude X                         geographische Länge, West positiv (-10)\n"
    "  --latitude Y                          geographische Breite (53.5)\n"
    "  --place NAME                          ein Ort der Ortsliste (Name oder eindeutiger\n"
    "                                        Anfang, \"Valencia, ES\"): seine Länge, Breite\n"
    "                                        und Zeitzone\n"
    "  --zone IANA-NAME                      eine Zeitzone ohne Ort (Europe/Berlin)\n"
    "  --standard-altitude normal|centre|geometric   Auf-/Untergang (normal)\n"
    "  --time ut|cet|lmt|zone                Zeitangabe (ut; beim Zeitkreis lmt); zone: die\n"
    "                                        Zonenzeit des Ortes (mit --place oder --zone)\n"
    "  --summer-time                         mit --time cet: im Sommer MESZ (UT + 2 h)\n"
    "  --azimuth-reference sn|north          Azimut auf S/N beziehen (sn)\n"
    "  --csv                                 die Zeilen als CSV mit Kopfzeile, Datum als\n"
    "                                        2014-03-21 und Dezimalpunkt\n"
    "--render DATEI  zeichnet einen Lauf ohne Fenster und speichert ein Bild, nach der\n"
    "  Endung der Datei als PNG (.png), SVG (.svg) oder PDF (.pdf); eine Datei ohne\n"
    "  Endung (etwa /dev/stdout) als PNG; die Optionen von --listing außer --csv, dazu:\n"
    "  --size BxH                            Bildgröße, je 1 bis 32767 Pixel und\n"
    "                                        zusammen höchstens 268435456 Pixel (1280x1024)\n"
    "  --step N                              das Bild nach Schritt N, 1 bis 3660, höchstens\n"
    "                                        das letzte verschiedene (1)\n"
    "  --start-screen                        der Startbildschirm statt eines Laufs\n"
    "  --globe on|off                        Globus anzeigen (on)\n"
    "  --altitude-scale on|off               Hoehenanzeige (on)\n"
    "  --ticks on|off                        Teilstriche anzeigen (Tagesbogen on, sonst off)\n"
    "  --sky-disk on|off                     Himmelsscheibe/Kreis (on)\n"
    "  --horizon-lines on|off                Linien zum Horizontbogen (on)\n"
    "  --sunset-arc on|off                   Horizontbogen Untergang (off)\n"
    "  --view-azimuth GRAD                   Ringskulptur: Blick aus dieser Richtung,\n"
    "                                        0 bis 360, 0 Nord, 90 Ost (135)\n"
    "  --view-elevation GRAD                 Ringskulptur: Blickhöhe, -10 bis 90 (25)\n"
    "  --zoom F                              Ringskulptur: Vergrößerung, 0.5 bis 3 (1)\n"
    "  --chart times|azimuth|altitude|analemma|sunpath   statt eines Laufs ein\n"
    "                                        Jahresdiagramm für Ort, Jahr und Zeitangabe\n"
    "  --chart-time HH:MM                    Uhrzeit des Analemmas (12:00)\n"
    "--list-places [ANFANG]  die Orte der Ortsliste, einer je Zeile: Name, Land, Breite,\n"
    "  Länge (West positiv wie bei --longitude), Zeitzone; mit ANFANG nur die Orte,\n"
    "  deren Name so beginnt\n"
    "--help     diese Hilfe\n"
    "--version  die Versionsnummer\n";

std::optional<RenderFormat> RenderFormatAusName(std::string_view datei) {
  // Only the part after the last '/' is searched for an extension, so a dot in a directory name
  // does not count.
  const auto trenner = datei.find_last_of('/');
  const std::string_view name =
      trenner == std::string_view::npos ? datei : datei.substr(trenner + 1);
  const auto punkt = name.find_last_of('.');
  // No dot, or a trailing dot, means PNG: "bild" and "bild." both give Png.
  if (punkt == std::string_view::npos || punkt + 1 == name.size()) return RenderFormat::Png;
  std::string endung(name.substr(punkt + 1));
  // ASCII lower-casing, so "Bild.SVG" gives Svg; any other extension, such as "jpg", gives
  // nullopt.
  for (char& c : endung) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (endung == "png") return RenderFormat::Png;
  if (endung == "svg") return RenderFormat::Svg;
  if (endung == "pdf") return RenderFormat::Pdf;
  return std::nullopt;
}

std::optional<Darstellung> DarstellungAusName(std::string_view name) {
  // Names match exactly and are case-sensitive.
  if (name == "day-arc") return Darstellung::Tagesbogen;
  if (name == "horizon-arc") return Darstellung::Horizontbogen;
  if (name == "horizon-circle") return Darstellung::Horizontkreis;
  if (name == "time-circle") return Darstellung::Zeitkreis;
  if (name == "sculpture") return Darstellung::Skulptur;
  return std::nullopt;
}

namespace {

// One row of an option table: the option, whether it takes a value, and
// what it does with it (an error text, or empty when the value is fine).
template <class Ziel>
struct Option {
  std::string_view name;
  bool mitWert;
  // Receives an empty string when mitWert is false.
  std::string (*setzen)(Ziel& ziel, const std::string& wert);
};

bool Eines(const std::string& wert, std::initializer_list<const char*> erlaubt) {
  // An exact string comparison against each allowed spelling.
  return std::any_of(erlaubt.begin(), erlaubt.end(), [&](const char* e) { return wert == e; });
}

// "2014-03-21", "-500-03-21": three parts as the panel's edits take them.
bool DatumZerlegen(const std::string& text, StapelOptionen& opt) {
  // A leading '-' is the year's sign, and splitting starts after it: "-500-03-21" gives jahr
  // "-500", monat "03", tag "21". Exactly two further hyphens are required, so "2014-03" and
  // "2014-03-21-1" fail. The parts are not checked for digits here.
  const bool negativ = !text.empty() && text[0] == '-';
  const std::string rest = negativ ? text.substr(1) : text;
  const auto a = rest.find('-');
  if (a == std::string::npos) return false;
  const auto b = rest.find('-', a + 1);
  if (b == std::string::npos || rest.find('-', b + 1) != std::string::npos) return false;
  opt.jahr = (negativ ? "-" : "") + rest.substr(0, a);
  opt.monat = rest.substr(a + 1, b - a - 1);
  opt.tag = rest.substr(b + 1);
  // The parts are written into opt before this test, so "2014--21" leaves them set but returns
  // false, and the caller stops with an error.
  return !opt.jahr.empty() && !opt.monat.empty() && !opt.tag.empty();
}

// A whole number from lo to hi written in decimal digits only.
bool ZahlLesen(const std::string& text, int64_t lo, int64_t hi, int64_t& wert) {
  // At most 10 digits, so w stays below 10^10 and cannot overflow int64. A sign is refused as a
  // non-digit.
  if (text.empty() || text.size() > 10) return false;
  int64_t w = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    w = w * 10 + (c - '0');
  }
  if (w < lo || w > hi) return false;
  wert = w;
  return true;
}

std::string GroesseSetzen(RenderOptionen& opt, const std::string& w) {
  // Splits at the first 'x': "1280x1024" gives 1280 and 1024, while "12x34x5" fails because "34x5"
  // is not all digits.
  const auto x = w.find('x');
  int64_t b = 0, h = 0;
  if (x == std::string::npos || !ZahlLesen(w.substr(0, x), 1, kGroessteSeite, b) ||
      !ZahlLesen(w.substr(x + 1), 1, kGroessteSeite, h)) {
    return "Größe nicht in der Form BxH mit je 1 bis 32767: " + w;
  }
  // The product is formed in int64, where 32767 * 32767 fits; 20000x20000 (400000000) is refused.
  if (b * h > kHoechstePixel) {
    return "Größe " + w + " zu groß: höchstens 268435456 Pixel (B mal H)";
  }
  opt.breite = static_cast<int>(b);
  opt.hoehe = static_cast<int>(h);
  return "";
}

std::string SchrittSetzen(RenderOptionen& opt, const std::string& w) {
  int64_t n = 0;
  if (!ZahlLesen(w, 1, kHoechsterSchritt, n))
    return "Schritt muss eine ganze Zahl von 1 bis 3660 sein: " + w;
  opt.schritt = static_cast<int32_t>(n);
  return "";
}

const Option<StapelOptionen> kLaufOptionen[] = {
    {"--mode", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       const auto modus = DarstellungAusName(w);
       if (!modus) return "unbekannte Darstellung: " + w;
       o.modus = *modus;
       return "";
     }},
    {"--variant", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (!Eines(w, {"1", "2", "3"})) return "Laufart muss 1, 2 oder 3 sein: " + w;
       // w is exactly "1", "2" or "3" here, so w[0] - '0' is 1 to 3.
       o.variante = w[0] - '0';
       return "";
     }},
    {"--date", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (!DatumZerlegen(w, o)) return "Datum nicht in der Form J-MM-TT: " + w;
       return "";
     }},
    {"--longitude", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       // The text is stored unchecked. koordinatenGesetzt lets LaufOptionenPruefen refuse it
       // together with --place.
       o.laenge = w;
       o.koordinatenGesetzt = true;
       return "";
     }},
    {"--latitude", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       o.breite = w;
       o.koordinatenGesetzt = true;
       return "";
     }},
    {"--place", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       // An empty name is refused so that an empty o.ort can mean "no --place" later.
       if (w.empty()) return "--place ohne Ortsnamen";
       o.ort = w;
       return "";
     }},
    {"--zone", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (w.empty()) return "--zone ohne Zeitzone";
       o.zone = w;
       return "";
     }},
    {"--standard-altitude", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (!Eines(w, {"normal", "centre", "geometric"})) return "unbekannte Standardhöhe: " + w;
       o.hoehe = w;
       return "";
     }},
    {"--time", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (!Eines(w, {"ut", "cet", "lmt", "zone"})) return "unbekannte Zeitangabe: " + w;
       o.zeit = w;
       // Records that the time was given explicitly, as opposed to the value o.zeit already held.
       o.zeitGesetzt = true;
       return "";
     }},
    {"--summer-time", false,
     [](StapelOptionen& o, const std::string&) -> std::string {
       o.sommerzeit = true;
       return "";
     }},
    {"--azimuth-reference", true,
     [](StapelOptionen& o, const std::string& w) -> std::string {
       if (!Eines(w, {"sn", "north"})) return "unbekannter Azimutbezug: " + w;
       // true for "sn", false for "north".
       o.azimutSN = w == "sn";
       return "";
     }},
};

// "on" or "off" into one of the view settings.
template <std::optional<bool> StapelOptionen::*feld>
std::string Schalter(StapelOptionen& o, const std::string& w) {
  // The member-pointer parameter lets this one function fill each optional<bool> view field; a
  // field stays empty when its option is not given.
  if (!Eines(w, {"on", "off"})) return "on oder off erwartet: " + w;
  o.*feld = w == "on";
  return "";
}

// A decimal number with a point from lo to hi: digits, an optional sign
// and fraction; no exponent, no "inf" or "nan".
bool DezimalLesen(const std::string& text, double lo, double hi, double& wert) {
  // Accepts forms such as "+1.5", "-.5" and "5.", and rejects "1e3", "inf", "1.2.3" and a lone
  // sign.
  if (text.empty() || text.size() > 32) return false;
  std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  bool ziffern = false, punkt = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      ziffern = true;
    } else if (text[i] == '.' && !punkt) {
      punkt = true;
    } else {
      return false;
    }
  }
  if (!ziffern) return false;
  // Whatever the locale: from_chars always reads the point.
  const char* anfang = text.data() + (text[0] == '+' ? 1 : 0);
  double w = 0;
  const auto [ende, fehler] = std::from_chars(anfang, text.data() + text.size(), w);
  // The range test is negated so that it would also refuse a NaN. The bounds are inclusive: "-10"
  // passes for the elevation.
  if (fehler != std::errc() || ende != text.data() + text.size() || !(w >= lo && w <= hi))
    return false;
  wert = w;
  return true;
}

// A number within its range into one of the sculpture's view settings.
template <std::optional<double> StapelOptionen::*feld>
std::string Ansichtswert(StapelOptionen& o, const std::string& w, double lo, double hi,
                         const char* was) {
  double wert = 0;
  // The caller's description comes first, then the offending text.
  if (!DezimalLesen(w, lo, hi, wert)) return std::string(was) + ": " + w;
  o.*feld = wert;
  return "";
}

// Used only by --render; --listing does not know these options.
const Option<StapelOptionen> kAnsichtOptionen[] = {
    {"--globe", true, Schalter<&StapelOptionen::globus>},
    {"--altitude-scale", true, Schalter<&StapelOptionen::hoehenanzeige>},
    {"--ticks", true, Schalter<&StapelOptionen::teilstriche>},
    {"--sky-disk", true, Schalter<&StapelOptionen::himmelsscheibe>},
    {"--horizon-lines", true, Schalter<&StapelOptionen::linienHoBo>},
    {"--sunset-arc", true, Schalter<&StapelOptionen::hoBoUntergang>},
    {"--view-azimuth", true,
     [](StapelOptionen& o, const std::string& w) {
       return Ansichtswert<&StapelOptionen::ansichtAzimut>(
           o, w, 0, 360, "Blickrichtung muss eine Zahl von 0 bis 360 (Grad) sein");
     }},
    {"--view-elevation", true,
     [](StapelOptionen& o, const std::string& w) {
       return Ansichtswert<&StapelOptionen::ansichtHoehe>(
           o, w, -10, 90, "Blickhöhe muss eine Zahl von -10 bis 90 (Grad) sein");
     }},
    {"--zoom", true,
     [](StapelOptionen& o, const std::string& w) {
       return Ansichtswert<&StapelOptionen::zoom>(o, w, 0.5, 3,
                                                  "Vergrößerung muss eine Zahl von 0.5 bis 3 sein");
     }},
};

const Option<StapelOptionen> kListenOptionen[] = {
    {"--csv", false,
     [](StapelOptionen& o, const std::string&) -> std::string {
       o.csv = true;
       return "";
     }},
};

const Option<RenderOptionen> kRenderOptionen[] = {
    {"--size", true, GroesseSetzen},
    {"--step", true, SchrittSetzen},
    {"--start-screen", false,
     [](RenderOptionen& o, const std::string&) -> std::string {
       o.startbild = true;
       return "";
     }},
    {"--csv", false,
     [](RenderOptionen&, const std::string&) -> std::string {
       // Recognised here only to give this specific error rather than "unknown option".
       return "--csv gilt nur für --listing";
     }},
    {"--chart", true,
     [](RenderOptionen& o, const std::string& w) -> std::string {
       // The result of DiagrammartAusName is stored before the test, and an empty one is reported
       // as an unknown chart.
       o.diagramm = DiagrammartAusName(w);
       if (!o.diagramm) return "unbekanntes Diagramm: " + w;
       return "";
     }},
    {"--chart-time", true,
     [](RenderOptionen& o, const std::string& w) -> std::string {
       const auto minuten = UhrzeitLesen(w);
       // An empty result from UhrzeitLesen is reported as a format error; otherwise the minutes
       // are stored.
       if (!minuten) return "Uhrzeit nicht in der Form HH:MM: " + w;
       o.diagrammMinuten = *minuten;
       return "";
     }},
};

// What the run options allow only together.
std::string LaufOptionenPruefen(const StapelOptionen& o) {
  // The order of these tests decides which error is shown when several apply.
  if (o.sommerzeit && o.zeit != "cet") return "--summer-time gilt nur mit --time cet";
  if (o.zeit == "zone" && o.ort.empty() && o.zone.empty())
    return "--time zone braucht --place oder --zone";
  if (!o.ort.empty() && o.koordinatenGesetzt)
    return "--place gibt Länge und Breite schon vor: nicht zusammen mit --longitude oder "
           "--latitude";
  return "";
}

template <class Ziel>
const Option<Ziel>* Suchen(std::span<const Option<Ziel>> tabelle, const std::string& name) {
  for (const Option<Ziel>& o : tabelle) {
    // A linear search in which the first row with the name wins.
    if (o.name == name) return &o;
  }
  return nullptr;
}

// Applies the option at argumente[i] if `tabelle` has it; advances i past
// its value. Returns whether the table knew the option.
template <class Ziel>
bool Anwenden(std::span<const Option<Ziel>> tabelle, const std::vector<std::string>& argumente,
              std::size_t& i, Ziel& ziel, std::string& fehler) {
  const Option<Ziel>* o = Suchen(tabelle, argumente[i]);
  if (o == nullptr) return false;
  std::string wert;
  if (o->mitWert) {
    // A value-taking option as the last argument sets an error but still returns true, so the
    // caller reports that error rather than an unknown option.
    if (i + 1 >= argumente.size()) {
      fehler = "Option " + argumente[i] + " ohne Wert";
      return true;
    }
    // Consumes the value, and the caller's ++i then steps past it. Any next argument is taken as
    // the value, even one starting with "--": "--place --zone" sets the place to "--zone".
    wert = argumente[++i];
  }
  // The setter's text replaces fehler, and it is empty on success.
  fehler = o->setzen(ziel, wert);
  return true;
}

}  // namespace

std::string StapelOptionenLesen(const std::vector<std::string>& argumente, StapelOptionen& opt) {
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    std::string fehler;
    // Listing options first, then run options; view and render options are unknown here.
    if (!Anwenden<StapelOptionen>(kListenOptionen, argumente, i, opt, fehler) &&
        !Anwenden<StapelOptionen>(kLaufOptionen, argumente, i, opt, fehler)) {
      return "unbekannte Option: " + argumente[i];
    }
    if (!fehler.empty()) return fehler;
  }
  // Combinations are checked only after every option has been read.
  return LaufOptionenPruefen(opt);
}

std::string RenderOptionenLesen(const std::vector<std::string>& argumente, RenderOptionen& opt) {
  // The file name must come right after --render and must not start with "--", so "--render --size
  // 10x10" is refused.
  if (argumente.empty() || argumente[0].rfind("--", 0) == 0) return "--render ohne Dateinamen";
  opt.datei = argumente[0];
  // The extension is checked before any option is read, so "bild.jpg" fails at once.
  if (!RenderFormatAusName(opt.datei)) {
    return "--render schreibt nur PNG (.png), SVG (.svg) oder PDF (.pdf), nicht " + opt.datei;
  }
  for (std::size_t i = 1; i < argumente.size(); ++i) {
    std::string fehler;
    // Render, then run, then view options; a --csv here is met by the render table and produces
    // its own error.
    if (!Anwenden<RenderOptionen>(kRenderOptionen, argumente, i, opt, fehler) &&
        !Anwenden<StapelOptionen>(kLaufOptionen, argumente, i, opt.lauf, fehler) &&
        !Anwenden<StapelOptionen>(kAnsichtOptionen, argumente, i, opt.lauf, fehler)) {
      return "unbekannte Option: " + argumente[i];
    }
    if (!fehler.empty()) return fehler;
  }
  return LaufOptionenPruefen(opt.lauf);
}

Befehlszeile BefehlszeileLesen(const std::vector<std::string>& argumente) {
  Befehlszeile b;
  // With no arguments, the default-constructed Befehlszeile is returned unchanged.
  if (argumente.empty()) return b;
  // --help or -h anywhere wins over everything, even over errors: "--listing --bogus --help" gives
  // Hilfe.
  if (std::any_of(argumente.begin(), argumente.end(),
                  [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    b.befehl = Befehl::Hilfe;
    return b;
  }
  const std::string& erstes = argumente[0];
  const std::vector<std::string> rest(argumente.begin() + 1, argumente.end());
  // --version ignores any further arguments.
  if (erstes == "--version") {
    b.befehl = Befehl::Version;
  } else if (erstes == "--listing") {
    b.befehl = Befehl::Liste;
    b.fehler = StapelOptionenLesen(rest, b.liste);
  } else if (erstes == "--render") {
    b.befehl = Befehl::Render;
    b.fehler = RenderOptionenLesen(rest, b.render);
  } else if (erstes == "--list-places") {
    b.befehl = Befehl::Orte;
    // With two or more arguments this is an error; a single one becomes the name prefix.
    if (rest.size() > 1) b.fehler = "--list-places nimmt höchstens einen Namensanfang";
    if (rest.size() == 1) b.ortsanfang = rest[0];
  } else {
    b.fehler = "unbekannte Option '" + erstes + "'";
  }
  // Any error text replaces the chosen command with Fehler.
  if (!b.fehler.empty()) b.befehl = Befehl::Fehler;
  return b;
}

}  // namespace velmora
