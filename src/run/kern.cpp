#include "run/kern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/aufunter.h"
#include "astro/kalender.h"
#include "output/csvliste.h"
#include "output/datenausgabe.h"
#include "output/listenzeile.h"
#include "output/zahlformat.h"
#include "run/anzeige.h"
#include "run/eingabe.h"
#include "run/jahresring.h"
#include "run/rechnen.h"
#include "run/skulptur.h"
#include "run/startzustand.h"

namespace velmora {

namespace {

constexpr const char* kEingabefehler = "Eingabefehler";

// The listing window takes this part of the picture's width: 1 / 1.706667,
// three fifths of the picture.
constexpr double kBildProListenbreite = 1.706667;

int32_t Listenbreite(const Bildmetrik& m) {
  return Runde(m.Bildbreite / kBildProListenbreite);
}

// The captions of the azimuth rows for the latitude and the reference:
// from the South on the northern hemisphere with "Azimut auf S/N beziehen",
// else from the North, and the other way round on the southern one.
void AzimutTexteWaehlen(Laufzustand& z) {
  const bool sued = (z.Eingabe.GeoBreite >= 0) != AzimutAufSN(z.Eingabe);
  z.Texte.TextAzimutAufgang = sued ? "Azimut Aufgang (°N)" : "Azimut Aufgang (°S)";
  z.Texte.TextAzimutUntergang = sued ? "Azimut Untergang (°N)" : "Azimut Untergang (°S)";
}

}  // namespace

// --- Run controller ---------------------------------------------------------

Laufschritte Kern::Hauptprozedur() {
  LaufEinrichten();
  if (!EingabeUebernehmen()) co_return;
  if (z_.Steuerung.StartbildAktiv) {
    // The start screen only draws itself.
    szene_.Startbild();
    co_return;
  }
  LaufVorspann();
  if (!EingabePruefen()) co_return;
  if (z_.Eingabe.Modus == Darstellung::Horizontbogen && !z_.Steuerung.StopAngefordert) {
    co_yield HorizontbogenSchleife();
  } else {
    co_yield TagesSchleife();
  }
}

std::optional<Halt> Kern::Weiter() {
  while (lauf_) {
    imSchritt_ = true;
    bool offen = false;
    try {
      offen = lauf_->Fortsetzen();
    } catch (...) {
      imSchritt_ = false;
      lauf_.reset();
      laeuft_ = false;
      throw;
    }
    imSchritt_ = false;
    if (offen) return lauf_->Aktuell();
    lauf_.reset();
    laeuft_ = false;
    // "Start" during the run: the new run begins once the old one ended,
    // so runs never overlap.
    if (neustart_) {
      neustart_ = false;
      laeuft_ = true;
      lauf_ = Hauptprozedur();
    }
  }
  // A size reported after the run's last picture, or while its message box
  // was open.
  if (neueGroesse_) {
    velmora::MetrikenFuerGroesse(z_, neueGroesse_->first, neueGroesse_->second);
    BildNeuZeichnen();
  }
  return std::nullopt;
}

void Kern::Antreiben() {
  while (const std::optional<Halt> halt = Weiter()) {
    if (ob_.Getaktet()) {
      ob_.TaktAnfordern(halt->art == Halt::Art::Warten ? halt->millisekunden : 0);
      return;
    }
    if (halt->art == Halt::Art::Warten) {
      ob_.Schlafen(halt->millisekunden);
    } else {
      ob_.NachrichtenVerarbeiten();
    }
  }
}

void Kern::Takt() {
  if (!imSchritt_) Antreiben();
}

void Kern::LaufAbbrechen() {
  if (!laeuft_ || imSchritt_) return;
  LaufBeenden();
  lauf_.reset();
  laeuft_ = false;
  neueGroesse_.reset();
}

// Picture size, the "Weiter" button, the run's flags and standard altitude,
// the controls that must not change during a run, the picture metrics.
void Kern::LaufEinrichten() {
  Laufzustand& z = z_;
  neueGroesse_.reset();
  gezeigt_ = Bildart::Keins;
  bildFertig_ = false;
  datenTag_.reset();
  z.Metrik.Bildbreite = ob_.ClientBreite();
  z.Metrik.Bildhoehe = ob_.ClientHoehe();
  z.Metrik.Massstab = z.Metrik.Bildhoehe / 1024.0;
  ob_.WeiterPlatzieren(z.Metrik.Bildbreite / 2 - 66, z.Metrik.Bildhoehe - 56);
  if (z.Steuerung.StartbildAktiv) ob_.WeiterSichtbar(true);

  z.Wenden.WendenGesucht = false;
  z.Steuerung.LeerlaufUhrGestartet = false;
  z.Steuerung.Einzelschritte = 0;
  z.Steuerung.TagWiederholt = false;
  z.Lauf.Aufwaerts = true;
  z.Eingabe.Standardhoehe = velmora::StandardhoeheWaehlen(z);
  z.Steuerung.LaufEingerichtet = true;
  feld_.EinzelEnabled = false;
  feld_.VorChecked = false;
  feld_.VorEnabled = false;
  feld_.RadioEnabled = false;
  ob_.MenueGeaendert();
  ob_.BedienfeldGeaendert();
  if (Kreismodus(z) && feld_.RadioIndex == 1) ob_.ReglerFokus();
  z.Steuerung.Pausiert = false;
  z.Steuerung.StopAngefordert = false;

  z.Heute.GehtAufUndUnter = true;
  velmora::Bildmetriken(z_.Metrik, z_.Eingabe.Modus);
}

// The panel's input, the year length, the reset latitude of the circle
// variants, the slider, the azimuth captions and the step count.
bool Kern::EingabeUebernehmen() {
  Laufzustand& z = z_;
  if (!EingabeLesen()) return false;
  z.Lauf.Bezugsjahr =
      z.Eingabe.StartMonat > 2 ? NaechstesJahr(z.Eingabe.StartJahr) : z.Eingabe.StartJahr;
  z.Lauf.Jahreslaenge = Schaltjahr(z.Lauf.Bezugsjahr) ? 366 : 365;
  const bool kreis = Kreismodus(z);
  if (kreis && z.Eingabe.Laufart != Laufvariante::Jahreslauf) {
    z.Eingabe.GeoBreite = kErsatzbreite;
    EditSetzen(Edit::Breite, "53,5");
  }
  z.Lauf.Nordhalbkugel = z.Eingabe.GeoBreite >= 0;
  z.Lauf.NordhalbkugelVorher = z.Lauf.Nordhalbkugel;
  if (z.Eingabe.Modus == Darstellung::Horizontbogen ||
      (kreis && z.Eingabe.Laufart == Laufvariante::Dauerlauf)) {
    ReglerPositionSetzen(ReglerPositionAusBreite());
  }
  z.Steuerung.BreiteVomRegler = false;
  AzimutTexteWaehlen(z);
  DatenausgabefeldBeschriftung(z);
  ob_.DatenfensterGeaendert();
  if (z.Eingabe.Laufart == Laufvariante::Jahreslauf) {
    z.Lauf.Schrittzahl = z.Lauf.Jahreslaenge;
  } else {
    const double tage = std::ceil((5000.0 - z.Eingabe.StartJahr) * 365.25636);
    z.Lauf.Schrittzahl = static_cast<int32_t>(std::clamp(tage, 0.0, 2147483647.0));
  }
  z.Lauf.JDAktuell = JulianischerTag(z.Eingabe.StartJahr, z.Eingabe.StartMonat, z.Eingabe.StartTag);
  z.Lauf.Schritt = 0;
  return true;
}

// Data window, pen colours, solstices, time label and listing header.
void Kern::LaufVorspann() {
  Laufzustand& z = z_;
  if (z.Eingabe.Ansicht.Datenfenster) ob_.DatenfensterSichtbar(true);
  szene_.LaufBeginn();
  WendenFinden(z, sonne_);
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    z.Eingabe.Uhr.Ortszeit = true;
    ob_.MenueGeaendert();
  }
  z.Lauf.Zeitbezeichnung = ZeitbezeichnungWaehlen(z);
  z.Lauf.ListeAnfang = z.Lauf.ListeAktuell = ListenbezugJetzt(z);
  ob_.MemoBreite(Listenbreite(z.Metrik));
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
  z_.Eingabe.StartJahr = *jahr;
  z_.Eingabe.StartMonat = *monat;
  z_.Eingabe.StartTag = *tag;
  z_.Eingabe.GeoLaenge = *laenge;
  z_.Eingabe.GeoBreite = *breite;
  return true;
}

