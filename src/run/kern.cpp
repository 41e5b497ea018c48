#include "run/kern.h"

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "output/datenausgabe.h"
#include "output/zahlformat.h"
#include "run/anzeige.h"
#include "run/eingabe.h"
#include "run/jahresring.h"
#include "run/rechnen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr const char* kEingabefehler = "Eingabefehler";

}  // namespace

// --- Run controller ---------------------------------------------------------

void Kern::Hauptprozedur() {
  LaufEinrichten();
  if (!EingabeUebernehmen()) return;
  if (z_.StartbildAktiv) {
    // The start screen only draws itself.
    szene_.Startbild();
    return;
  }
  LaufVorspann();
  if (!EingabePruefen()) return;
  if (z_.Modus == Darstellung::Horizontbogen && !z_.StopAngefordert) {
    HorizontbogenSchleife();
  } else {
    TagesSchleife();
  }
}

// Picture size, the "Weiter" button, the run's flags and standard altitude,
// the controls that must not change during a run, the picture metrics.
void Kern::LaufEinrichten() {
  Laufzustand& z = z_;
  z.Bildbreite = ob_.ClientBreite();
  z.Bildhoehe = ob_.ClientHoehe();
  z.Massstab = z.Bildhoehe / 1024.0;
  ob_.WeiterPlatzieren(z.Bildbreite / 2 - 66, z.Bildhoehe - 56);
  if (z.StartbildAktiv) ob_.WeiterSichtbar(true);

  z.WendenGesucht = false;
  z.LeerlaufUhrGestartet = false;
  z.EinzelschrittAngefordert = false;
  z.Aufwaerts = true;
  z.Standardhoehe = StandardhoeheWaehlen(z);
  z.AufUnter1.Enabled = z.AufUnter2.Enabled = z.AufUnter3.Enabled = false;
  feld_.EinzelEnabled = false;
  feld_.VorChecked = false;
  feld_.VorEnabled = false;
  feld_.RadioEnabled = false;
  ob_.MenueGeaendert();
  ob_.BedienfeldGeaendert();
  if (Kreismodus(z) && feld_.RadioIndex == 1) ob_.ReglerFokus();
  z.Pausiert = false;
  z.StopAngefordert = false;

  z.GehtAufUndUnter = true;
  const bool tief = z.Modus == Darstellung::Horizontbogen || Kreismodus(z);
  z.HorizontY = z.Bildhoehe / 2 + Runde(z.Massstab * (tief ? 50 : 100));
  z.MitteX = z.Bildbreite / 2;
  z.BogenRadius = Runde(z.Bildbreite / 5.0);
}

// The panel's input, the year length, the reset latitude of the circle
// variants, the slider, the azimuth captions and the step count.
bool Kern::EingabeUebernehmen() {
  Laufzustand& z = z_;
  if (!EingabeLesen()) return false;
  z.Bezugsjahr = z.StartMonat > 2 ? NaechstesJahr(z.StartJahr) : z.StartJahr;
  z.Jahreslaenge = Schaltjahr(z.Bezugsjahr) ? 366 : 365;
  const bool kreis = Kreismodus(z);
  if (kreis && z.Laufart != Laufvariante::Jahreslauf) {
    z.GeoBreite = kErsatzbreite;
    EditSetzen(Edit::Breite, "53,5");
  }
  z.Nordhalbkugel = z.GeoBreite >= 0;
  z.NordhalbkugelVorher = z.Nordhalbkugel;
  if (z.Modus == Darstellung::Horizontbogen || (kreis && z.Laufart == Laufvariante::Dauerlauf)) {
    ReglerPositionSetzen(ReglerPositionAusBreite());
  }
  z.BreiteVomRegler = false;
  const bool sued = (z.GeoBreite >= 0) != z.AzimutAufSN;
  z.TextAzimutAufgang = sued ? "Azimut Aufgang (°N)" : "Azimut Aufgang (°S)";
  z.TextAzimutUntergang = sued ? "Azimut Untergang (°N)" : "Azimut Untergang (°S)";
  DatenausgabefeldBeschriftung(z);
  ob_.DatenfensterGeaendert();
  if (z.Laufart == Laufvariante::Jahreslauf) {
    z.Schrittzahl = z.Jahreslaenge;
  } else {
    const double tage = std::ceil((5000.0 - z.StartJahr) * 365.25636);
    z.Schrittzahl = static_cast<int32_t>(std::clamp(tage, 0.0, 2147483647.0));
  }
  z.JDAktuell = JulianischerTag(z.StartJahr, z.StartMonat, z.StartTag);
  z.Schritt = 0;
  return true;
}

