// The control panel's controls as the core sees them. The window shows
// this state; user input reaches it through the core's setters, which keep
// the platform's semantics (the slider clamps and reports changes, the
// radio group reports a changed selection, the latitude edit reports every
// change).
#pragma once

#include <array>
#include <string>

namespace velmora {

inline constexpr const char* kReglerGeschwindigkeit = "min - Geschwindigkeit - max";
inline constexpr const char* kReglerBreite = "-90  - geograph. Breite -  90";

// The five edits, in the order of the panel.
enum class Edit { Jahr, Monat, Tag, Laenge, Breite };
inline constexpr int kEditAnzahl = 5;

struct Bedienfeld {
  std::string EditJahr = "2014";
  std::string EditMonat = "3";
  std::string EditTag = "21";
  std::string EditLaenge = "-10";
  std::string EditBreite = "53,5";

  // The slider: range 0..Max, position, tick interval, its caption.
  int Max = 20;
  int Position = 10;
  int Frequenz = 1;
  std::string ReglerText = kReglerGeschwindigkeit;

  std::array<std::string, 3> RadioItems{"Lauf 1 Jahr", "breitenabhängig", "Pulsieren"};
  int RadioIndex = 0;  // -1: nothing selected
  bool RadioEnabled = true;

  bool PauseEnabled = true;
  bool EinzelEnabled = false;
  bool VorEnabled = false;  // "zurück"
  bool VorChecked = false;
};

// Longest texts the edits take.
inline constexpr std::array<std::size_t, 5> kEditLaengen{4, 2, 2, 6, 6};

}  // namespace velmora
