// Rendering without windows: one run through the real engine and pictures
// on the Qt canvas; the frame shown after a chosen step (or the start
// screen) is saved as PNG.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "astro/erdreihen.h"
#include "cli/stapel.h"

namespace velmora {

struct RenderOptionen {
  std::string datei;
  StapelOptionen lauf;  // the run options of --listing (without --csv)
  int breite = 1280;
  int hoehe = 1024;
  int32_t schritt = 1;  // the frame shown after this step of the run
  bool startbild = false;
};

// Parses the arguments after "--render": the file name, then options.
// Returns an error text, or an empty string when they are fine.
std::string RenderOptionenLesen(const std::vector<std::string>& argumente, RenderOptionen& opt);

// Runs on Qt's offscreen platform (no display needed) and saves the frame.
// Exit status: 0, or 1 when the run refused its input or the file could
// not be written (the message goes to `fehler`).
int RenderLauf(const ErdReihen& reihen, const RenderOptionen& opt, std::ostream& fehler);

}  // namespace velmora
