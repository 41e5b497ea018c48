// The numbers behind the year charts: one year of the Sun's rise, set,
// noon altitude and position for the current place and settings, computed
// from the astronomy before anything is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astro/sonne.h"
#include "astro/zeitzone.h"
#include "run/bedienfeld.h"
#include "zustand/laufzustand.h"

namespace velmora {

enum class Diagrammart { Zeiten, Azimut, Mittagshoehe, Analemma, Sonnenstand };
inline constexpr int kDiagrammarten = 5;

// The window's caption of a chart ("Auf- und Untergangszeiten", ...) and
// its batch name ("times", "azimuth", "altitude", "analemma", "sunpath").
const char* DiagrammTitel(Diagrammart art);
const char* DiagrammName(Diagrammart art);
std::optional<Diagrammart> DiagrammartAusName(const std::string& name);

// The clock the chart's times are read on.
enum class Diagrammuhr { UT, MEZ, MEZMitSommerzeit, Ortszeit, Zone };

// Everything a chart depends on.
struct DiagrammEinstellungen {
  int32_t Jahr = 2014;
  double Breite = 53.5;  // degrees, north positive
  double Laenge = -10;   // degrees, west positive
  double Standardhoehe = -0.8333;
  Diagrammuhr Uhr = Diagrammuhr::UT;
  // With Zone: the place's zone, whose clock gives each event's offset.
  std::shared_ptr<const Zeitzone> Zone;
  bool AzimutAufSN = true;        // "Azimut auf S/N beziehen"
  double MarkierterTag = 0;       // JD (0h UT) of the day the charts mark
  int32_t AnalemmaMinuten = 720;  // the analemma's clock time, minutes after midnight
  char Dezimaltrenner = ',';

  bool operator==(const DiagrammEinstellungen&) const = default;
};

// The settings as the program holds them now: place and year from the
// control panel's edits (the last run's input where an edit holds no
// number), standard altitude, clock and azimuth reference from the menu,
// and the day of the run shown last (the start date before any run).
DiagrammEinstellungen DiagrammEinstellungenAus(const Laufzustand& z, const Bedienfeld& feld);

// What keeps the control panel's edits from giving a chart: the message
// for the first edit without a usable number, or an empty text.
std::string DiagrammEingabeFehler(const Bedienfeld& feld);

// "UT", "MEZ", "MEZ/MESZ", "OZ" or "Zonenzeit".
const char* UhrName(Diagrammuhr uhr);
// The clock as the charts name it: UhrName, or the zone's IANA name.
std::string UhrText(const DiagrammEinstellungen& e);
// Hours the standard clock (without summer time) runs ahead of UT.
double UhrVersatzStunden(const DiagrammEinstellungen& e);

// An azimuth from north over east as the data window shows azimuths: from
// the south (north of the equator) or the north (south of it) with east
// negative, turned by 180 degrees without "Azimut auf S/N beziehen".
double AnzeigeAzimut(double azimutNord, double breite, bool aufSN);
// "S" or "N": the point the shown azimuths count from.
const char* AzimutBezugName(const DiagrammEinstellungen& e);

// One day of the year.
struct Diagrammtag {
  double JD = 0;  // 0h UT
  int32_t Monat = 0;
  int32_t Tag = 0;
  bool GehtAufUndUnter = false;
  bool Polartag = false;  // above the standard altitude all day (else night)
  // Clock hours in [0, 24), summer time included where the clock keeps it.
  double Aufgang = 0;
  double Untergang = 0;
  double Kulmination = 0;
  bool Sommerzeit = false;   // the day's clock reads MESZ
  double AzimutAufgang = 0;  // shown azimuths, 0 without rise and set
  double AzimutUntergang = 0;
  double Mittagshoehe = 0;  // degrees, no refraction
};

// The Sun in the sky: altitude and azimuth from north over east.
struct Himmelspunkt {
  double Hoehe = 0;
  double AzimutNord = 0;
};

// One day's path over the sky, in pieces above the standard altitude;
// a piece that starts or ends at the horizon does so at the standard
// altitude exactly.
struct Tagesbahn {
  std::string Name;  // "Sommersonnenwende 21.6.", ...
  double JD = 0;
  std::vector<std::vector<Himmelspunkt>> Stuecke;
  bool Polartag = false;
  bool Polarnacht = false;
};

// The Sun at one clock hour between the June and December solstices.
struct Stundenlinie {
  int32_t Stunde = 0;
  std::vector<std::vector<Himmelspunkt>> Stuecke;
};

// The days (indices into Tage) of the year's equinoxes and solstices.
struct Jahrespunkte {
  int32_t Fruehling = 0;
  int32_t Sommerwende = 0;
  int32_t Herbst = 0;
  int32_t Winterwende = 0;
};

// The days (indices into Tage) whose clock reads MESZ: Beginn up to
// before Ende.
struct Sommerzeitspanne {
  int32_t Beginn = 0;
  int32_t Ende = 0;
};

struct Diagrammdaten {
  Diagrammart Art = Diagrammart::Zeiten;
  DiagrammEinstellungen Einstellungen;
  std::vector<Diagrammtag> Tage;  // every day of the year
  Jahrespunkte Punkte;
  std::optional<int32_t> Markiert;             // index of the marked day, in the year
  std::optional<Sommerzeitspanne> Sommerzeit;  // days of the clock changes
  // Analemma: the Sun at the clock time on every day (standard time).
  std::vector<Himmelspunkt> Analemma;
  // Sun-path diagram: the solstice, equinox and marked days, the hour lines.
  std::vector<Tagesbahn> Bahnen;
  std::vector<Stundenlinie> Stunden;
};

Diagrammdaten DiagrammdatenRechnen(Sonnenrechner& sonne, const DiagrammEinstellungen& e,
                                   Diagrammart art);

// Moves the mark to the day starting at jd without computing the year
// again (a run reports every day): its index and, in the sun-path
// diagram, its path. The same data as DiagrammdatenRechnen for that day.
void TagMarkieren(Sonnenrechner& sonne, Diagrammdaten& d, double jd);

// The instant (JD in UT) of a clock time on the day starting at jd, on the
// standard clock (summer time is left out, so the series stays continuous).
double UhrzeitJD(const DiagrammEinstellungen& e, double jd, double minuten);

// The parts of a series of positions at or above the altitude h0; where the
// series crosses h0 a part begins or ends on the crossing (interpolated).
std::vector<std::vector<Himmelspunkt>> StueckeUeber(const std::vector<Himmelspunkt>& folge,
                                                    double h0);

// The chart's data as CSV (comma-separated, decimal point, a header row).
std::string DiagrammCsv(const Diagrammdaten& d);

// "12:00" or "8:05" into minutes after midnight; nothing for other text.
std::optional<int32_t> UhrzeitLesen(const std::string& text);

}  // namespace velmora
