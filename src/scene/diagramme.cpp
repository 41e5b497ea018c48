/*
 * Draws the year charts (rise and set times, azimuths, noon altitude), the analemma and the
 * sun-path diagram onto a canvas from precomputed Diagrammdaten. DiagrammZeichnen derives the
 * scale k from the size, writes the heading with a kind-specific addition, then dispatches on
 * Diagrammart. The year charts share a Rahmen that maps the day index across and the value up.
 * They are drawn in layers: polar shading, value grid, month axis, marker lines, curves, the run's
 * day and the legend. Each helper sets pen, brush and font itself before drawing.
 */
#include "scene/diagramme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/kalender.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

// Indexed by month minus one. Used for day labels, for Monatsname, and for the month axis when
// full names fit.
constexpr std::array<const char*, 12> kMonate{"Januar",    "Februar", "März",     "April",
                                              "Mai",       "Juni",    "Juli",     "August",
                                              "September", "Oktober", "November", "Dezember"};
// Short names, used where a twelfth of the plot is too narrow and for the analemma's month marks.
constexpr std::array<const char*, 12> kMonateKurz{"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                                  "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

constexpr Farbe kAchse = Rgb(170, 170, 170);
constexpr Farbe kGitter = Rgb(80, 80, 80);
constexpr Farbe kTagband = Rgb(95, 80, 25);
constexpr Farbe kPolartag = Rgb(120, 105, 35);
constexpr Farbe kPolarnacht = Rgb(30, 30, 95);
constexpr Farbe kAufgang = clOrange;
constexpr Farbe kUntergang = Rgb(255, 90, 90);
constexpr Farbe kMarke = Rgb(255, 60, 255);
constexpr Farbe kSommerzeit = clAqua;

// A scale for lengths and type: 1 at 1280 x 1024, never below 0.6.
double Massstab(int32_t breite, int32_t hoehe) {
  // At 1920 x 1080 this gives min(1.5, 1.055) = 1.055. At 640 x 480 it gives 0.469, which is
  // raised to 0.6.
  return std::max(0.6, std::min(breite / 1280.0, hoehe / 1024.0));
}

// At k = 0.6 the base size of 10 rounds to 6 and is raised to the minimum of 7 points.
int Schriftpunkte(double k, double grund = 10.0) {
  return std::max(7, static_cast<int>(std::lround(grund * k)));
}
int Zeilenhoehe(const Leinwand& l) {
  // Points converted to pixels at 96 dpi in integer arithmetic, plus 2: a 10 pt font gives 13 + 2
  // = 15 pixels.
  return l.AktuelleSchrift().groesse * 96 / 72 + 2;
}

void SchriftSetzen(Leinwand& l, int punkte, Farbe f) {
  l.SchriftName("Arial");
  l.SchriftGroesse(punkte);
  l.SchriftFarbe(f);
  // Text helpers also reset the brush to none and clear.
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
}

void StiftSetzen(Leinwand& l, Farbe f, int breite = 1, Stiftart art = Stiftart::Solid) {
  l.StiftFarbe(f);
  l.StiftBreite(breite);
  l.StiftArt(art);
}

void TextMitte(Leinwand& l, double x, double y, const std::string& text) {
  // The measured width is halved, so the text is centred on x.
  TextZeichnen(l, x - l.TextWidth(text) / 2.0, y, text);
}
void TextRechts(Leinwand& l, double x, double y, const std::string& text) {
  TextZeichnen(l, x - l.TextWidth(text), y, text);
}

void Punktmarke(Leinwand& l, double x, double y, double r, Farbe f) {
  StiftSetzen(l, f);
  l.PinselFarbe(f);
  // The brush takes the pen colour so the disc is filled, then it is reset so that later ellipses
  // stay unfilled.
  EllipseZeichnen(l, x - r, y - r, x + r + 1, y + r + 1);
  l.PinselFarbe(clNone);
  l.PinselArt(Pinselart::Klar);
}

std::string Zahltext(double x, int stellen, char trenner) {
  char puffer[48];
  // Fixed decimals with the C locale's '.', which is then replaced by the user's separator.
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
  std::string s = puffer;
  // A small negative value rounds to a signed zero such as "-0.00"; for 0 to 2 decimals the sign
  // is dropped.
  if (s == "-0" || s == "-0.0" || s == "-0.00") s.erase(0, 1);
  for (char& c : s) {
    if (c == '.') c = trenner;
  }
  return s;
}

std::string TagMonat(double jd) {
  const Kalenderdatum k = KalenderDatum(jd);
  // Gives the day and full month name, for example "21. Juni".
  return std::to_string(static_cast<int32_t>(k.Tag)) + ". " + kMonate[k.Monat - 1];
}

// The plot area of the year charts and the analemma.
struct Diagrammflaeche {
  double links, oben, rechts, unten;
};
Diagrammflaeche JahresFlaeche(int32_t breite, int32_t hoehe) {
  const double k = Massstab(breite, hoehe);
  // At k = 1 on 1280 x 1024 the plot spans x 90..1240 and y 120..944.
  return {90 * k, 120 * k, breite - 40 * k, hoehe - 80 * k};
}

// Days across, values up.
struct Rahmen {
  double l, o, r, u;
  double xmin, xmax, ymin, ymax;
  // Maps xmin to l and xmax to r. Y is inverted so that ymin lands on the bottom edge u. With 365
  // days from 90 to 1240, day 182.5 lies at x = 665.
  double X(double v) const { return l + (v - xmin) / (xmax - xmin) * (r - l); }
  double Y(double v) const { return u - (v - ymin) / (ymax - ymin) * (u - o); }
};

std::string Ortstext(const DiagrammEinstellungen& e) {
  const char t = e.Dezimaltrenner;
  const std::string breite =
      Zahltext(std::abs(e.Breite), 2, t) + "° " + (e.Breite >= 0 ? "N" : "S");
  // Positive longitude is labelled W; zero and negative longitudes are labelled O.
  const std::string laenge = Zahltext(std::abs(e.Laenge), 2, t) + "° " + (e.Laenge > 0 ? "W" : "O");
  return breite + ", " + laenge + ", Jahr " + std::to_string(e.Jahr);
}

void Ueberschrift(Leinwand& l, const Diagrammdaten& d, double k, const std::string& zusatz) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  SchriftSetzen(l, Schriftpunkte(k, 14), clWhite);
  // The title is drawn in 14 pt white; the standard-altitude line goes 28k below it in axis grey.
  TextZeichnen(l, 20 * k, 12 * k, DiagrammTitelzeile(d));
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  const std::string h0 = "Standardhöhe " + Zahltext(e.Standardhoehe, 4, e.Dezimaltrenner) + "°";
  TextZeichnen(l, 20 * k, 12 * k + 28 * k, h0 + zusatz);
}

