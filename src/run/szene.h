// The pictures as the run calls them, at fixed points of a run. Each draws
// on the back buffer of the drawing surface from the run state.
#pragma once

namespace velmora {

class Szene {
 public:
  virtual ~Szene() = default;
  // Start screen: drawn and shown.
  virtual void Startbild() {}
  virtual void StartbildFreigeben() {}
  // Run start: pen and font colour white.
  virtual void LaufBeginn() {}
  virtual void Himmelsscheibe() {}
  virtual void Horizontbogen() {}
  virtual void Tagesbogen() {}
  // Circle modes: before the first step (year ring factor and tables) and
  // after an equator crossing (tables only).
  virtual void KreisBeginn() {}
  virtual void JKWerte() {}
  virtual void KreisTagesmarke() {}
  virtual void Kreisbild() {}
  virtual void Jahresring() {}
  virtual void ZentrumMarkieren() {}
  virtual void GlobusZeichnen() {}
};

}  // namespace velmora
