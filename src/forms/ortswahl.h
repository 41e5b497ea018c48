// Choosing a place by name in the windows: the place list, loaded once when
// it is first needed; the handing of a place to the core with its zone's
// clock; and the dialog "Ort wählen" with its searchable list.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "daten/ortsliste.h"

class QWidget;

namespace velmora {

class Kern;

class Ortsvorrat {
 public:
  explicit Ortsvorrat(std::filesystem::path datei) : datei_(std::move(datei)) {}
  // Another file, read at the next Bereit().
  void DateiSetzen(std::filesystem::path datei) { *this = Ortsvorrat(std::move(datei)); }
  // Loads the list on the first call; whether it can be used.
  bool Bereit();
  bool Geladen() const { return geladen_; }
  // The list; empty until Bereit() was true.
  const Ortsliste& Liste() const { return liste_; }
  // Why the list cannot be used (one German message); empty when it can.
  const std::string& Fehler() const { return fehler_; }

 private:
  std::filesystem::path datei_;
  bool geladen_ = false;
  Ortsliste liste_;
  std::string fehler_;
};

// Chooses `ort` in the core: its coordinates into the edits, its zone with
// the system's clock for it. Returns a German message when the system does
// not know the zone (the place is chosen all the same), else empty.
QString OrtUebernehmen(Kern& kern, const Ort& ort);

// A message box that does not wait for its OK (object name `name`), for
// notes after which the program simply goes on.
void HinweisZeigen(QWidget* eltern, const QString& name, const QString& titel, const QString& text);
// The note that the system does not know a chosen place's zone.
void ZonenMeldung(QWidget* eltern, const QString& text);

// The modal dialog "Ort wählen": a search field, the matching places best
// known first, OK and Abbrechen. The chosen place, or none.
const Ort* OrtAuswaehlen(QWidget* eltern, const Ortsliste& liste);

}  // namespace velmora
