// The program's core: the run controller and every handler that the
// windows call. A handler in a window is a one-liner calling the method of
// the same name here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "astro/sonne.h"
#include "run/bedienfeld.h"
#include "run/laufschritte.h"
#include "run/oberflaeche.h"
#include "run/szene.h"
#include "zustand/laufzustand.h"

namespace velmora {

// The note when an open-ended run reaches the last year the program
// computes, and the title of such notes (no input error).
inline constexpr const char* kJahresendeMeldung =
    "Der Lauf endet hier: Das Programm rechnet nur bis zum Jahr 5000.";
inline constexpr const char* kHinweis = "Hinweis";

class Kern {
 public:
  Kern(Laufzustand& z, Sonnenrechner& sonne, Oberflaeche& ob, Szene& szene)
      : z_(z), sonne_(sonne), ob_(ob), szene_(szene) {}

  const Laufzustand& Zustand() const { return z_; }
  Bedienfeld& Feld() { return feld_; }
  const Bedienfeld& Feld() const { return feld_; }
  // A run is on: started and not yet ended.
  bool Laeuft() const { return laeuft_; }
  // The run is being resumed right now (a message box of the run is open).
  bool ImSchritt() const { return imSchritt_; }

  // Resumes the run up to its next halt, for a port that drives the run
  // from its own clock (Oberflaeche::Getaktet); the port is then asked for
  // the next resumption.
  void Takt();
  // Ends a run at once, without waiting for its next halt: the main
  // window closes.
  void LaufAbbrechen();

  // Control panel. With a port that does not drive the run itself, "Start"
  // returns when the run has ended.
  void LaufStarten();
  void PauseUmschalten();
  void EinzelschrittAnfordern();
  void LaufBeenden();
  // For a port that plays a run up to one frame: once `letztes` frames are
  // shown the run is stopped, before that a paused run steps on.
  void BisBildSteuern(int32_t gezeigt, int32_t letztes);
  void ReglerBewegt();
  void BreiteGeaendert();
  void LaufvarianteGewaehlt();

  // Control panel input with the platform's semantics: the slider clamps into its range and reports
  // a change of position; the radio group reports a changed selection; the latitude edit reports
  // every change.
  void EditSetzen(Edit welches, const std::string& text);
  void ReglerMaxSetzen(int max);
  void ReglerPositionSetzen(int position);
  void RadioIndexSetzen(int index);
  void VorSetzen(bool checked);

  // Display modes.
  void TagesbogenWaehlen();
  void HorizontbogenWaehlen();
  void HorizontkreisWaehlen();
  void ZeitkreisWaehlen();
  void SkulpturWaehlen();
  void DarstellungEnde();
  void StartbildVerlassen();
  void HeuteAlsStartUmschalten();

  // Menu settings.
  void BedienfeldUmschalten();
  void DatenfensterUmschalten();
  void AzimutbezugUmschalten();
  void MezUmschalten();
  void SommerzeitUmschalten();
  void OrtszeitUmschalten();
  void ZonenzeitUmschalten();
  // Setting a choice outright, as the batch mode does.
  void UhrWaehlen(const Uhrwahl& uhr);
  void AzimutbezugWaehlen(Azimutbezug bezug);
  void StandardhoeheWaehlen(Standardhoehenart art);
  void AnsichtWaehlen(const Ansichtswahl& ansicht);
  void StandardhoeheNormalWaehlen();
  void StandardhoeheMittelpunktWaehlen();
  void StandardhoeheGeometrischWaehlen();
  void ListeUmschalten();
  void GlobusUmschalten();
  void HoehenanzeigeUmschalten();
  void TeilstricheUmschalten();
  void HimmelsscheibeUmschalten();
  void HorizontbogenLinienUmschalten();
  void HorizontbogenUntergangUmschalten();

  // Places. A place chosen by name puts its coordinates into the longitude
  // (West positive) and latitude edits and remembers its zone; `uhr` is
  // none when the system does not know the zone.
  void OrtWaehlen(const std::string& name, double breite, double laengeWest,
                  const std::string& zone, std::shared_ptr<const Zeitzone> uhr);
  // A zone without a place (the batch mode's --zone); the coordinates stay.
  void ZoneWaehlen(const std::string& zone, std::shared_ptr<const Zeitzone> uhr);
  // The user typed a coordinate: the place and its zone no longer apply.
  void OrtVerlassen();

