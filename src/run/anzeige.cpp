#include "run/anzeige.h"

#include "output/datenausgabe.h"

#include <utility>

namespace velmora {

void DatenausgabefeldBeschriftung(Laufzustand& z) { z.Datenfenster = Beschriftung(z); }

void Datenausgabefeld(Laufzustand& z) {
  Datenfeldwerte w = Datenfeld(z);
  z.Datenfenster = std::move(w.Texte);
  if (w.TextDatum) {
    z.TextDatum = std::move(*w.TextDatum);
    z.AzimutAufgangAnzeige = w.AzimutAufgangAnzeige;
    z.AzimutUntergangAnzeige = w.AzimutUntergangAnzeige;
  }
  if (w.Horizontbogengroesse) z.Horizontbogengroesse = *w.Horizontbogengroesse;
}

void DatenwerteLeeren(Laufzustand& z) { z.Datenfenster = OhneWerte(z.Datenfenster); }

}  // namespace velmora