bool Kern::EingabePruefen() {
  const Laufzustand& z = z_;
  const char* meldung = nullptr;
  if (z.Eingabe.StartJahr < -999 || z.Eingabe.StartJahr > 4999) {
    meldung = "Bitte geben Sie eine Jahreszahl zwischen -999 und 4999 ein   ";
  } else if (z.Eingabe.StartMonat < 1 || z.Eingabe.StartMonat > 12) {
    meldung = "Bitte geben Sie einen Monat von 1 bis 12 ein   ";
  } else if (z.Eingabe.StartTag < 1 || z.Eingabe.StartTag > 31) {
    meldung = "Bitte geben Sie einen Tag von 1 bis 31 ein    ";
  } else if (!(-180 <= z.Eingabe.GeoLaenge && z.Eingabe.GeoLaenge <= 180)) {
    meldung = "Die geographische Länge muß zwischen -180 und +180 liegen   ";
  } else if (!(-90 <= z.Eingabe.GeoBreite && z.Eingabe.GeoBreite <= 90)) {
    meldung = "Die geographische Breite muß zwischen -90 und +90 liegen   ";
  }
  if (meldung == nullptr) return true;
  ob_.Meldung(meldung, kEingabefehler);
  return false;
}

bool Kern::Leerlauf() {
  if (ob_.Uhrzeit() > z_.Steuerung.LetzteAktivitaet + z_.Steuerung.Leerlaufgrenze) {
    LaufBeenden();
    return true;
  }
  return false;
}

// Rise and set angles of a solstice day: azimuths, or times in the time
// circle. Where the Sun neither rises nor sets the azimuths become
// `ersatz`, which the pictures expect, and the rule tells whether that
// makes the day a polar case.
Kern::Wendewinkel Kern::WendetagWinkel(double jd, double ersatz, Polarregel regel) {
  Laufzustand& z = z_;
  AufUnterBerechnung(z, sonne_, jd);
  const bool ohne = !z.Heute.GehtAufUndUnter;
  if (ohne) z.Heute.AzimutAufgang = z.Heute.AzimutUntergang = ersatz;
  const bool polar = ohne && (regel == Polarregel::OhneAufgang || ersatz == 0);
  if (z.Eingabe.Modus == Darstellung::Zeitkreis) {
    return {ZeitWinkel(z.Heute.ZeitAufgang), ZeitWinkel(z.Heute.ZeitUntergang), polar};
  }
  return {z.Heute.AzimutAufgang, z.Heute.AzimutUntergang, polar};
}

