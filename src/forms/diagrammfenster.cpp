/*
 * A chart window: a combo box picks the chart kind, a line edit sets the analemma's clock time,
 * and buttons save the image, save the data as CSV or print. Zeigen and size changes lead to
 * NeuZeichnen, which checks the panel input, computes daten_ from the sun series and the settings,
 * and calls Malen to paint onto the Bildflaeche. Anfordern merges repeated requests into one
 * zero-delay timer pass that redraws only as much as changed. The function members hilfe and
 * dateiWaehlen get defaults here. When drucken is empty, printing falls back to Druckvorschau.
 */
#include "forms/diagrammfenster.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/dateidialoge.h"
#include "forms/textfenster.h"
#include "platform/bildflaeche.h"
#include "platform/dateischreiben.h"
#include "platform/druck.h"
#include "platform/vektorbild.h"
#include "scene/diagramme.h"

namespace velmora {

namespace {

// The order of these filters is the order shown in the dialog; the first one is preselected until
// the user picks another.
const QStringList kBildFilter = {QStringLiteral("PNG-Bild (*.png)"),
                                 QStringLiteral("SVG-Grafik (*.svg)"),
                                 QStringLiteral("PDF-Dokument (*.pdf)")};
const QStringList kCsvFilter = {QStringLiteral("CSV-Tabelle (*.csv)")};

}  // namespace

DiagrammFenster::DiagrammFenster(const Laufzustand& z, const Bedienfeld& feld,
                                 const ErdReihen& reihen, const Bilderliste& bilder,
                                 QWidget* eltern)
    : QWidget(eltern, Qt::Window), z_(z), feld_(feld), sonne_(reihen), bilder_(bilder) {
  setObjectName(QStringLiteral("DiagrammFenster"));
  setWindowTitle(QStringLiteral("Diagramme"));
  resize(1000, 720);

  auto* leiste = new QHBoxLayout;
  auswahl_ = new QComboBox(this);
  auswahl_->setObjectName(QStringLiteral("DiagrammAuswahl"));
  for (int i = 0; i < kDiagrammarten; ++i)
    auswahl_->addItem(QString::fromUtf8(DiagrammTitel(static_cast<Diagrammart>(i))));
  leiste->addWidget(auswahl_);
  auto* uhrText = new QLabel(QStringLiteral("Uhrzeit des Analemmas:"), this);
  leiste->addWidget(uhrText);
  uhrzeit_ = new QLineEdit(QStringLiteral("12:00"), this);
  uhrzeit_->setObjectName(QStringLiteral("DiagrammUhrzeit"));
  uhrzeit_->setMaximumWidth(70);
  leiste->addWidget(uhrzeit_);
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName(QStringLiteral("DiagrammHinweis"));
  leiste->addWidget(hinweis_, 1);
  // Makes a button with an object name and wires its click to the given member function.
  const auto knopf = [&](const char* text, const char* name, void (DiagrammFenster::*tun)()) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [this, tun] { (this->*tun)(); });
    leiste->addWidget(b);
  };
  knopf("Bild speichern", "DiagrammBildSpeichern", &DiagrammFenster::BildSpeichern);
  knopf("Daten speichern", "DiagrammDatenSpeichern", &DiagrammFenster::DatenSpeichern);
  knopf("Drucken", "DiagrammDrucken", &DiagrammFenster::Drucken);

  flaeche_ = new Bildflaeche(bilder, this);
  flaeche_->setMinimumSize(320, 240);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(4, 4, 4, 4);
  spalte->addLayout(leiste);
  spalte->addWidget(flaeche_, 1);

  // The kind in effect before any Zeigen call.
  daten_.Art = Diagrammart::Zeiten;
  connect(auswahl_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An index of -1, from an emptied combo box, is ignored.
    if (i >= 0) Zeigen(static_cast<Diagrammart>(i));
  });
  connect(uhrzeit_, &QLineEdit::editingFinished, this, [this] { UhrzeitUebernehmen(); });
  // Every resize of the surface asks for a redraw; the destructor clears this hook.
  flaeche_->beiGroesse = [this](int, int) { Anfordern(); };

  // F1: the help on the chart shown (contexts 610 to 650, as its menu item).
  hilfe = [this](int kontext) { HilfeZeigen(this, kontext); };
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [this] {
    if (hilfe) hilfe(HilfeKontext(daten_.Art));
  });

  dateiWaehlen = [this](const QString& titel, const QStringList& filter, QString& gewaehlt) {
    return SpeicherdateiWaehlen(this, titel, filter, gewaehlt, QDir::homePath());
  };
}

DiagrammFenster::~DiagrammFenster() {
  // flaeche_ is a child that lives until QWidget's destructor deletes it, so the cleared hook
  // keeps it from calling Anfordern on a partly destroyed window.
  flaeche_->beiGroesse = nullptr;
}

void DiagrammFenster::Zeigen(Diagrammart art) {
  daten_.Art = art;
  {
    // Blocked so that setting the index does not re-enter Zeigen through currentIndexChanged.
    const QSignalBlocker still(auswahl_);
    auswahl_->setCurrentIndex(static_cast<int>(art));
  }
  setWindowTitle(QStringLiteral("Diagramme – ") + QString::fromUtf8(DiagrammTitel(art)));
  // The time field is used only by the analemma.
  uhrzeit_->setEnabled(art == Diagrammart::Analemma);
  show();
  raise();
  activateWindow();
  NeuZeichnen();
}

