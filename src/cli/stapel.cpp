/*
 * Runs --listing without windows. StapelLauf builds the start state, a plain Szene and the Kern,
 * and LaufEinstellen sets the options as a user would in the menus and fields. StapelOberflaeche
 * then collects what the run would put in the memo window and its message boxes. Any message fails
 * the run with exit 1; otherwise the header and lines, or the rows as CSV, go to `aus`, and notes
 * go to `fehler`.
 */
#include "cli/stapel.h"

#include <ostream>

#include "astro/sonne.h"
#include "output/csvliste.h"
#include "output/datenausgabe.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"

namespace velmora {

namespace {

// The port without windows: no waits, a clock that stands still (no idle
// stop), and a stop as soon as the listing can get no more rows.
class StapelOberflaeche : public OhneFenster {
 public:
  Kern* kern = nullptr;
  std::vector<std::string> kopf;
  std::vector<std::string> zeilen;
  std::vector<std::string> meldungen;
  std::vector<std::string> hinweise;  // notes that do not fail the run

  // Runs at each message processing. The run ends once the mode gives no data output, once it
  // pauses, or in a circle mode's Sonderlauf once the lines reach kHoechsteListennummer.
  void NachrichtenVerarbeiten() override {
    const Laufzustand& z = kern->Zustand();
    const bool puls = Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Sonderlauf;
    if (KeineDatenausgabe(z) || z.Steuerung.Pausiert ||
        (puls && zeilen.size() >= static_cast<std::size_t>(kHoechsteListennummer))) {
      kern->LaufBeenden();
    }
  }
  // Messages titled kHinweis become notes that do not fail the run; every other message fails it.
  void Meldung(const std::string& text, const std::string& titel) override {
    (titel == kHinweis ? hinweise : meldungen).push_back(text);
  }
  // A new header starts the memo lines over; the rows already in `werte` are kept.
  void MemoSetzen(const std::vector<std::string>& z) override {
    kopf = z;
    zeilen.clear();
  }
  void MemoAnfuegen(const std::string& zeile) override { zeilen.push_back(zeile); }
  void ZeileAnfuegen(const Listenzeile& zeile, const std::string& text) override {
    werte.push_back(zeile);
    zeilen.push_back(text);
  }
  std::vector<Listenzeile> werte;  // the rows among the lines
};

// The CSV columns of the run's listing; without a listing those of the
// mode's data window.
Listenart CsvArt(const Laufzustand& z, const std::vector<Listenzeile>& werte) {
  // The first row's kind decides the columns.
  if (!werte.empty()) return werte.front().Art;
  if (Tagesausgabe(z)) return Listenart::Tage;
  return z.Eingabe.Modus == Darstellung::Zeitkreis ? Listenart::Zeitkreis
                                                   : Listenart::Horizontkreis;
}

}  // namespace

void LaufEinstellen(Kern& kern, const StapelOptionen& opt) {
  // The mode is chosen first, because the sculpture view, clock and view settings below start from
  // the state this choice leaves.
  switch (opt.modus) {
    case Darstellung::Tagesbogen:
      kern.TagesbogenWaehlen();
      break;
    case Darstellung::Horizontbogen:
      kern.HorizontbogenWaehlen();
      break;
    case Darstellung::Horizontkreis:
      kern.HorizontkreisWaehlen();
      break;
    case Darstellung::Zeitkreis:
      kern.ZeitkreisWaehlen();
      break;
    case Darstellung::Skulptur:
      kern.SkulpturWaehlen();
      break;
  }
  const Skulpturansicht blick = kern.Zustand().Skulptur.Ansicht;
  kern.SkulpturAnsichtSetzen(opt.ansichtAzimut.value_or(blick.Azimut),
                             opt.ansichtHoehe.value_or(blick.Hoehe), opt.zoom.value_or(blick.Zoom));
  // As a user would tick or untick the items after choosing the mode; the
  // time circle ticks local mean time itself.
  Uhrwahl uhr = kern.Zustand().Eingabe.Uhr;
  // "lmt" and "ut" both keep universal time as the civil scale; local mean time is the separate
  // Ortszeit switch.
  uhr.Buergerlich = opt.zeit == "cet"    ? Zeitskala::Mez
                    : opt.zeit == "zone" ? Zeitskala::Zone
                                         : Zeitskala::Ut;
  uhr.Sommerzeit = opt.sommerzeit;
  // Without --time, the Ortszeit tick that the mode set stays.
  if (opt.zeitGesetzt) uhr.Ortszeit = opt.zeit == "lmt";
  kern.UhrWaehlen(uhr);
  // Any other value chooses no standard height.
  if (opt.hoehe == "normal") kern.StandardhoeheWaehlen(Standardhoehenart::Normal);
  if (opt.hoehe == "centre") kern.StandardhoeheWaehlen(Standardhoehenart::Mittelpunkt);
  if (opt.hoehe == "geometric") kern.StandardhoeheWaehlen(Standardhoehenart::Geometrisch);
  kern.AzimutbezugWaehlen(opt.azimutSN ? Azimutbezug::SuedNord : Azimutbezug::NordSued);
  Ansichtswahl ansicht = kern.Zustand().Eingabe.Ansicht;
  const auto setzen = [](bool& schalter, const std::optional<bool>& wert) {
    if (wert) schalter = *wert;
  };
  setzen(ansicht.Globus, opt.globus);
  setzen(ansicht.Hoehenanzeige, opt.hoehenanzeige);
  setzen(ansicht.Teilstriche, opt.teilstriche);
  setzen(ansicht.Himmelsscheibe, opt.himmelsscheibe);
  setzen(ansicht.HorizontbogenLinien, opt.linienHoBo);
  setzen(ansicht.HorizontbogenUntergang, opt.hoBoUntergang);
  kern.AnsichtWaehlen(ansicht);
  // The variant counts from 1 and the radio index from 0; the horizon arc gets no variant.
  if (opt.modus != Darstellung::Horizontbogen) kern.RadioIndexSetzen(opt.variante - 1);
  kern.EditSetzen(Edit::Jahr, opt.jahr);
  kern.EditSetzen(Edit::Monat, opt.monat);
  kern.EditSetzen(Edit::Tag, opt.tag);
  kern.EditSetzen(Edit::Laenge, opt.laenge);
  kern.EditSetzen(Edit::Breite, opt.breite);
  // Without a resolved place, --zone alone still sets the zone and its clock.
  if (!opt.ortName.empty()) {
    kern.OrtWaehlen(opt.ortName, opt.ortBreite, opt.ortLaengeWest, opt.zone, opt.uhr);
  } else if (!opt.zone.empty()) {
    kern.ZoneWaehlen(opt.zone, opt.uhr);
  }
}

int StapelLauf(const ErdReihen& reihen, const StapelOptionen& opt, std::ostream& aus,
               std::ostream& fehler) {
  // CSV always uses a decimal point, whatever dezimaltrenner holds.
  Laufzustand z = Startzustand(1280, 1024, opt.csv ? '.' : opt.dezimaltrenner, false);
  Sonnenrechner sonne(reihen);
  StapelOberflaeche ob;
  Szene szene;
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;

  LaufEinstellen(kern, opt);
  kern.LaufStarten();

  // The run refused its input, so nothing is written to `aus`.
  if (!ob.meldungen.empty()) {
    for (const auto& m : ob.meldungen) fehler << m << "\n";
    return 1;
  }
  if (opt.csv) {
    aus << ListeAlsCsv(CsvArt(z, ob.werte), ob.werte);
  } else {
    for (const auto& zeile : ob.kopf) aus << zeile << "\n";
    for (const auto& zeile : ob.zeilen) aus << zeile << "\n";
  }
  // Notes are printed after the output and leave the exit status unchanged.
  for (const auto& h : ob.hinweise) fehler << h << "\n";
  // A full disk must not pass for success.
  aus.flush();
  if (!aus) {
    fehler << kAusgabeFehler << "\n";
    return 1;
  }
  return 0;
}

}  // namespace velmora