// The solstice days' angles; a polar case when one of them lacks rise or set.
void Kern::Wendewerte() {
  Laufzustand& z = z_;
  const bool nord = z.Eingabe.GeoBreite >= 0;
  const Wendewinkel juni =
      WendetagWinkel(z.Wenden.SommerwendeJD, nord ? 180 : 0, Polarregel::OhneAufgang);
  z.Wenden.JuniAufgang = juni.auf;
  z.Wenden.JuniUntergang = juni.unter;
  const Wendewinkel dezember =
      WendetagWinkel(z.Wenden.WinterwendeJD, nord ? 0 : 180, Polarregel::ErsatzNull);
  z.Wenden.DezemberAufgang = dezember.auf;
  z.Wenden.DezemberUntergang = dezember.unter;
  z.Metrik.Polarfall = juni.polar || dezember.polar;
}

Laufschritte Kern::HorizontbogenSchleife() {
  for (;;) {
    HorizontbogenBild();
    co_yield Halt::Nachrichten();
    co_yield Halt::Warten(20);
    if (z_.Steuerung.StopAngefordert) co_return;
    // The idle clock starts with the first picture, as in the day loop.
    LeerlaufUhrStarten();
    if (Leerlauf()) co_return;
  }
}

// The horizon arc at the slider's latitude, and its values.
void Kern::HorizontbogenBild() {
  Laufzustand& z = z_;
  ob_.BildLoeschen();
  if (neueGroesse_) GroesseUebernehmen();
  if (z.Eingabe.Ansicht.Himmelsscheibe) szene_.Himmelsscheibe();
  if (z.Steuerung.BreiteVomRegler) z.Eingabe.GeoBreite = feld_.Position - 90;
  Wendewerte();
  szene_.Horizontbogen();
  szene_.ZentrumMarkieren();
  if (z.Eingabe.Ansicht.Globus) szene_.GlobusZeichnen();
  Datenausgabefeld(z);
  ob_.DatenfensterGeaendert();
  if (z.Steuerung.BreiteVomRegler) EditBreiteAusBreite();
  ob_.BildZeigen();
  bildFertig_ = true;
  gezeigt_ = Bildart::Horizontbogen;
}

void Kern::LeerlaufUhrStarten() {
  if (z_.Steuerung.LeerlaufUhrGestartet) return;
  z_.Steuerung.LetzteAktivitaet = ob_.Uhrzeit();
  z_.Steuerung.LeerlaufUhrGestartet = true;
}

void Kern::JahreszeitSetzen() {
  Laufzustand& z = z_;
  const int32_t m = z.Lauf.Monat;
  const double t = z.Lauf.Tag;
  z.Lauf.NachSommerwende = NachSommerwendeAm(z, m, t);
  const bool nordsommer = (m > 3 || (m == 3 && t > 20)) && (m < 9 || (m == 9 && t < 23));
  z.Lauf.SommerhalbjahrOrt = z.Eingabe.GeoBreite >= 0 ? nordsommer : !nordsommer;
}

// Every day the run shows is listed once, also the day a pause or a single
// step holds; a paused run's repeated passes list nothing.
void Kern::ListenzeileSchreiben() {
  if (z_.Steuerung.TagWiederholt) return;
  const std::optional<Listenzeile> zeile = ListenzeileAus(z_, z_.Lauf.Schritt);
  if (!zeile) return;
  // A clock or azimuth reference changed during the run: the listing says
  // so before the first row written in it. Only day rows show azimuths in
  // the chosen reference; the horizon circle's rows have no times.
  const bool tage = Tagesausgabe(z_);
  const bool zeiten = tage || z_.Eingabe.Modus == Darstellung::Zeitkreis;
  const Listenbezug jetzt = ListenbezugJetzt(z_);
  Listenbezug& bisher = z_.Lauf.ListeAktuell;
  if (zeiten && jetzt.Uhr != bisher.Uhr) ob_.MemoAnfuegen(AbHierUhr(jetzt.Uhr));
  if (tage && jetzt.Azimut != bisher.Azimut) ob_.MemoAnfuegen(AbHierAzimut(jetzt.Azimut));
  bisher = jetzt;
  ob_.ZeileAnfuegen(*zeile, ListenzeileText(*zeile, z_.Daten.Dezimaltrenner));
}

void Kern::HemisphaereSetzen() {
  z_.Lauf.NordhalbkugelVorher = z_.Lauf.Nordhalbkugel;
  z_.Lauf.Nordhalbkugel = z_.Eingabe.GeoBreite >= 0;
}

