// The menu items that show a setting: their check marks and enabled states,
// worked out from the run state. The windows ask here; nothing stores a
// check mark beside the setting it shows.
#pragma once

#include "zustand/laufzustand.h"

namespace velmora {

enum class Menuewahl {
  Tagesbogen,
  Horizontbogen,
  Horizontkreis,
  Zeitkreis,
  Skulptur,
  Bedienfeld,
  Datenfenster,
  Globus,
  Hoehenanzeige,
  Teilstriche,
  Himmelsscheibe,
  HorizontbogenLinien,
  HorizontbogenUntergang,
  Azimutbezug,
  Mez,
  Sommerzeit,
  Ortszeit,
  Zonenzeit,
  HeuteAlsStart,
  HoeheNormal,
  HoeheMittelpunkt,
  HoeheGeometrisch,
  Liste,
};

Menuepunkt Menuestand(const Laufzustand& z, Menuewahl wahl);

}  // namespace velmora