int32_t TagIndexVon(int32_t jahr, int32_t monat) {
  // Gives the 0-based day of the year on which the month starts: 0 for January, 59 for March (60
  // in a leap year).
  return static_cast<int32_t>(JulianischerTag(jahr, monat, 1) - JulianischerTag(jahr, 1, 1));
}

// Month lines and names under the plot.
void Jahresachse(Leinwand& l, const Rahmen& R, int32_t jahr, double k) {
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  const double breiteMonat = (R.r - R.l) / 12.0;
  // All twelve labels switch together: full names only when "September" plus 6 px fits within a
  // month's width.
  const bool lang = l.TextWidth("September") + 6 < breiteMonat;
  for (int32_t m = 1; m <= 12; ++m) {
    const double von = TagIndexVon(jahr, m);
    // December runs to xmax, the day count of the chart.
    const double bis = m < 12 ? TagIndexVon(jahr, m + 1) : R.xmax;
    StiftSetzen(l, kGitter, 1, Stiftart::Punkt);
    // January has no line; its left edge is the frame line drawn below.
    if (m > 1) LinieZeichnen(l, R.X(von), R.o, R.X(von), R.u);
    TextMitte(l, R.X((von + bis) / 2), R.u + 6 * k, lang ? kMonate[m - 1] : kMonateKurz[m - 1]);
  }
  StiftSetzen(l, kAchse);
  LinieZeichnen(l, R.l, R.u, R.r, R.u);
  LinieZeichnen(l, R.l, R.o, R.l, R.u);
  LinieZeichnen(l, R.r, R.o, R.r, R.u);
}

// Grid lines across at every `schritt`, their values at the left, the
// axis caption above.
void Wertachse(Leinwand& l, const Rahmen& R, double schritt, const std::string& einheit,
               char trenner, double k, double grenze = 1e9) {
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  // First grid value: the smallest multiple of schritt at or above ymin, clipped at -grenze. The
  // 1e-9 keeps a value that is a multiple only up to rounding. For example ymin -23 with step 10
  // starts at -20.
  const double erster = std::ceil(std::max(R.ymin, -grenze) / schritt - 1e-9) * schritt;
  for (double v = erster; v <= std::min(R.ymax, grenze) + 1e-9; v += schritt) {
    StiftSetzen(l, kGitter, 1, Stiftart::Punkt);
    LinieZeichnen(l, R.l, R.Y(v), R.r, R.Y(v));
    // The label ends 6k left of the plot and is centred vertically on its grid line.
    TextRechts(l, R.l - 6 * k, R.Y(v) - Zeilenhoehe(l) / 2.0, Zahltext(v, 0, trenner));
  }
  // The axis caption sits above the plot's top edge.
  TextZeichnen(l, R.l - 60 * k, R.o - Zeilenhoehe(l) - 8 * k, einheit);
}

Rahmen JahresRahmen(int32_t breite, int32_t hoehe, int32_t tage, double ymin, double ymax) {
  const Diagrammflaeche f = JahresFlaeche(breite, hoehe);
  // x runs from 0 to the day count, so day i covers [i, i + 1).
  return {f.links, f.oben, f.rechts, f.unten, 0.0, static_cast<double>(tage), ymin, ymax};
}

// One column of a day, from value a to value b, in the colour: one line a
// little wider than the day, its round ends kept inside the span.
void Spalte(Leinwand& l, const Rahmen& R, int32_t i, double a, double b, Farbe f) {
  // One pixel more than the day: neighbours overlap also where rounding
  // puts them a pixel further apart, so that no seam shows when smoothed.
  const int breite = static_cast<int>(std::floor(R.X(i + 1) - R.X(i))) + 2;
  StiftSetzen(l, f, breite);
  const double x = R.X(i + 0.5);
  double y1 = R.Y(std::max(a, b)), y2 = R.Y(std::min(a, b));
  const double rand = breite / 2.0;
  // Round caps reach half the pen width beyond each end. When the span is longer than the pen,
  // both ends are pulled in by that much. With width 5 and y from 100 to 200, the line runs from
  // 102.5 to 197.5; shorter spans are drawn unchanged.
  if (y2 - y1 > 2 * rand) {
    y1 += rand;
    y2 -= rand;
  }
  LinieZeichnen(l, x, y1, x, y2);
}

