// --render in-process: only the saved frame is drawn, yet it is the frame a
// fully drawn run shows; the horizon arc stops once its frames stop
// changing; saving fails loudly and leaves no half file.
#include "cli/render.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "astro/testhilfe.h"
#include "cli/stapel.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

RenderOptionen Optionen(const std::string& modus, int variante, int32_t schritt) {
  RenderOptionen o;
  o.lauf.modus = DarstellungAusName(modus).value();
  o.lauf.variante = variante;
  o.breite = 200;
  o.hoehe = 150;
  o.schritt = schritt;
  return o;
}

TEST(RenderBlind, GleichesBildWieMitJedemBild) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  struct Fall {
    const char* modus;
    int variante;
    int32_t schritt;
    int32_t gezeigt;  // the step whose frame comes out
  };
  const Fall faelle[] = {
      {"day-arc", 1, 1, 1},
      {"day-arc", 1, 200, 200},
      {"day-arc", 1, 400, 365},  // after the run's last step: its last frame
      {"day-arc", 2, 40, 40},
      {"day-arc", 3, 9, 9},  // pauses after every step
      {"horizon-circle", 1, 120, 120},
      {"horizon-circle", 2, 30, 30},
      {"horizon-circle", 3, 250, 250},  // pulsing across the equator
      {"time-circle", 3, 100, 100},
      {"time-circle", 1, 3660, 365},
      {"sculpture", 1, 120, 120},
      {"sculpture", 3, 100, 100},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message()
                 << f.modus << " variant " << f.variante << " step " << f.schritt);
    RenderOptionen o = Optionen(f.modus, f.variante, f.schritt);
    const RenderErgebnis blind = BildRendern(reihen, o);
    o.jedesBildZeichnen = true;
    const RenderErgebnis voll = BildRendern(reihen, o);
    ASSERT_TRUE(blind.meldungen.empty());
    EXPECT_EQ(blind.schritt, f.gezeigt);
    EXPECT_EQ(voll.schritt, f.gezeigt);
    EXPECT_EQ(blind.bild.size(), QSize(200, 150));
    EXPECT_TRUE(blind.bild == voll.bild);
    // The frame's drawing calls, for SVG and PDF, are those of the full run
    // too: nothing of the blind frames before it is left in them.
    ASSERT_EQ(blind.zeichnung.aufrufe.size(), voll.zeichnung.aufrufe.size());
    for (std::size_t i = 0; i < blind.zeichnung.aufrufe.size(); ++i) {
      EXPECT_EQ(blind.zeichnung.aufrufe[i].p, voll.zeichnung.aufrufe[i].p) << i;
      EXPECT_EQ(blind.zeichnung.aufrufe[i].stift.farbe, voll.zeichnung.aufrufe[i].stift.farbe) << i;
    }
    EXPECT_EQ(blind.zeichnung.breite, 200);
    EXPECT_EQ(blind.zeichnung.hoehe, 150);
  }
}

// Each view setting changes what the picture draws, as its menu item does.
TEST(RenderAnsicht, JedeAnsichtsoptionWirkt) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  struct Zaehlung {
    int linien = 0, boegen = 0, texte = 0, globus = 0, scheibe = 0;
    bool operator==(const Zaehlung&) const = default;
  };
  const auto zaehlen = [&](const std::string& modus, std::optional<bool> StapelOptionen::*feld,
                           std::optional<bool> wert) {
    RenderOptionen o = Optionen(modus, 1, 30);
    o.lauf.*feld = wert;
    Zaehlung n;
    for (const Aufruf& a : BildRendern(reihen, o).zeichnung.aufrufe) {
      n.linien += a.art == Aufruf::Art::Linie;
      n.boegen += a.art == Aufruf::Art::Arc;
      n.texte += a.art == Aufruf::Art::Text;
      n.globus += a.art == Aufruf::Art::Bild && a.bild == kErdkugel;
      n.scheibe += a.art == Aufruf::Art::Bild && a.bild == kHimmelsscheibe;
    }
    return n;
  };
  struct Fall {
    const char* name;
    const char* modus;
    std::optional<bool> StapelOptionen::*feld;
    bool menue;  // the item's state after the mode is chosen
  };
  const Fall faelle[] = {
      {"--globe", "horizon-circle", &StapelOptionen::globus, true},
      {"--altitude-scale", "day-arc", &StapelOptionen::hoehenanzeige, true},
      {"--ticks", "horizon-circle", &StapelOptionen::teilstriche, false},
      {"--ticks", "day-arc", &StapelOptionen::teilstriche, true},
      {"--sky-disk", "horizon-arc", &StapelOptionen::himmelsscheibe, true},
      {"--horizon-lines", "horizon-arc", &StapelOptionen::linienHoBo, true},
      {"--sunset-arc", "horizon-arc", &StapelOptionen::hoBoUntergang, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + " " + f.modus);
    const Zaehlung ohne = zaehlen(f.modus, f.feld, std::nullopt);
    EXPECT_EQ(zaehlen(f.modus, f.feld, f.menue), ohne);
    EXPECT_NE(zaehlen(f.modus, f.feld, !f.menue), ohne);
  }
}

