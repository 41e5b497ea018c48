// The data window: captions and values at their rows, values lined up on
// the right, closing only hides, and updates leave the focus alone.
#include "forms/datenfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "forms/bedienfeldfenster.h"
#include "forms/fensterhilfe.h"
#include "run/startzustand.h"
#include "run/testport.h"

namespace velmora::test {
namespace {

// Top y of each of the six rows, caption and value alike; Label matches on this y exactly, so a
// row moved by one pixel reads as missing.
constexpr std::array<int, 6> kZeilen{24, 72, 112, 152, 192, 232};
// Right edge at which every value label ends: Label finds value labels by x + width == 183, and
// the ink check expects the last dark column at 180 to 182.
constexpr int kRechterRand = 183;

std::string S(const QString& q) {
  return q.toStdString();
}

class DatenfensterTest : public testing::Test {
 protected:
  // Members are built in declaration order (z, sonne, port, szene, kern, fenster), so kern and
  // fenster receive z before the body assigns the start state for a 1280 by 1024 screen; port is
  // linked to kern only after that.
  DatenfensterTest() : sonne(EchteReihen().reihen), kern(z, sonne, port, szene), fenster(z, 1280) {
    z = Startzustand(1280, 1024, ',', false);
    port.kern = &kern;
  }
  // ASSERT cannot stop a constructor, so the check that the real series loaded is made here,
  // before each test body.
  void SetUp() override { ASSERT_TRUE(EchteReihen().ok()); }

  // The one label of a row: the caption starts at 16, the value ends at 183.
  const QLabel* Label(int oben, bool wert) const {
    // Scans every QLabel child: the caption is the one whose left edge is 16, the value the one
    // whose right edge is kRechterRand. Two matches log a failure and keep the later one; none
    // logs a failure and returns nullptr.
    const QLabel* gefunden = nullptr;
    for (const QLabel* l : fenster.findChildren<QLabel*>()) {
      if (l->y() != oben) continue;
      if (wert ? l->x() + l->width() != kRechterRand : l->x() != 16) continue;
      if (gefunden != nullptr) ADD_FAILURE() << "two labels at row " << oben;
      gefunden = l;
    }
    if (gefunden == nullptr)
      ADD_FAILURE() << "no label at row " << oben << (wert ? " right" : " left");
    return gefunden;
  }
  std::array<std::string, 6> Texte(bool wert) const {
    std::array<std::string, 6> t;
    // A missing label becomes "(fehlt)", so the whole array still compares and the failure shows
    // which row lacks it.
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
      const QLabel* l = Label(kZeilen[i], wert);
      t[i] = l != nullptr ? S(l->text()) : "(fehlt)";
    }
    return t;
  }
  void WerteSetzen(const std::array<std::string, 6>& w) {
    // Row order: date, azimuth of rise, azimuth of set, altitude, time of rise, time of set; the
    // tests call Aktualisieren afterwards to show them.
    DatenfensterTexte& d = z.Daten.Datenfenster;
    d.LabelDatum = w[0];
    d.LabelAufgang = w[1];
    d.LabelUntergang = w[2];
    d.LabelHoehe = w[3];
    d.LabelZeitA = w[4];
    d.LabelZeitU = w[5];
  }

