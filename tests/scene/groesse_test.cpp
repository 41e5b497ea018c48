// Pictures after the main window changed size: during a run the next frame
// is drawn wholly at the new size, and the picture a run left (ended or
// paused) is drawn again at the new size from the run state. Runs through
// the scripted port onto the recording canvas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "astro/sonne.h"
#include "astro/testhilfe.h"
#include "run/kern.h"
#include "run/startzustand.h"
#include "run/testport.h"
#include "scene/aufzeichnung.h"
#include "scene/bilder.h"
#include "zustand/laufzustand.h"

namespace velmora {
namespace {

using test::Punkt;

// A scripted port whose client size the test sets; it keeps the calls of
// every frame shown.
class FilmPort : public test::TestOberflaeche {
 public:
  Aufzeichnung* leinwand = nullptr;
  int32_t breite = 0;
  int32_t hoehe = 0;
  std::vector<std::vector<Aufruf>> bilder;

  int32_t ClientBreite() override { return breite; }
  int32_t ClientHoehe() override { return hoehe; }
  void BildLoeschen() override {
    TestOberflaeche::BildLoeschen();
    leinwand->aufrufe.clear();
  }
  void BildZeigen() override {
    TestOberflaeche::BildZeigen();
    bilder.push_back(leinwand->aufrufe);
  }
  // A modal message box: the windows keep working while it is open.
  std::function<void()> beiMeldung;
  void Meldung(const std::string& text, const std::string& titel) override {
    TestOberflaeche::Meldung(text, titel);
    if (beiMeldung) beiMeldung();
  }
};

std::string Text(const Aufruf& a) {
  std::string s = std::to_string(static_cast<int>(a.art));
  for (int32_t p : a.p) s += " " + std::to_string(p);
  s += " '" + a.text + "' " + std::to_string(a.bild) + (a.transparent ? "t" : "o");
  s += " S" + std::to_string(a.stift.farbe) + "/" + std::to_string(a.stift.breite) + "/" +
       std::to_string(static_cast<int>(a.stift.art));
  s += " P" + std::to_string(a.pinsel.farbe) + "/" + std::to_string(static_cast<int>(a.pinsel.art));
  s += " F" + a.schrift.name + "/" + std::to_string(a.schrift.groesse) + "/" +
       std::to_string(a.schrift.farbe);
  return s;
}

// Equal frames, or the first call where they part.
testing::AssertionResult GleicheBilder(const std::vector<Aufruf>& a, const std::vector<Aufruf>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (Text(a[i]) != Text(b[i])) {
      return testing::AssertionFailure()
             << "call " << i << ":\n  " << Text(a[i]) << "\n  " << Text(b[i]);
    }
  }
  if (a.size() != b.size()) {
    return testing::AssertionFailure() << a.size() << " calls against " << b.size();
  }
  return testing::AssertionSuccess();
}

enum class Modus { Tagesbogen, Horizontbogen, Horizontkreis, Zeitkreis };

struct Einstellung {
  Modus modus;
  int laufart;  // 1 ... 3
  const char* breite;
  bool teilstriche = false;
  bool himmelsscheibe = true;
};

// A run engine after "Weiter" on a 1280 x 1024 screen whose main window
// has the given client size, with the mode and the view items chosen.
struct Film {
  Film(const Einstellung& e, int32_t breite, int32_t hoehe)
      : sonne(test::EchteReihen().reihen), bilder(z, leinwand, port), kern(z, sonne, port, bilder) {
    z.Metrik.BildschirmBreiteStart = 1280;
    z.Metrik.BildschirmHoeheStart = 1024;
    z.Steuerung.StartbildAktiv = false;
    port.kern = &kern;
    port.leinwand = &leinwand;
    Groesse(breite, hoehe);
    switch (e.modus) {
      case Modus::Tagesbogen:
        kern.TagesbogenWaehlen();
        break;
      case Modus::Horizontbogen:
        kern.HorizontbogenWaehlen();
        break;
      case Modus::Horizontkreis:
        kern.HorizontkreisWaehlen();
        break;
      case Modus::Zeitkreis:
        kern.ZeitkreisWaehlen();
        break;
    }
    if (e.modus != Modus::Horizontbogen) kern.RadioIndexSetzen(e.laufart - 1);
    if (z.Eingabe.Ansicht.Teilstriche != e.teilstriche) kern.TeilstricheUmschalten();
    if (z.Eingabe.Ansicht.Himmelsscheibe != e.himmelsscheibe) kern.HimmelsscheibeUmschalten();
    kern.EditSetzen(Edit::Jahr, "2014");
    kern.EditSetzen(Edit::Monat, "3");
    kern.EditSetzen(Edit::Tag, "21");
    kern.EditSetzen(Edit::Breite, e.breite);
    port.bilder.clear();  // the mode change's black frame
  }

