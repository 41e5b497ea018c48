#include "run/anzeige.h"

#include <utility>

#include "output/datenausgabe.h"

namespace velmora {

void DatenausgabefeldBeschriftung(Laufzustand& z) {
  z.Daten.Datenfenster = Beschriftung(z);
}

void Datenausgabefeld(Laufzustand& z) {
  Datenfeldwerte w = Datenfeld(z);
  z.Daten.Datenfenster = std::move(w.Texte);
  if (w.TextDatum) {
    z.Daten.TextDatum = std::move(*w.TextDatum);
    z.Daten.AzimutAufgangAnzeige = w.AzimutAufgangAnzeige;
    z.Daten.AzimutUntergangAnzeige = w.AzimutUntergangAnzeige;
  }
  if (w.Horizontbogengroesse) z.Daten.Horizontbogengroesse = *w.Horizontbogengroesse;
}

void DatenwerteLeeren(Laufzustand& z) {
  z.Daten.Datenfenster = OhneWerte(z.Daten.Datenfenster);
}

}  // namespace velmora