// One pass a day: the wait the speed asks for, the day's values, the
// user's input, the mode's picture and listing row, the input again, the
// picture shown, pause and single step, the idle clock.
Laufschritte Kern::TagesSchleife() {
  if (Kreismodus(z_)) KreisVorbereiten();
  while (z_.Lauf.Schritt < z_.Lauf.Schrittzahl) {
    // Until the wait is over the back buffer holds the frame shown.
    co_yield Halt::Warten(Wartezeit());
    TagBeginnen();
    TagRechnen();
    co_yield Halt::Nachrichten();
    if (!AufloesungUnveraendert()) co_return;
    if (z_.Eingabe.Modus == Darstellung::Tagesbogen && !z_.Steuerung.StopAngefordert)
      TagesbogenSchritt();
    if (Kreismodus(z_) && !z_.Steuerung.StopAngefordert) KreisSchritt();
    co_yield Halt::Nachrichten();
    if (z_.Steuerung.StopAngefordert) co_return;
    BildAbschliessen();
    if (z_.Steuerung.Pausiert) {
      co_yield Halt::Warten(10);
      PauseOderEinzelschritt();
    } else {
      z_.Steuerung.TagWiederholt = false;
    }
    if (!TagAbschliessen()) co_return;
  }
  // The open-ended variants stop at the last year the program computes;
  // without a word the run would seem to have stalled.
  if (z_.Eingabe.Laufart != Laufvariante::Jahreslauf && !z_.Steuerung.StopAngefordert &&
      z_.Lauf.Schritt >= z_.Lauf.Schrittzahl) {
    ob_.Meldung(kJahresendeMeldung, kHinweis);
  }
}

// The circle's radius and the year ring before the first step.
void Kern::KreisVorbereiten() {
  Kreisradius();
  if (szene_.Zeichnet() && z_.Eingabe.Modus != Darstellung::Skulptur) JahresringBeginn(z_, sonne_);
}

// A third of the height in a wide window, else a quarter of the width.
void Kern::Kreisradius() {
  Bildmetrik& m = z_.Metrik;
  m.KreisRadiusExakt = static_cast<double>(m.Bildbreite) / m.Bildhoehe > 1.25 ? m.Bildhoehe / 3.0
                                                                              : m.Bildbreite / 4.0;
  m.KreisRadius = Runde(m.KreisRadiusExakt);
}

// A new picture: the back buffer cleared, the day's date and seasonal
// flags.
void Kern::TagBeginnen() {
  Laufzustand& z = z_;
  ob_.BildLoeschen();
  bildFertig_ = false;
  if (neueGroesse_) GroesseUebernehmen();
  const Kalenderdatum datum = KalenderDatum(z.Lauf.JDAktuell);
  z.Lauf.Jahr = datum.Jahr;
  z.Lauf.Monat = datum.Monat;
  z.Lauf.Tag = datum.Tag;
  JahreszeitSetzen();
}

// The wait before a day: from the speed slider, except where the slider
// sets the latitude.
int Kern::Wartezeit() const {
  const bool geschwindigkeit = z_.Eingabe.Modus == Darstellung::Tagesbogen ||
                               (Kreismodus(z_) && z_.Eingabe.Laufart != Laufvariante::Dauerlauf);
  return geschwindigkeit ? std::max(0, 20 - feld_.Position) * 5 : 20;
}

// The day's rise and set, and the circle angle of its rise.
void Kern::TagRechnen() {
  Laufzustand& z = z_;
  ++z.Lauf.Schritt;
  AufUnterBerechnung(z, sonne_, z.Lauf.JDAktuell);
  if (Kreismodus(z))
    z.Metrik.HeuteWinkel =
        Aufgangswinkel(z.Eingabe.Modus, z.Heute.AzimutAufgang, z.Heute.ZeitAufgang);
}

// False, after a warning, when the screen resolution changed.
bool Kern::AufloesungUnveraendert() {
  const Laufzustand& z = z_;
  if (ob_.BildschirmBreite() == z.Metrik.BildschirmBreiteStart &&
      ob_.BildschirmHoehe() == z.Metrik.BildschirmHoeheStart) {
    return true;
  }
  ob_.Meldung(z.Texte.TextAufloesungGeaendert, z.Texte.TextWarnung);
  return false;
}

void Kern::DatenZeigen() {
  Datenausgabefeld(z_);
  datenTag_.reset();
  if (Tagesausgabe(z_)) datenTag_ = z_.Lauf.JDAktuell;
  ob_.DatenfensterGeaendert();
}

// After a run, a new clock or azimuth reference shows the day in the data
// window in it at once: captions and values. During a run the next step
// brings the values.
void Kern::TageswerteNeuZeigen() {
  if (laeuft_ || !datenTag_ || !Tagesausgabe(z_)) return;
  AufUnterBerechnung(z_, sonne_, *datenTag_);
  AzimutTexteWaehlen(z_);
  DatenausgabefeldBeschriftung(z_);
  Datenausgabefeld(z_);
  ob_.DatenfensterGeaendert();
}

void Kern::TagesbogenSchritt() {
  szene_.Tagesbogen();
  DatenZeigen();
  if (z_.Eingabe.Laufart != Laufvariante::Dauerlauf) ListenzeileSchreiben();
  if (z_.Eingabe.Laufart == Laufvariante::Sonderlauf && !z_.Steuerung.Pausiert) PauseUmschalten();
}

// The latitude of the step: from the slider ("breitenabhängig") or one
// degree on towards the pole it is heading for ("Pulsieren").
void Kern::BreiteWeiterstellen() {
  Laufzustand& z = z_;
  if (z.Eingabe.Laufart == Laufvariante::Dauerlauf) {
    if (z.Steuerung.BreiteVomRegler) z.Eingabe.GeoBreite = feld_.Position - 90;
  } else {
    z.Eingabe.GeoBreite = RundeGerade(z.Eingabe.GeoBreite);
    if (z.Lauf.Aufwaerts) {
      z.Eingabe.GeoBreite = std::min(z.Eingabe.GeoBreite + 1, 90.0);
      if (z.Eingabe.GeoBreite == 90) z.Lauf.Aufwaerts = false;
    } else {
      z.Eingabe.GeoBreite = std::max(z.Eingabe.GeoBreite - 1, -90.0);
      if (z.Eingabe.GeoBreite == -90) z.Lauf.Aufwaerts = true;
    }
  }
  HemisphaereSetzen();
}

