// Central European Summer Time (MESZ, UT + 2 h) as German clocks have kept
// it since 1980.
#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// The summer-time period of one year as Julian days in UT: it begins at
// Beginn (the clocks go forward at 01:00 UT) and ends before Ende (back at
// 01:00 UT).
struct Sommerzeitraum {
  double Beginn;
  double Ende;
};

// The period of the year, or none before 1980:
//   1980       6 April to 28 September,
//   1981-1995  last Sunday of March to last Sunday of September,
//   from 1996  last Sunday of March to last Sunday of October (the rule is
//              assumed to continue),
// each at 01:00 UT.
std::optional<Sommerzeitraum> SommerzeitraumDesJahres(int32_t jahr);

// Whether the instant jd (UT) lies in the summer-time period of its year.
bool IstSommerzeit(double jd);

}  // namespace velmora
