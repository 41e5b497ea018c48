// The pictures of a run: the scene interface the run engine calls, drawn
// on a canvas from the run state.
#pragma once

#include "run/szene.h"
#include "scene/kontext.h"
#include "scene/kreisbild.h"

namespace velmora {

class Bilder : public Szene {
 public:
  Bilder(Laufzustand& z, Sonnenrechner& sonne, Leinwand& l, Oberflaeche& ob)
      : k_{z, sonne, l, ob} {}

  void Startbild() override;
  void LaufBeginn() override;
  void Himmelsscheibe() override;
  void Horizontbogen() override;
  void Tagesbogen() override;
  void KreisBeginn() override;
  void JKWerte() override;
  void KreisTagesmarke() override;
  void Kreisbild() override;
  void Jahresring() override;
  void ZentrumMarkieren() override;
  void GlobusZeichnen() override;

 private:
  Bildkontext k_;
  Kreisbilder kreis_;
};

}  // namespace velmora