void Kern::KreisSchritt() {
  Laufzustand& z = z_;
  const bool jahreslauf = z.Eingabe.Laufart == Laufvariante::Jahreslauf;
  // The sculpture has no year ring: it draws the day in 3D instead.
  const bool skulptur = z.Eingabe.Modus == Darstellung::Skulptur;
  const bool ring = szene_.Zeichnet() && !skulptur;
  if (jahreslauf) {
    if (ring) JahresringTagesmarke(z);
    DatenZeigen();
    ListenzeileSchreiben();
  } else {
    BreiteWeiterstellen();
  }
  Wendewerte();
  if (z.Metrik.Polarfall) {
    const Wiederaufgang w = TageWiederaufgang(
        z, sonne_, z.Eingabe.GeoBreite >= 0 ? z.Wenden.SommerwendeJD : z.Wenden.WinterwendeJD);
    z.Metrik.Tage = w.Tage;
    z.Metrik.Halbzahl = w.Halbzahl;
  }
  if (!jahreslauf) {
    DatenZeigen();
    if (z.Eingabe.Laufart == Laufvariante::Sonderlauf) ListenzeileSchreiben();
  }
  if (ring) JahresringAktualisieren(z);
  if (skulptur) {
    SkulpturZeigen();
  } else {
    szene_.Kreisbild();
  }
  if (z.Lauf.NordhalbkugelVorher != z.Lauf.Nordhalbkugel) {
    // The equator was crossed: solstices and ring tables of the new side.
    WendenFinden(z, sonne_);
    if (ring) JahresringTabellen(z, sonne_);
  }
  if (ring) JahresringMarken(z);
  if (!skulptur) {
    szene_.Jahresring();
    szene_.ZentrumMarkieren();
  }
  if (z.Steuerung.BreiteVomRegler) EditBreiteAusBreite();
}

// The globe and the picture shown.
void Kern::BildAbschliessen() {
  const Laufzustand& z = z_;
  if (z.Eingabe.Ansicht.Globus) szene_.GlobusZeichnen();
  ob_.BildZeigen();
  bildFertig_ = true;
  gezeigt_ = z.Eingabe.Modus == Darstellung::Tagesbogen ? Bildart::Tagesbogen
             : z.Eingabe.Modus == Darstellung::Skulptur ? Bildart::Skulptur
             : Kreismodus(z)                            ? Bildart::Kreis
                                                        : Bildart::Keins;
}

// On to the next day; false when the idle clock ends the run.
bool Kern::TagAbschliessen() {
  z_.Lauf.JDAktuell += 1;
  LeerlaufUhrStarten();
  return !Leerlauf();
}

// A paused run repeats its day; a single step goes one day on, or one back
// with "zurück", and the day it goes to lists its row. Steps asked for
// meanwhile are taken one a pass, whichever message processing saw them.
void Kern::PauseOderEinzelschritt() {
  Laufzustand& z = z_;
  const bool puls = Kreismodus(z) && z.Eingabe.Laufart == Laufvariante::Sonderlauf;
  const bool schritt = z.Steuerung.Einzelschritte > 0;
  const int zurueck = schritt ? (feld_.VorChecked ? 2 : 0) : 1;
  z.Lauf.Schritt -= zurueck;
  z.Lauf.JDAktuell -= zurueck;
  if (puls) z.Eingabe.GeoBreite += z.Lauf.Aufwaerts ? -zurueck : zurueck;
  if (schritt) --z.Steuerung.Einzelschritte;
  z.Steuerung.TagWiederholt = zurueck == 1;
}

// --- Window size --------------------------------------------------------------

void Kern::GroesseGeaendert(int32_t breite, int32_t hoehe) {
  neueGroesse_ = {breite, hoehe};
  // A run's frame is drawn with one size from its clear to its show.
  if (!laeuft_) velmora::MetrikenFuerGroesse(z_, breite, hoehe);
}

// A reported size becomes the picture's: metrics, circle radius and the
// year ring's tables as a run starting at this size would make them.
void Kern::GroesseUebernehmen() {
  const auto [breite, hoehe] = *neueGroesse_;
  neueGroesse_.reset();
  velmora::MetrikenFuerGroesse(z_, breite, hoehe);
  velmora::Bildmetriken(z_.Metrik, z_.Eingabe.Modus);
  if (Kreismodus(z_)) {
    Kreisradius();
    if (szene_.Zeichnet() && z_.Eingabe.Modus != Darstellung::Skulptur) JahresringNeuVermessen(z_);
  }
  ob_.MemoBreite(Listenbreite(z_.Metrik));
}

void Kern::BildNeuZeichnen() {
  if (laeuft_ || !szene_.Zeichnet() || z_.Steuerung.StartbildAktiv || gezeigt_ == Bildart::Keins) {
    return;
  }
  BildZeichnen();
}

