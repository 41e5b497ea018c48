// The caption line under a printed picture.
#include "output/bildunterschrift.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Bildunterschrift, ModusOrtDatumZeitUndStandardhoehe) {
  struct Fall {
    const char* name;
    void (*einstellen)(Laufzustand&);
    const char* text;
  };
  const Fall faelle[] = {
      {"Horizontkreis, Voreinstellung", [](Laufzustand&) {},
       "Horizontkreis · Breite 53,5° N, Länge 10° O · Startdatum 2014 - 3 - 21 · Zeit (UT) · "
       "Standardhöhe -0,83° (Auf/-Untergang \"normal\")"},
      {"Zeitkreis im Süden und Westen, Mittelpunkt",
       [](Laufzustand& z) {
         z.Eingabe.Modus = Darstellung::Zeitkreis;
         z.Eingabe.GeoBreite = -33.25;
         z.Eingabe.GeoLaenge = 70.5;
         z.Lauf.Zeitbezeichnung = "(OZ)";
         z.Eingabe.Hoehenart = Standardhoehenart::Mittelpunkt;
         z.Eingabe.Standardhoehe = -0.5667;
       },
       "Zeitkreis · Breite 33,25° S, Länge 70,5° W · Startdatum 2014 - 3 - 21 · Zeit (OZ) · "
       "Standardhöhe -0,57° (A/U auf Mittelpunkt Sonne)"},
      {"Tagesbogen vor dem ersten Lauf: Zeit aus den Menüpunkten",
       [](Laufzustand& z) {
         z.Eingabe.Modus = Darstellung::Tagesbogen;
         // With the run's label cleared, the caption takes its clock from Uhr.Buergerlich and
         // shows (MEZ).
         z.Lauf.Zeitbezeichnung.clear();
         z.Eingabe.Uhr.Buergerlich = Zeitskala::Mez;
         z.Eingabe.Hoehenart = Standardhoehenart::Geometrisch;
         z.Eingabe.Standardhoehe = -0.0;
       },
       "Tagesbogen · Breite 53,5° N, Länge 10° O · Startdatum 2014 - 3 - 21 · Zeit (MEZ) · "
       "Standardhöhe 0,00° (A/U Mp So. ohne Refraktion)"},
      {"Ringskulptur", [](Laufzustand& z) { z.Eingabe.Modus = Darstellung::Skulptur; },
       "Ringskulptur (3D) · Breite 53,5° N, Länge 10° O · Startdatum 2014 - 3 - 21 · Zeit (UT) · "
       "Standardhöhe -0,83° (Auf/-Untergang \"normal\")"},
      {"Startbild", [](Laufzustand& z) { z.Steuerung.StartbildAktiv = true; }, "Startbild"},
  };
  for (const Fall& f : faelle) {
    Laufzustand z;
    // Set explicitly for every case. Only the last case turns it on, and then the caption is just
    // "Startbild".
    z.Steuerung.StartbildAktiv = false;
    z.Daten.Dezimaltrenner = ',';
    z.Eingabe.GeoBreite = 53.5;
    z.Eingabe.GeoLaenge = -10;
    z.Eingabe.StartJahr = 2014;
    z.Eingabe.StartMonat = 3;
    z.Eingabe.StartTag = 21;
    z.Lauf.Zeitbezeichnung = "(UT)";
    z.Eingabe.Standardhoehe = -0.8333;
    f.einstellen(z);
    EXPECT_EQ(Bildunterschrift(z), f.text) << f.name;
  }
}

}  // namespace
}  // namespace velmora
