// The solstice days of a run: the days of the extreme rising azimuth (horizon
// modes) or of the earliest and latest sunrise (time circle), found by
// scanning fixed windows in June and December.
#pragma once

#include <cstdint>
#include <optional>

#include "astro/aufunter.h"
#include "astro/kalender.h"

namespace velmora {

// Which value marks a solstice: the rising azimuth (horizon modes), the
// rising time (time circle), or none (the day arc searches nothing).
enum class Wendensuche { Keine, Azimut, Aufgangszeit };

// The latitude used instead of the user's when the extremes there are
// undefined or the search must not depend on it.
inline constexpr double kErsatzbreite = 53.5;

struct WendenEingabe {
  int32_t StartJahr = 0;
  int32_t StartMonat = 0;
  int32_t StartTag = 0;
  AufUnterEingabe Ort{};  // the user's latitude, longitude, h0, time scale
  Wendensuche Suche = Wendensuche::Keine;
  // Search at +-53.5 from the start (later searches of a run, and the
  // normal standard altitude); otherwise only when polar days or nights at
  // the user's latitude leave the extremes undefined.
  bool Ersatzbreite = false;
  // The previous solstice days: kept when no day of a window beats its
  // start value.
  double SommerwendeJD = 0;
  double WinterwendeJD = 0;
};

struct WendenErgebnis {
  int32_t Bezugsjahr = 0;
  double SommerwendeJD = 0;
  double WinterwendeJD = 0;
  Kalenderdatum Juni{};
  Kalenderdatum Dezember{};
  int32_t SommerwendeTag = 0;  // day of month, rounded
  int32_t WinterwendeTag = 0;
  int32_t WendeVersatz = 0;  // days from the June solstice to 21 June
  // The search value of the last day examined in each window.
  std::optional<double> JuniAufgang;
  std::optional<double> DezemberAufgang;
  AufUnterFolge Folge;  // the days examined, at the search latitude
};

WendenErgebnis WendenSuchen(Sonnenrechner& sonne, const WendenEingabe& ein);

}  // namespace velmora
