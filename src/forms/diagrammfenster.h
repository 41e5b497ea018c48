// The window of the year charts: one chart at a time, chosen from a list,
// drawn for the program's current settings and drawn again whenever they
// change; it saves the chart as a picture and its data as CSV, and prints.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "astro/sonne.h"
#include "run/bedienfeld.h"
#include "run/diagrammdaten.h"
#include "zustand/laufzustand.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class Bilderliste;
class Bildflaeche;
struct Druckauftrag;

// The help context of a chart: that of its item in the "Diagramme" menu.
inline int HilfeKontext(Diagrammart art) {
  return 610 + 10 * static_cast<int>(art);
}

class DiagrammFenster : public QWidget {
 public:
  DiagrammFenster(const Laufzustand& z, const Bedienfeld& feld, const ErdReihen& reihen,
                  const Bilderliste& bilder, QWidget* eltern = nullptr);
  ~DiagrammFenster() override;

  // Shows the chart in the window and brings the window up.
  void Zeigen(Diagrammart art);
  // The settings may have changed: the chart is drawn again at the next
  // event processing, once however often this is called before.
  void Anfordern();
  // Draws the chart now.
  void NeuZeichnen();

  Diagrammart Art() const { return daten_.Art; }
  const Diagrammdaten& Daten() const { return daten_; }
  Bildflaeche& Flaeche() { return *flaeche_; }
  QLineEdit& UhrzeitFeld() { return *uhrzeit_; }

  // The save dialog (a test answers it) and the print preview; set by the
  // main window.
  std::function<QString(const QString& titel, const QStringList& filter, QString& gewaehlt)>
      dateiWaehlen;
  std::function<void(const Druckauftrag&)> drucken;
  // What F1 does: the help viewer at the chart's context by default.
  std::function<void(int kontext)> hilfe;

  void BildSpeichern();
  void DatenSpeichern();
  void Drucken();

 private:
  QString Ziel(const QString& titel, const QStringList& filter, QString& gewaehlt,
               const QString& endungen);
  void UhrzeitUebernehmen();
  // Draws the data held on the picture at the window's size.
  void Malen();
  void Fehler(const QString& titel, const QString& datei, const QString& grund);

  const Laufzustand& z_;
  const Bedienfeld& feld_;
  Sonnenrechner sonne_;
  const Bilderliste& bilder_;
  Diagrammdaten daten_;
  Bildflaeche* flaeche_ = nullptr;
  QComboBox* auswahl_ = nullptr;
  QLineEdit* uhrzeit_ = nullptr;
  QLabel* hinweis_ = nullptr;
  int32_t minuten_ = 720;
  bool angefordert_ = false;
  QString bildFilter_;
  QString datenFilter_;
};

}  // namespace velmora
