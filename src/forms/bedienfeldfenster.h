// The control panel window "Bedienfeld": shows the core's panel model and
// passes every user action to the core handler of the same name.
#pragma once

#include <QWidget>

namespace velmora {

class Kern;
class Ortsvorrat;
struct Ort;

class BedienfeldFenster : public QWidget {
 public:
  explicit BedienfeldFenster(Kern& kern, QWidget* eltern = nullptr);
  ~BedienfeldFenster() override;

  // Mirrors the panel model (texts, slider, radio group, enabled states)
  // into the widgets without raising any handler.
  void Aktualisieren();
  void ReglerFokus();
  // The place list behind the place field, loaded when the field is first
  // used. With a list that cannot be read the field is disabled and says
  // why.
  void OrteSetzen(Ortsvorrat* orte);
  // Fits the panel above a screen bottom at `bildschirmUnten` (global y):
  // on a screen too low for it the rows move closer together.
  void AnHoeheAnpassen(int bildschirmUnten);

 private:
  struct Teile;
  Teile* t_;

  void OrtsfeldAnlegen();
  void OrtVorschlagen(const QString& text);
  void OrtGewaehlt(const Ort* ort);
  void OrtsfeldBestaetigt();
};

}  // namespace velmora
