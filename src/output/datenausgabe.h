// The data window's captions and values (z.Datenfenster) and the listing's
// header and rows.
#pragma once

#include "zustand/laufzustand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The day output (date, azimuths, noon altitude, times) rather than the
// solstice output (latitude and its solstice values).
bool Tagesausgabe(const Laufzustand& z);

// Captions for the current mode and settings; all six values become "-".
void DatenausgabefeldBeschriftung(Laufzustand& z);

// Values of the current step; also sets TextDatum, the displayed azimuths
// and Horizontbogengroesse, which the listing takes.
void Datenausgabefeld(Laufzustand& z);

// The six value labels to "-" (a change to a circle mode).
void DatenwerteLeeren(Laufzustand& z);

// "(MEZ)", "(UT)" or "(OZ)" from the time scale items.
std::string ZeitbezeichnungWaehlen(const Laufzustand& z);

// Whether the run writes no listing at all in this mode and variant.
bool KeineDatenausgabe(const Laufzustand& z);

inline constexpr const char* kKeineDatenausgabe = "bei dieser Option keine Datenausgabe";

// The memo's lines at run start after the solstice search: "Datenausgabe"
// and the header for the mode, or the single no-listing line.
std::vector<std::string> Listenkopf(const Laufzustand& z);

// The listing row of a step, when the mode and variant write one.
std::optional<std::string> DatenausgabeMemo(const Laufzustand& z, int32_t nummer);

// Rows of the pulsing listing stop after this number.
inline constexpr int32_t kHoechsteListennummer = 3660;

}  // namespace velmora
