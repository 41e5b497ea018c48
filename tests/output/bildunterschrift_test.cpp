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
         z.Horizontkreis1.Checked = false;
         z.Zeitkreis1.Checked = true;
         z.GeoBreite = -33.25;
         z.GeoLaenge = 70.5;
         z.Zeitbezeichnung = "(OZ)";
         z.AufUnter1.Checked = false;
         z.AufUnter2.Checked = true;
         z.Standardhoehe = -0.5667;
       },
       "Zeitkreis · Breite 33,25° S, Länge 70,5° W · Startdatum 2014 - 3 - 21 · Zeit (OZ) · "
       "Standardhöhe -0,57° (A/U auf Mittelpunkt Sonne)"},
      {"Tagesbogen vor dem ersten Lauf: Zeit aus den Menüpunkten",
       [](Laufzustand& z) {
         z.Horizontkreis1.Checked = false;
         z.Tagesbogen1.Checked = true;
         z.Zeitbezeichnung.clear();
         z.MEZ1.Checked = true;
         z.AufUnter1.Checked = false;
         z.AufUnter3.Checked = true;
         z.Standardhoehe = -0.0;
       },
       "Tagesbogen · Breite 53,5° N, Länge 10° O · Startdatum 2014 - 3 - 21 · Zeit (MEZ) · "
       "Standardhöhe 0,00° (A/U Mp So. ohne Refraktion)"},
      {"Startbild", [](Laufzustand& z) { z.StartbildAktiv = true; }, "Startbild"},
  };
  for (const Fall& f : faelle) {
    Laufzustand z;
    z.StartbildAktiv = false;
    z.Dezimaltrenner = ',';
    z.GeoBreite = 53.5;
    z.GeoLaenge = -10;
    z.StartJahr = 2014;
    z.StartMonat = 3;
    z.StartTag = 21;
    z.Zeitbezeichnung = "(UT)";
    z.Standardhoehe = -0.8333;
    f.einstellen(z);
    EXPECT_EQ(Bildunterschrift(z), f.text) << f.name;
  }
}

}  // namespace
}  // namespace velmora