  // The window's resize handling: the port's client size and the engine.
  void Groesse(int32_t breite, int32_t hoehe) {
    port.breite = breite;
    port.hoehe = hoehe;
    kern.GroesseGeaendert(breite, hoehe);
  }
  void Start() {
    kern.LaufStarten();
    ASSERT_TRUE(port.meldungen.empty());
  }
  const std::vector<Aufruf>& Bild(int n) const { return port.bilder.at(n - 1); }

  Laufzustand z;
  Sonnenrechner sonne;
  Aufzeichnung leinwand;
  FilmPort port;
  Bilder bilder;
  Kern kern;
};

// At the n-th message processing of a pass: the day loop has two per pass
// (n = 2k - 1 mid-pass, 2k at its tail), the horizon-arc loop one.
int Aufruf(const Einstellung& e, int pass, Punkt p) {
  if (e.modus == Modus::Horizontbogen) return pass;
  return 2 * pass - (p == Punkt::Mitte ? 1 : 0);
}

struct Fall {
  const char* name;
  Einstellung e;
  int schritt;                                  // the first frame at the new size
  std::function<void(Film&)> vorher = nullptr;  // script before the run
};

void PrintTo(const Fall& f, std::ostream* aus) {
  *aus << f.name;
}

const Fall kFaelle[] = {
    {"Horizontkreis, ein Jahr", {Modus::Horizontkreis, 1, "53,5"}, 5},
    {"Zeitkreis, ein Jahr, Teilstriche", {Modus::Zeitkreis, 1, "51", true}, 4},
    {"Horizontkreis jenseits des Polarkreises", {Modus::Horizontkreis, 1, "75", true}, 3},
    {"Zeitkreis, großer Ring", {Modus::Zeitkreis, 1, "-89"}, 3},
    {"Horizontkreis, pulsierend", {Modus::Horizontkreis, 3, "53,5"}, 4},
    // The slider moves the latitude over the equator: the year ring's
    // tables are made anew at -53.5 and must stay so after the resize.
    {"Horizontkreis, Breite vom Regler über den Äquator",
     {Modus::Horizontkreis, 2, "53,5"},
     5,
     [](Film& f) { f.port.BeiAufruf(3, [&f] { f.kern.ReglerPositionSetzen(90 - 20); }); }},
    {"Tagesbogen", {Modus::Tagesbogen, 1, "53,5", true}, 4},
    {"Horizontbogen mit Himmelsscheibe", {Modus::Horizontbogen, 1, "50"}, 3},
    {"Horizontbogen ohne Himmelsscheibe", {Modus::Horizontbogen, 1, "-30", false, false}, 3},
};

class GroesseTest : public testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { ASSERT_TRUE(test::EchteReihen().ok()); }

  // A run at one size, stopped at message processing `stopp`.
  static std::unique_ptr<Film> Lauf(const Fall& f, int32_t breite, int32_t hoehe, int stopp) {
    auto film = std::make_unique<Film>(f.e, breite, hoehe);
    if (f.vorher) f.vorher(*film);
    Film& r = *film;
    r.port.BeiAufruf(stopp, [&r] { r.kern.LaufBeenden(); });
    return film;
  }
  // Stopped once frame `schritt` is shown.
  static std::unique_ptr<Film> Lauf(const Fall& f, int32_t breite, int32_t hoehe) {
    const bool bogen = f.e.modus == Modus::Horizontbogen;
    return Lauf(f, breite, hoehe, Aufruf(f.e, bogen ? f.schritt : f.schritt + 1, Punkt::Mitte));
  }
  // Stopped where the state holds step `schritt` whole: after its frame
  // was shown, or in the day loop before it is shown.
  static std::unique_ptr<Film> LaufBisZustand(const Fall& f, int32_t breite, int32_t hoehe) {
    return Lauf(f, breite, hoehe, Aufruf(f.e, f.schritt, Punkt::Ende));
  }
};

