#include "cli/render.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <clocale>
#include <ostream>

#include "astro/sonne.h"
#include "platform/bildflaeche.h"
#include "run/kern.h"
#include "run/ohnefenster.h"
#include "run/startzustand.h"
#include "scene/bilder.h"
#include "scene/geometrie.h"

namespace velmora {

namespace {

constexpr int kGroessteSeite = 32767;

// The port without windows, drawing on the Qt canvas: no waits, a clock
// that stands still (no idle stop). Once the chosen frame is shown, the
// next message processing ends the run; a paused run goes on step by step
// as under a user pressing "Einzel".
class RenderOberflaeche : public OhneFenster {
 public:
  RenderOberflaeche(Zeichenflaeche& flaeche, int32_t letztes)
      : flaeche_(flaeche), letztes_(letztes) {}

  Kern* kern = nullptr;
  std::vector<std::string> meldungen;

  void NachrichtenVerarbeiten() override {
    Laufzustand& z = kern->Zustand();
    if (gezeigt_ >= letztes_) {
      if (!z.Steuerung.StopAngefordert) kern->ButtonEndeClick();
    } else if (z.Steuerung.Pausiert) {
      kern->ButtonEinzelClick();
    }
  }
  int32_t BildschirmBreite() override { return flaeche_.Breite(); }
  int32_t BildschirmHoehe() override { return flaeche_.Hoehe(); }
  int32_t ClientBreite() override { return flaeche_.Breite(); }
  int32_t ClientHoehe() override { return flaeche_.Hoehe(); }
  void BildLoeschen() override { flaeche_.Loeschen(); }
  void BildZeigen() override {
    flaeche_.Zeigen();
    // Frames count from the run on; the mode change before it shows black.
    if (kern != nullptr && kern->Laeuft()) ++gezeigt_;
  }
  void Meldung(const std::string& text, const std::string&) override { meldungen.push_back(text); }

 private:
  Zeichenflaeche& flaeche_;
  int32_t letztes_;
  int32_t gezeigt_ = 0;
};

// A whole number from lo to hi written in decimal digits only.
bool ZahlLesen(const std::string& text, int64_t lo, int64_t hi, int64_t& wert) {
  if (text.empty() || text.size() > 10) return false;
  int64_t w = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    w = w * 10 + (c - '0');
  }
  if (w < lo || w > hi) return false;
  wert = w;
  return true;
}

bool GroesseLesen(const std::string& text, RenderOptionen& opt) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int64_t b = 0, h = 0;
  if (!ZahlLesen(text.substr(0, x), 1, kGroessteSeite, b) ||
      !ZahlLesen(text.substr(x + 1), 1, kGroessteSeite, h)) {
    return false;
  }
  opt.breite = static_cast<int>(b);
  opt.hoehe = static_cast<int>(h);
  return true;
}

}  // namespace

std::string RenderOptionenLesen(const std::vector<std::string>& argumente, RenderOptionen& opt) {
  if (argumente.empty() || argumente[0].rfind("--", 0) == 0) return "--render ohne Dateinamen";
  opt.datei = argumente[0];
  std::vector<std::string> lauf;
  for (std::size_t i = 1; i < argumente.size(); ++i) {
    const std::string& a = argumente[i];
    if (a == "--start-screen") {
      opt.startbild = true;
    } else if (a == "--csv") {
      return "--csv gilt nur für --listing";
    } else if (a == "--size" || a == "--step") {
      if (i + 1 >= argumente.size()) return "Option " + a + " ohne Wert";
      const std::string& w = argumente[++i];
      int64_t n = 0;
      if (a == "--size" && !GroesseLesen(w, opt)) {
        return "Größe nicht in der Form BxH mit je 1 bis 32767: " + w;
      }
      if (a == "--step") {
        if (!ZahlLesen(w, 1, INT32_MAX, n)) return "Schritt muss eine ganze Zahl ab 1 sein: " + w;
        opt.schritt = static_cast<int32_t>(n);
      }
    } else {
      // A run option and its value, for the listing's parser.
      lauf.push_back(a);
      if (i + 1 < argumente.size()) lauf.push_back(argumente[++i]);
    }
  }
  return StapelOptionenLesen(lauf, opt.lauf);
}

int RenderLauf(const ErdReihen& reihen, const RenderOptionen& opt, std::ostream& fehler) {
  // Batch mode never needs a display.
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  int argc = 1;
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // Qt takes the user's locale; number conversions stay in "C".
  std::setlocale(LC_NUMERIC, "C");

  const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(opt.breite, opt.hoehe);

  // As at program start on a screen of the picture's size, with the main
  // window's first resize.
  Laufzustand z = Startzustand(opt.breite, opt.hoehe, opt.lauf.dezimaltrenner, opt.startbild);

  Sonnenrechner sonne(reihen);
  RenderOberflaeche ob(flaeche, opt.startbild ? 1 : opt.schritt);
  Bilder szene(z, flaeche.Leinwand(), ob);
  Kern kern(z, sonne, ob, szene);
  ob.kern = &kern;
  LaufEinstellen(kern, opt.lauf);
  kern.ButtonBerechnenClick();

  if (!ob.meldungen.empty()) {
    for (const auto& m : ob.meldungen) fehler << m << "\n";
    return 1;
  }
  QImage bild = flaeche.Gezeigt();
  if (bild.isNull()) {
    // Nothing was shown: the window would still be black.
    bild = QImage(opt.breite, opt.hoehe, QImage::Format_RGB32);
    bild.fill(Qt::black);
  }
  if (!bild.save(QFile::decodeName(opt.datei.c_str()), "PNG")) {
    fehler << "Das Bild konnte nicht gespeichert werden: " << opt.datei << "\n";
    return 1;
  }
  return 0;
}

}  // namespace velmora
