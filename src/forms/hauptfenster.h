// The main window " VELMORA": menus, drawing surface, listing memo, the
// "Weiter" button; owns the Qt side of the port through which the run
// engine reaches all windows, the pictures and the run engine itself.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "run/diagrammdaten.h"

class QAction;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class Kern;
class Bilderliste;
class Bildflaeche;
class BedienfeldFenster;
class DatenFenster;
class DiagrammFenster;
class HinweisFenster;
class QtOberflaeche;
class Ortsvorrat;
class Sonnenrechner;
struct Laufzustand;
struct Druckauftrag;

class HauptFenster : public QMainWindow {
 public:
  HauptFenster(Laufzustand& z, Sonnenrechner& sonne, const Bilderliste& bilder,
               QWidget* eltern = nullptr);
  ~HauptFenster() override;

  Kern& Ablauf();
  QtOberflaeche& Port();
  // The windows the run and the menus reach besides this one; any may be
  // null. They must outlive this window or be deleted before it.
  void FensterSetzen(BedienfeldFenster* bedienfeld, DatenFenster* daten, HinweisFenster* hinweis);

  Bildflaeche& Flaeche();
  QPlainTextEdit& Memo();
  QPushButton& Weiter();
  // The place list of the place field and "Ort wählen…". Read once the
  // window is first shown (OrteLaden), so that it does not delay it.
  Ortsvorrat& Orte();
  // Reads the place list if not yet done; a list that cannot be read
  // disables the place field and the menu item, and one message says why.
  void OrteLaden();
  // A menu item (or a submenu's own item) by its component name; null when
  // there is none.
  QAction* Aktion(const QString& name) const;
  // The help context F1 opens on a highlighted item: its own, else that of
  // the nearest submenu holding it that has one, else 0 (the contents).
  int HilfeKontext(const QAction* aktion) const;
  // The "Diagramme" items: the chart window (made at the first call) shows
  // the chart.
  DiagrammFenster& DiagrammZeigen(Diagrammart art);

  // What F1 on a highlighted menu item does; the help viewer by default.
  std::function<void(int kontext)> hilfe;
  // Asks for the file "Bild speichern" and "Daten speichern" write: title,
  // German name filters, the filter to preselect (returns the chosen
  // one). Empty when cancelled. A file dialog by default.
  std::function<QString(const QString& titel, const QStringList& filter, QString& gewaehlt)>
      dateiWaehlen;
  // What "Drucken" does with the picture and listing of that moment; the
  // print preview by default, with a message when the PDF file it printed
  // to came out broken.
  std::function<void(const Druckauftrag& auftrag)> drucken;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;

 private:
  struct Teile;
  std::unique_ptr<Teile> t_;

  void MenueAnlegen();
  void FokusNachModalemFenster(QObject* objekt);
  // A window manager's caption above the screen's top (the window restored
  // from maximised to the screen-sized normal geometry) comes back down.
  void TitelleisteAufDemSchirm();
  void MenueAbgleichen();
  // The "Datei" items: picture items once a frame is shown, the data item
  // while the listing has rows.
  void DateiAbgleichen();
  void BildSpeichern();
  void DatenSpeichern();
  void Drucken();
  void OrtWaehlen();
  // The file to write, with a suffix of the chosen filter when it has none
  // of `endungen`, and confirmed when that name exists (the question's
  // default is "Nein", so Enter keeps the file); empty to stop.
  QString ZielWaehlen(const QString& titel, const QStringList& filter, QString& gewaehlt,
                      const QStringList& endungen);
  void Fehler(const QString& titel, const QString& datei, const QString& grund);
  void BildAnfordern();
};

}  // namespace velmora