void Kern::BildZeichnen() {
  Laufzustand& z = z_;
  ob_.BildLoeschen();
  if (neueGroesse_) GroesseUebernehmen();
  switch (gezeigt_) {
    case Bildart::Tagesbogen:
      szene_.Tagesbogen();
      break;
    case Bildart::Horizontbogen:
      if (z.Eingabe.Ansicht.Himmelsscheibe) szene_.Himmelsscheibe();
      szene_.Horizontbogen();
      szene_.ZentrumMarkieren();
      break;
    case Bildart::Kreis:
      if (z.Eingabe.Laufart == Laufvariante::Jahreslauf) JahresringTagesmarke(z);
      JahresringAktualisieren(z);
      szene_.Kreisbild();
      JahresringMarken(z);
      szene_.Jahresring();
      szene_.ZentrumMarkieren();
      break;
    case Bildart::Skulptur:
      szene_.Skulptur();
      break;
    case Bildart::Keins:
      break;
  }
  if (z.Eingabe.Ansicht.Globus) szene_.GlobusZeichnen();
  ob_.BildZeigen();
}

void Kern::EditBreiteAusBreite() {
  EditSetzen(Edit::Breite, Allgemein(z_.Eingabe.GeoBreite, z_.Daten.Dezimaltrenner));
}

// --- Control panel ------------------------------------------------------------

void Kern::LaufStarten() {
  if (laeuft_) {
    // A click during a run ends it; the new run starts once it has
    // ended, so runs never overlap.
    neustart_ = true;
    z_.Steuerung.StopAngefordert = true;
    return;
  }
  neustart_ = false;
  laeuft_ = true;
  lauf_ = Hauptprozedur();
  Antreiben();
}

void Kern::PauseUmschalten() {
  z_.Steuerung.Pausiert = !z_.Steuerung.Pausiert;
  if (z_.Steuerung.Pausiert) {
    z_.Steuerung.LetzteAktivitaet = ob_.Uhrzeit();
    feld_.EinzelEnabled = true;
    feld_.VorEnabled = !Kreismodus(z_) && feld_.RadioIndex == 2;
  } else {
    feld_.EinzelEnabled = false;
    feld_.VorEnabled = false;
    // A running day loop lists every day: no step is left to take.
    z_.Steuerung.Einzelschritte = 0;
  }
  ob_.BedienfeldGeaendert();
}

void Kern::EinzelschrittAnfordern() {
  if (z_.Steuerung.Pausiert) ++z_.Steuerung.Einzelschritte;
}

void Kern::LaufBeenden() {
  z_.Steuerung.StopAngefordert = true;
  neustart_ = false;  // a stop also cancels a start waiting for the old run
  z_.Steuerung.LaufEingerichtet = false;
  if (z_.Eingabe.Modus != Darstellung::Horizontbogen) feld_.RadioEnabled = true;
  ob_.MenueGeaendert();
  ob_.BedienfeldGeaendert();
}

void Kern::BisBildSteuern(int32_t gezeigt, int32_t letztes) {
  if (gezeigt >= letztes) {
    if (!z_.Steuerung.StopAngefordert) LaufBeenden();
  } else if (z_.Steuerung.Pausiert && z_.Steuerung.Einzelschritte == 0) {
    EinzelschrittAnfordern();
  }
}

void Kern::ReglerBewegt() {
  z_.Steuerung.LetzteAktivitaet = ob_.Uhrzeit();
  z_.Steuerung.BreiteVomRegler = true;
}

void Kern::BreiteGeaendert() {
  z_.Steuerung.BreiteVomRegler = false;
}

