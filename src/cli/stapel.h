// Batch mode: one run without windows and without waits, through the same
// engine; prints the listing the run leaves behind.
#pragma once

#include "astro/erdreihen.h"
#include "cli/optionen.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

class Kern;

// Sets the run's mode, menu settings and control panel from the options,
// as a user would before pressing start.
void LaufEinstellen(Kern& kern, const StapelOptionen& opt);

// Reported when the listing could not be written (a full disk).
inline constexpr const char* kAusgabeFehler = "Die Ausgabe konnte nicht geschrieben werden.";

// Runs and prints. Exit status: 0, or 1 when the run refused its input or
// the listing could not be written (the German message goes to `fehler`).
int StapelLauf(const ErdReihen& reihen, const StapelOptionen& opt, std::ostream& aus,
               std::ostream& fehler);

}  // namespace velmora