void DiagrammFenster::Anfordern() {
  // angefordert_ allows at most one pending timer, and a hidden window asks for nothing.
  if (angefordert_ || !isVisible()) return;
  angefordert_ = true;
  QTimer::singleShot(0, this, [this] {
    angefordert_ = false;
    if (!isVisible()) return;
    // A run reports every day; the chart changes only with a new day,
    // setting or size.
    DiagrammEinstellungen e = DiagrammEinstellungenAus(z_, feld_);
    e.AnalemmaMinuten = minuten_;
    // A shown image of another size than the surface needs a full redraw.
    const bool groesse = flaeche_->Gezeigt().size() == flaeche_->size();
    // With faulty input, NeuZeichnen puts the reason into the hint.
    if (!groesse || !DiagrammEingabeFehler(feld_).empty()) {
      NeuZeichnen();
      return;
    }
    hinweis_->clear();
    DiagrammEinstellungen alt = daten_.Einstellungen;
    // Unchanged settings leave the chart as it is.
    if (e == alt) return;
    // The new marked day is copied into the old settings; if they then match, only that day
    // differed and the data are kept.
    alt.MarkierterTag = e.MarkierterTag;
    if (e == alt) {
      // Only the day moved on.
      TagMarkieren(sonne_, daten_, e.MarkierterTag);
      Malen();
    } else {
      NeuZeichnen();
    }
  });
}

void DiagrammFenster::UhrzeitUebernehmen() {
  // An unreadable time shows the hint and keeps the previous minutes.
  const auto minuten = UhrzeitLesen(uhrzeit_->text().trimmed().toStdString());
  if (!minuten) {
    hinweis_->setText(QStringLiteral("Bitte die Uhrzeit als HH:MM eingeben"));
    return;
  }
  minuten_ = *minuten;
  NeuZeichnen();
}

void DiagrammFenster::NeuZeichnen() {
  const int breite = flaeche_->width(), hoehe = flaeche_->height();
  // A surface not yet laid out has no size to draw into.
  if (breite <= 0 || hoehe <= 0) return;
  const std::string fehler = DiagrammEingabeFehler(feld_);
  hinweis_->setText(QString::fromUtf8(fehler));
  if (!fehler.empty()) return;
  DiagrammEinstellungen e = DiagrammEinstellungenAus(z_, feld_);
  e.AnalemmaMinuten = minuten_;
  // Replaces all of daten_, including Art, which is passed in unchanged.
  daten_ = DiagrammdatenRechnen(sonne_, e, daten_.Art);
  Malen();
}

void DiagrammFenster::Malen() {
  const int breite = flaeche_->width(), hoehe = flaeche_->height();
  if (breite <= 0 || hoehe <= 0) return;
  // The surface is sized, cleared, drawn and then shown, in that order.
  flaeche_->Flaeche().GroesseSetzen(breite, hoehe);
  flaeche_->Loeschen();
  DiagrammZeichnen(flaeche_->Leinwand(), daten_, breite, hoehe);
  flaeche_->Zeigen();
}

QString DiagrammFenster::Ziel(const QString& titel, const QStringList& filter, QString& gewaehlt,
                              const QString& endungen) {
  // Without a chooser there is no file.
  if (!dateiWaehlen) return {};
  QString datei = dateiWaehlen(titel, filter, gewaehlt);
  if (datei.isEmpty()) return {};
  // The suffix check ignores case. "kurve" chosen under the SVG filter becomes "kurve.svg",
  // "kurve.PNG" stays as typed, and a filter without a suffix adds the first entry of `endungen`.
  if (!endungen.split(QLatin1Char(' ')).contains(QFileInfo(datei).suffix().toLower())) {
    const QString endung = FilterEndung(gewaehlt);
    datei +=
        QLatin1Char('.') + (endung.isEmpty() ? endungen.section(QLatin1Char(' '), 0, 0) : endung);
  }
  return datei;
}

void DiagrammFenster::Fehler(const QString& titel, const QString& datei, const QString& grund) {
  QMessageBox::warning(this, titel,
                       QStringLiteral("%1 konnte nicht gespeichert werden.\n%2")
                           .arg(QDir::toNativeSeparators(datei), grund));
}

void DiagrammFenster::BildSpeichern() {
  // A null image means nothing has been painted yet, so there is nothing to save.
  const QImage bild = flaeche_->Gezeigt();
  const Zeichnung zeichnung = flaeche_->GezeigteZeichnung();
  if (bild.isNull()) return;
  const QString titel = QStringLiteral("Bild speichern");
  const QString datei = Ziel(titel, kBildFilter, bildFilter_, QStringLiteral("png svg pdf"));
  if (datei.isEmpty()) return;
  // A name whose format is not recognised is saved as PNG.
  const Bildformat format = BildformatVonName(datei).value_or(Bildformat::Png);
  QString grund;
  if (!velmora::BildSpeichern(datei, format, bild, zeichnung, bilder_, grund))
    Fehler(titel, datei, grund);
}

void DiagrammFenster::DatenSpeichern() {
  // The CSV is built from the data last computed.
  const QByteArray inhalt = QByteArray::fromStdString(DiagrammCsv(daten_));
  const QString titel = QStringLiteral("Daten speichern");
  const QString datei = Ziel(titel, kCsvFilter, datenFilter_, QStringLiteral("csv"));
  if (datei.isEmpty()) return;
  QString grund;
  if (!DateiSchreiben(datei, inhalt, grund)) Fehler(titel, datei, grund);
}

void DiagrammFenster::Drucken() {
  // Nothing shown means nothing to print.
  if (flaeche_->Gezeigt().isNull()) return;
  Druckauftrag auftrag;
  auftrag.zeichnung = flaeche_->GezeigteZeichnung();
  auftrag.unterschrift = QString::fromStdString(DiagrammTitelzeile(daten_));
  if (drucken) {
    drucken(auftrag);
  } else {
    // The home folder is where the PDF goes when the machine has no printer.
    Druckvorschau(this, auftrag, bilder_, QDir::homePath());
  }
}

}  // namespace velmora
