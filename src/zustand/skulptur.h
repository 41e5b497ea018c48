// The 3D view of the sculpture: how the user looks at it, and the values of
// the day it shows.
//
// The view is the user's: it lives from start-up to the end of the program,
// runs and mode changes leave it alone. The day's values are worked out by
// the run at every step, apart from the data window's, which the solstice
// steps of a circle run overwrite.
#pragma once

namespace velmora {

// Limits and the view at start: from the south-east, 25° above the horizon.
inline constexpr double kSkulpturAzimutStart = 135.0;
inline constexpr double kSkulpturHoeheStart = 25.0;
inline constexpr double kSkulpturHoeheMin = -10.0;
inline constexpr double kSkulpturHoeheMax = 90.0;
inline constexpr double kSkulpturZoomMin = 0.5;
inline constexpr double kSkulpturZoomMax = 3.0;

struct Skulpturansicht {
  // Where the eye stands: compass azimuth (0 north, 90 east) and elevation
  // above the horizon plane, degrees; the zoom scales the picture.
  double Azimut = kSkulpturAzimutStart;
  double Hoehe = kSkulpturHoeheStart;
  double Zoom = 1.0;
};

// The day the sculpture shows, at the latitude of the step.
struct Skulpturtag {
  bool Gueltig = false;     // set by a step of a run
  double Breite = 0;        // degrees, north positive
  double Deklination = 0;   // the Sun's at local noon, degrees
  double Schiefe = 0;       // obliquity: the solstice arcs' declination
  double Mittagshoehe = 0;  // as listed, degrees
  bool GehtAufUndUnter = false;
  // Rise and set as listed, turned into compass azimuths (from north
  // through east), degrees.
  double AufgangKompass = 0;
  double UntergangKompass = 0;
};

struct Skulpturwerte {
  Skulpturansicht Ansicht;
  Skulpturtag Tag;
};

}  // namespace velmora
