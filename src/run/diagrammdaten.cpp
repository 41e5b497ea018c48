/*
 * Turns the control panel and run state into chart settings, computes one year of solar data for
 * the chosen chart kind and writes it as CSV. DiagrammEinstellungenAus gathers the settings and
 * falls back to the last run's input for edits without a usable number. DiagrammdatenRechnen
 * always finds the equinox and solstice days and the marked day, then fills only the series its
 * kind needs: daily rise and set, analemma points, or day paths with hour lines. TagMarkieren
 * later moves just the mark, and DiagrammCsv picks the table layout from the kind stored in the
 * data.
 */
#include "run/diagrammdaten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "astro/sommerzeit.h"
#include "astro/sonnenstand.h"
#include "run/eingabe.h"
#include "run/rechnen.h"

namespace velmora {

namespace {

struct Artname {
  const char* titel;
  const char* name;
};
// Indexed by the enum's value, so the order must match Diagrammart; the batch names are also what
// DiagrammartAusName compares against, exactly and case-sensitively.
constexpr std::array<Artname, kDiagrammarten> kArtnamen{{
    {"Auf- und Untergangszeiten", "times"},
    {"Auf- und Untergangsazimut", "azimuth"},
    {"Mittagshöhe", "altitude"},
    {"Analemma", "analemma"},
    {"Sonnenstandsdiagramm", "sunpath"},
}};

}  // namespace

const char* DiagrammTitel(Diagrammart art) {
  return kArtnamen[static_cast<int>(art)].titel;
}
const char* DiagrammName(Diagrammart art) {
  return kArtnamen[static_cast<int>(art)].name;
}

// Linear search over the five batch names; any other text gives nothing.
std::optional<Diagrammart> DiagrammartAusName(const std::string& name) {
  for (int i = 0; i < kDiagrammarten; ++i) {
    if (name == kArtnamen[i].name) return static_cast<Diagrammart>(i);
  }
  return std::nullopt;
}

namespace {

// The zone clock falls back to UT when the place has no zone; for MEZ the menu's summer-time
// choice picks between plain MEZ and MEZ/MESZ.
Diagrammuhr UhrAus(const Laufzustand& z) {
  switch (z.Eingabe.Uhr.Skala()) {
    case Zeitskala::Ortszeit:
      return Diagrammuhr::Ortszeit;
    case Zeitskala::Ut:
      return Diagrammuhr::UT;
    case Zeitskala::Zone:
      return z.Ort.Uhr ? Diagrammuhr::Zone : Diagrammuhr::UT;
    case Zeitskala::Mez:
      break;
  }
  return z.Eingabe.Uhr.MitSommerzeit() ? Diagrammuhr::MEZMitSommerzeit : Diagrammuhr::MEZ;
}

// The number in an edit when it lies in [lo, hi], else the fallback.
double ZahlOder(const std::string& text, double lo, double hi, double sonst) {
  const auto w = DezimalzahlLesen(text);
  // An unreadable text and an out-of-range number both give the fallback, e.g. a latitude edit of
  // "95" gives the last run's latitude.
  return w && *w >= lo && *w <= hi ? *w : sonst;
}

// A month outside 1..12, a day outside 1..31, or either unreadable gives 1 January of the given
// year instead.
double StartTag(const Bedienfeld& feld, int32_t jahr) {
  const auto monat = GanzzahlLesen(feld.EditMonat);
  const auto tag = GanzzahlLesen(feld.EditTag);
  if (!monat || !tag || *monat < 1 || *monat > 12 || *tag < 1 || *tag > 31)
    return JulianischerTag(jahr, 1, 1);
  return JulianischerTag(jahr, *monat, *tag);
}

}  // namespace

DiagrammEinstellungen DiagrammEinstellungenAus(const Laufzustand& z, const Bedienfeld& feld) {
  DiagrammEinstellungen e;
  const auto jahr = GanzzahlLesen(feld.EditJahr);
  // The same -999..4999 range that DiagrammEingabeFehler checks; outside it the run's start year
  // is used.
  e.Jahr = jahr && *jahr >= -999 && *jahr <= 4999 ? *jahr : z.Eingabe.StartJahr;
  e.Breite = ZahlOder(feld.EditBreite, -90, 90, z.Eingabe.GeoBreite);
  e.Laenge = ZahlOder(feld.EditLaenge, -180, 180, z.Eingabe.GeoLaenge);
  e.Standardhoehe = StandardhoeheWaehlen(z);
  e.Uhr = UhrAus(z);
  // The zone is kept only for the zone clock, so settings with other clocks compare equal whatever
  // the place's zone is.
  if (e.Uhr == Diagrammuhr::Zone) e.Zone = z.Ort.Uhr;
  e.AzimutAufSN = AzimutAufSN(z.Eingabe);
  e.Dezimaltrenner = z.Daten.Dezimaltrenner;
  // The day the run shows, once a run has shown one; the start date before.
  e.MarkierterTag =
      z.Lauf.Schritt > 0 && z.Lauf.Monat >= 1
          ? JulianischerTag(z.Lauf.Jahr, z.Lauf.Monat, static_cast<int32_t>(z.Lauf.Tag))
          : StartTag(feld, e.Jahr);
  return e;
}

// Checks year, longitude and latitude in that order and reports the first failure; the ranges
// match DiagrammEinstellungenAus, so an empty result means those three values come from the edits
// and not from fallbacks.
std::string DiagrammEingabeFehler(const Bedienfeld& feld) {
  const auto jahr = GanzzahlLesen(feld.EditJahr);
  if (!jahr || *jahr < -999 || *jahr > 4999)
    return "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein";
  const auto laenge = DezimalzahlLesen(feld.EditLaenge);
  if (!laenge || *laenge < -180 || *laenge > 180)
    return "Bitte geben Sie eine geographische Länge zwischen -180 und 180 ein";
  const auto breite = DezimalzahlLesen(feld.EditBreite);
  if (!breite || *breite < -90 || *breite > 90)
    return "Bitte geben Sie eine geographische Breite zwischen -90 und 90 ein";
  return "";
}

const char* UhrName(Diagrammuhr uhr) {
  switch (uhr) {
    case Diagrammuhr::MEZ:
      return "MEZ";
    case Diagrammuhr::MEZMitSommerzeit:
      return "MEZ/MESZ";
    case Diagrammuhr::Ortszeit:
      return "OZ";
    case Diagrammuhr::Zone:
      return "Zonenzeit";
    case Diagrammuhr::UT:
      break;
  }
  return "UT";
}

std::string UhrText(const DiagrammEinstellungen& e) {
  // A zone clock without a zone object falls back to UhrName, which gives "Zonenzeit".
  if (e.Uhr == Diagrammuhr::Zone && e.Zone) return e.Zone->Name();
  return UhrName(e.Uhr);
}

// Summer time never enters here. Longitude is west positive, so for local time 10 degrees west
// gives -10/15, about -0.667 h, behind UT.
double UhrVersatzStunden(const DiagrammEinstellungen& e) {
  switch (e.Uhr) {
    case Diagrammuhr::MEZ:
    case Diagrammuhr::MEZMitSommerzeit:
      return 1.0;
    case Diagrammuhr::Ortszeit:
      return -e.Laenge / 15.0;
    case Diagrammuhr::Zone:
      // The zone's standard offset is in seconds, hence the division by 3600.
      return e.Zone ? ZonenStandardversatz(*e.Zone, e.Jahr) / 3600.0 : 0.0;
    case Diagrammuhr::UT:
      break;
  }
  return 0.0;
}

double AnzeigeAzimut(double azimutNord, double breite, bool aufSN) {
  // From the equator side, east negative, in (-180, 180].
  double a = breite >= 0 ? azimutNord - 180.0 : -azimutNord;
  a = Winkel360(a);
  if (a > 180.0) a -= 360.0;
  return aufSN ? a : a + 180.0;
}

const char* AzimutBezugName(const DiagrammEinstellungen& e) {
  // Latitude 50 with aufSN gives "S"; flipping either the hemisphere or the flag flips the letter,
  // matching AnzeigeAzimut's reference.
  return (e.Breite >= 0) != e.AzimutAufSN ? "N" : "S";
}

double UhrzeitJD(const DiagrammEinstellungen& e, double jd, double minuten) {
  // Example: 720 minutes on MEZ gives jd + (12 - 1)/24, that is 11:00 UT on that day.
  return jd + (minuten / 60.0 - UhrVersatzStunden(e)) / 24.0;
}

namespace {

// At most one of MEZ, Ortszeit and Zone is set, and UT leaves all three false. ein.Zone borrows
// the object owned by e.Zone, so the settings must outlive the returned input.
AufUnterEingabe OrtAus(const DiagrammEinstellungen& e) {
  AufUnterEingabe ein{};
  ein.Breite = e.Breite;
  ein.Laenge = e.Laenge;
  ein.Standardhoehe = e.Standardhoehe;
  ein.MEZ = e.Uhr == Diagrammuhr::MEZ || e.Uhr == Diagrammuhr::MEZMitSommerzeit;
  ein.Ortszeit = e.Uhr == Diagrammuhr::Ortszeit;
  ein.Sommerzeit = e.Uhr == Diagrammuhr::MEZMitSommerzeit;
  if (e.Uhr == Diagrammuhr::Zone) ein.Zone = e.Zone.get();
  return ein;
}

// A day fraction of the chosen scale as clock hours, one hour later when
// the clock keeps summer time then.
double Uhrstunden(double bruch, bool sommer) {
  // Wraps into [0, 24): a fraction of 0.99 with summer time gives 23.76 + 1 = 24.76, hence 0.76; a
  // fraction of -0.1 gives -2.4, hence 21.6.
  double h = bruch * 24.0 + (sommer ? 1.0 : 0.0);
  h = std::fmod(h, 24.0);
  return h < 0 ? h + 24.0 : h;
}

Diagrammtag TagRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e,
                       const AufUnterEingabe& ort, double jd) {
  const AufUnterErgebnis r = AufUnterRechnen(sonne, ort, jd);
  const Kalenderdatum k = KalenderDatum(jd);
  Diagrammtag t;
  t.JD = jd;
  t.Monat = k.Monat;
  t.Tag = static_cast<int32_t>(k.Tag);
  t.GehtAufUndUnter = r.GehtAufUndUnter;
  // Without rise and set, a negative CosH0 means the Sun stays above all day; any other case is
  // taken as polar night.
  t.Polartag = !r.GehtAufUndUnter && r.CosH0 < 0;
  t.Aufgang = Uhrstunden(r.ZeitAufgang, r.SommerzeitAufgang);
  t.Untergang = Uhrstunden(r.ZeitUntergang, r.SommerzeitUntergang);
  t.Kulmination = Uhrstunden(r.ZeitKulmination, r.SommerzeitKulmination);
  // Summer time is judged at jd + 0.5, noon UT of the day; clocks other than the zone and MEZ/MESZ
  // never report it.
  t.Sommerzeit = e.Uhr == Diagrammuhr::Zone && e.Zone
                     ? e.Zone->Stand(jd + 0.5).Sommerzeit
                     : e.Uhr == Diagrammuhr::MEZMitSommerzeit && IstSommerzeit(jd + 0.5);
  // Shifts AufUnterRechnen's azimuths by 0 or 180 degrees; without rise and set both stay 0.
  const double bezug = e.AzimutAufSN ? 0.0 : 180.0;
  if (r.GehtAufUndUnter) {
    t.AzimutAufgang = r.AzimutAufgang + bezug;
    t.AzimutUntergang = r.AzimutUntergang + bezug;
  }
  t.Mittagshoehe = r.Mittagshoehe;
  return t;
}

int32_t Tageszahl(int32_t jahr) {
  return Schaltjahr(jahr) ? 366 : 365;
}

std::vector<Diagrammtag> TageRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e) {
  const AufUnterEingabe ort = OrtAus(e);
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  std::vector<Diagrammtag> tage;
  tage.reserve(366);
  // Index i is day i of the year counted from 1 January; 366 reserved covers leap years.
  for (int32_t i = 0; i < Tageszahl(e.Jahr); ++i)
    tage.push_back(TagRechnen(sonne, e, ort, jd0 + i));
  return tage;
}

