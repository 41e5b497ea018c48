#include "scene/kreisbild.h"

namespace velmora {

void Kreisbilder::Beginn(Bildkontext&) {}
void Kreisbilder::JKWerte(Bildkontext&) {}
void Kreisbilder::Tagesmarke(Bildkontext&) {}
void Kreisbilder::Zeichnen(Bildkontext&) {}
void Kreisbilder::Jahresring(Bildkontext&) {}

}  // namespace velmora