// Polar days and nights as shaded columns, each period named once.
void Polarzeiten(Leinwand& l, const Rahmen& R, const std::vector<Diagrammtag>& tage, double k) {
  // The first pass shades every day without rise and set over the full height. The second names
  // each run of such days.
  const auto n = static_cast<int32_t>(tage.size());
  for (int32_t i = 0; i < n; ++i) {
    if (tage[i].GehtAufUndUnter) continue;
    Spalte(l, R, i, R.ymin, R.ymax, tage[i].Polartag ? kPolartag : kPolarnacht);
  }
  SchriftSetzen(l, Schriftpunkte(k, 11), clWhite);
  for (int32_t i = 0; i < n;) {
    if (tage[i].GehtAufUndUnter) {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j < n && !tage[j].GehtAufUndUnter && tage[j].Polartag == tage[i].Polartag) ++j;
    const char* name = tage[i].Polartag ? "Polartag" : "Polarnacht";
    const double mitte = (R.X(i) + R.X(j)) / 2;
    // A period is named only when it is wider than its name plus 4 px.
    if (R.X(j) - R.X(i) > l.TextWidth(name) + 4)
      TextMitte(l, mitte, (R.o + R.u) / 2 - Zeilenhoehe(l) / 2.0, name);
    i = j;
  }
}

// A curve of day values; broken where a day has none and where it jumps by
// more than `sprung` (a time passing midnight).
template <class Wert>
void Kurve(Leinwand& l, const Rahmen& R, const std::vector<Diagrammtag>& tage, Wert wert, Farbe f,
           double sprung, int dicke) {
  StiftSetzen(l, f, dicke);
  const auto n = static_cast<int32_t>(tage.size());
  // Each segment joins the centres of two neighbouring days. Callers break at a 3 h jump for
  // times, 20° for azimuths and 90° for the noon altitude.
  for (int32_t i = 1; i < n; ++i) {
    const auto a = wert(tage[i - 1]);
    const auto b = wert(tage[i]);
    if (!a || !b || std::abs(*b - *a) > sprung) continue;
    LinieZeichnen(l, R.X(i - 0.5), R.Y(*a), R.X(i + 0.5), R.Y(*b));
  }
}

void Tageslinie(Leinwand& l, const Rahmen& R, int32_t i, Farbe f, const std::string& text,
                double zeile, double k) {
  StiftSetzen(l, f, 1, Stiftart::Punkt);
  const double x = R.X(i + 0.5);
  LinieZeichnen(l, x, R.o, x, R.u);
  SchriftSetzen(l, Schriftpunkte(k), f);
  const double w = l.TextWidth(text);
  const double tx = std::clamp(x - w / 2, R.l, R.r - w);
  // zeile 0 is the text line just above the plot; each higher value moves the text up one more
  // line.
  TextZeichnen(l, tx, R.o - (zeile + 1) * Zeilenhoehe(l) - 2 * k, text);
}

void Markieren(Leinwand& l, const Rahmen& R, const Diagrammdaten& d, double k) {
  if (!d.Markiert) return;
  // Markiert is a day index counted from 1 January of the chart's year.
  const double jd = JulianischerTag(d.Einstellungen.Jahr, 1, 1) + *d.Markiert;
  Tageslinie(l, R, *d.Markiert, kMarke, "Tag des Laufs: " + TagMonat(jd), 0, k);
}

void Legende(Leinwand& l, double x, double y, const std::vector<std::pair<Farbe, std::string>>& z,
             double k) {
  SchriftSetzen(l, Schriftpunkte(k), clWhite);
  for (const auto& [farbe, text] : z) {
    StiftSetzen(l, farbe, std::max(2, static_cast<int>(std::lround(3 * k))));
    LinieZeichnen(l, x, y + Zeilenhoehe(l) / 2.0, x + 24 * k, y + Zeilenhoehe(l) / 2.0);
    TextZeichnen(l, x + 30 * k, y, text);
    // Entries run in one row: a 24k sample line, the text 30k after its start, and the next entry
    // 24k after the text.
    x += 30 * k + l.TextWidth(text) + 24 * k;
  }
}

void SommerzeitMarken(Leinwand& l, const Rahmen& R, const Diagrammdaten& d, double k) {
  if (!d.Sommerzeit) return;
  const double jd0 = JulianischerTag(d.Einstellungen.Jahr, 1, 1);
  const int32_t b = d.Sommerzeit->Beginn;
  const int32_t e = d.Sommerzeit->Ende;
  Tageslinie(l, R, b, kSommerzeit, "MESZ ab " + TagMonat(jd0 + b) + " (+1 h)", 1, k);
  Tageslinie(l, R, e, kSommerzeit, "MEZ ab " + TagMonat(jd0 + e) + " (−1 h)", 1, k);
}

void ZeitenZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe, double k) {
  const auto n = static_cast<int32_t>(d.Tage.size());
  // The value axis spans 0 to 24 hours.
  const Rahmen R = JahresRahmen(breite, hoehe, n, 0, 24);
  Polarzeiten(l, R, d.Tage, k);
  for (int32_t i = 0; i < n; ++i) {
    const Diagrammtag& t = d.Tage[i];
    if (!t.GehtAufUndUnter) continue;
    // When the set time is earlier on the clock than the rise time, the day passes midnight. For
    // example, rise 22.5 and set 3 draw two bands, 22.5 to 24 and 0 to 3.
    if (t.Untergang >= t.Aufgang) {
      Spalte(l, R, i, t.Aufgang, t.Untergang, kTagband);
    } else {
      Spalte(l, R, i, t.Aufgang, 24, kTagband);
      Spalte(l, R, i, 0, t.Untergang, kTagband);
    }
  }
  const char tr = d.Einstellungen.Dezimaltrenner;
  Wertachse(l, R, 2, "Uhrzeit (h, " + UhrText(d.Einstellungen) + ")", tr, k);
  Jahresachse(l, R, d.Einstellungen.Jahr, k);
  SommerzeitMarken(l, R, d, k);
  const auto auf = [](const Diagrammtag& t) {
    return t.GehtAufUndUnter ? std::optional<double>(t.Aufgang) : std::nullopt;
  };
  const auto unter = [](const Diagrammtag& t) {
    return t.GehtAufUndUnter ? std::optional<double>(t.Untergang) : std::nullopt;
  };
  const auto mittag = [](const Diagrammtag& t) { return std::optional<double>(t.Kulmination); };
  const int dicke = std::max(2, static_cast<int>(std::lround(2 * k)));
  // The noon curve is drawn thin in axis grey, before and under the rise and set curves.
  Kurve(l, R, d.Tage, mittag, kAchse, 3, 1);
  Kurve(l, R, d.Tage, auf, kAufgang, 3, dicke);
  Kurve(l, R, d.Tage, unter, kUntergang, 3, dicke);
  Markieren(l, R, d, k);
  Legende(l, R.l, R.u + 34 * k,
          {{kAufgang, "Aufgang"},
           {kUntergang, "Untergang"},
           {kAchse, "Mittag (Kulmination)"},
           {kTagband, "Tageslänge (Sonne über dem Horizont)"}},
          k);
}

// Value range rounded out to whole steps.
std::pair<double, double> Bereich(double lo, double hi, double schritt, double min, double max) {
  // Also catches the case with no data, where lo 1e9 is above hi -1e9, and NaN; both give the full
  // range. Otherwise, lo -125 and hi 130 with step 30 give -150..150, and the span is at least one
  // step.
  if (!(lo <= hi)) return {min, max};
  lo = std::max(min, std::floor(lo / schritt) * schritt);
  hi = std::min(max, std::ceil(hi / schritt) * schritt);
  if (hi - lo < schritt) hi = lo + schritt;
  return {lo, hi};
}

void WendenMarken(Leinwand& l, const Rahmen& R, const Diagrammdaten& d, double k) {
  const double jd0 = JulianischerTag(d.Einstellungen.Jahr, 1, 1);
  for (int32_t i : {d.Punkte.Sommerwende, d.Punkte.Winterwende})
    Tageslinie(l, R, i, clYellow, "Sonnenwende " + TagMonat(jd0 + i), 1, k);
}

void AzimutZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe, double k) {
  // Only days with a rise and set count; with none, Bereich falls back to the whole range.
  double lo = 1e9, hi = -1e9;
  for (const Diagrammtag& t : d.Tage) {
    if (!t.GehtAufUndUnter) continue;
    lo = std::min({lo, t.AzimutAufgang, t.AzimutUntergang});
    hi = std::max({hi, t.AzimutAufgang, t.AzimutUntergang});
  }
  const bool sn = d.Einstellungen.AzimutAufSN;
  // The full range is -180..180 for the S/N reference, otherwise 0..360.
  const auto [ymin, ymax] = Bereich(lo, hi, 30, sn ? -180 : 0, sn ? 180 : 360);
  const Rahmen R = JahresRahmen(breite, hoehe, static_cast<int32_t>(d.Tage.size()), ymin, ymax);
  Polarzeiten(l, R, d.Tage, k);
  const std::string einheit = std::string("Azimut (°") + AzimutBezugName(d.Einstellungen) +
                              ", Osten " + (sn ? "negativ" : "positiv") + ")";
  // A step of 30° when the range exceeds 180°, otherwise 10°.
  Wertachse(l, R, ymax - ymin > 180 ? 30 : 10, einheit, d.Einstellungen.Dezimaltrenner, k);
  Jahresachse(l, R, d.Einstellungen.Jahr, k);
  WendenMarken(l, R, d, k);
  const auto auf = [](const Diagrammtag& t) {
    return t.GehtAufUndUnter ? std::optional<double>(t.AzimutAufgang) : std::nullopt;
  };
  const auto unter = [](const Diagrammtag& t) {
    return t.GehtAufUndUnter ? std::optional<double>(t.AzimutUntergang) : std::nullopt;
  };
  const int dicke = std::max(2, static_cast<int>(std::lround(2 * k)));
  Kurve(l, R, d.Tage, auf, kAufgang, 20, dicke);
  Kurve(l, R, d.Tage, unter, kUntergang, 20, dicke);
  Markieren(l, R, d, k);
  Legende(l, R.l, R.u + 34 * k, {{kAufgang, "Aufgang"}, {kUntergang, "Untergang"}}, k);
}

void MittagshoeheZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe,
                          double k) {
  double lo = 1e9, hi = -1e9;
  for (const Diagrammtag& t : d.Tage) {
    lo = std::min(lo, t.Mittagshoehe);
    hi = std::max(hi, t.Mittagshoehe);
  }
  // The range is padded by 5° and rounded out to tens within -90..90: 15.6..62.4 gives 10..70.
  const auto [ymin, ymax] = Bereich(lo - 5, hi + 5, 10, -90, 90);
  const Rahmen R = JahresRahmen(breite, hoehe, static_cast<int32_t>(d.Tage.size()), ymin, ymax);
  Polarzeiten(l, R, d.Tage, k);
  const char tr = d.Einstellungen.Dezimaltrenner;
  Wertachse(l, R, 10, "Mittagshöhe (°)", tr, k);
  Jahresachse(l, R, d.Einstellungen.Jahr, k);
  // The horizon line is drawn only when 0 lies inside the range.
  if (ymin < 0 && ymax > 0) {
    StiftSetzen(l, clWhite);
    LinieZeichnen(l, R.l, R.Y(0), R.r, R.Y(0));
    SchriftSetzen(l, Schriftpunkte(k), clWhite);
    TextZeichnen(l, R.l + 4 * k, R.Y(0) + 2 * k, "Horizont");
  }
  const auto wert = [](const Diagrammtag& t) { return std::optional<double>(t.Mittagshoehe); };
  Kurve(l, R, d.Tage, wert, clYellow, 90, std::max(2, static_cast<int>(std::lround(2 * k))));
  Markieren(l, R, d, k);
  const double jd0 = JulianischerTag(d.Einstellungen.Jahr, 1, 1);
  const auto n = static_cast<int32_t>(d.Tage.size());
  for (int32_t i :
       {d.Punkte.Fruehling, d.Punkte.Sommerwende, d.Punkte.Herbst, d.Punkte.Winterwende}) {
    // Skips an event whose index falls outside the days.
    if (i < 0 || i >= n) continue;
    const double x = R.X(i + 0.5), y = R.Y(d.Tage[i].Mittagshoehe);
    Punktmarke(l, x, y, 4 * k, clWhite);
    SchriftSetzen(l, Schriftpunkte(k), clWhite);
    const std::string text =
        TagMonat(jd0 + i) + ": " + Zahltext(d.Tage[i].Mittagshoehe, 1, tr) + "°";
    const double w = l.TextWidth(text);
    // The label goes below a point in the upper half and above a point in the lower half, towards
    // the middle.
    const double ty = y < (R.o + R.u) / 2 ? y + 8 * k : y - Zeilenhoehe(l) - 8 * k;
    // The label is kept 2 px inside the plot.
    TextZeichnen(l, std::clamp(x - w / 2, R.l + 2, R.r - w - 2), ty, text);
  }
}

}  // namespace

// The sun-path circle. At 1280 x 1024 with the legend ending at 0: k = 1, r = min(437 - 30, 640 -
// 60) = 407, centre (640, 527). A legend ending at 300 overlaps (640 - 407 - 60 = 173), so the
// centre moves to 790 and r stays within min(407, 430). The radius is never below 10.
Himmelskreis SonnenstandKreis(int32_t breite, int32_t hoehe, double links) {
  const double k = Massstab(breite, hoehe);
  const double oben = 90 * k, unten = hoehe - 60 * k;
  // Room for the azimuth labels and compass letters around the rim.
  const double rand = 60 * k;
  double r = std::min((unten - oben) / 2 - 30 * k, breite / 2.0 - rand);
  double mitte = breite / 2.0;
  if (mitte - r - rand < links) {
    // Beside the legend, or smaller when there is no room beside it.
    mitte = std::max(mitte, (links + breite) / 2.0);
    r = std::min(r, (breite - links) / 2.0 - rand);
  }
  return {mitte, (oben + unten) / 2, std::max(10.0, r)};
}

std::string DiagrammTitelzeile(const Diagrammdaten& d) {
  return std::string(DiagrammTitel(d.Art)) + "  –  " + Ortstext(d.Einstellungen);
}

const char* Monatsname(int32_t monat) {
  // Returns an empty string for a month outside 1..12.
  return monat >= 1 && monat <= 12 ? kMonate[monat - 1] : "";
}

