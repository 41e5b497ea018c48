// The text windows of the "Hilfe/Info" menu and the notice window.
#pragma once

#include <QWidget>

namespace velmora {

enum class Textdatei { Programmbeschreibung, Copyright, Information };

// Shows Data/<file> modally in a new text window owned by `besitzer`; a
// missing or unreadable file gives the error message instead.
void TextfensterZeigen(QWidget* besitzer, Textdatei welche);

// The notice window: the notice picture and a button with the web address.
// Created once, shown and hidden.
class HinweisFenster : public QWidget {
 public:
  explicit HinweisFenster(QWidget* eltern = nullptr);
  void Zeigen();
};

// The help viewer at a help context of the menu (0: the contents).
void HilfeZeigen(QWidget* eltern, int kontext);

}  // namespace velmora