// Data window, pen colours, solstices, time label and listing header.
void Kern::LaufVorspann() {
  Laufzustand& z = z_;
  if (z.DatenfensterAnzeigen) ob_.DatenfensterSichtbar(true);
  szene_.LaufBeginn();
  WendenFinden(z, sonne_);
  if (z.Modus == Darstellung::Zeitkreis) {
    z.Ortszeit1.Checked = true;
    ob_.MenueGeaendert();
  }
  z.Zeitbezeichnung = ZeitbezeichnungWaehlen(z);
  ob_.MemoBreite(Runde(z.Bildbreite / 1.706667));
  ob_.MemoSetzen(Listenkopf(z));
}

bool Kern::EingabeLesen() {
  const auto fehler = [&](const char* was) {
    ob_.Meldung(std::string("Bitte geben Sie für ") + was + " ein   ", kEingabefehler);
    return false;
  };
  const auto jahr = GanzzahlLesen(feld_.EditJahr);
  if (!jahr) return fehler("das Jahr eine ganze Zahl");
  const auto monat = GanzzahlLesen(feld_.EditMonat);
  if (!monat) return fehler("den Monat eine ganze Zahl");
  const auto tag = GanzzahlLesen(feld_.EditTag);
  if (!tag) return fehler("den Tag eine ganze Zahl");
  const auto laenge = DezimalzahlLesen(feld_.EditLaenge);
  if (!laenge) return fehler("die geographische Länge eine Zahl");
  const auto breite = DezimalzahlLesen(feld_.EditBreite);
  if (!breite) return fehler("die geographische Breite eine Zahl");
  z_.StartJahr = *jahr;
  z_.StartMonat = *monat;
  z_.StartTag = *tag;
  z_.GeoLaenge = *laenge;
  z_.GeoBreite = *breite;
  return true;
}

bool Kern::EingabePruefen() {
  const Laufzustand& z = z_;
  const char* meldung = nullptr;
  if (z.StartJahr < -999 || z.StartJahr > 4999) {
    meldung = "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein   ";
  } else if (z.StartMonat < 1 || z.StartMonat > 12) {
    meldung = "Bitte geben Sie einen Monat von 1 bis 12 ein   ";
  } else if (z.StartTag < 1 || z.StartTag > 31) {
    meldung = "Bitte geben Sie einen Tag von 1 bis 31 ein    ";
  } else if (!(-180 <= z.GeoLaenge && z.GeoLaenge <= 180)) {
    meldung = "Die geographische Länge muß zwischen -180 und +180 liegen   ";
  } else if (!(-90 <= z.GeoBreite && z.GeoBreite <= 90)) {
    meldung = "Die geographische Breite muß zwischen -90 und +90 liegen   ";
  }
  if (meldung == nullptr) return true;
  ob_.Meldung(meldung, kEingabefehler);
  return false;
}

bool Kern::Leerlauf() {
  if (ob_.Uhrzeit() > z_.LetzteAktivitaet + z_.Leerlaufgrenze) {
    ButtonEndeClick();
    return true;
  }
  return false;
}

