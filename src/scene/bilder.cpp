#include "scene/bilder.h"

#include "scene/geometrie.h"
#include "scene/globus.h"
#include "scene/startbild.h"
#include "scene/tagesbogen.h"

namespace velmora {

void Bilder::Startbild() { StartbildZeichnen(k_); }

void Bilder::LaufBeginn() {
  k_.l.StiftFarbe(clWhite);
  k_.l.SchriftFarbe(clWhite);
}

void Bilder::Himmelsscheibe() { HimmelsscheibeZeichnen(k_); }
void Bilder::Horizontbogen() { HorizontbogenZeichnen(k_); }
void Bilder::Tagesbogen() { TagesbogenZeichnen(k_); }
void Bilder::KreisBeginn() { kreis_.Beginn(k_); }
void Bilder::JKWerte() { kreis_.JKWerte(k_); }
void Bilder::KreisTagesmarke() { kreis_.Tagesmarke(k_); }
void Bilder::Kreisbild() { kreis_.Zeichnen(k_); }
void Bilder::Jahresring() { kreis_.Jahresring(k_); }
void Bilder::ZentrumMarkieren() { velmora::ZentrumMarkieren(k_.l, k_.z.MitteX, k_.z.HorizontY); }
void Bilder::GlobusZeichnen() { velmora::GlobusZeichnen(k_); }

}  // namespace velmora
