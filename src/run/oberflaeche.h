// The port through which the run engine talks to the world: windows,
// message processing, clocks, the drawing surface. The Qt windows, the
// batch mode and the tests each implement it.
//
// What the core shows lives in the run state (menu items, data window
// texts) and in the control panel model; the port is told when it changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct LokalesDatum {
  int32_t Jahr;
  int32_t Monat;
  int32_t Tag;
};

class Oberflaeche {
 public:
  virtual ~Oberflaeche() = default;

  // Lets pending user input run; handlers called from here change the run
  // state that the loop reads at fixed points.
  virtual void NachrichtenVerarbeiten() = 0;
  // Waits; the user's input that comes meanwhile waits for the next
  // NachrichtenVerarbeiten.
  virtual void Schlafen(int millisekunden) = 0;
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