// The suffix chooses the format, a name without one gives PNG; another
// suffix is refused and nothing is written under it.
TEST(RenderSpeichern, FormatNachDerEndung) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  const RenderErgebnis e = BildRendern(reihen, Optionen("time-circle", 1, 5));
  test::TempOrdner tmp;
  const struct {
    const char* name;
    const char* anfang;  // null: refused
  } faelle[] = {{"a.svg", "<?xml"}, {"b.SVG", "<?xml"}, {"c.pdf", "%PDF-"},  {"d.png", "\x89PNG"},
                {"e", "\x89PNG"},   {"f.jpg", nullptr}, {"g.webp", nullptr}, {"h.svgz", nullptr}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path datei = tmp.Pfad() / f.name;
    if (f.anfang == nullptr) {
      EXPECT_EQ(ErgebnisSpeichern(e, datei.string()), "nur PNG (.png), SVG (.svg) oder PDF (.pdf)");
      EXPECT_FALSE(fs::exists(datei));
      continue;
    }
    ASSERT_EQ(ErgebnisSpeichern(e, datei.string()), "");
    std::ifstream ein(datei, std::ios::binary);
    const std::string inhalt(std::istreambuf_iterator<char>(ein), {});
    EXPECT_EQ(inhalt.rfind(f.anfang, 0), 0u);
  }
  EXPECT_NE(ErgebnisSpeichern(e, (tmp.Pfad() / "fehlt" / "g.svg").string()), "");
  EXPECT_NE(ErgebnisSpeichern(e, "/dev/full"), "");
}

TEST(RenderBlind, VerschiedeneSchritteVerschiedeneBilder) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  const QImage erster = BildRendern(reihen, Optionen("day-arc", 2, 1)).bild;
  EXPECT_FALSE(erster == BildRendern(reihen, Optionen("day-arc", 2, 100)).bild);
  // A blind canvas must not leave a black picture behind.
  QImage schwarz(200, 150, QImage::Format_RGB32);
  schwarz.fill(Qt::black);
  EXPECT_FALSE(BildRendern(reihen, Optionen("day-arc", 2, 100)).bild == schwarz);
}

TEST(RenderHorizontbogen, EndetBeimErstenUnveraendertenBild) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  const RenderErgebnis spaet = BildRendern(reihen, Optionen("horizon-arc", 1, kHoechsterSchritt));
  ASSERT_TRUE(spaet.meldungen.empty());
  EXPECT_LE(spaet.schritt, 3);
  for (int32_t schritt : {1, 2, 3}) {
    RenderOptionen o = Optionen("horizon-arc", 1, schritt);
    o.jedesBildZeichnen = true;
    EXPECT_TRUE(BildRendern(reihen, o).bild == spaet.bild) << "step " << schritt;
  }
}

TEST(RenderSpeichern, FehlschlagMeldetUndHinterlaesstNichts) {
  test::TempOrdner tmp;
  QImage bild(300, 200, QImage::Format_RGB32);
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) bild.setPixel(x, y, qRgb(x * 7, y * 13, x ^ y));

  const fs::path gut = tmp.Pfad() / "gut.png";
  ASSERT_EQ(BildSpeichern(bild, gut.string()), "");
  EXPECT_TRUE(QImage(QString::fromStdString(gut.string())) == bild);

  EXPECT_NE(BildSpeichern(bild, "/dev/full"), "");
  EXPECT_NE(BildSpeichern(bild, tmp.Pfad().string()), "");  // a folder
  EXPECT_NE(BildSpeichern(bild, (tmp.Pfad() / "fehlt" / "b.png").string()), "");

  // A disk that fills up while the file is written: the old file stays as
  // it was and no temporary file is left over.
  const fs::path alt = tmp.Pfad() / "alt.png";
  { std::ofstream(alt) << "alt"; }
  rlimit vorher{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit klein = vorher;
  klein.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
  const std::string fehler = BildSpeichern(bild, alt.string());
  setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signal);
  EXPECT_NE(fehler, "");
  std::ifstream ein(alt);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), "alt");
  std::size_t dateien = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.Pfad())) ++dateien;
  EXPECT_EQ(dateien, 2u);  // gut.png and alt.png
}

// The time circle searches its solstices in local mean time unless --time
// says otherwise, as a user who unticks "Ortszeit" after choosing it.
// A chart instead of a run: drawn at the size asked for, from the run
// options; a latitude out of range is refused with a message.
TEST(RenderDiagramm, ZeichnetOderMeldet) {
  ASSERT_TRUE(test::EchteReihen().ok());
  RenderOptionen o;
  o.breite = 640;
  o.hoehe = 400;
  o.diagramm = Diagrammart::Sonnenstand;
  o.lauf.breite = "-35";
  const RenderErgebnis e = BildRendern(test::EchteReihen().reihen, o);
  EXPECT_TRUE(e.meldungen.empty());
  EXPECT_EQ(e.bild.size(), QSize(640, 400));
  EXPECT_EQ(e.zeichnung.breite, 640);
  EXPECT_GT(e.zeichnung.aufrufe.size(), 100u);

  o.lauf.breite = "95";
  const RenderErgebnis falsch = BildRendern(test::EchteReihen().reihen, o);
  ASSERT_EQ(falsch.meldungen.size(), 1u);
  EXPECT_EQ(falsch.meldungen[0],
            "Bitte geben Sie eine geographische Breite zwischen -90 und 90 ein");
}

TEST(StapelZeit, ZeitkreisNimmtZeitNachDemModus) {
  const ErdReihen& reihen = test::EchteReihen().reihen;
  const auto liste = [&](const char* zeit) {
    StapelOptionen o;
    o.modus = Darstellung::Zeitkreis;
    o.hoehe = "centre";  // searched at the user's latitude
    o.laenge = "-89.5";  // sunrise near midnight UT
    o.breite = "0";
    o.jahr = "2021";
    if (zeit != nullptr) {
      o.zeit = zeit;
      o.zeitGesetzt = true;
    }
    std::ostringstream aus, fehler;
    EXPECT_EQ(StapelLauf(reihen, o, aus, fehler), 0) << fehler.str();
    return aus.str();
  };
  const std::string ohne = liste(nullptr);
  EXPECT_EQ(ohne, liste("lmt"));
  EXPECT_NE(ohne, liste("ut"));
}

}  // namespace
}  // namespace velmora