double Deklination(Sonnenrechner& sonne, double jd) {
  // Taken at noon UT with latitude and longitude 0, since only the declination is read.
  return SonnenstandRechnen(sonne, {jd + 0.5, 0.0, 0.0}).Deklination;
}

// The day (index from 1 January) in [von, von + 7) whose declination at noon
// UT is best by `besser`.
template <class Besser>
int32_t TagSuchen(Sonnenrechner& sonne, double jd0, int32_t von, Besser besser) {
  int32_t bester = von;
  double wert = Deklination(sonne, jd0 + von);
  // besser is strict, so on a tie the earlier day stays the choice.
  for (int32_t i = von + 1; i < von + 7; ++i) {
    const double d = Deklination(sonne, jd0 + i);
    if (besser(d, wert)) {
      bester = i;
      wert = d;
    }
  }
  return bester;
}

// Equinoxes and solstices: the days of the smallest declination in March
// and September and of the extremes in June and December (each found in a
// week around its mean date).
Jahrespunkte JahrespunkteSuchen(Sonnenrechner& sonne, int32_t jahr) {
  const double jd0 = JulianischerTag(jahr, 1, 1);
  const auto tagIndex = [&](int32_t monat, int32_t tag) {
    // E.g. 17 March in a common year gives 31 + 28 + 16 = 75.
    return static_cast<int32_t>(JulianischerTag(jahr, monat, tag) - jd0);
  };
  const auto naeher = [](double a, double b) { return std::abs(a) < std::abs(b); };
  Jahrespunkte p;
  // Search windows are 17-23 March, 18-24 June, 20-26 September and 19-25 December; the solstices
  // take the largest and smallest declination.
  p.Fruehling = TagSuchen(sonne, jd0, tagIndex(3, 17), naeher);
  p.Sommerwende = TagSuchen(sonne, jd0, tagIndex(6, 18), std::greater<>());
  p.Herbst = TagSuchen(sonne, jd0, tagIndex(9, 20), naeher);
  p.Winterwende = TagSuchen(sonne, jd0, tagIndex(12, 19), std::less<>());
  return p;
}

