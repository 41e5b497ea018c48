/*
 * Copies the output module's computed texts into the run state's data window. A caption refresh
 * replaces the whole window, a value step moves the six value labels plus only those optional
 * parts Datenfeld supplied, and clearing rebuilds the window from its current contents.
 */
#include "run/anzeige.h"

#include <utility>

#include "output/datenausgabe.h"

namespace velmora {

void DatenausgabefeldBeschriftung(Laufzustand& z) {
  z.Daten.Datenfenster = Beschriftung(z);
}

void Datenausgabefeld(Laufzustand& z) {
  Datenfeldwerte w = Datenfeld(z);
  DatenfensterTexte& d = z.Daten.Datenfenster;
  d.LabelDatum = std::move(w.Werte.LabelDatum);
  d.LabelAufgang = std::move(w.Werte.LabelAufgang);
  d.LabelHoehe = std::move(w.Werte.LabelHoehe);
  d.LabelUntergang = std::move(w.Werte.LabelUntergang);
  d.LabelZeitA = std::move(w.Werte.LabelZeitA);
  d.LabelZeitU = std::move(w.Werte.LabelZeitU);
  if (w.TitelZeitA) d.TitelZeitA = std::move(*w.TitelZeitA);
  if (w.TitelZeitU) d.TitelZeitU = std::move(*w.TitelZeitU);
  // TextDatum and both displayed azimuths change together, and only when the step brought a date
  // text; otherwise the previous ones stay shown.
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
