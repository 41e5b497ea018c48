// Batch mode: one run without windows and without waits, through the same
// engine; prints the listing the run leaves behind.
#pragma once

#include "astro/erdreihen.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

class Kern;

struct StapelOptionen {
  std::string modus = "horizon-circle";  // day-arc|horizon-arc|horizon-circle|time-circle
  int variante = 1;
  std::string jahr = "2014", monat = "3", tag = "21";
  std::string laenge = "-10";
  std::string breite = "53.5";
  std::string hoehe = "normal";  // normal|centre|geometric
  std::string zeit = "ut";       // ut|cet|lmt
  bool sommerzeit = false;       // with cet: summer days in MESZ
  bool azimutSN = true;
  bool csv = false;
  char dezimaltrenner = '.';
};

// Parses the options after "--listing". Returns an error text, or an empty
// string when they are fine.
std::string StapelOptionenLesen(const std::vector<std::string>& argumente, StapelOptionen& opt);

// Sets the run's mode, menu settings and control panel from the options,
// as a user would before pressing start.
void LaufEinstellen(Kern& kern, const StapelOptionen& opt);

// Runs and prints. Exit status: 0, or 1 when the run refused its input
// (the German message goes to `fehler`).
int StapelLauf(const ErdReihen& reihen, const StapelOptionen& opt, std::ostream& aus,
               std::ostream& fehler);

}  // namespace velmora