// Resized from 1024 x 768 to 1920 x 1080 while the frame before is drawn:
// that frame keeps the old size, the next one is the frame of a run at
// the new size from the start.
TEST_P(GroesseTest, DasNaechsteBildGanzInDerNeuenGroesse) {
  const Fall& f = GetParam();
  auto gross = Lauf(f, 1920, 1080);
  gross->Start();
  auto klein = Lauf(f, 1024, 768);
  klein->Start();
  ASSERT_GE(gross->port.bilder.size(), static_cast<std::size_t>(f.schritt));

  for (Punkt p : {Punkt::Mitte, Punkt::Ende}) {
    if (p == Punkt::Mitte && f.e.modus == Modus::Horizontbogen) continue;
    SCOPED_TRACE(p == Punkt::Mitte ? "mid-pass" : "at the pass's tail");
    auto film = Lauf(f, 1024, 768);
    Film& r = *film;
    r.port.BeiAufruf(Aufruf(f.e, f.schritt - 1, p), [&r] { r.Groesse(1920, 1080); });
    r.Start();
    EXPECT_TRUE(GleicheBilder(r.Bild(f.schritt - 1), klein->Bild(f.schritt - 1)));
    EXPECT_TRUE(GleicheBilder(r.Bild(f.schritt), gross->Bild(f.schritt)));
    EXPECT_EQ(r.port.memoBreite, gross->port.memoBreite);
    EXPECT_EQ(r.z.Metrik.HorizontY, gross->z.Metrik.HorizontY);
    EXPECT_EQ(r.z.Metrik.KreisRadius, gross->z.Metrik.KreisRadius);
  }
}

// A run that has ended is drawn again at the new size from its state: the
// picture of its last step as a run at that size drew it. Also when the
// resize is reported in the message processing that ends the run.
TEST_P(GroesseTest, NachDemEndeNeuGezeichnet) {
  const Fall& f = GetParam();
  auto gross = Lauf(f, 1920, 1080);
  gross->Start();
  {
    auto film = LaufBisZustand(f, 1024, 768);
    film->Start();
    const std::size_t gezeigt = film->port.bilder.size();
    film->Groesse(1920, 1080);
    EXPECT_EQ(film->port.bilder.size(), gezeigt);  // the window asks for the picture
    film->kern.BildNeuZeichnen();
    ASSERT_EQ(film->port.bilder.size(), gezeigt + 1);
    EXPECT_TRUE(GleicheBilder(film->port.bilder.back(), gross->Bild(f.schritt)));
  }
  {
    SCOPED_TRACE("resized as the run ends");
    auto film = LaufBisZustand(f, 1024, 768);
    Film& r = *film;
    r.port.BeiAufruf(Aufruf(f.e, f.schritt, Punkt::Ende), [&r] { r.Groesse(1920, 1080); });
    r.Start();
    EXPECT_TRUE(GleicheBilder(r.port.bilder.back(), gross->Bild(f.schritt)));
  }
}

INSTANTIATE_TEST_SUITE_P(Modi, GroesseTest, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& info) {
                           return "Fall" + std::to_string(info.index);
                         });

// A paused run draws the same day again and again; after a resize its next
// frame is that of a run at the new size paused at the same step.
TEST(GroesseAenderung, WaehrendDerPauseNeuGezeichnet) {
  ASSERT_TRUE(test::EchteReihen().ok());
  const Einstellung e{Modus::Horizontkreis, 1, "53,5"};
  const auto lauf = [&](int32_t breite, int32_t hoehe, bool vergroessern) {
    auto film = std::make_unique<Film>(e, breite, hoehe);
    Film& r = *film;
    r.port.BeiDurchgang(3, Punkt::Mitte, [&r] { r.kern.PauseUmschalten(); });
    if (vergroessern) r.port.BeiDurchgang(5, Punkt::Ende, [&r] { r.Groesse(1920, 1080); });
    r.port.BeiDurchgang(8, Punkt::Mitte, [&r] { r.kern.LaufBeenden(); });
    r.Start();
    return film;
  };
  auto gross = lauf(1920, 1080, false);
  auto film = lauf(1024, 768, true);
  EXPECT_TRUE(film->z.Steuerung.Pausiert);
  EXPECT_EQ(film->z.Lauf.Schritt, 3);
  ASSERT_EQ(film->port.bilder.size(), 7u);
  EXPECT_TRUE(GleicheBilder(film->Bild(5), film->Bild(4)));  // still the old size
  for (int n = 6; n <= 7; ++n) EXPECT_TRUE(GleicheBilder(film->Bild(n), gross->Bild(n))) << n;
}