// Rise and set angles of a solstice day: azimuths, or times in the time
// circle. Where the Sun neither rises nor sets the azimuths become
// `ersatz`, which the pictures expect. `null` tells whether an azimuth was
// zero, before the replacement or after it.
Kern::Wendewinkel Kern::WendetagWinkel(double jd, double ersatz, bool nullNachErsatz) {
  Laufzustand& z = z_;
  AufUnterBerechnung(z, sonne_, jd);
  const auto null = [&] { return z.AzimutAufgang == 0 || z.AzimutUntergang == 0; };
  bool istNull = null();
  if (!(std::abs(z.CosH0) <= 1.0)) z.AzimutAufgang = z.AzimutUntergang = ersatz;
  if (nullNachErsatz) istNull = null();
  if (z.Modus == Darstellung::Zeitkreis) {
    return {ZeitWinkel(z.ZeitAufgang), ZeitWinkel(z.ZeitUntergang), istNull};
  }
  return {z.AzimutAufgang, z.AzimutUntergang, istNull};
}

// The solstice days' angles; a polar case when one of them lacks rise or set.
void Kern::Wendewerte() {
  Laufzustand& z = z_;
  const bool nord = z.GeoBreite >= 0;
  const Wendewinkel juni = WendetagWinkel(z.SommerwendeJD, nord ? 180 : 0, false);
  z.JuniAufgang = juni.auf;
  z.JuniUntergang = juni.unter;
  const Wendewinkel dezember = WendetagWinkel(z.WinterwendeJD, nord ? 0 : 180, true);
  z.DezemberAufgang = dezember.auf;
  z.DezemberUntergang = dezember.unter;
  z.Polarfall = juni.null || dezember.null;
}

void Kern::HorizontbogenSchleife() {
  Laufzustand& z = z_;
  for (;;) {
    ob_.BildLoeschen();
    if (z.Himmelsscheibe1.Checked) szene_.Himmelsscheibe();
    if (z.BreiteVomRegler) z.GeoBreite = feld_.Position - 90;
    Wendewerte();
    szene_.Horizontbogen();
    szene_.ZentrumMarkieren();
    if (z.Globusanzeigen1.Checked) szene_.GlobusZeichnen();
    Datenausgabefeld(z);
    ob_.DatenfensterGeaendert();
    if (z.BreiteVomRegler) EditBreiteAusBreite();
    ob_.BildZeigen();
    ob_.NachrichtenVerarbeiten();
    ob_.Schlafen(20);
    if (z.StopAngefordert) return;
    // The idle clock starts with the first picture, as in the day loop.
    if (!z.LeerlaufUhrGestartet) {
      z.LetzteAktivitaet = ob_.Uhrzeit();
      z.LeerlaufUhrGestartet = true;
    }
    if (Leerlauf()) return;
  }
}

void Kern::JahreszeitSetzen() {
  Laufzustand& z = z_;
  const int32_t m = z.Monat;
  const double t = z.Tag;
  z.NachSommerwende = NachSommerwendeAm(z, m, t);
  const bool nordsommer = (m > 3 || (m == 3 && t > 20)) && (m < 9 || (m == 9 && t < 23));
  z.SommerhalbjahrOrt = z.GeoBreite >= 0 ? nordsommer : !nordsommer;
}

void Kern::ListenzeileSchreiben() {
  if (z_.Pausiert && !z_.EinzelschrittAngefordert) return;
  if (auto zeile = DatenausgabeMemo(z_, z_.Schritt)) ob_.MemoAnfuegen(*zeile);
}

void Kern::HemisphaereSetzen() {
  z_.NordhalbkugelVorher = z_.Nordhalbkugel;
  z_.Nordhalbkugel = z_.GeoBreite >= 0;
}

void Kern::TagesSchleife() {
  if (Kreismodus(z_)) KreisVorbereiten();
  while (z_.Schritt < z_.Schrittzahl) {
    if (!TagBeginnen()) return;
    if (z_.Modus == Darstellung::Tagesbogen && !z_.StopAngefordert) TagesbogenSchritt();
    if (Kreismodus(z_) && !z_.StopAngefordert) KreisSchritt();
    if (!SchrittAbschliessen()) return;
  }
}

// The circle's radius and the year ring before the first step.
void Kern::KreisVorbereiten() {
  Laufzustand& z = z_;
  z.KreisRadiusExakt = static_cast<double>(z.Bildbreite) / z.Bildhoehe > 1.25
                           ? z.Bildhoehe / 3.0
                           : z.Bildbreite / 4.0;
  z.KreisRadius = Runde(z.KreisRadiusExakt);
  JahresringBeginn(z, sonne_);
}

