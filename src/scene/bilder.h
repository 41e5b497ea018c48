// The pictures of a run: the scene interface the run engine calls, drawn
// on a canvas from the run state, which they only read.
#pragma once

#include "run/oberflaeche.h"
#include "run/szene.h"
#include "scene/leinwand.h"
#include "zustand/laufzustand.h"

namespace velmora {

class Bilder : public Szene {
 public:
  // The port is only for the start screen, which clears and shows itself.
  Bilder(const Laufzustand& z, Leinwand& l, Oberflaeche& ob) : z_(z), l_(l), ob_(ob) {}

  bool Zeichnet() const override { return true; }
  void Startbild() override;
  void LaufBeginn() override;
  void Himmelsscheibe() override;
  void Horizontbogen() override;
  void Tagesbogen() override;
  void Kreisbild() override;
  void Jahresring() override;
  void ZentrumMarkieren() override;
  void GlobusZeichnen() override;
  void Skulptur() override;

 private:
  const Laufzustand& z_;
  Leinwand& l_;
  Oberflaeche& ob_;
};

}  // namespace velmora
