/*
 * Turns listing rows into CSV text. CsvSpalten gives the header row for a listing kind, and
 * CsvFelder turns one row into strings in the same column order, always with a point as the
 * decimal separator. CsvFeld quotes each field where needed, and ListeAlsCsv joins the fields with
 * commas and ends each row with a line feed. IsoDatum writes the day rows' dates, and the "ab
 * hier" helpers build and recognise the listing's marker lines for a change of clock or azimuth
 * reference.
 */
#include "output/csvliste.h"

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "astro/kalender.h"
#include "output/zahlformat.h"

namespace velmora {

namespace {

// Pads on the left up to `stellen` characters and leaves longer text as it is: "7" with 2 gives
// "07", while "12345" with 4 stays "12345".
std::string Vornullen(std::string s, std::size_t stellen) {
  if (s.size() < stellen) s.insert(0, stellen - s.size(), '0');
  return s;
}

// The field order must match CsvSpalten for the same kind: 9 fields for Tage, 7 for Horizontkreis,
// 8 for Zeitkreis. A Keine row gives no fields, which ListeAlsCsv writes as a bare line feed.
std::vector<std::string> CsvFelder(const Listenzeile& r) {
  const std::string nummer = std::to_string(r.Nummer);
  // A missing time, on a day without rise and set, becomes an empty field.
  const auto zeit = [](const std::optional<double>& bruch) {
    return bruch ? ZeitText(*bruch) : std::string();
  };
  switch (r.Art) {
    case Listenart::Tage:
      return {nummer,
              IsoDatum(r.Jahr, r.Monat, r.Tag),
              Fest(r.AzimutAufgang, 5, '.'),
              Fest(r.AzimutUntergang, 5, '.'),
              Fest(r.Mittagshoehe, 4, '.'),
              zeit(r.ZeitAufgang),
              zeit(r.ZeitUntergang),
              r.Bezug.Uhr,
              r.Bezug.Azimut};
    case Listenart::Horizontkreis:
      return {nummer,
              Fest(r.Breite, 5, '.'),
              Fest(r.JuniAufgang, 5, '.'),
              Fest(r.JuniUntergang, 5, '.'),
              Fest(r.Bogen, 5, '.'),
              Fest(r.DezemberAufgang, 5, '.'),
              Fest(r.DezemberUntergang, 5, '.')};
    case Listenart::Zeitkreis:
      return {nummer,
              Fest(r.Breite, 5, '.'),
              ZeitText(r.JuniAufgang),
              ZeitText(r.JuniUntergang),
              ZeitText(r.Bogen),
              ZeitText(r.DezemberAufgang),
              ZeitText(r.DezemberUntergang),
              r.Bezug.Uhr};
    case Listenart::Keine:
      break;
  }
  return {};
}

}  // namespace

bool IstAbHierZeile(std::string_view zeile) {
  // substr clamps to the line's length, so a line shorter than the prefix compares unequal instead
  // of failing.
  return zeile.substr(0, kAbHier.size()) == kAbHier;
}

std::string AbHierUhr(const std::string& uhr) {
  return std::string(kAbHier) + "Zeiten in " + uhr;
}

std::string AbHierAzimut(const std::string& azimut) {
  // Only "N" gives "Nord"; every other value gives "Süd".
  return std::string(kAbHier) + "Azimut von " + (azimut == "N" ? "Nord" : "Süd");
}

std::vector<std::string> CsvSpalten(Listenart art) {
  switch (art) {
    case Listenart::Tage:
      return {"Nummer",  "Datum",   "AzimutAuf", "AzimutUnt",  "MittHoehe",
              "ZeitAuf", "ZeitUnt", "Uhr",       "Azimutbezug"};
    case Listenart::Horizontkreis:
      return {"Nummer",      "geogrBr",       "AziAuf 21/6.", "AziU 21/6.",
              "HorBogen(°)", "AziAuf 21/12.", "AziU 21/12."};
    case Listenart::Zeitkreis:
      return {"Nummer",       "geogrBr",      "ZeitA 21/6.",  "ZeitU 21/6.",
              "ZeitBogen(h)", "ZeitA 21/12.", "ZeitU 21/12.", "Uhr"};
    case Listenart::Keine:
      break;
  }
  return {};
}

std::string CsvFeld(const std::string& feld) {
  // Fields without a comma, quote, CR or LF pass through unchanged. Otherwise each quote is
  // doubled and the whole field is wrapped: ab"c becomes "ab""c".
  if (feld.find_first_of(",\"\r\n") == std::string::npos) return feld;
  std::string q = "\"";
  for (char c : feld) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

std::string IsoDatum(int32_t jahr, int32_t monat, double tag) {
  // The year is widened to 64 bits before abs, so the most negative int32 year does not overflow.
  // For -500 the digits are "500", and the sign is added separately.
  const std::string ziffern = std::to_string(std::abs(static_cast<int64_t>(jahr)));
  // Years beyond four digits carry a sign, as ISO 8601's expanded form.
  std::string iso = jahr < 0 ? "-" : (ziffern.size() > 4 ? "+" : "");
  iso += Vornullen(ziffern, 4) + "-" + Vornullen(std::to_string(monat), 2) + "-";
  // For a day of 21.5 the text is "21.5", and 5.25 becomes "05.25": only the part before the point
  // is padded to two digits.
  const std::string t = Allgemein(tag, '.');
  const auto punkt = t.find('.');
  if (punkt == std::string::npos) return iso + Vornullen(t, 2);
  return iso + Vornullen(t.substr(0, punkt), 2) + t.substr(punkt);
}

std::string ListeAlsCsv(Listenart art, const std::vector<Listenzeile>& zeilen) {
  std::string aus;
  const auto zeileSchreiben = [&aus](const std::vector<std::string>& felder) {
    for (std::size_t i = 0; i < felder.size(); ++i) {
      if (i > 0) aus += ',';
      aus += CsvFeld(felder[i]);
    }
    aus += '\n';
  };
  const std::vector<std::string> spalten = CsvSpalten(art);
  // Keine has no header row, so its text holds only the data rows.
  if (!spalten.empty()) zeileSchreiben(spalten);
  for (const Listenzeile& zeile : zeilen) zeileSchreiben(CsvFelder(zeile));
  return aus;
}

}  // namespace velmora
