// The year ring's update steps: everything the circle pictures draw from,
// worked out before the drawing calls and kept in the run state (z.Metrik.Ring).
#pragma once

#include "astro/sonne.h"
#include "zustand/laufzustand.h"

namespace velmora {

// From the June solstice day through the December solstice day, by month
// and day of month only.
bool NachSommerwendeAm(const Laufzustand& z, int32_t monat, double tag);

// The angle on the circle of a day's rise: its azimuth, or its time in the
// time circle.
double Aufgangswinkel(Darstellung modus, double azimutAufgang, double zeitAufgang);

// Before the first step of a circle-mode run: ring factor and tables.
void JahresringBeginn(Laufzustand& z, Sonnenrechner& sonne);

// The day marks' tables (again after an equator crossing), made at the
// state's latitude or, beyond the polar circles and right after a
// crossing, at +-53.5.
void JahresringTabellen(Laufzustand& z, Sonnenrechner& sonne);

// The same tables again for new picture metrics (a new window size), from
// the rise angles the tables were made from: geometry only.
void JahresringNeuVermessen(Laufzustand& z);

// Year run: the height of today's rise line, from today's rise angle
// (HeuteWinkel).
void JahresringTagesmarke(Laufzustand& z);

// The solstice points, the ring's size and place and today's dot, for the
// circle picture.
void JahresringAktualisieren(Laufzustand& z);

// The middle the day marks are scaled about and the axis height, for the
// ring's marks (after any new tables).
void JahresringMarken(Laufzustand& z);

}  // namespace velmora