namespace {

// ---- Analemma ---------------------------------------------------------

// Shown azimuths made continuous (no jump at the end of the range).
std::vector<double> Stetig(const DiagrammEinstellungen& e, const std::vector<Himmelspunkt>& p) {
  std::vector<double> a;
  a.reserve(p.size());
  for (const Himmelspunkt& q : p) {
    double v = AnzeigeAzimut(q.AzimutNord, e.Breite, e.AzimutAufSN);
    // Each value is shifted by whole turns to within 180° of the previous one: 178 followed by
    // -179 becomes 181.
    if (!a.empty()) v += 360.0 * std::round((a.back() - v) / 360.0);
    a.push_back(v);
  }
  return a;
}

// An azimuth of the continuous series back in the shown range.
double ImBereich(double v, bool sn) {
  v = Winkel360(v);
  // Brought back into the displayed range: 181 becomes -179 on the S/N reference.
  if (sn && v > 180) v -= 360;
  return v;
}

std::string Uhrzeittext(int32_t minuten) {
  char puffer[16];
  // Minutes become hh:mm with hours wrapped at 24: 1500 gives "01:00".
  std::snprintf(puffer, sizeof puffer, "%02d:%02d", minuten / 60 % 24, minuten % 60);
  return puffer;
}

std::string StandardUhr(const DiagrammEinstellungen& e) {
  // For clocks with summer time, the text names the plain standard clock.
  if (e.Uhr == Diagrammuhr::MEZMitSommerzeit) return "MEZ, ohne Sommerzeit";
  if (e.Uhr == Diagrammuhr::Zone) return UhrText(e) + ", ohne Sommerzeit";
  return UhrText(e);
}

double Schritt(double spanne) {
  // The smallest step that gives at most 12 intervals: a span of 100 gives 10. Above 360 the step
  // is 45.
  for (double s : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0}) {
    if (spanne / s <= 12) return s;
  }
  return 45.0;
}

void AnalemmaZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe,
                      double k) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  // Nothing is drawn without points; the loops below index into the series.
  if (d.Analemma.empty()) return;
  const std::vector<double> az = Stetig(e, d.Analemma);
  double amin = 1e9, amax = -1e9, hmin = 1e9, hmax = -1e9;
  for (std::size_t i = 0; i < az.size(); ++i) {
    amin = std::min(amin, az[i]);
    amax = std::max(amax, az[i]);
    hmin = std::min(hmin, d.Analemma[i].Hoehe);
    hmax = std::max(hmax, d.Analemma[i].Hoehe);
  }
  const Diagrammflaeche f = JahresFlaeche(breite, hoehe);
  // One degree is as long across as up: the figure keeps its true shape.
  const double rand = 3;
  // Pixels per degree is the tighter of the height and width fits, each with 3° of margin on both
  // sides. The frame is then widened around the figure's middle at that scale, so one axis keeps
  // spare room.
  const double pxProGrad = std::min((f.unten - f.oben) / (hmax - hmin + 2 * rand),
                                    (f.rechts - f.links) / (amax - amin + 2 * rand));
  const double ma = (amin + amax) / 2, mh = (hmin + hmax) / 2;
  const double halbB = (f.rechts - f.links) / 2 / pxProGrad,
               halbH = (f.unten - f.oben) / 2 / pxProGrad;
  const Rahmen R{f.links,    f.oben,     f.rechts,   f.unten,
                 ma - halbB, ma + halbB, mh - halbH, mh + halbH};
  const char tr = e.Dezimaltrenner;
  // Below the horizon: shaded.
  if (R.ymin < 0) {
    // In bands of a wide pen, ends cut square by the plot's edges.
    const double y0 = std::max(R.o, R.Y(0));
    const int streifen = 8;
    StiftSetzen(l, kPolarnacht, streifen + 2);
    // Bands are 8 px apart with a 10 px pen, so neighbours overlap. The last band's centre is held
    // half a band above the bottom edge.
    for (double y = y0 + streifen / 2.0; y - streifen / 2.0 < R.u; y += streifen) {
      const double m = std::min(y, R.u - streifen / 2.0);
      LinieZeichnen(l, R.l + streifen / 2.0, m, R.r - streifen / 2.0, m);
    }
  }
  // One step serves both axes and is taken from the larger span.
  const double schritt = Schritt(std::max(R.ymax - R.ymin, R.xmax - R.xmin));
  // Altitudes only where there are any: the figure keeps its shape near the
  // zenith, and the axis shows no altitude above it.
  Wertachse(l, R, schritt, "Höhe (°)", tr, k, 90);
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  // Azimuth grid at multiples of the step on the continuous values. ImBereich maps each label back
  // into the displayed range.
  for (double v = std::ceil(R.xmin / schritt) * schritt; v <= R.xmax; v += schritt) {
    StiftSetzen(l, kGitter, 1, Stiftart::Punkt);
    LinieZeichnen(l, R.X(v), R.o, R.X(v), R.u);
    TextMitte(l, R.X(v), R.u + 6 * k, Zahltext(ImBereich(v, e.AzimutAufSN), 0, tr));
  }
  // The azimuth caption is centred one line below the tick labels.
  TextMitte(l, (R.l + R.r) / 2, R.u + 8 * k + Zeilenhoehe(l),
            std::string("Azimut (°") + AzimutBezugName(e) + ", Osten " +
                (e.AzimutAufSN ? "negativ" : "positiv") + ")");
  StiftSetzen(l, kAchse);
  LinieZeichnen(l, R.l, R.u, R.r, R.u);
  LinieZeichnen(l, R.l, R.o, R.l, R.u);
  if (R.ymin < 0 && R.ymax > 0) {
    StiftSetzen(l, clWhite);
    LinieZeichnen(l, R.l, R.Y(0), R.r, R.Y(0));
    SchriftSetzen(l, Schriftpunkte(k), clWhite);
    TextZeichnen(l, R.l + 4 * k, R.Y(0) + 2 * k, "Horizont (unter ihm: Sonne nicht sichtbar)");
  }
  StiftSetzen(l, clYellow, std::max(2, static_cast<int>(std::lround(2 * k))));
  // Consecutive points are joined on the continuous azimuths, so no segment crosses the plot at
  // the wrap.
  for (std::size_t i = 1; i < az.size(); ++i)
    LinieZeichnen(l, R.X(az[i - 1]), R.Y(d.Analemma[i - 1].Hoehe), R.X(az[i]),
                  R.Y(d.Analemma[i].Hoehe));
  // Month marks: the first of each month.
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  for (int32_t m = 1; m <= 12; ++m) {
    // The series is indexed by day of the year and must reach at least the index of 1 December.
    const auto i = static_cast<std::size_t>(TagIndexVon(e.Jahr, m));
    const double x = R.X(az[i]), y = R.Y(d.Analemma[i].Hoehe);
    Punktmarke(l, x, y, 4 * k, clWhite);
    SchriftSetzen(l, Schriftpunkte(k), clWhite);
    // Names on the side away from the figure's middle.
    const bool links = az[i] < ma;
    const std::string name = std::string("1. ") + kMonateKurz[m - 1];
    if (links)
      TextRechts(l, x - 8 * k, y - Zeilenhoehe(l) / 2.0, name);
    else
      TextZeichnen(l, x + 8 * k, y - Zeilenhoehe(l) / 2.0, name);
  }
  // The run's day is marked only when its index lies within the series.
  if (d.Markiert && static_cast<std::size_t>(*d.Markiert) < az.size()) {
    const auto i = static_cast<std::size_t>(*d.Markiert);
    Punktmarke(l, R.X(az[i]), R.Y(d.Analemma[i].Hoehe), 6 * k, kMarke);
    SchriftSetzen(l, Schriftpunkte(k), kMarke);
    TextZeichnen(l, R.l + 10 * k, R.o + 4 * k, "● Tag des Laufs: " + TagMonat(jd0 + *d.Markiert));
  }
}