std::optional<Sommerzeitspanne> SpanneSuchen(const DiagrammEinstellungen& e) {
  // Only MEZ/MESZ yields a span; the zone clock gets none here even when its zone keeps summer
  // time.
  if (e.Uhr != Diagrammuhr::MEZMitSommerzeit) return std::nullopt;
  const auto raum = SommerzeitraumDesJahres(e.Jahr);
  if (!raum) return std::nullopt;
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  // Flooring the change instants against midnight UT of 1 January turns them into day indices.
  return Sommerzeitspanne{static_cast<int32_t>(std::floor(raum->Beginn - jd0)),
                          static_cast<int32_t>(std::floor(raum->Ende - jd0))};
}

constexpr const char* kTagDesLaufs = "Tag des Laufs";

Himmelspunkt SonneAm(Sonnenrechner& sonne, const DiagrammEinstellungen& e, double jd) {
  const Sonnenstand s = SonnenstandRechnen(sonne, {jd, e.Breite, e.Laenge});
  return {s.Hoehe, s.AzimutNord};
}

// The point on the way from a to b where the altitude is h0.
Himmelspunkt Horizontpunkt(const Himmelspunkt& a, const Himmelspunkt& b, double h0) {
  // Callers pass one point at or above h0 and one below, so the heights differ and the division is
  // defined. E.g. heights -2 and 1 with h0 -0.8333 give f = 1.1667/3, about 0.389.
  const double f = (h0 - a.Hoehe) / (b.Hoehe - a.Hoehe);
  double d = b.AzimutNord - a.AzimutNord;
  // Takes the shorter way round, so 350 to 10 degrees interpolates through north rather than
  // through south.
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return {h0, Winkel360(a.AzimutNord + f * d)};
}

}  // namespace

