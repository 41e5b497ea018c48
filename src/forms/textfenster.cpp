#include "forms/textfenster.h"

namespace velmora {

void TextfensterZeigen(QWidget*, Textdatei) {}
HinweisFenster::HinweisFenster(QWidget* eltern) : QWidget(eltern) {}
void HinweisFenster::Zeigen() {}
void HilfeZeigen(QWidget*, int) {}

}  // namespace velmora
