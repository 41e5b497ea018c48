// The port through which the run engine talks to the world: windows,
// the run's clock, the drawing surface. The Qt windows, the
// batch mode and the tests each implement it.
//
// What the core shows lives in the run state (menu items, data window
// texts) and in the control panel model; the port is told when it changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "output/listenzeile.h"

namespace velmora {

struct LokalesDatum {
  int32_t Jahr;
  int32_t Monat;
  int32_t Tag;
};

class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  // How a run goes on at its halts (run/laufschritte.h). A port that
  // drives the run from its own clock says so here: after each halt it is
  // asked for the next resumption (Kern::Takt) after the halt's wait, and
  // the user's input acts in between. Otherwise the core runs the run to
  // its end in a plain loop and calls the two hooks below at each halt.
  virtual bool Getaktet() const { return false; }
  virtual void TaktAnfordern(int /*millisekunden*/) {}
  // Lets pending user input run; handlers called from here change the run
  // state that the run reads at its next step.
  virtual void NachrichtenVerarbeiten() {}
  // Waits.
  virtual void Schlafen(int /*millisekunden*/) {}
  // A monotonic clock in days, for the idle stop.
  virtual double Uhrzeit() = 0;
  virtual LokalesDatum Heute() = 0;

  virtual int32_t BildschirmBreite() = 0;
  virtual int32_t BildschirmHoehe() = 0;
  // Client area of the main window, the picture's size.
  virtual int32_t ClientBreite() = 0;
  virtual int32_t ClientHoehe() = 0;

  // Drawing surface: clear the back buffer to black; release its canvas
  // and show it.
  virtual void BildLoeschen() = 0;
  virtual void BildZeigen() = 0;

  // Modal message box with an exclamation icon and OK.
  virtual void Meldung(const std::string& text, const std::string& titel) = 0;

  // The main window's "Weiter" button.
  virtual void WeiterPlatzieren(int32_t links, int32_t oben) = 0;
  virtual void WeiterSichtbar(bool sichtbar) = 0;

  // The listing memo: replace all lines, append one, width, visibility.
  virtual void MemoSetzen(const std::vector<std::string>& zeilen) = 0;
  virtual void MemoAnfuegen(const std::string& zeile) = 0;
  // A row of the listing: the record and its text. A port that keeps no
  // records shows the text.
  virtual void ZeileAnfuegen(const Listenzeile& /*zeile*/, const std::string& text) {
    MemoAnfuegen(text);
  }
  virtual void MemoBreite(int32_t breite) = 0;
  virtual void MemoSichtbar(bool sichtbar) = 0;

  virtual void BedienfeldSichtbar(bool sichtbar) = 0;
  virtual void DatenfensterSichtbar(bool sichtbar) = 0;
  // The slider gets the keyboard focus.
  virtual void ReglerFokus() = 0;

  // The state behind a view changed: menu items, control panel, the data
  // window's texts.
  virtual void MenueGeaendert() = 0;
  virtual void BedienfeldGeaendert() = 0;
  virtual void DatenfensterGeaendert() = 0;
};

}  // namespace velmora