// Nothing is drawn again where no run's picture is shown: before the first
// run, on the start screen, after a mode change blacked the picture out,
// after a run that did not start.
TEST(GroesseAenderung, OhneBildDesLaufsKeinNeuesBild) {
  ASSERT_TRUE(test::EchteReihen().ok());
  const Einstellung e{Modus::Horizontkreis, 1, "53,5"};
  Film film(e, 1024, 768);
  film.Groesse(1280, 1024);
  film.kern.BildNeuZeichnen();
  EXPECT_TRUE(film.port.bilder.empty());
  EXPECT_EQ(film.z.Metrik.Bildbreite, 1280);  // the metrics follow at once

  film.port.BeiDurchgang(2, Punkt::Mitte, [&] { film.kern.LaufBeenden(); });
  film.Start();
  ASSERT_EQ(film.port.bilder.size(), 1u);
  film.z.Steuerung.StartbildAktiv = true;
  film.kern.BildNeuZeichnen();
  EXPECT_EQ(film.port.bilder.size(), 1u);
  film.z.Steuerung.StartbildAktiv = false;
  film.kern.BildNeuZeichnen();
  EXPECT_EQ(film.port.bilder.size(), 2u);

  film.kern.ZeitkreisWaehlen();
  ASSERT_EQ(film.port.bilder.size(), 3u);
  EXPECT_TRUE(film.port.bilder.back().empty());
  film.Groesse(1920, 1080);
  film.kern.BildNeuZeichnen();
  EXPECT_EQ(film.port.bilder.size(), 3u);

  // A resize while an input error's message box is open: the run draws
  // nothing, the metrics follow once it has returned.
  film.kern.EditSetzen(Edit::Jahr, "5000");
  film.port.beiMeldung = [&] { film.Groesse(1000, 700); };
  film.kern.LaufStarten();
  EXPECT_EQ(film.port.meldungen.size(), 1u);
  EXPECT_EQ(film.port.bilder.size(), 3u);
  EXPECT_EQ(film.z.Metrik.Bildbreite, 1000);
  EXPECT_EQ(film.z.Metrik.Bildhoehe, 700);
}

// Sizes down to nothing during a circle run: the run goes on without
// failing and draws at the size it has when the window is back.
TEST(GroesseAenderung, FensterOhneFlaecheWaehrendEinesLaufs) {
  ASSERT_TRUE(test::EchteReihen().ok());
  for (const Einstellung& e :
       {Einstellung{Modus::Horizontkreis, 1, "53,5"}, Einstellung{Modus::Zeitkreis, 3, "53,5"},
        Einstellung{Modus::Tagesbogen, 1, "53,5"}, Einstellung{Modus::Horizontbogen, 1, "53,5"}}) {
    SCOPED_TRACE(static_cast<int>(e.modus));
    Film film(e, 1024, 768);
    film.port.BeiAufruf(2, [&] { film.Groesse(0, 0); });
    film.port.BeiAufruf(4, [&] { film.Groesse(1280, 0); });
    film.port.BeiAufruf(6, [&] { film.Groesse(1024, 768); });
    film.port.BeiAufruf(9, [&] { film.kern.LaufBeenden(); });
    film.Start();
    ASSERT_GE(film.port.bilder.size(), 4u);
    EXPECT_EQ(film.z.Metrik.Bildbreite, 1024);
    EXPECT_EQ(film.z.Metrik.Bildhoehe, 768);
    if (e.modus == Modus::Horizontbogen) {
      EXPECT_TRUE(GleicheBilder(film.port.bilder.back(), film.Bild(2)));
    }
  }
}

}  // namespace
}  // namespace velmora
