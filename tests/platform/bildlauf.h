// One run through the real engine and pictures on the drawing surface, in
// this process: the frame shown after step N (or the start screen), as
// pixels and as drawing calls.
#pragma once

#include <string>

#include "astro/erdreihen.h"
#include "astro/sonne.h"
#include "cli/stapel.h"
#include "platform/bildflaeche.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/bilder.h"
#include "scene/geometrie.h"

namespace velmora::test {

struct Gezeigt {
  QImage bild;
  Zeichnung zeichnung;
};

inline const ErdReihen& Reihen() {
  static const ErdReihen reihen = ErdReihenLaden(VELMORA_DATA_DIR "/Er.txt").reihen;
  return reihen;
}

// Ends the run once frame N of it has been shown.
class BildPort : public OhneFenster {
 public:
  BildPort(Zeichenflaeche& flaeche, int letztes) : flaeche_(flaeche), letztes_(letztes) {}
  Kern* kern = nullptr;

  void NachrichtenVerarbeiten() override { kern->BisBildSteuern(gezeigt_, letztes_); }
  int32_t BildschirmBreite() override { return flaeche_.Breite(); }
  int32_t BildschirmHoehe() override { return flaeche_.Hoehe(); }
  void BildLoeschen() override { flaeche_.Loeschen(); }
  void BildZeigen() override {
    flaeche_.Zeigen();
    if (kern != nullptr && kern->Laeuft()) ++gezeigt_;
  }

 private:
  Zeichenflaeche& flaeche_;
  int letztes_;
  int gezeigt_ = 0;
};

// `modus` as the batch mode names it; an empty one is the start screen.
inline Gezeigt BildNachSchritt(const Bilderliste& bilder, const std::string& modus, int schritt,
                               int breite = 1280, int hoehe = 1024) {
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(breite, hoehe);
  Laufzustand z = Startzustand(breite, hoehe, ',', modus.empty());
  Sonnenrechner sonne(Reihen());
  BildPort ob(flaeche, modus.empty() ? 1 : schritt);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  StapelOptionen opt;
  if (!modus.empty()) opt.modus = DarstellungAusName(modus).value();
  LaufEinstellen(kern, opt);
  kern.LaufStarten();
  return {flaeche.Gezeigt(), flaeche.GezeigteZeichnung()};
}

}  // namespace velmora::test
