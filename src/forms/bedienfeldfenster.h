// The control panel window "Bedienfeld": shows the core's panel model and
// passes every user action to the core handler of the same name.
#pragma once

#include <QWidget>

namespace velmora {

class Kern;

class BedienfeldFenster : public QWidget {
 public:
  explicit BedienfeldFenster(Kern& kern, QWidget* eltern = nullptr);
  ~BedienfeldFenster() override;

  // Mirrors the panel model (texts, slider, radio group, enabled states)
  // into the widgets without raising any handler.
  void Aktualisieren();
  void ReglerFokus();
  // Fits the panel above a screen bottom at `bildschirmUnten` (global y):
  // on a screen too low for it the rows move closer together.
  void AnHoeheAnpassen(int bildschirmUnten);

 private:
  struct Teile;
  Teile* t_;
};

}  // namespace velmora
