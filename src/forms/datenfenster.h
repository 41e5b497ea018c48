// The data window "Daten Ausgabe": six captions and six right-aligned
// values from the run state; stays on top; never takes the focus.
#pragma once

#include <QWidget>

namespace velmora {

struct Laufzustand;

class DatenFenster : public QWidget {
 public:
  // Placed at (bildbreite - 232, 45).
  DatenFenster(const Laufzustand& z, int bildbreite, QWidget* eltern = nullptr);
  ~DatenFenster() override;

  // The twelve labels from z.Daten.Datenfenster.
  void Aktualisieren();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  struct Teile;
  Teile* t_;
};

}  // namespace velmora