// A new picture: the day's date and seasonal flags, the wait the speed
// asks for, the day's rise and set, pending messages. False when the screen
// resolution changed.
bool Kern::TagBeginnen() {
  Laufzustand& z = z_;
  ob_.BildLoeschen();
  const Kalenderdatum datum = KalenderDatum(z.JDAktuell);
  z.Jahr = datum.Jahr;
  z.Monat = datum.Monat;
  z.Tag = datum.Tag;
  JahreszeitSetzen();

  const bool geschwindigkeit = z.Modus == Darstellung::Tagesbogen ||
                               (Kreismodus(z) && z.Laufart != Laufvariante::Dauerlauf);
  ob_.Schlafen(geschwindigkeit ? std::max(0, 20 - feld_.Position) * 5 : 20);
  ++z.Schritt;
  AufUnterBerechnung(z, sonne_, z.JDAktuell);
  if (Kreismodus(z)) z.HeuteWinkel = Aufgangswinkel(z.Modus, z.AzimutAufgang, z.ZeitAufgang);
  ob_.NachrichtenVerarbeiten();

  if (ob_.BildschirmBreite() != z.BildschirmBreiteStart ||
      ob_.BildschirmHoehe() != z.BildschirmHoeheStart) {
    ob_.Meldung(z.TextAufloesungGeaendert, z.TextWarnung);
    return false;
  }
  return true;
}

void Kern::DatenZeigen() {
  Datenausgabefeld(z_);
  ob_.DatenfensterGeaendert();
}

void Kern::TagesbogenSchritt() {
  szene_.Tagesbogen();
  DatenZeigen();
  if (z_.Laufart != Laufvariante::Dauerlauf) ListenzeileSchreiben();
  if (z_.Laufart == Laufvariante::Sonderlauf && !z_.Pausiert) ButtonPauseClick();
}

// The latitude of the step: from the slider ("breitenabhängig") or one
// degree on towards the pole it is heading for ("Pulsieren").
void Kern::BreiteWeiterstellen() {
  Laufzustand& z = z_;
  if (z.Laufart == Laufvariante::Dauerlauf) {
    if (z.BreiteVomRegler) z.GeoBreite = feld_.Position - 90;
  } else {
    z.GeoBreite = RundeGerade(z.GeoBreite);
    if (z.Aufwaerts) {
      z.GeoBreite = std::min(z.GeoBreite + 1, 90.0);
      if (z.GeoBreite == 90) z.Aufwaerts = false;
    } else {
      z.GeoBreite = std::max(z.GeoBreite - 1, -90.0);
      if (z.GeoBreite == -90) z.Aufwaerts = true;
    }
  }
  HemisphaereSetzen();
}

void Kern::KreisSchritt() {
  Laufzustand& z = z_;
  const bool jahreslauf = z.Laufart == Laufvariante::Jahreslauf;
  if (jahreslauf) {
    JahresringTagesmarke(z);
    DatenZeigen();
    ListenzeileSchreiben();
  } else {
    BreiteWeiterstellen();
  }
  Wendewerte();
  if (z.Polarfall) {
    const Wiederaufgang w =
        TageWiederaufgang(z, sonne_, z.GeoBreite >= 0 ? z.SommerwendeJD : z.WinterwendeJD);
    z.Tage = w.Tage;
    z.Halbzahl = w.Halbzahl;
  }
  if (!jahreslauf) {
    DatenZeigen();
    if (z.Laufart == Laufvariante::Sonderlauf) ListenzeileSchreiben();
  }
  JahresringAktualisieren(z);
  szene_.Kreisbild();
  if (z.NordhalbkugelVorher != z.Nordhalbkugel) {
    // The equator was crossed: solstices and ring tables of the new side.
    WendenFinden(z, sonne_);
    JahresringTabellen(z, sonne_);
  }
  JahresringMarken(z);
  szene_.Jahresring();
  szene_.ZentrumMarkieren();
  if (z.BreiteVomRegler) EditBreiteAusBreite();
}