// ---- Sun-path diagram -------------------------------------------------

struct Polar {
  Himmelskreis c;
  double h0 = 0;  // the standard altitude: the rim, where the paths rise and set
  // North up, east to the right, the zenith in the middle, the altitude of
  // rise and set on the rim; points below it on the rim.
  std::pair<double, double> P(double hoehe, double azNord) const {
    // The radius grows linearly from 0 at the zenith to c.radius at h0. Altitudes are clamped to
    // h0..90, so points below the rim land on it. With h0 = 0, altitude 30 lies at two thirds of
    // the radius.
    const double r = c.radius * (90.0 - std::clamp(hoehe, h0, 90.0)) / (90.0 - h0);
    const double a = azNord * kGradInBogen;
    // North is up and east is to the right: azimuth 0 points up, 90 points right.
    return {c.mitteX + r * std::sin(a), c.mitteY - r * std::cos(a)};
  }
};

void Linienzug(Leinwand& l, const Polar& p, const std::vector<Himmelspunkt>& s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const auto [x1, y1] = p.P(s[i - 1].Hoehe, s[i - 1].AzimutNord);
    const auto [x2, y2] = p.P(s[i].Hoehe, s[i].AzimutNord);
    LinieZeichnen(l, x1, y1, x2, y2);
  }
}

void Himmelsgitter(Leinwand& l, const Polar& p, const DiagrammEinstellungen& e, double k) {
  const double cx = p.c.mitteX, cy = p.c.mitteY, R = p.c.radius;
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  for (int h = 10; h < 90; h += 10) {
    // Altitude circles every 10° on the same scale as P; only 30 and 60 are labelled.
    const double r = R * (90 - h) / (90.0 - p.h0);
    StiftSetzen(l, kGitter, 1, Stiftart::Punkt);
    EllipseZeichnen(l, cx - r, cy - r, cx + r + 1, cy + r + 1);
    if (h % 30 == 0) TextZeichnen(l, cx + 3 * k, cy - r + 1, std::to_string(h) + "°");
  }
  for (int a = 0; a < 360; a += 30) {
    StiftSetzen(l, kGitter, 1, Stiftart::Punkt);
    const auto [x, y] = p.P(0, a);
    LinieZeichnen(l, cx, cy, x, y);
    // A Polar with h0 0 at altitude 0 yields the rim point of its radius; here that radius lies
    // 22k outside the circle.
    const auto [tx, ty] = Polar{{cx, cy, R + 22 * k}}.P(0, a);
    l.SchriftFarbe(kAchse);
    // The grid is laid out from north; the labels show the chosen azimuth reference.
    const double v = AnzeigeAzimut(a, e.Breite, e.AzimutAufSN);
    TextMitte(l, tx, ty - Zeilenhoehe(l) / 2.0, Zahltext(v, 0, e.Dezimaltrenner) + "°");
  }
  StiftSetzen(l, clWhite, 2);
  EllipseZeichnen(l, cx - R, cy - R, cx + R + 1, cy + R + 1);
  SchriftSetzen(l, Schriftpunkte(k, 14), clWhite);
  const std::array<std::pair<int, const char*>, 4> kompass{
      {{0, "N"}, {90, "O"}, {180, "S"}, {270, "W"}}};
  for (const auto& [a, name] : kompass) {
    // The compass letters sit 48k out, beyond the numeric labels.
    const auto [tx, ty] = Polar{{cx, cy, R + 48 * k}}.P(0, a);
    TextMitte(l, tx, ty - Zeilenhoehe(l) / 2.0, name);
  }
}

