// System errors in German words, for every message that reaches the user:
// the C library's and Qt's texts are English.
#pragma once

#include <string>

namespace velmora {

// The reason behind an errno value as a German phrase without a final
// full stop, such as "Kein Platz mehr auf dem Datenträger"; for the less
// common ones "Systemfehler N".
std::string Systemfehler(int fehlernummer);

}  // namespace velmora