// Walks the series once, tracking whether the previous point was above. Rising starts a new piece,
// beginning with the crossing point unless it is the first sample; sinking closes the piece with
// the crossing. E.g. heights -1, 2, 3, -1 with h0 0 give one piece of crossing, 2, 3, crossing.
std::vector<std::vector<Himmelspunkt>> StueckeUeber(const std::vector<Himmelspunkt>& folge,
                                                    double h0) {
  std::vector<std::vector<Himmelspunkt>> stuecke;
  bool drueber = false;
  for (std::size_t i = 0; i < folge.size(); ++i) {
    const bool jetzt = folge[i].Hoehe >= h0;
    if (jetzt && !drueber) {
      stuecke.emplace_back();
      if (i > 0) stuecke.back().push_back(Horizontpunkt(folge[i - 1], folge[i], h0));
    } else if (!jetzt && drueber) {
      stuecke.back().push_back(Horizontpunkt(folge[i - 1], folge[i], h0));
    }
    if (jetzt) stuecke.back().push_back(folge[i]);
    drueber = jetzt;
  }
  return stuecke;
}

namespace {

std::string TagMonat(double jd) {
  const Kalenderdatum k = KalenderDatum(jd);
  // Day and month without year or leading zeros, e.g. "21.6.".
  return std::to_string(static_cast<int32_t>(k.Tag)) + "." + std::to_string(k.Monat) + ".";
}

// The day's path from twelve hours before to twelve hours after the mean
// local noon, every ten minutes.
Tagesbahn BahnRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e, double jd,
                      const std::string& name) {
  // Longitude is west positive, so 10 degrees west moves noon 10/360 of a day, 40 minutes, later
  // than noon UT.
  const double mittag = jd + 0.5 + e.Laenge / 360.0;
  std::vector<Himmelspunkt> folge;
  folge.reserve(145);
  // 145 samples, i/144 of a day apart: every ten minutes, both ends included.
  for (int i = 0; i <= 144; ++i) folge.push_back(SonneAm(sonne, e, mittag - 0.5 + i / 144.0));
  Tagesbahn b;
  b.Name = name + " (" + TagMonat(jd) + ")";
  b.JD = jd;
  b.Stuecke = StueckeUeber(folge, e.Standardhoehe);
  // Polartag needs every sample above the standard altitude and Polarnacht needs no piece at all,
  // so a normal day leaves both false.
  const bool alleDrueber = std::all_of(folge.begin(), folge.end(), [&](const Himmelspunkt& p) {
    return p.Hoehe >= e.Standardhoehe;
  });
  b.Polartag = alleDrueber;
  b.Polarnacht = b.Stuecke.empty();
  return b;
}