void Kern::LaufvarianteGewaehlt() {
  if (feld_.RadioIndex < 0 || feld_.RadioIndex > 2) return;
  z_.Eingabe.Laufart = static_cast<Laufvariante>(feld_.RadioIndex + 1);
  if (!Kreismodus(z_)) return;
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  if (z_.Eingabe.Laufart == Laufvariante::Dauerlauf) {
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
  if (welches == Edit::Breite) BreiteGeaendert();
}

void Kern::OrtWaehlen(const std::string& name, double breite, double laengeWest,
                      const std::string& zone, std::shared_ptr<const Zeitzone> uhr) {
  EditSetzen(Edit::Laenge, KoordinatenText(laengeWest, z_.Daten.Dezimaltrenner));
  EditSetzen(Edit::Breite, KoordinatenText(breite, z_.Daten.Dezimaltrenner));
  z_.Ort = {name, zone, std::move(uhr)};
  ZonenuhrAbgleichen();
}

void Kern::ZoneWaehlen(const std::string& zone, std::shared_ptr<const Zeitzone> uhr) {
  z_.Ort = {"", zone, std::move(uhr)};
  ZonenuhrAbgleichen();
}

void Kern::OrtVerlassen() {
  if (z_.Ort.Name.empty() && z_.Ort.Zone.empty()) return;
  z_.Ort = {};
  ZonenuhrAbgleichen();
}

// "Zonenzeit des Ortes" can be chosen while the zone's clock is known;
// without it a chosen zone clock gives way to UT.
void Kern::ZonenuhrAbgleichen() {
  Uhrwahl& uhr = z_.Eingabe.Uhr;
  // The shown times change only when the zone's clock is shown.
  if (uhr.Buergerlich != Zeitskala::Zone) {
    ob_.MenueGeaendert();
    return;
  }
  if (z_.Ort.Uhr == nullptr) uhr.Buergerlich = Zeitskala::Ut;
  UhrUmgestellt();
}

void Kern::ReglerMaxSetzen(int max) {
  feld_.Max = std::max(0, max);
  const int alt = feld_.Position;
  feld_.Position = std::clamp(feld_.Position, 0, feld_.Max);
  ob_.BedienfeldGeaendert();
  if (feld_.Position != alt) ReglerBewegt();
}

void Kern::ReglerPositionSetzen(int position) {
  const int neu = std::clamp(position, 0, feld_.Max);
  if (neu == feld_.Position) return;
  feld_.Position = neu;
  ob_.BedienfeldGeaendert();
  ReglerBewegt();
}

void Kern::RadioIndexSetzen(int index) {
  if (index < -1 || index > 2 || index == feld_.RadioIndex) return;
  feld_.RadioIndex = index;
  ob_.BedienfeldGeaendert();
  LaufvarianteGewaehlt();
}

void Kern::VorSetzen(bool checked) {
  feld_.VorChecked = checked;
  ob_.BedienfeldGeaendert();
}

int Kern::ReglerPositionAusBreite() const {
  // A latitude outside -90..90 is refused later; the slider never sees it.
  return Runde(std::clamp(z_.Eingabe.GeoBreite, -90.0, 90.0)) + 90;
}

void Kern::ReglerAlsGeschwindigkeit() {
  ReglerMaxSetzen(20);
  ReglerPositionSetzen(10);
  feld_.Frequenz = 1;
  feld_.ReglerText = kReglerGeschwindigkeit;
  ob_.BedienfeldGeaendert();
}

void Kern::ReglerAlsBreite() {
  ReglerMaxSetzen(180);
  ReglerPositionSetzen(ReglerPositionAusBreite());
  feld_.Frequenz = 9;
  feld_.ReglerText = kReglerBreite;
  ob_.BedienfeldGeaendert();
}

// --- Display modes ------------------------------------------------------------

void Kern::ModusWaehlen(Darstellung modus) {
  z_.Eingabe.Modus = modus;
  ob_.MenueGeaendert();
}

void Kern::TagesbogenWaehlen() {
  ModusWaehlen(Darstellung::Tagesbogen);
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  z_.Eingabe.Ansicht.Teilstriche = true;
  z_.Eingabe.Uhr.Ortszeit = false;
  ob_.MenueGeaendert();
  feld_.RadioEnabled = true;
  feld_.RadioItems = {"Lauf 1 Jahr", "kontinuierlich", "1 Tag anzeigen"};
  RadioIndexSetzen(0);
  feld_.PauseEnabled = true;
  ReglerAlsGeschwindigkeit();
  DarstellungEnde();
}

void Kern::HorizontbogenWaehlen() {
  ModusWaehlen(Darstellung::Horizontbogen);
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  z_.Eingabe.Uhr.Ortszeit = false;
  ob_.MenueGeaendert();
  feld_.PauseEnabled = false;
  feld_.RadioEnabled = false;
  ReglerAlsBreite();
  DarstellungEnde();
}

void Kern::KreismodusWaehlen(bool zeitkreis) {
  ModusWaehlen(zeitkreis ? Darstellung::Zeitkreis : Darstellung::Horizontkreis);
  z_.Eingabe.Uhr.Ortszeit = zeitkreis;
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  z_.Eingabe.Ansicht.Teilstriche = false;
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

void Kern::HorizontkreisWaehlen() {
  KreismodusWaehlen(false);
}
// The sculpture's run, data window and listing are the horizon circle's.
void Kern::SkulpturWaehlen() {
  KreismodusWaehlen(false);
  ModusWaehlen(Darstellung::Skulptur);
}
void Kern::ZeitkreisWaehlen() {
  KreismodusWaehlen(true);
}

void Kern::DarstellungEnde() {
  LaufBeenden();
  ob_.BildLoeschen();
  ob_.BildZeigen();
  gezeigt_ = Bildart::Keins;
  datenTag_.reset();
}

void Kern::StartbildVerlassen() {
  ob_.WeiterSichtbar(false);
  ob_.BedienfeldSichtbar(true);
  z_.Steuerung.StartbildAktiv = false;
  szene_.StartbildFreigeben();
  LaufBeenden();
}

void Kern::HeuteAlsStartUmschalten() {
  z_.Eingabe.HeuteAlsStart = !z_.Eingabe.HeuteAlsStart;
  ob_.MenueGeaendert();
  if (!z_.Eingabe.HeuteAlsStart) return;
  const LokalesDatum heute = ob_.Heute();
  EditSetzen(Edit::Jahr, std::to_string(heute.Jahr));
  EditSetzen(Edit::Monat, std::to_string(heute.Monat));
  EditSetzen(Edit::Tag, std::to_string(heute.Tag));
}

// --- Menu settings --------------------------------------------------------------

void Kern::BedienfeldUmschalten() {
  bool& sichtbar = z_.Eingabe.Ansicht.Bedienfeld;
  sichtbar = !sichtbar;
  ob_.BedienfeldSichtbar(sichtbar);
  ob_.MenueGeaendert();
}

void Kern::DatenfensterUmschalten() {
  bool& sichtbar = z_.Eingabe.Ansicht.Datenfenster;
  sichtbar = !sichtbar;
  ob_.DatenfensterSichtbar(sichtbar);
  ob_.MenueGeaendert();
}

void Kern::AzimutbezugUmschalten() {
  AzimutbezugWaehlen(AzimutAufSN(z_.Eingabe) ? Azimutbezug::NordSued : Azimutbezug::SuedNord);
}

void Kern::AzimutbezugWaehlen(Azimutbezug bezug) {
  z_.Eingabe.Azimut = bezug;
  ob_.MenueGeaendert();
  // The day output of a run shows its azimuths in the new reference from
  // the next step on: its captions change now, and the values read "-"
  // until then. The solstice output does not use the reference, and after
  // a run the values stay as they were.
  if (laeuft_ && Tagesausgabe(z_)) {
    AzimutTexteWaehlen(z_);
    DatenausgabefeldBeschriftung(z_);
    ob_.DatenfensterGeaendert();
  }
  TageswerteNeuZeigen();
}

void Kern::MezUmschalten() {
  Uhrwahl uhr = z_.Eingabe.Uhr;
  uhr.Buergerlich = uhr.Buergerlich == Zeitskala::Mez ? Zeitskala::Ut : Zeitskala::Mez;
  UhrWaehlen(uhr);
}

void Kern::SommerzeitUmschalten() {
  Uhrwahl uhr = z_.Eingabe.Uhr;
  uhr.Sommerzeit = !uhr.Sommerzeit;
  UhrWaehlen(uhr);
}

void Kern::OrtszeitUmschalten() {
  Uhrwahl uhr = z_.Eingabe.Uhr;
  uhr.Ortszeit = !uhr.Ortszeit;
  UhrWaehlen(uhr);
}

void Kern::UhrWaehlen(const Uhrwahl& uhr) {
  z_.Eingabe.Uhr = uhr;
  UhrUmgestellt();
}

void Kern::ZonenzeitUmschalten() {
  Uhrwahl uhr = z_.Eingabe.Uhr;
  if (uhr.Buergerlich != Zeitskala::Zone && z_.Ort.Uhr == nullptr) return;
  uhr.Buergerlich = uhr.Buergerlich == Zeitskala::Zone ? Zeitskala::Ut : Zeitskala::Zone;
  UhrWaehlen(uhr);
}

// The menu, the time captions and, after a run, the day's values follow a
// new clock.
void Kern::UhrUmgestellt() {
  ob_.MenueGeaendert();
  DatenausgabefeldBeschriftung(z_);
  ob_.DatenfensterGeaendert();
  TageswerteNeuZeigen();
}

void Kern::StandardhoeheWaehlen(Standardhoehenart art) {
  z_.Eingabe.Hoehenart = art;
  ob_.MenueGeaendert();
}
void Kern::StandardhoeheNormalWaehlen() {
  StandardhoeheWaehlen(Standardhoehenart::Normal);
}
void Kern::StandardhoeheMittelpunktWaehlen() {
  StandardhoeheWaehlen(Standardhoehenart::Mittelpunkt);
}
void Kern::StandardhoeheGeometrischWaehlen() {
  StandardhoeheWaehlen(Standardhoehenart::Geometrisch);
}

void Kern::ListeUmschalten() {
  bool& sichtbar = z_.Eingabe.Ansicht.Liste;
  sichtbar = !sichtbar;
  ob_.MemoSichtbar(sichtbar);
  ob_.MenueGeaendert();
}

void Kern::AnsichtWaehlen(const Ansichtswahl& ansicht) {
  z_.Eingabe.Ansicht = ansicht;
  ob_.MenueGeaendert();
}

void Kern::AnsichtUmschalten(bool Ansichtswahl::*schalter) {
  Ansichtswahl ansicht = z_.Eingabe.Ansicht;
  ansicht.*schalter = !(ansicht.*schalter);
  AnsichtWaehlen(ansicht);
}

void Kern::GlobusUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::Globus);
}
void Kern::HoehenanzeigeUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::Hoehenanzeige);
}
void Kern::TeilstricheUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::Teilstriche);
}
void Kern::HimmelsscheibeUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::Himmelsscheibe);
}
void Kern::HorizontbogenLinienUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::HorizontbogenLinien);
}
void Kern::HorizontbogenUntergangUmschalten() {
  AnsichtUmschalten(&Ansichtswahl::HorizontbogenUntergang);
}