// Messages, the globe, the picture shown, pause and single step, the idle
// clock. False when the run ends here.
bool Kern::SchrittAbschliessen() {
  Laufzustand& z = z_;
  ob_.NachrichtenVerarbeiten();
  if (z.StopAngefordert) return false;
  if (z.Globusanzeigen1.Checked) szene_.GlobusZeichnen();
  ob_.BildZeigen();
  if (z.Pausiert) PauseOderEinzelschritt();
  z.JDAktuell += 1;
  if (!z.LeerlaufUhrGestartet) {
    z.LetzteAktivitaet = ob_.Uhrzeit();
    z.LeerlaufUhrGestartet = true;
  }
  return !Leerlauf();
}

// A paused run repeats its day; a single step goes one day on, or one back
// with "zurück".
void Kern::PauseOderEinzelschritt() {
  Laufzustand& z = z_;
  ob_.Schlafen(10);
  const bool puls = Kreismodus(z) && z.Laufart == Laufvariante::Sonderlauf;
  const int zurueck = z.EinzelschrittAngefordert ? (feld_.VorChecked ? 2 : 0) : 1;
  z.Schritt -= zurueck;
  z.JDAktuell -= zurueck;
  if (puls) z.GeoBreite += z.Aufwaerts ? -zurueck : zurueck;
  z.EinzelschrittAngefordert = false;
}

void Kern::EditBreiteAusBreite() { EditSetzen(Edit::Breite, Allgemein(z_.GeoBreite, z_.Dezimaltrenner)); }

// --- Control panel ------------------------------------------------------------

void Kern::ButtonBerechnenClick() {
  if (laeuft_) {
    // A click during a run ends it; the new run starts once it has
    // returned, so runs never nest.
    neustart_ = true;
    z_.StopAngefordert = true;
    return;
  }
  do {
    neustart_ = false;
    laeuft_ = true;
    Hauptprozedur();
    laeuft_ = false;
  } while (neustart_);
}

void Kern::ButtonPauseClick() {
  z_.Pausiert = !z_.Pausiert;
  if (z_.Pausiert) {
    z_.LetzteAktivitaet = ob_.Uhrzeit();
    feld_.EinzelEnabled = true;
    feld_.VorEnabled = !Kreismodus(z_) && feld_.RadioIndex == 2;
  } else {
    feld_.EinzelEnabled = false;
    feld_.VorEnabled = false;
  }
  ob_.BedienfeldGeaendert();
}

void Kern::ButtonEinzelClick() { z_.EinzelschrittAngefordert = true; }

void Kern::ButtonEndeClick() {
  z_.StopAngefordert = true;
  neustart_ = false;  // a stop also cancels a start waiting for the old run
  z_.AufUnter1.Enabled = z_.AufUnter2.Enabled = z_.AufUnter3.Enabled = true;
  if (z_.Modus != Darstellung::Horizontbogen) feld_.RadioEnabled = true;
  ob_.MenueGeaendert();
  ob_.BedienfeldGeaendert();
}

void Kern::TrackBar1Change() {
  z_.LetzteAktivitaet = ob_.Uhrzeit();
  z_.BreiteVomRegler = true;
}

void Kern::EditBreiteChange() { z_.BreiteVomRegler = false; }

void Kern::RadioGroup1Click() {
  if (feld_.RadioIndex < 0 || feld_.RadioIndex > 2) return;
  z_.Laufart = static_cast<Laufvariante>(feld_.RadioIndex + 1);
  if (!Kreismodus(z_)) return;
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  if (z_.Laufart == Laufvariante::Dauerlauf) {
    ReglerAlsBreite();
  } else {
    ReglerAlsGeschwindigkeit();
  }
}

void Kern::EditSetzen(Edit welches, const std::string& text) {
  const int i = static_cast<int>(welches);
  if (i < 0 || i >= kEditAnzahl) return;
  std::string* edits[] = {&feld_.EditJahr, &feld_.EditMonat, &feld_.EditTag, &feld_.EditLaenge,
                          &feld_.EditBreite};
  *edits[i] = text;
  ob_.BedienfeldGeaendert();
  if (welches == Edit::Breite) EditBreiteChange();
}

