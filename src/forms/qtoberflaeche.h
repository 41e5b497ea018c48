// The run engine's port on Qt: the run's timer and clocks, and
// the widgets of the main window and the other windows the run reaches.
// Every widget may be missing (null); the port then leaves it out.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "run/oberflaeche.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace velmora {

class Bildflaeche;
class BedienfeldFenster;
class DatenFenster;

struct QtFenster {
  QWidget* haupt = nullptr;  // owner of the message boxes
  Bildflaeche* flaeche = nullptr;
  QPlainTextEdit* memo = nullptr;
  QPushButton* weiter = nullptr;
  QPointer<BedienfeldFenster> bedienfeld;
  QPointer<DatenFenster> daten;
  // Brings the menu's check marks and enabled states in line with the run
  // state.
  std::function<void()> menue;
  // Called after the listing got a new header or row.
  std::function<void()> liste;
  // Resumes the run (Kern::Takt).
  std::function<void()> takt;
  // Called whenever the core reports a change of the menu, the control
  // panel or the data window: what follows the settings looks again.
  std::function<void()> einstellungen;
};

class QtOberflaeche : public Oberflaeche {
 public:
  QtOberflaeche();

  QtFenster fenster;
  // The listing as the memo holds it: the header lines of the last run
  // start and the rows since, for saving and printing.
  std::vector<std::string> listenkopf;
  std::vector<std::string> listenzeilen;
  // The rows among them as records, for the CSV.
  std::vector<Listenzeile> listenwerte;

  // The run goes on from this port's timer: the user's input acts between
  // its steps.
  bool Getaktet() const override { return true; }
  void TaktAnfordern(int millisekunden) override;
  double Uhrzeit() override;
  LokalesDatum Heute() override;

  int32_t BildschirmBreite() override;
  int32_t BildschirmHoehe() override;
  int32_t ClientBreite() override;
  int32_t ClientHoehe() override;

  void BildLoeschen() override;
  void BildZeigen() override;

  void Meldung(const std::string& text, const std::string& titel) override;

  void WeiterPlatzieren(int32_t links, int32_t oben) override;
  void WeiterSichtbar(bool sichtbar) override;

  void MemoSetzen(const std::vector<std::string>& zeilen) override;
  void MemoAnfuegen(const std::string& zeile) override;
  void ZeileAnfuegen(const Listenzeile& zeile, const std::string& text) override;
  void MemoBreite(int32_t breite) override;
  void MemoSichtbar(bool sichtbar) override;

  void BedienfeldSichtbar(bool sichtbar) override;
  void DatenfensterSichtbar(bool sichtbar) override;
  void ReglerFokus() override;

  void MenueGeaendert() override;
  void BedienfeldGeaendert() override;
  void DatenfensterGeaendert() override;

 private:
  void Takten();

  QElapsedTimer uhr_;
  QTimer takt_;
};

// A message text with the platform's line breaks (CR LF or a lone CR) as
// Qt's.
QString MeldungsText(const std::string& text);

}  // namespace velmora
