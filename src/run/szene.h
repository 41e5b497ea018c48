// The pictures as the run calls them, at fixed points of a run. Each only
// draws, on the back buffer of the drawing surface, from the run state as
// the run left it; the run works out beforehand everything a picture needs.
#pragma once

namespace velmora {

class Szene {
 public:
  virtual ~Szene() = default;
  // Whether pictures are drawn at all. Without them (the listing) the run
  // skips the update steps that only the pictures read.
  virtual bool Zeichnet() const { return false; }
  // Start screen: drawn and shown.
  virtual void Startbild() {}
  virtual void StartbildFreigeben() {}
  // Run start: pen and font colour white.
  virtual void LaufBeginn() {}
  virtual void Himmelsscheibe() {}
  virtual void Horizontbogen() {}
  virtual void Tagesbogen() {}
  // Circle modes: the ring, the circle and the solstice points; then the
  // ring's marks, axes and labels.
  virtual void Kreisbild() {}
  virtual void Jahresring() {}
  virtual void ZentrumMarkieren() {}
  virtual void GlobusZeichnen() {}
  // The sculpture in 3D, from the view and the day in z.Skulptur.
  virtual void Skulptur() {}
};

}  // namespace velmora
