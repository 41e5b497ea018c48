/*
 * Bilder forwards each Szene step to a drawing function, passing the run state it holds and the
 * canvas. Only the start screen also receives the Oberflaeche port. LaufBeginn sets pen and font
 * to white.
 */
#include "scene/bilder.h"

#include "scene/geometrie.h"
#include "scene/globus.h"
#include "scene/kreisbild.h"
#include "scene/skulptur.h"
#include "scene/startbild.h"
#include "scene/tagesbogen.h"

namespace velmora {

void Bilder::Startbild() {
  StartbildZeichnen(z_, l_, ob_);
}

void Bilder::LaufBeginn() {
  l_.StiftFarbe(clWhite);
  l_.SchriftFarbe(clWhite);
}

void Bilder::Himmelsscheibe() {
  HimmelsscheibeZeichnen(z_, l_);
}
void Bilder::Horizontbogen() {
  HorizontbogenZeichnen(z_, l_);
}
void Bilder::Tagesbogen() {
  TagesbogenZeichnen(z_, l_);
}
void Bilder::Kreisbild() {
  KreisbildZeichnen(z_, l_);
}
void Bilder::Jahresring() {
  JahresringZeichnen(z_, l_);
}
void Bilder::ZentrumMarkieren() {
  // The centre mark sits where the horizon line crosses the middle of the picture.
  velmora::ZentrumMarkieren(l_, z_.Metrik.MitteX, z_.Metrik.HorizontY);
}
void Bilder::GlobusZeichnen() {
  velmora::GlobusZeichnen(z_, l_);
}
void Bilder::Skulptur() {
  SkulpturZeichnen(z_, l_);
}

}  // namespace velmora