// The Sun at each full hour of the standard clock, every seven days from
// the June to the December solstice.
std::vector<Stundenlinie> StundenRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e,
                                         double juni, double dezember) {
  std::vector<double> tage;
  // Every seven days from the June solstice; the December solstice is appended as the last date
  // even when the steps miss it. It always falls later in the year than the June one.
  for (double jd = juni; jd < dezember; jd += 7) tage.push_back(jd);
  tage.push_back(dezember);
  std::vector<Stundenlinie> linien;
  for (int32_t h = 0; h < 24; ++h) {
    std::vector<Himmelspunkt> folge;
    folge.reserve(tage.size());
    for (double jd : tage) folge.push_back(SonneAm(sonne, e, UhrzeitJD(e, jd, h * 60.0)));
    Stundenlinie l{h, StueckeUeber(folge, e.Standardhoehe)};
    // Hours never above the standard altitude are dropped, so Stunden may hold fewer than 24
    // lines; each keeps its own hour number.
    if (!l.Stuecke.empty()) linien.push_back(std::move(l));
  }
  return linien;
}

void SonnenstandFuellen(Sonnenrechner& sonne, Diagrammdaten& d) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  const double juni = jd0 + d.Punkte.Sommerwende;
  const double dezember = jd0 + d.Punkte.Winterwende;
  // Order matters: the marked day must stay fourth, because TagMarkieren replaces Bahnen[3].
  d.Bahnen.push_back(BahnRechnen(sonne, e, juni, "Juni-Sonnenwende"));
  d.Bahnen.push_back(BahnRechnen(sonne, e, jd0 + d.Punkte.Fruehling, "Tagundnachtgleiche"));
  d.Bahnen.push_back(BahnRechnen(sonne, e, dezember, "Dezember-Sonnenwende"));
  d.Bahnen.push_back(BahnRechnen(sonne, e, e.MarkierterTag, kTagDesLaufs));
  d.Stunden = StundenRechnen(sonne, e, juni, dezember);
}

