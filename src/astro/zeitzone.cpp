/*
 * Turns a Zeitzone's answers into display text: UTC offset texts, the abbreviation of a clock, and
 * the caption "name, standard/summer". A year counts as keeping summer time when either 15 January
 * or 15 July is in summer time. The standard offset is the one of whichever of those two instants
 * is not in summer time. An abbreviation takes the German name for the European zones, the zone's
 * own letters only in a year with summer time, and the offset text otherwise.
 */
#include "astro/zeitzone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "astro/kalender.h"

namespace velmora {

namespace {

// The German names of the European zones' abbreviations.
std::string_view DeutschesKuerzel(std::string_view kuerzel) {
  if (kuerzel == "CET") return "MEZ";
  if (kuerzel == "CEST") return "MESZ";
  if (kuerzel == "CEMT") return "MEHSZ";  // the midsummer time of 1945 and 1947
  if (kuerzel == "WET") return "WEZ";
  if (kuerzel == "WEST") return "WESZ";
  if (kuerzel == "EET") return "OEZ";
  if (kuerzel == "EEST") return "OESZ";
  // An empty result means there is no German name, and Kuerzel falls back to the zone's own text.
  return "";
}

bool NurBuchstaben(std::string_view text) {
  // Letters only, so a numeric abbreviation such as "+0530" is shown as an offset text instead.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// Whether the zone keeps summer time in the year: mid-January and
// mid-July cover both hemispheres.
bool HatSommerzeit(const Zeitzone& zone, int32_t jahr) {
  return zone.Stand(JulianischerTag(jahr, 1, 15)).Sommerzeit ||
         zone.Stand(JulianischerTag(jahr, 7, 15)).Sommerzeit;
}

std::string Kuerzel(const Zonenstand& stand, bool sommerzeitJahr) {
  const std::string_view deutsch = DeutschesKuerzel(stand.Kuerzel);
  if (!deutsch.empty()) return std::string(deutsch);
  // In a year without summer time, even a lettered abbreviation gives way to the offset text.
  if (sommerzeitJahr && NurBuchstaben(stand.Kuerzel)) return stand.Kuerzel;
  return UtcVersatzText(stand.Versatz);
}

int32_t JahrVon(double jd) {
  // A non-finite jd falls back to the year 2000, so that HatSommerzeit still gets a year to
  // sample.
  return std::isfinite(jd) ? KalenderDatum(jd).Jahr : 2000;
}

}  // namespace

std::string UtcVersatzText(int32_t versatz) {
  // Whole minutes, with the seconds truncated: 19800 s gives 330 min, which is "05:30".
  const int32_t minuten = std::abs(versatz) / 60;
  const int32_t h = minuten / 60, m = minuten % 60;
  std::string text = versatz < 0 ? "UTC-" : "UTC+";
  // h / 10 % 10 keeps a single digit even for offsets of 100 hours or more.
  text += static_cast<char>('0' + h / 10 % 10);
  text += static_cast<char>('0' + h % 10);
  text += ':';
  text += static_cast<char>('0' + m / 10);
  text += static_cast<char>('0' + m % 10);
  return text;
}

std::string ZonenKuerzel(const Zeitzone& zone, double jd) {
  return Kuerzel(zone.Stand(jd), HatSommerzeit(zone, JahrVon(jd)));
}

int32_t ZonenStandardversatz(const Zeitzone& zone, int32_t jahr) {
  const Zonenstand januar = zone.Stand(JulianischerTag(jahr, 1, 15));
  return januar.Sommerzeit ? zone.Stand(JulianischerTag(jahr, 7, 15)).Versatz : januar.Versatz;
}

std::string ZonenBezeichnung(const Zeitzone& zone, int32_t jahr) {
  const Zonenstand januar = zone.Stand(JulianischerTag(jahr, 1, 15));
  const Zonenstand juli = zone.Stand(JulianischerTag(jahr, 7, 15));
  const bool sommer = januar.Sommerzeit || juli.Sommerzeit;
  // South of the equator January is the summer, so July supplies the standard clock.
  const Zonenstand& normal = januar.Sommerzeit ? juli : januar;
  const Zonenstand& sommerzeit = januar.Sommerzeit ? januar : juli;
  // The standard abbreviation also keeps its letters when the year has summer time, giving
  // "EST/EDT" rather than an offset.
  std::string text = zone.Name() + ", " + Kuerzel(normal, sommer);
  if (sommer) text += "/" + Kuerzel(sommerzeit, true);
  return text;
}

}  // namespace velmora