  // Main window.
  // The client area changed size. A run takes the new size at its next
  // picture; otherwise the metrics follow at once.
  void GroesseGeaendert(int32_t breite, int32_t hoehe);
  // The picture last shown by a run, drawn again from the run state at the
  // current size; nothing while a run is on the stack, on the start screen
  // or when no run's picture is shown.
  void BildNeuZeichnen();

  // The sculpture's view: turned (its compass marks move on by dAzimut,
  // the eye rises by dHoehe) or zoomed in the sculpture mode, set from
  // outside, or back to the view at start. A picture of the sculpture
  // shown after a run is drawn again at once; a run shows the new view
  // with its next picture.
  void SkulpturDrehen(double dAzimut, double dHoehe);
  void SkulpturZoomen(double faktor);
  void SkulpturAnsichtSetzen(double azimut, double hoehe, double zoom);
  void SkulpturAnsichtZuruecksetzen();

  // The data window was closed with its own button: it is only hidden.
  void DatenfensterGeschlossen() { ob_.DatenfensterSichtbar(false); }

 private:
  enum class Ende { Weiter, Aus };
  // The kind of picture last shown, for drawing it again.
  enum class Bildart { Keins, Tagesbogen, Horizontbogen, Kreis, Skulptur };

  // The steps of a run.
  Laufschritte Hauptprozedur();
  // Resumes the run (and a run started meanwhile) to its next halt;
  // nothing once no run is left.
  std::optional<Halt> Weiter();
  // Drives the run: to its end in a plain loop, or to its next halt and
  // the port's next resumption.
  void Antreiben();
  void LaufEinrichten();
  bool EingabeUebernehmen();
  void LaufVorspann();
  bool EingabeLesen();
  bool EingabePruefen();
  Laufschritte HorizontbogenSchleife();
  void HorizontbogenBild();
  void LeerlaufUhrStarten();
  Laufschritte TagesSchleife();
  void KreisVorbereiten();
  void TagBeginnen();
  int Wartezeit() const;
  void TagRechnen();
  bool AufloesungUnveraendert();
  void TagesbogenSchritt();
  void KreisSchritt();
  void BreiteWeiterstellen();
  void BildAbschliessen();
  void PauseOderEinzelschritt();
  bool TagAbschliessen();
  void DatenZeigen();
  void TageswerteNeuZeigen();
  void UhrUmgestellt();
  void ZonenuhrAbgleichen();
  void JahreszeitSetzen();
  void ListenzeileSchreiben();
  struct Wendewinkel {
    double auf;
    double unter;
    bool polar;  // the day counts as a polar case
  };
  // When a solstice day without rise and set counts as a polar case:
  // always, or only when its replacement angle is 0.
  enum class Polarregel { OhneAufgang, ErsatzNull };
  Wendewinkel WendetagWinkel(double jd, double ersatz, Polarregel regel);
  void Wendewerte();
  void EditBreiteAusBreite();
  void ReglerAlsGeschwindigkeit();
  void ReglerAlsBreite();
  void KreismodusWaehlen(bool zeitkreis);
  // Sets the mode and its four menu check marks.
  void ModusWaehlen(Darstellung modus);
  void HemisphaereSetzen();
  void AnsichtUmschalten(bool Ansichtswahl::*schalter);
  bool Leerlauf();
  int ReglerPositionAusBreite() const;
  void Kreisradius();
  void GroesseUebernehmen();
  void SkulpturZeigen();
  void SkulpturNeuZeichnen();
  // Clears, draws the picture last shown from the state and shows it.
  void BildZeichnen();

  Laufzustand& z_;
  Sonnenrechner& sonne_;
  Oberflaeche& ob_;
  Szene& szene_;
  Bedienfeld feld_;
  bool laeuft_ = false;
  bool neustart_ = false;
  bool imSchritt_ = false;
  // The run halts between two frames: its back buffer holds the frame shown.
  bool bildFertig_ = false;
  std::optional<Laufschritte> lauf_;
  Bildart gezeigt_ = Bildart::Keins;
  // The day whose values the data window shows, when it shows a day.
  std::optional<double> datenTag_;
  // A client size reported during a run, for its next picture.
  std::optional<std::pair<int32_t, int32_t>> neueGroesse_;
};

}  // namespace velmora