void Kern::ReglerMaxSetzen(int max) {
  feld_.Max = std::max(0, max);
  const int alt = feld_.Position;
  feld_.Position = std::clamp(feld_.Position, 0, feld_.Max);
  ob_.BedienfeldGeaendert();
  if (feld_.Position != alt) TrackBar1Change();
}

void Kern::ReglerPositionSetzen(int position) {
  const int neu = std::clamp(position, 0, feld_.Max);
  if (neu == feld_.Position) return;
  feld_.Position = neu;
  ob_.BedienfeldGeaendert();
  TrackBar1Change();
}

void Kern::RadioIndexSetzen(int index) {
  if (index < -1 || index > 2 || index == feld_.RadioIndex) return;
  feld_.RadioIndex = index;
  ob_.BedienfeldGeaendert();
  RadioGroup1Click();
}

void Kern::VorSetzen(bool checked) {
  feld_.VorChecked = checked;
  ob_.BedienfeldGeaendert();
}

int Kern::ReglerPositionAusBreite() const {
  // A latitude outside -90..90 is refused later; the slider never sees it.
  return Runde(std::clamp(z_.GeoBreite, -90.0, 90.0)) + 90;
}

void Kern::ReglerAlsGeschwindigkeit() {
  ReglerMaxSetzen(20);
  ReglerPositionSetzen(10);
  feld_.Frequenz = 1;
  feld_.SelStart = 10;
  feld_.Label4 = kReglerGeschwindigkeit;
  ob_.BedienfeldGeaendert();
}

void Kern::ReglerAlsBreite() {
  ReglerMaxSetzen(180);
  ReglerPositionSetzen(ReglerPositionAusBreite());
  feld_.Frequenz = 9;
  feld_.SelStart = 90;
  feld_.Label4 = kReglerBreite;
  ob_.BedienfeldGeaendert();
}

// --- Display modes ------------------------------------------------------------

void Kern::ModusWaehlen(Darstellung modus) {
  z_.Modus = modus;
  z_.Tagesbogen1.Checked = modus == Darstellung::Tagesbogen;
  z_.Horizontbogen1.Checked = modus == Darstellung::Horizontbogen;
  z_.Horizontkreis1.Checked = modus == Darstellung::Horizontkreis;
  z_.Zeitkreis1.Checked = modus == Darstellung::Zeitkreis;
  ob_.MenueGeaendert();
}

void Kern::Tagesbogen1Click() {
  ModusWaehlen(Darstellung::Tagesbogen);
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  z_.Teilstriche1.Checked = true;
  z_.Ortszeit1.Checked = false;
  ob_.MenueGeaendert();
  feld_.RadioEnabled = true;
  feld_.RadioItems = {"Lauf 1 Jahr", "kontinuierlich", "1 Tag anzeigen"};
  RadioIndexSetzen(0);
  feld_.PauseEnabled = true;
  ReglerAlsGeschwindigkeit();
  DarstellungEnde();
}

void Kern::Horizontbogen1Click() {
  ModusWaehlen(Darstellung::Horizontbogen);
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  z_.Ortszeit1.Checked = false;
  ob_.MenueGeaendert();
  feld_.PauseEnabled = false;
  feld_.RadioEnabled = false;
  ReglerAlsBreite();
  DarstellungEnde();
}

void Kern::KreismodusWaehlen(bool zeitkreis) {
  ModusWaehlen(zeitkreis ? Darstellung::Zeitkreis : Darstellung::Horizontkreis);
  z_.Ortszeit1.Checked = zeitkreis;
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  z_.Teilstriche1.Checked = false;
  ob_.MenueGeaendert();
  DatenwerteLeeren(z_);
  ob_.DatenfensterGeaendert();
  feld_.RadioEnabled = true;
  feld_.RadioItems = {"Lauf 1 Jahr", "breitenabhängig", "Pulsieren"};
  RadioIndexSetzen(0);
  feld_.PauseEnabled = true;
  ReglerAlsGeschwindigkeit();
  DarstellungEnde();
}

