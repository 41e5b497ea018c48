#include "cli/render.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <clocale>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "astro/sonne.h"
#include "cli/stapel.h"
#include "daten/schreiben.h"
#include "platform/bildflaeche.h"
#include "platform/vektorbild.h"
#include "run/diagrammdaten.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/bilder.h"
#include "scene/diagramme.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

std::size_t Pruefsumme(const QImage& bild) {
  const auto* bytes = reinterpret_cast<const char*>(bild.constBits());
  return std::hash<std::string_view>{}(
      std::string_view(bytes, static_cast<std::size_t>(bild.sizeInBytes())));
}

// The port without windows, drawing on the Qt canvas: no waits, a clock
// that stands still (no idle stop). Once the chosen frame is shown, the
// next message processing ends the run; a paused run goes on step by step
// as under a user pressing "Einzel".
//
// Only the frame that is kept is drawn: before it the canvas is blind, so
// a late step costs the computation of the steps, not their pictures.
class RenderOberflaeche : public OhneFenster {
 public:
  RenderOberflaeche(Zeichenflaeche& flaeche, int32_t letztes, bool jedesBild)
      : flaeche_(flaeche), letztes_(letztes), jedesBild_(jedesBild) {}

  Kern* kern = nullptr;
  std::vector<std::string> meldungen;

  int32_t Gezeigt() const { return gezeigt_; }

  void NachrichtenVerarbeiten() override { kern->BisBildSteuern(gezeigt_, letztes_); }
  int32_t BildschirmBreite() override { return flaeche_.Breite(); }
  int32_t BildschirmHoehe() override { return flaeche_.Hoehe(); }
  int32_t ClientBreite() override { return flaeche_.Breite(); }
  int32_t ClientHoehe() override { return flaeche_.Hoehe(); }
  void BildLoeschen() override {
    const bool aktiv = NaechstesGezeichnet();
    flaeche_.Leinwand().Blind(!aktiv);
    if (aktiv) flaeche_.Loeschen();
  }
  void BildZeigen() override {
    const bool laufend = kern != nullptr && kern->Laeuft();
    if (!flaeche_.Leinwand().IstBlind()) {
      flaeche_.Zeigen();
      if (laufend && kern->Zustand().Eingabe.Modus == Darstellung::Horizontbogen)
        StillstandPruefen();
    }
    // Frames count from the run on; the mode change before it shows black.
    if (laufend) ++gezeigt_;
  }
  void Meldung(const std::string& text, const std::string&) override { meldungen.push_back(text); }

 private:
  // Whether the frame that the run begins now will be looked at: the one
  // asked for, the last of a day loop that ends before it, and every frame
  // of the horizon arc, which is compared with the one before.
  bool NaechstesGezeichnet() const {
    if (jedesBild_ || kern == nullptr || !kern->Laeuft()) return true;
    if (gezeigt_ >= letztes_) return false;  // the run ends before it shows another
    const Laufzustand& z = kern->Zustand();
    return gezeigt_ + 1 >= letztes_ || z.Eingabe.Modus == Darstellung::Horizontbogen ||
           z.Lauf.Schritt + 1 >= z.Lauf.Schrittzahl;
  }

  // The horizon arc has no last step, and without a user nothing moves
  // between its frames: once one equals the one before, all later ones do.
  void StillstandPruefen() {
    const std::size_t summe = Pruefsumme(flaeche_.Gezeigt());
    if (gezeigt_ > 0 && summe == letzteSumme_) letztes_ = gezeigt_ + 1;
    letzteSumme_ = summe;
  }

  Zeichenflaeche& flaeche_;
  int32_t letztes_;
  bool jedesBild_;
  int32_t gezeigt_ = 0;
  std::size_t letzteSumme_ = 0;
};

// Qt's own diagnostics (such as a missing XDG_RUNTIME_DIR) are not the
// batch mode's to print.
void QtStumm(QtMsgType, const QMessageLogContext&, const QString&) {}

// A regular file (or a new one) is replaced whole or left as it was; a
// device or a pipe (such as /dev/stdout) is written directly. The German
// reason, or an empty string.
std::string DateiSchreiben(const QByteArray& daten, const std::string& datei) {
  return SchreibGrund(DateiGanzSchreiben(
      datei, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())),
      Schreibmodus::GeraetDirekt));
}

