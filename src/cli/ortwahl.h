// The batch mode's places and zones: --place and --zone resolved against
// the place list and the system's time zone data, and --list-places.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "cli/optionen.h"

namespace velmora {

// Fills the place's name, coordinates and zone, and the zone's clock, from
// --place and --zone (the place's own zone unless --zone names another).
// Returns a German error text for exit status 2 (an unknown or ambiguous
// place with up to ten candidates, an unknown zone, a damaged place list),
// or an empty string.
std::string OrtUndZoneAufloesen(StapelOptionen& opt, const std::filesystem::path& programmOrdner);

// The places whose name begins with `anfang` (all without it), one a line:
// name, country, latitude, longitude (West positive, as --longitude takes
// it), zone, separated by a tab. Exit status 0, or 2 with the reason when the list
// cannot be read.
int OrteAuflisten(const std::string& anfang, const std::filesystem::path& programmOrdner,
                  std::ostream& aus, std::ostream& fehler);

}  // namespace velmora
