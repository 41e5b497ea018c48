#include "forms/datenfenster.h"

#include "zustand/laufzustand.h"

namespace velmora {

struct DatenFenster::Teile {};

DatenFenster::DatenFenster(const Laufzustand&, int, QWidget* eltern)
    : QWidget(eltern), t_(new Teile) {}
DatenFenster::~DatenFenster() { delete t_; }
void DatenFenster::Aktualisieren() {}

}  // namespace velmora
