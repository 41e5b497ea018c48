// Reading the numbers typed into the control panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// A whole number, optionally signed, blanks around it allowed.
std::optional<int32_t> GanzzahlLesen(std::string_view text);

// A decimal number with a comma or a point as separator ("53,5", "53.5",
// "-1e2"); blanks around it allowed. Values that are not finite are not
// numbers.
std::optional<double> DezimalzahlLesen(std::string_view text);

}  // namespace velmora
