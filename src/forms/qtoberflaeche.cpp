/*
 * Implements the run's window side with Qt: a single-shot timer drives the run's ticks, and an
 * elapsed timer gives the time of day. It also covers screen and surface sizes, message boxes and
 * the listing memo. Every widget and callback in fenster may be absent, so each method checks it
 * first and otherwise does nothing or returns 0. Listing state (listenkopf, listenzeilen,
 * listenwerte) is kept here whether or not a memo is shown, and the fenster.liste callback is told
 * after each change. While any modal window is open, ticks are postponed rather than run.
 */
#include "forms/qtoberflaeche.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "forms/bedienfeldfenster.h"
#include "forms/datenfenster.h"
#include "platform/bildflaeche.h"

namespace velmora {

namespace {

// Uhrzeit returns days since start: for example, 43 200 000 ms elapsed gives 0.5.
constexpr double kMsProTag = 86400000.0;
// While a modal window holds the run, how often the run looks again.
constexpr int kModalPruefenMs = 20;

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QSize Bildschirm() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  // Without a primary screen the default QSize is returned, whose width and height are -1.
  return schirm != nullptr ? schirm->geometry().size() : QSize();
}

void AnsEnde(QPlainTextEdit& memo) {
  QScrollBar* leiste = memo.verticalScrollBar();
  leiste->setValue(leiste->maximum());
}

}  // namespace

QString MeldungsText(const std::string& text) {
  QString t = Text(text);
  // CRLF must be replaced before lone CRs; the other order would turn "\r\n" into "\n\n".
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QtOberflaeche::QtOberflaeche() {
  uhr_.start();
  // One tick per request: the run asks for the next one itself through TaktAnfordern.
  takt_.setSingleShot(true);
  takt_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&takt_, &QTimer::timeout, [this] { Takten(); });
}

void QtOberflaeche::TaktAnfordern(int millisekunden) {
  // Negative delays become 0, and start() restarts a pending timer, so only the latest request
  // counts.
  takt_.start(std::max(0, millisekunden));
}

void QtOberflaeche::Takten() {
  // A modal window (a message box, a text window, a file dialog) holds the
  // run until it is closed.
  if (QApplication::activeModalWidget() != nullptr) {
    // The tick is not lost: it is tried again every kModalPruefenMs until no modal window remains.
    takt_.start(kModalPruefenMs);
    return;
  }
  if (fenster.takt) fenster.takt();
}

double QtOberflaeche::Uhrzeit() {
  return static_cast<double>(uhr_.elapsed()) / kMsProTag;
}

LokalesDatum QtOberflaeche::Heute() {
  const QDate heute = QDate::currentDate();
  return {heute.year(), heute.month(), heute.day()};
}

int32_t QtOberflaeche::BildschirmBreite() {
  return Bildschirm().width();
}
int32_t QtOberflaeche::BildschirmHoehe() {
  return Bildschirm().height();
}

int32_t QtOberflaeche::ClientBreite() {
  return fenster.flaeche != nullptr ? fenster.flaeche->width() : 0;
}
int32_t QtOberflaeche::ClientHoehe() {
  return fenster.flaeche != nullptr ? fenster.flaeche->height() : 0;
}

void QtOberflaeche::BildLoeschen() {
  if (fenster.flaeche != nullptr) fenster.flaeche->Loeschen();
}
void QtOberflaeche::BildZeigen() {
  if (fenster.flaeche != nullptr) fenster.flaeche->Zeigen();
}

void QtOberflaeche::Meldung(const std::string& text, const std::string& titel) {
  QMessageBox box(QMessageBox::Warning, Text(titel), MeldungsText(text), QMessageBox::Ok,
                  fenster.haupt);
  // exec() blocks until OK; timer ticks arriving meanwhile are postponed by Takten, because the
  // box is modal.
  box.exec();
}

void QtOberflaeche::WeiterPlatzieren(int32_t links, int32_t oben) {
  if (fenster.weiter != nullptr) fenster.weiter->move(links, oben);
}
void QtOberflaeche::WeiterSichtbar(bool sichtbar) {
  if (fenster.weiter == nullptr) return;
  fenster.weiter->setVisible(sichtbar);
  if (sichtbar) fenster.weiter->raise();
}

void QtOberflaeche::MemoSetzen(const std::vector<std::string>& zeilen) {
  // A new header starts a new listing: the old rows and their values are dropped.
  listenkopf = zeilen;
  listenzeilen.clear();
  listenwerte.clear();
  // The listener is told before the memo text changes, and is told even when there is no memo.
  if (fenster.liste) fenster.liste();
  if (fenster.memo == nullptr) return;
  QStringList text;
  text.reserve(static_cast<qsizetype>(zeilen.size()));
  for (const auto& z : zeilen) text << Text(z);
  fenster.memo->setPlainText(text.join(QLatin1Char('\n')));
}
void QtOberflaeche::MemoAnfuegen(const std::string& zeile) {
  // listenzeilen grows here, but listenwerte only through ZeileAnfuegen, so text added with this
  // method alone has no value entry.
  listenzeilen.push_back(zeile);
  if (fenster.liste) fenster.liste();
  if (fenster.memo == nullptr) return;
  fenster.memo->appendPlainText(Text(zeile));
  // The listing follows its newest row, without touching a selection.
  AnsEnde(*fenster.memo);
}
void QtOberflaeche::ZeileAnfuegen(const Listenzeile& zeile, const std::string& text) {
  // The value is stored before MemoAnfuegen runs, so the liste callback already sees it.
  listenwerte.push_back(zeile);
  MemoAnfuegen(text);
}
void QtOberflaeche::MemoBreite(int32_t breite) {
  // A negative width is clamped to 0; the height is kept.
  if (fenster.memo != nullptr) fenster.memo->resize(std::max(breite, 0), fenster.memo->height());
}
void QtOberflaeche::MemoSichtbar(bool sichtbar) {
  if (fenster.memo == nullptr) return;
  fenster.memo->setVisible(sichtbar);
  if (!sichtbar) return;
  fenster.memo->raise();
  // On showing, the memo scrolls to its newest row, as MemoAnfuegen does.
  AnsEnde(*fenster.memo);
}

void QtOberflaeche::BedienfeldSichtbar(bool sichtbar) {
  if (fenster.bedienfeld) fenster.bedienfeld->setVisible(sichtbar);
}
void QtOberflaeche::DatenfensterSichtbar(bool sichtbar) {
  if (fenster.daten) fenster.daten->setVisible(sichtbar);
}
void QtOberflaeche::ReglerFokus() {
  if (fenster.bedienfeld) fenster.bedienfeld->ReglerFokus();
}

void QtOberflaeche::MenueGeaendert() {
  if (fenster.menue) fenster.menue();
  // Each change also tells the settings callback, after the affected window is updated.
  if (fenster.einstellungen) fenster.einstellungen();
}
void QtOberflaeche::BedienfeldGeaendert() {
  if (fenster.bedienfeld) fenster.bedienfeld->Aktualisieren();
  if (fenster.einstellungen) fenster.einstellungen();
}
void QtOberflaeche::DatenfensterGeaendert() {
  if (fenster.daten) fenster.daten->Aktualisieren();
  if (fenster.einstellungen) fenster.einstellungen();
}

}  // namespace velmora