// --- The sculpture's view ---------------------------------------------------------

// The day of the step at the step's latitude, then the picture.
void Kern::SkulpturZeigen() {
  if (szene_.Zeichnet()) SkulpturTagRechnen(z_, sonne_, z_.Lauf.JDAktuell);
  szene_.Skulptur();
}

// After a run at once; during a run too when it halts between two frames
// (its back buffer holds the frame shown), else with the run's next frame.
void Kern::SkulpturNeuZeichnen() {
  if (gezeigt_ != Bildart::Skulptur) return;
  if (!laeuft_) {
    BildNeuZeichnen();
  } else if (bildFertig_ && !imSchritt_ && szene_.Zeichnet()) {
    BildZeichnen();
  }
}

void Kern::SkulpturDrehen(double dAzimut, double dHoehe) {
  if (z_.Eingabe.Modus != Darstellung::Skulptur) return;
  z_.Skulptur.Ansicht = AnsichtGedreht(z_.Skulptur.Ansicht, dAzimut, dHoehe);
  SkulpturNeuZeichnen();
}

void Kern::SkulpturZoomen(double faktor) {
  if (z_.Eingabe.Modus != Darstellung::Skulptur) return;
  z_.Skulptur.Ansicht = AnsichtGezoomt(z_.Skulptur.Ansicht, faktor);
  SkulpturNeuZeichnen();
}

void Kern::SkulpturAnsichtSetzen(double azimut, double hoehe, double zoom) {
  z_.Skulptur.Ansicht = AnsichtBegrenzt({azimut, hoehe, zoom});
  SkulpturNeuZeichnen();
}

void Kern::SkulpturAnsichtZuruecksetzen() {
  SkulpturAnsichtSetzen(kSkulpturAzimutStart, kSkulpturHoeheStart, 1.0);
}

}  // namespace velmora