void Kern::Horizontkreis1Click() { KreismodusWaehlen(false); }
void Kern::Zeitkreis1Click() { KreismodusWaehlen(true); }

void Kern::DarstellungEnde() {
  ButtonEndeClick();
  ob_.BildLoeschen();
  ob_.BildZeigen();
}

void Kern::ButtonWeiterClick() {
  ob_.WeiterSichtbar(false);
  ob_.BedienfeldSichtbar(true);
  z_.StartbildAktiv = false;
  szene_.StartbildFreigeben();
  ButtonEndeClick();
}

void Kern::Startzeit1Click() {
  z_.Startzeit1.Checked = !z_.Startzeit1.Checked;
  ob_.MenueGeaendert();
  if (!z_.Startzeit1.Checked) return;
  const LokalesDatum heute = ob_.Heute();
  EditSetzen(Edit::Jahr, std::to_string(heute.Jahr));
  EditSetzen(Edit::Monat, std::to_string(heute.Monat));
  EditSetzen(Edit::Tag, std::to_string(heute.Tag));
}

// --- Menu settings --------------------------------------------------------------

void Kern::Ausgabe1Click() {
  ob_.BedienfeldSichtbar(!z_.Ausgabe1.Checked);
  z_.Ausgabe1.Checked = !z_.Ausgabe1.Checked;
  ob_.MenueGeaendert();
}

void Kern::AusgabefeldClick() {
  ob_.DatenfensterSichtbar(!z_.Ausgabefeld.Checked);
  z_.Ausgabefeld.Checked = !z_.Ausgabefeld.Checked;
  z_.DatenfensterAnzeigen = z_.Ausgabefeld.Checked;
  ob_.MenueGeaendert();
}

void Kern::AzimutSNClick() {
  z_.AzimutSN.Checked = !z_.AzimutSN.Checked;
  z_.AzimutAufSN = z_.AzimutSN.Checked;
  ob_.MenueGeaendert();
}

void Kern::MEZ1Click() {
  z_.MEZ1.Checked = !z_.MEZ1.Checked;
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
}

void Kern::Sommerzeit1Click() {
  z_.Sommerzeit1.Checked = !z_.Sommerzeit1.Checked;
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
}

void Kern::Ortszeit1Click() {
  z_.Ortszeit1.Checked = !z_.Ortszeit1.Checked;
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
}

void Kern::AufUnter1Click() {
  velmora::AufUnter1Click(z_);
  ob_.MenueGeaendert();
}
void Kern::AufUnter2Click() {
  velmora::AufUnter2Click(z_);
  ob_.MenueGeaendert();
}
void Kern::AufUnter3Click() {
  velmora::AufUnter3Click(z_);
  ob_.MenueGeaendert();
}

void Kern::MemoZeigenClick() {
  z_.MemoZeigen.Checked = !z_.MemoZeigen.Checked;
  ob_.MemoSichtbar(z_.MemoZeigen.Checked);
  ob_.MenueGeaendert();
}

namespace {
void Umschalten(Menuepunkt& p) { p.Checked = !p.Checked; }
}  // namespace

void Kern::Globusanzeigen1Click() { Umschalten(z_.Globusanzeigen1); ob_.MenueGeaendert(); }
void Kern::Hoehenanzeige1Click() { Umschalten(z_.Hoehenanzeige1); ob_.MenueGeaendert(); }
void Kern::Teilstriche1Click() { Umschalten(z_.Teilstriche1); ob_.MenueGeaendert(); }
void Kern::Himmelsscheibe1Click() { Umschalten(z_.Himmelsscheibe1); ob_.MenueGeaendert(); }
void Kern::LinienHoBoClick() { Umschalten(z_.LinienHoBo); ob_.MenueGeaendert(); }
void Kern::HoBoUntergangClick() { Umschalten(z_.HoBoUntergang); ob_.MenueGeaendert(); }

}  // namespace velmora
