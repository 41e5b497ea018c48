#include "forms/bedienfeldfenster.h"

#include "run/kern.h"

namespace velmora {

struct BedienfeldFenster::Teile {};

BedienfeldFenster::BedienfeldFenster(Kern&, QWidget* eltern) : QWidget(eltern), t_(new Teile) {}
BedienfeldFenster::~BedienfeldFenster() { delete t_; }
void BedienfeldFenster::Aktualisieren() {}
void BedienfeldFenster::ReglerFokus() {}

}  // namespace velmora