  Laufzustand z;
  Sonnenrechner sonne;
  TestOberflaeche port;
  Szene szene;
  Kern kern;
  DatenFenster fenster;
};

// What every value row shows at the start and right after a change of display.
const std::array<std::string, 6> kStriche{"-", "-", "-", "-", "-", "-"};

TEST_F(DatenfensterTest, Fenster) {
  EXPECT_EQ(S(fenster.windowTitle()), "Daten Ausgabe");
  EXPECT_EQ(fenster.windowType(), Qt::Tool);
  EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(fenster.testAttribute(Qt::WA_ShowWithoutActivating));
  // The window sits 232 pixels left of the right edge of the 1280-wide screen given to it, 45 from
  // the top: x = 1048.
  EXPECT_EQ(fenster.pos(), QPoint(1280 - 232, 45));
  // Equal minimum and maximum size keep the window from being resized.
  EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
  EXPECT_FALSE(fenster.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(fenster.isVisible());
  EXPECT_EQ(S(fenster.font().family()), "MS Sans Serif");
  EXPECT_EQ(fenster.font().pointSize(), 8);
  const QImage bild = fenster.grab().toImage();
  EXPECT_EQ(bild.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(bild.pixelColor(bild.width() - 3, bild.height() - 3), QColor(Qt::white));
}

TEST_F(DatenfensterTest, AnfangsTexteInIhrenZeilen) {
  // TitelHoehe and TitelUntergang swap places: the noon altitude is the fourth row.
  const std::array<std::string, 6> captions{
      "Datum",           "Azimut Aufgang (°S)", "Azimut Untergang (°S)",
      "Mittagshöhe (°)", "Zeit Aufgang (UT)",   "Zeit Untergang (UT) "};
  EXPECT_EQ(Texte(false), captions);
  EXPECT_EQ(Texte(true), kStriche);
}

TEST_F(DatenfensterTest, BeschriftungJeDarstellung) {
  using Modus = void (Kern::*)();
  // Each case: a Kern member that picks the display, an optional run variant set afterwards, and
  // the six captions expected.
  const struct {
    const char* name;
    Modus modus;
    int item;  // run variant chosen afterwards; -1: none
    std::array<std::string, 6> captions;
  } faelle[] = {
      {"Tagesbogen",
       &Kern::TagesbogenWaehlen,
       -1,
       {"Datum", "Azimut Aufgang (°S)", "Azimut Untergang (°S)", "Mittagshöhe", "Zeit Aufgang (UT)",
        "Zeit Untergang (UT)"}},
      {"Horizontbogen",
       &Kern::HorizontbogenWaehlen,
       -1,
       {"geographische Breite", "Azimut Aufgang 21/6.", "Azimut Aufgang 21/12.",
        "Größe Horizontbogen (°)", "Azimut Unterg. 21/6.", "Azimut Unterg. 21/12."}},
      {"Horizontkreis",
       &Kern::HorizontkreisWaehlen,
       -1,
       {"Datum", "Azimut Aufgang (°S)", "Azimut Untergang (°S)", "Mittagshöhe", "Zeit Aufgang (UT)",
        "Zeit Untergang (UT)"}},
      {"Horizontkreis breitenabhängig",
       &Kern::HorizontkreisWaehlen,
       1,
       {"geographische Breite", "Azimut Aufgang 21/6.", "Azimut Aufgang 21/12.",
        "Größe Horizontbogen (°)", "Azimut Unterg. 21/6.", "Azimut Unterg. 21/12."}},
      {"Zeitkreis",
       &Kern::ZeitkreisWaehlen,
       -1,
       {"Datum", "Azimut Aufgang (°S)", "Azimut Untergang (°S)", "Mittagshöhe", "Zeit Aufgang (OZ)",
        "Zeit Untergang (OZ)"}},
      {"Zeitkreis Pulsieren",
       &Kern::ZeitkreisWaehlen,
       2,
       {"geographische Breite", "Zeit Aufgang 21/6.", "Zeit Aufgang 21/12.", "Größe Zeitbogen (h)",
        "Zeit Unterg. 21/6.", "Zeit Unterg. 21/12."}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Values 1 to 6 are shown before the switch, so the dashes expected below prove the switch
    // clears them.
    WerteSetzen({"1", "2", "3", "4", "5", "6"});
    fenster.Aktualisieren();
    (kern.*f.modus)();
    if (f.item >= 0) kern.RadioIndexSetzen(f.item);
    fenster.Aktualisieren();
    EXPECT_EQ(Texte(false), f.captions);
    EXPECT_EQ(Texte(true), kStriche);
  }
}

// Rightmost column with ink in a band of rows, right of `links`; -1 for none.
int RechteTinte(const QImage& bild, int links, int oben, int hoehe) {
  int rechts = -1;
  // A pixel with gray below 128 counts as ink; y stops at the image height so a band past the
  // bottom is cut off.
  for (int y = oben; y < oben + hoehe && y < bild.height(); ++y) {
    for (int x = links; x < bild.width(); ++x) {
      if (qGray(bild.pixel(x, y)) < 128) rechts = std::max(rechts, x);
    }
  }
  return rechts;
}

TEST_F(DatenfensterTest, WerteRechtsbuendigBei183) {
  // Long, negative and empty values; an empty value must leave no ink at all.
  const std::array<std::array<std::string, 6>, 3> runden{{
      {"2014 - 3 - 21", "-123,46", "123,46", "61,90", "04:50", "19:12"},
      {"-", "0,00", "180,00", "-5,25", "", ""},
      {"-500 - 3 - 21,5", "-1,00", "1,00", "0,00", "24:00", "00:00"},
  }};
  for (const auto& werte : runden) {
    WerteSetzen(werte);
    fenster.Aktualisieren();
    EXPECT_EQ(Texte(true), werte);
    const QImage bild = fenster.grab().toImage();
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
      SCOPED_TRACE(werte[i]);
      const QLabel* l = Label(kZeilen[i], true);
      const QLabel* caption = Label(kZeilen[i], false);
      ASSERT_NE(l, nullptr);
      ASSERT_NE(caption, nullptr);
      // Scanning starts right of the caption so its ink is never taken for the value's; the band
      // is the value label's height from the row top.
      const int tinte = RechteTinte(bild, caption->x() + caption->width(), kZeilen[i], l->height());
      if (werte[i].empty()) {
        EXPECT_EQ(tinte, -1);
      } else {
        // A right-aligned text ends one to three pixels inside the edge: for edge 183 the last ink
        // lies at 180 to 182.
        EXPECT_LE(tinte, kRechterRand - 1);
        EXPECT_GE(tinte, kRechterRand - 3);
      }
    }
  }
}

TEST_F(DatenfensterTest, SchliessenVersteckt) {
  fenster.show();
  ASSERT_TRUE(fenster.isVisible());
  // Closing hides only: the same object is shown again below with the texts set meanwhile.
  fenster.close();
  EXPECT_FALSE(fenster.isVisible());
  // Texts written while hidden are there when it shows again.
  WerteSetzen({"2014 - 3 - 21", "-", "-", "-", "-", "-"});
  fenster.Aktualisieren();
  EXPECT_FALSE(fenster.isVisible());
  fenster.show();
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_EQ(Texte(true)[0], "2014 - 3 - 21");
}

// Offscreen activates every window that is shown, whatever its flags ask,
// so the flags are checked in Fenster; here: updating the shown
// window, as each step of a run does, leaves the panel active and focused.
TEST_F(DatenfensterTest, AktualisierenLaesstDemBedienfeldDenFokus) {
  fenster.show();
  BedienfeldFenster feld(kern);
  feld.show();
  feld.activateWindow();
  // Warten polls the condition until it holds or the limit of 2000 passes; offscreen activation is
  // not immediate.
  ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &feld; }, 2000));
  auto* breite = feld.findChild<QLineEdit*>("EditBreite");
  ASSERT_NE(breite, nullptr);
  breite->setFocus();
  ASSERT_TRUE(Warten([&] { return QApplication::focusWidget() == breite; }, 2000));

  for (const char* datum : {"2014 - 3 - 21", "2014 - 3 - 22"}) {
    z.Daten.Datenfenster.LabelDatum = datum;
    fenster.Aktualisieren();
    // Lets any activation or focus events the update queued be delivered before the checks below.
    QApplication::processEvents();
  }
  EXPECT_TRUE(fenster.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &feld);
  EXPECT_EQ(QApplication::focusWidget(), breite);
  fenster.hide();
}

}  // namespace
}  // namespace velmora::test
