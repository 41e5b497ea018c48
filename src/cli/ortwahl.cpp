/*
 * Resolves --place and --zone for the batch modes and prints --list-places. Both entry points load
 * the place list from the path OrtslistePfad gives for the program folder and search it as an
 * Ortsliste; the place is resolved before the zone, since the place can supply the zone.
 */
#include "cli/ortwahl.h"

#include <cstdio>
#include <limits>
#include <ostream>

#include "daten/ortsliste.h"
#include "platform/qtzeitzone.h"

namespace velmora {

namespace {

// Joins each place's name with its country, separated by ", ".
std::string Liste(const std::vector<const Ort*>& orte) {
  std::string text;
  for (const Ort* o : orte) text += (text.empty() ? "" : ", ") + OrtMitLand(*o);
  return text;
}

// When the search counted more matches than it returned, adds how many are left out: 12 matches
// with 10 candidates end in " und 2 weitere".
std::string Kandidaten(const Ortssuche& s) {
  std::string text = Liste(s.kandidaten);
  if (s.anzahl > s.kandidaten.size()) {
    text += " und " + std::to_string(s.anzahl - s.kandidaten.size()) + " weitere";
  }
  return text;
}

std::string OrtAufloesen(StapelOptionen& opt, const std::filesystem::path& programmOrdner) {
  const auto pfad = OrtslistePfad(programmOrdner);
  OrtslisteErgebnis liste = OrtslisteLaden(pfad);
  if (!liste.ok()) return OrtslisteFehlerText(liste, pfad);
  const Ortsliste orte(std::move(liste.orte));
  const Ortssuche s = orte.Finden(opt.ort);
  // No exact place and no prefix match; similar names are offered when the search found any.
  if (s.ort == nullptr && s.anzahl == 0) {
    const std::string kein = "Kein Ort der Ortsliste heißt \"" + opt.ort + "\" oder beginnt so.";
    return s.aehnlich.empty() ? kein : kein + " Ähnlich: " + Liste(s.aehnlich) + ".";
  }
  // Several places match, but none was picked as the one meant.
  if (s.ort == nullptr) {
    return "Der Ort \"" + opt.ort + "\" ist nicht eindeutig: " + Kandidaten(s) +
           ". Bitte den ganzen Namen angeben, bei gleichen Namen mit Land (\"Valencia, ES\").";
  }
  opt.ortName = OrtMitLand(*s.ort);
  opt.ortBreite = s.ort->Breite;
  opt.ortLaengeWest = GeoLaengeWest(*s.ort);
  // A --zone that was given stays; otherwise the place's own zone is used.
  if (opt.zone.empty()) opt.zone = s.ort->Zone;
  return "";
}

}  // namespace

std::string OrtUndZoneAufloesen(StapelOptionen& opt, const std::filesystem::path& programmOrdner) {
  if (!opt.ort.empty()) {
    const std::string fehler = OrtAufloesen(opt, programmOrdner);
    if (!fehler.empty()) return fehler;
  }
  // With neither a place nor --zone, no clock is set.
  if (opt.zone.empty()) return "";
  std::unique_ptr<Zeitzone> uhr = ZeitzoneAusName(opt.zone);
  if (uhr == nullptr) {
    return "Die Zeitzone \"" + opt.zone +
           "\" kennt das System nicht (Zeitzonendaten im Ordner "
           "/usr/share/zoneinfo, Paket tzdata).";
  }
  opt.uhr = std::move(uhr);
  return "";
}

int OrteAuflisten(const std::string& anfang, const std::filesystem::path& programmOrdner,
                  std::ostream& aus, std::ostream& fehler) {
  const auto pfad = OrtslistePfad(programmOrdner);
  OrtslisteErgebnis liste = OrtslisteLaden(pfad);
  if (!liste.ok()) {
    fehler << "velmora: " << OrtslisteFehlerText(liste, pfad) << "\n";
    return 2;
  }
  const Ortsliste orte(std::move(liste.orte));
  const auto zeile = [&aus](const Ort& o) {
    char zahlen[64];
    std::snprintf(zahlen, sizeof zahlen, "%.5f\t%.5f", o.Breite, GeoLaengeWest(o));
    aus << o.Name << '\t' << o.Land << '\t' << zahlen << '\t' << o.Zone << '\n';
  };
  if (anfang.empty()) {
    for (const Ort& o : orte.Orte()) zeile(o);
  } else {
    // The largest size_t as the limit lists every completion.
    for (const Ort* o : orte.Vervollstaendigen(anfang, std::numeric_limits<std::size_t>::max()))
      zeile(*o);
  }
  // Flushing first lets a failed write show in the stream state; that failure returns 1, a list
  // that cannot be read returns 2.
  aus.flush();
  if (!aus) {
    fehler << "Die Ausgabe konnte nicht geschrieben werden.\n";
    return 1;
  }
  return 0;
}

}  // namespace velmora