// The legend at the upper left: each day in its colour, a polar day or
// night on a line of its own below it, then the notes. Returns its right
// edge.
double SonnenstandLegende(Leinwand& l, const Diagrammdaten& d, const std::array<Farbe, 4>& farben,
                          int dicke, double k) {
  // Starts at 90k, below the heading. rechts keeps the widest line's right edge, so the circle can
  // be placed beside the legend.
  double y = 90 * k, rechts = 0;
  const auto zeile = [&](double x, const std::string& text) {
    TextZeichnen(l, x, y, text);
    rechts = std::max(rechts, x + l.TextWidth(text));
    y += Zeilenhoehe(l) + 3 * k;
  };
  // At most four days are shown, one colour each.
  for (std::size_t i = 0; i < d.Bahnen.size() && i < farben.size(); ++i) {
    const Tagesbahn& b = d.Bahnen[i];
    StiftSetzen(l, farben[i], dicke);
    SchriftSetzen(l, Schriftpunkte(k), farben[i]);
    LinieZeichnen(l, 20 * k, y + Zeilenhoehe(l) / 2.0, 44 * k, y + Zeilenhoehe(l) / 2.0);
    zeile(50 * k, b.Name);
    if (b.Polartag) zeile(50 * k, "Polartag: die Sonne geht nicht unter");
    if (b.Polarnacht) zeile(50 * k, "Polarnacht: die Sonne geht nicht auf");
  }
  SchriftSetzen(l, Schriftpunkte(k), kAchse);
  y += 6 * k;
  zeile(20 * k, "Stundenlinien: " + StandardUhr(d.Einstellungen));
  zeile(20 * k, "Rand: Horizont (Standardhöhe)");
  zeile(20 * k, "Mitte: Zenit");
  return rechts;
}

void SonnenstandZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe,
                         double k) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  const std::array<Farbe, 4> farben{clOrange, clYellow, clAqua, kMarke};
  const int dicke = std::max(2, static_cast<int>(std::lround(2.5 * k)));
  const double legende = SonnenstandLegende(l, d, farben, dicke, k);
  // The rim is the standard altitude when it is negative, otherwise the horizon at 0.
  const Polar p{SonnenstandKreis(breite, hoehe, legende), std::min(0.0, e.Standardhoehe)};
  Himmelsgitter(l, p, e, k);
  // Hour lines, each named at its June end.
  for (const Stundenlinie& s : d.Stunden) {
    StiftSetzen(l, Rgb(140, 140, 140));
    for (const auto& stueck : s.Stuecke) Linienzug(l, p, stueck);
    // Takes the first point of the first piece, so each hour line needs a non-empty first piece.
    const Himmelspunkt& a = s.Stuecke.front().front();
    const auto [x, y] = p.P(a.Hoehe, a.AzimutNord);
    SchriftSetzen(l, Schriftpunkte(k, 9), Rgb(200, 200, 200));
    // The hour label is placed one line above its point.
    TextMitte(l, x, y - Zeilenhoehe(l) - 2 * k, std::to_string(s.Stunde) + " h");
  }
  // The days are drawn after the hour lines, so they lie on top. Index 3 is drawn in the marker
  // colour.
  for (std::size_t i = 0; i < d.Bahnen.size() && i < farben.size(); ++i) {
    const Tagesbahn& b = d.Bahnen[i];
    // The run's day thinner, so that a solstice or equinox under it shows.
    StiftSetzen(l, farben[i], i == 3 ? 1 : dicke);
    for (const auto& stueck : b.Stuecke) Linienzug(l, p, stueck);
  }
}

}  // namespace

void DiagrammZeichnen(Leinwand& l, const Diagrammdaten& d, int32_t breite, int32_t hoehe) {
  const double k = Massstab(breite, hoehe);
  const DiagrammEinstellungen& e = d.Einstellungen;
  std::string zusatz;
  // A heading addition for each kind; the noon-altitude chart has none.
  switch (d.Art) {
    case Diagrammart::Zeiten:
      zusatz = ", Zeiten in " + UhrText(e);
      break;
    case Diagrammart::Analemma:
      zusatz = ", Sonnenstand täglich um " + Uhrzeittext(e.AnalemmaMinuten) + " (" +
               StandardUhr(e) + ")";
      break;
    case Diagrammart::Azimut:
    case Diagrammart::Sonnenstand:
      // "Süd" when the azimuth reference's name starts with S, otherwise "Nord".
      zusatz = std::string(", Azimut ab ") + (AzimutBezugName(e)[0] == 'S' ? "Süd" : "Nord");
      break;
    case Diagrammart::Mittagshoehe:
      break;
  }
  Ueberschrift(l, d, k, zusatz);
  // Every kind draws after the shared heading, on the same scale k.
  switch (d.Art) {
    case Diagrammart::Zeiten:
      ZeitenZeichnen(l, d, breite, hoehe, k);
      break;
    case Diagrammart::Azimut:
      AzimutZeichnen(l, d, breite, hoehe, k);
      break;
    case Diagrammart::Mittagshoehe:
      MittagshoeheZeichnen(l, d, breite, hoehe, k);
      break;
    case Diagrammart::Analemma:
      AnalemmaZeichnen(l, d, breite, hoehe, k);
      break;
    case Diagrammart::Sonnenstand:
      SonnenstandZeichnen(l, d, breite, hoehe, k);
      break;
  }
}

}  // namespace velmora