void AnalemmaFuellen(Sonnenrechner& sonne, Diagrammdaten& d) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  const int32_t n = Tageszahl(e.Jahr);
  d.Analemma.reserve(static_cast<std::size_t>(n) + 1);
  // One day more than the year: the figure closes on the next 1 January.
  for (int32_t i = 0; i <= n; ++i)
    d.Analemma.push_back(SonneAm(sonne, e, UhrzeitJD(e, jd0 + i, e.AnalemmaMinuten)));
}

// The index of a day in the year, or of its date in the year for a day of
// another year; nothing before any day is known.
std::optional<int32_t> TagImJahr(int32_t jahr, double jd) {
  // MarkierterTag's default of 0 stands for no day and gives no mark.
  if (jd == 0) return std::nullopt;
  // The date is read at noon of the day and then placed in jahr, so a marked day of another year
  // keeps its month and day; dates that fall outside jahr give no mark.
  const Kalenderdatum k = KalenderDatum(jd + 0.5);
  const double i = std::floor(JulianischerTag(jahr, k.Monat, static_cast<int32_t>(k.Tag)) -
                              JulianischerTag(jahr, 1, 1));
  if (i < 0 || i >= Tageszahl(jahr)) return std::nullopt;
  return static_cast<int32_t>(i);
}

}  // namespace

Diagrammdaten DiagrammdatenRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e,
                                   Diagrammart art) {
  Diagrammdaten d;
  d.Art = art;
  d.Einstellungen = e;
  d.Punkte = JahrespunkteSuchen(sonne, e.Jahr);
  d.Markiert = TagImJahr(e.Jahr, e.MarkierterTag);
  // The three day-based kinds share Tage and the summer-time span; the analemma fills only
  // Analemma, and the sun-path kind fills Bahnen and Stunden.
  if (art == Diagrammart::Zeiten || art == Diagrammart::Azimut ||
      art == Diagrammart::Mittagshoehe) {
    d.Tage = TageRechnen(sonne, e);
    d.Sommerzeit = SpanneSuchen(e);
  } else if (art == Diagrammart::Analemma) {
    AnalemmaFuellen(sonne, d);
  } else {
    SonnenstandFuellen(sonne, d);
  }
  return d;
}

void TagMarkieren(Sonnenrechner& sonne, Diagrammdaten& d, double jd) {
  DiagrammEinstellungen& e = d.Einstellungen;
  e.MarkierterTag = jd;
  d.Markiert = TagImJahr(e.Jahr, jd);
  // Only the sun-path diagram holds four paths; other kinds only get the new index.
  if (d.Bahnen.size() == 4) d.Bahnen[3] = BahnRechnen(sonne, e, jd, kTagDesLaufs);
}

std::optional<int32_t> UhrzeitLesen(const std::string& text) {
  const auto doppelpunkt = text.find(':');
  if (doppelpunkt == std::string::npos) return std::nullopt;
  const auto h = GanzzahlLesen(text.substr(0, doppelpunkt));
  const std::string minuten = text.substr(doppelpunkt + 1);
  const auto m = GanzzahlLesen(minuten);
  // Minutes need exactly two digits, so "8:5" and "8: 05" fail; hours go through GanzzahlLesen, so
  // blanks or a plus sign before them pass. "8:05" gives 485.
  if (!h || !m || minuten.size() != 2 || *h < 0 || *h > 23 || *m < 0 || *m > 59)
    return std::nullopt;
  return *h * 60 + *m;
}

namespace {

// Fixed-point with `stellen` decimals; Dezimaltrenner is not applied here.
std::string Zahl(double x, int stellen) {
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
  return puffer;
}

// Year, month and day as yyyy-mm-dd; %d keeps a minus sign for negative years.
std::string Datum(double jd) {
  const Kalenderdatum k = KalenderDatum(jd);
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "%d-%02d-%02d", k.Jahr, k.Monat, static_cast<int>(k.Tag));
  return puffer;
}