// A year chart for the run's settings, as the chart window draws it.
RenderErgebnis DiagrammRendern(const ErdReihen& reihen, const RenderOptionen& opt) {
  const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(opt.breite, opt.hoehe);
  Laufzustand z = Startzustand(opt.breite, opt.hoehe, opt.lauf.dezimaltrenner, false);
  Sonnenrechner sonne(reihen);
  RenderOberflaeche ob(flaeche, 1, false);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  LaufEinstellen(kern, opt.lauf);

  RenderErgebnis e;
  const std::string fehler = DiagrammEingabeFehler(kern.Feld());
  if (!fehler.empty()) {
    e.meldungen.push_back(fehler);
    return e;
  }
  DiagrammEinstellungen einst = DiagrammEinstellungenAus(z, kern.Feld());
  einst.AnalemmaMinuten = opt.diagrammMinuten;
  const Diagrammdaten daten = DiagrammdatenRechnen(sonne, einst, *opt.diagramm);
  flaeche.Loeschen();
  DiagrammZeichnen(flaeche.Leinwand(), daten, opt.breite, opt.hoehe);
  flaeche.Zeigen();
  e.bild = flaeche.Gezeigt();
  e.zeichnung = flaeche.GezeigteZeichnung();
  return e;
}

}  // namespace

RenderErgebnis BildRendern(const ErdReihen& reihen, const RenderOptionen& opt) {
  if (opt.diagramm) return DiagrammRendern(reihen, opt);
  const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(opt.breite, opt.hoehe);

  // As at program start on a screen of the picture's size, with the main
  // window's first resize.
  Laufzustand z = Startzustand(opt.breite, opt.hoehe, opt.lauf.dezimaltrenner, opt.startbild);

  Sonnenrechner sonne(reihen);
  RenderOberflaeche ob(flaeche, opt.startbild ? 1 : opt.schritt, opt.jedesBildZeichnen);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  LaufEinstellen(kern, opt.lauf);
  kern.LaufStarten();

  RenderErgebnis e;
  e.meldungen = std::move(ob.meldungen);
  e.schritt = ob.Gezeigt();
  e.bild = flaeche.Gezeigt();
  e.zeichnung = flaeche.GezeigteZeichnung();
  if (e.bild.isNull()) {
    // Nothing was shown: the window would still be black.
    e.bild = QImage(opt.breite, opt.hoehe, QImage::Format_RGB32);
    e.bild.fill(Qt::black);
    e.zeichnung = Zeichnung{opt.breite, opt.hoehe, {}};
  }
  return e;
}

std::string BildSpeichern(const QImage& bild, const std::string& datei) {
  QByteArray png;
  {
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) return "PNG nicht erzeugt";
  }
  return DateiSchreiben(png, datei);
}

std::string ErgebnisSpeichern(const RenderErgebnis& ergebnis, const std::string& datei) {
  const std::optional<RenderFormat> art = RenderFormatAusName(datei);
  if (!art) return "nur PNG (.png), SVG (.svg) oder PDF (.pdf)";
  if (*art == RenderFormat::Png) return BildSpeichern(ergebnis.bild, datei);
  const Bildformat format = *art == RenderFormat::Svg ? Bildformat::Svg : Bildformat::Pdf;
  const Bilderliste bilder;
  QByteArray daten;
  if (!BildErzeugen(format, ergebnis.bild, ergebnis.zeichnung, bilder, daten)) {
    return format == Bildformat::Svg ? "SVG nicht erzeugt" : "PDF nicht erzeugt";
  }
  return DateiSchreiben(daten, datei);
}

int RenderLauf(const ErdReihen& reihen, const RenderOptionen& opt, std::ostream& fehler) {
  // Batch mode never needs a display.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  qInstallMessageHandler(QtStumm);
  int argc = 1;
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // Qt takes the user's locale; number conversions stay in "C".
  std::setlocale(LC_NUMERIC, "C");

  const RenderErgebnis e = BildRendern(reihen, opt);
  if (!e.meldungen.empty()) {
    for (const auto& m : e.meldungen) fehler << m << "\n";
    return 1;
  }
  const std::string grund = ErgebnisSpeichern(e, opt.datei);
  if (!grund.empty()) {
    fehler << "Das Bild konnte nicht gespeichert werden: " << opt.datei << " (" << grund << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace velmora
