/*
 * Works out each menu item's check mark and enabled state from the run state alone. Menuestand
 * answers the display modes, clock, azimuth reference, start-day and standard-altitude items
 * itself. Each view item breaks out of its switch and is answered by Ansichtsstand from the
 * matching flag of the view choice. Haken builds an item that is always enabled.
 */
#include "run/menue.h"

namespace velmora {

namespace {

// The check mark comes from the argument; the item is always enabled.
Menuepunkt Haken(bool checked) {
  return {checked, true};
}

// The standard altitude is fixed from a run's set-up to its stop.
Menuepunkt Hoehe(const Laufzustand& z, Standardhoehenart art) {
  // Checked when the chosen kind equals `art`; enabled only while no run is set up.
  return {z.Eingabe.Hoehenart == art, !z.Steuerung.LaufEingerichtet};
}

Menuepunkt Ansichtsstand(const Ansichtswahl& a, Menuewahl wahl) {
  switch (wahl) {
    case Menuewahl::Bedienfeld:
      return Haken(a.Bedienfeld);
    case Menuewahl::Datenfenster:
      return Haken(a.Datenfenster);
    case Menuewahl::Globus:
      return Haken(a.Globus);
    case Menuewahl::Hoehenanzeige:
      return Haken(a.Hoehenanzeige);
    case Menuewahl::Teilstriche:
      return Haken(a.Teilstriche);
    case Menuewahl::Himmelsscheibe:
      return Haken(a.Himmelsscheibe);
    case Menuewahl::HorizontbogenLinien:
      return Haken(a.HorizontbogenLinien);
    case Menuewahl::HorizontbogenUntergang:
      return Haken(a.HorizontbogenUntergang);
    case Menuewahl::Liste:
      return Haken(a.Liste);
    // Menuestand passes only view items here; any other choice gets a default-constructed item.
    default:
      return {};
  }
}

}  // namespace

Menuepunkt Menuestand(const Laufzustand& z, Menuewahl wahl) {
  const Eingabewerte& e = z.Eingabe;
  switch (wahl) {
    case Menuewahl::Tagesbogen:
      return Haken(e.Modus == Darstellung::Tagesbogen);
    case Menuewahl::Horizontbogen:
      return Haken(e.Modus == Darstellung::Horizontbogen);
    case Menuewahl::Horizontkreis:
      return Haken(e.Modus == Darstellung::Horizontkreis);
    case Menuewahl::Zeitkreis:
      return Haken(e.Modus == Darstellung::Zeitkreis);
    case Menuewahl::Skulptur:
      return Haken(e.Modus == Darstellung::Skulptur);
    case Menuewahl::Azimutbezug:
      return Haken(AzimutAufSN(e));
    case Menuewahl::Mez:
      return Haken(e.Uhr.Buergerlich == Zeitskala::Mez);
    // Summer time is a choice of the MEZ clock only.
    case Menuewahl::Sommerzeit:
      // With another clock than MEZ chosen, the item keeps its check mark but is disabled, so a
      // summer-time setting survives a switch of clock.
      return {e.Uhr.Sommerzeit, e.Uhr.Buergerlich == Zeitskala::Mez};
    case Menuewahl::Ortszeit:
      return Haken(e.Uhr.Ortszeit);
    // The zone's clock can be chosen while the system knows the place's zone.
    case Menuewahl::Zonenzeit:
      return {e.Uhr.Buergerlich == Zeitskala::Zone, z.Ort.Uhr != nullptr};
    case Menuewahl::HeuteAlsStart:
      return Haken(e.HeuteAlsStart);
    case Menuewahl::HoeheNormal:
      return Hoehe(z, Standardhoehenart::Normal);
    case Menuewahl::HoeheMittelpunkt:
      return Hoehe(z, Standardhoehenart::Mittelpunkt);
    case Menuewahl::HoeheGeometrisch:
      return Hoehe(z, Standardhoehenart::Geometrisch);
    // Every view item: no default, so that a new item cannot be forgotten.
    case Menuewahl::Bedienfeld:
    case Menuewahl::Datenfenster:
    case Menuewahl::Globus:
    case Menuewahl::Hoehenanzeige:
    case Menuewahl::Teilstriche:
    case Menuewahl::Himmelsscheibe:
    case Menuewahl::HorizontbogenLinien:
    case Menuewahl::HorizontbogenUntergang:
    case Menuewahl::Liste:
      break;
  }
  // Only the view items get here, after their `break` above.
  return Ansichtsstand(e.Ansicht, wahl);
}

}  // namespace velmora