std::string Uhrzeit(double stunden) {
  return ZeitText(stunden / 24.0);
}

std::string TageCsv(const Diagrammdaten& d) {
  const std::string uhr = UhrText(d.Einstellungen);
  const std::string az = AzimutBezugName(d.Einstellungen);
  std::string s = "Datum,Aufgang (" + uhr + "),Untergang (" + uhr + "),Kulmination (" + uhr +
                  "),Tageslänge (h),Azimut Aufgang (°" + az + "),Azimut Untergang (°" + az +
                  "),Mittagshöhe (°),Polartag/-nacht\n";
  for (const Diagrammtag& t : d.Tage) {
    const bool au = t.GehtAufUndUnter;
    // Day length wraps past midnight: rise 22.5 and set 2.0 give 3.5 hours. Without rise and set
    // it is 24 for polar day and 0 otherwise.
    const double laenge =
        au ? std::fmod(t.Untergang - t.Aufgang + 24.0, 24.0) : (t.Polartag ? 24 : 0);
    // Rise, set and both azimuth columns stay empty without rise and set; culmination and noon
    // altitude are always written.
    s += Datum(t.JD) + "," + (au ? Uhrzeit(t.Aufgang) : "") + "," +
         (au ? Uhrzeit(t.Untergang) : "") + "," + Uhrzeit(t.Kulmination) + "," + Zahl(laenge, 3) +
         "," + (au ? Zahl(t.AzimutAufgang, 2) : "") + "," + (au ? Zahl(t.AzimutUntergang, 2) : "") +
         "," + Zahl(t.Mittagshoehe, 2) + "," +
         (au ? "" : (t.Polartag ? "Polartag" : "Polarnacht")) + "\n";
  }
  return s;
}

// Three columns: altitude, the azimuth as the data window shows it, and the raw azimuth from
// north, each with three decimals.
std::string PunktZeile(const DiagrammEinstellungen& e, const Himmelspunkt& p) {
  return Zahl(p.Hoehe, 3) + "," + Zahl(AnzeigeAzimut(p.AzimutNord, e.Breite, e.AzimutAufSN), 3) +
         "," + Zahl(p.AzimutNord, 3);
}

std::string AnalemmaCsv(const Diagrammdaten& d) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  std::string s =
      std::string("Datum,Höhe (°),Azimut (°") + AzimutBezugName(e) + "),Azimut von Nord (°)\n";
  const double jd0 = JulianischerTag(e.Jahr, 1, 1);
  // The row count is the series length, so the closing point is dated the next 1 January.
  for (std::size_t i = 0; i < d.Analemma.size(); ++i)
    s += Datum(jd0 + static_cast<double>(i)) + "," + PunktZeile(e, d.Analemma[i]) + "\n";
  return s;
}

std::string SonnenstandCsv(const Diagrammdaten& d) {
  const DiagrammEinstellungen& e = d.Einstellungen;
  std::string s = std::string("Linie,Stück,Höhe (°),Azimut (°") + AzimutBezugName(e) +
                  "),Azimut von Nord (°)\n";
  // Each point becomes a row; pieces are numbered from 1 within each line.
  const auto stuecke = [&](const std::string& name, const auto& liste) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
      for (const Himmelspunkt& p : liste[i])
        s += name + "," + std::to_string(i + 1) + "," + PunktZeile(e, p) + "\n";
    }
  };
  for (const Tagesbahn& b : d.Bahnen) stuecke(b.Name, b.Stuecke);
  for (const Stundenlinie& l : d.Stunden)
    stuecke(std::to_string(l.Stunde) + " h " +
                (e.Uhr == Diagrammuhr::MEZMitSommerzeit ? std::string("MEZ") : UhrText(e)),
            l.Stuecke);
  return s;
}

}  // namespace

// The three day-based kinds share one table layout.
std::string DiagrammCsv(const Diagrammdaten& d) {
  if (d.Art == Diagrammart::Analemma) return AnalemmaCsv(d);
  if (d.Art == Diagrammart::Sonnenstand) return SonnenstandCsv(d);
  return TageCsv(d);
}

}  // namespace velmora
