// The handlers of the control panel, the display modes and the output
// settings, outside and at the start of a run.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "astro/kalender.h"
#include "run/menue.h"
#include "run/testport.h"
#include "testhilfe/tabellenzone.h"

namespace velmora::test {
namespace {

using Modus = void (Kern::*)();

const std::array<std::string, 3> kTagesbogenTexte{"Lauf 1 Jahr", "kontinuierlich",
                                                  "1 Tag anzeigen"};
const std::array<std::string, 3> kKreisTexte{"Lauf 1 Jahr", "breitenabhängig", "Pulsieren"};

// A listing number with a decimal comma.
double Zahl(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return std::strtod(text.c_str(), nullptr);
}

TEST_F(LaufTest, ReglerFolgtDerLaufartNurImKreismodus) {
  port.BeiAufruf(1, [this] { kern.LaufBeenden(); });
  Start();                              // latitude 53.5
  kern.EditSetzen(Edit::Breite, "10");  // not read until the next run

  kern.RadioIndexSetzen(1);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Dauerlauf);
  EXPECT_EQ(kern.Feld().Max, 180);
  EXPECT_EQ(kern.Feld().Position, 144);
  EXPECT_EQ(kern.Feld().Frequenz, 9);
  EXPECT_EQ(kern.Feld().ReglerText, "-90  - geograph. Breite -  90");
  EXPECT_EQ(z.Daten.Datenfenster.TitelDatum, "geographische Breite");

  kern.RadioIndexSetzen(2);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Sonderlauf);
  EXPECT_EQ(kern.Feld().Max, 20);
  EXPECT_EQ(kern.Feld().Position, 10);
  EXPECT_EQ(kern.Feld().Frequenz, 1);
  EXPECT_EQ(kern.Feld().ReglerText, "min - Geschwindigkeit - max");

  // Day arc: the variant changes, the slider stays.
  kern.TagesbogenWaehlen();
  kern.ReglerPositionSetzen(3);
  kern.RadioIndexSetzen(1);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Dauerlauf);
  EXPECT_EQ(kern.Feld().Max, 20);
  EXPECT_EQ(kern.Feld().Position, 3);
  EXPECT_EQ(kern.Feld().ReglerText, "min - Geschwindigkeit - max");
}

TEST_F(LaufTest, Darstellungswechsel) {
  struct Fall {
    const char* name;
    Modus modus;
    Menuewahl punkt;
    int teilstriche;  // 1 checked, 0 unchecked, -1 unchanged
    bool ortszeit, radioFrei;
    const std::array<std::string, 3>* texte;
    int index, laufart;
    bool pause;
    int max, position;
    const char* label4;
    const char* label1;
  };
  const Fall faelle[] = {
      {"Tagesbogen", &Kern::TagesbogenWaehlen, Menuewahl::Tagesbogen, 1, false, true,
       &kTagesbogenTexte, 0, 1, true, 20, 10, kReglerGeschwindigkeit, "Datum"},
      // Radio group and variant untouched; the slider shows the latitude of
      // the last set-up, 52.5 rounding to 52.
      {"Horizontbogen", &Kern::HorizontbogenWaehlen, Menuewahl::Horizontbogen, -1, false, false,
       &kTagesbogenTexte, 2, 3, false, 180, 142, kReglerBreite, "geographische Breite"},
      {"Horizontkreis", &Kern::HorizontkreisWaehlen, Menuewahl::Horizontkreis, 0, false, true,
       &kKreisTexte, 0, 1, true, 20, 10, kReglerGeschwindigkeit, "Datum"},
      {"Zeitkreis", &Kern::ZeitkreisWaehlen, Menuewahl::Zeitkreis, 0, true, true, &kKreisTexte, 0,
       1, true, 20, 10, kReglerGeschwindigkeit, "Datum"},
  };
  for (const Fall& f : faelle) {
    for (const bool vorher : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (vorher ? ", checked before" : ", unchecked before"));
      // Day arc with "1 Tag anzeigen", slider as latitude, controls off.
      kern.TagesbogenWaehlen();
      kern.RadioIndexSetzen(2);
      kern.ReglerMaxSetzen(180);
      kern.ReglerPositionSetzen(150);
      kern.Feld().ReglerText = kReglerBreite;
      kern.Feld().RadioEnabled = false;
      kern.Feld().PauseEnabled = false;
      z.Eingabe.Ansicht.Teilstriche = z.Eingabe.Uhr.Ortszeit = vorher;
      z.Eingabe.GeoBreite = 52.5;
      z.Daten.Datenfenster.LabelDatum = z.Daten.Datenfenster.LabelZeitU = "x";
      z.Steuerung.StopAngefordert = false;
      z.Steuerung.LaufEingerichtet = true;
      port.bild.clear();

      (kern.*f.modus)();

      for (auto p : {Menuewahl::Tagesbogen, Menuewahl::Horizontbogen, Menuewahl::Horizontkreis,
                     Menuewahl::Zeitkreis}) {
        EXPECT_EQ(Menuestand(z, p).Checked, p == f.punkt);
      }
      EXPECT_EQ(z.Eingabe.Ansicht.Teilstriche, f.teilstriche < 0 ? vorher : f.teilstriche == 1);
      EXPECT_EQ(z.Eingabe.Uhr.Ortszeit, f.ortszeit);
      const Bedienfeld& b = kern.Feld();
      EXPECT_EQ(b.RadioEnabled, f.radioFrei);
      EXPECT_EQ(b.RadioItems, *f.texte);
      EXPECT_EQ(b.RadioIndex, f.index);
      EXPECT_EQ(static_cast<int>(z.Eingabe.Laufart), f.laufart);
      EXPECT_EQ(b.PauseEnabled, f.pause);
      EXPECT_EQ(b.Max, f.max);
      EXPECT_EQ(b.Position, f.position);
      EXPECT_EQ(b.Frequenz, f.max == 20 ? 1 : 9);
      EXPECT_EQ(b.ReglerText, f.label4);
      EXPECT_EQ(z.Daten.Datenfenster.TitelDatum, f.label1);
      EXPECT_EQ(z.Daten.Datenfenster.LabelDatum, "-");
      EXPECT_EQ(z.Daten.Datenfenster.LabelZeitU, "-");
      // Ends a running animation and blacks out the screen.
      EXPECT_TRUE(z.Steuerung.StopAngefordert);
      EXPECT_TRUE(Menuestand(z, Menuewahl::HoeheNormal).Enabled);
      EXPECT_EQ(port.bild, (std::vector<std::string>{"loeschen", "zeigen"}));
      // "Stop" in the horizon arc leaves the radio group disabled.
      kern.LaufBeenden();
      EXPECT_EQ(kern.Feld().RadioEnabled, f.radioFrei);
    }
  }
}

TEST_F(LaufTest, StartzeitJetzt) {
  port.heute = {2021, 1, 5};
  kern.HeuteAlsStartUmschalten();
  EXPECT_TRUE(z.Eingabe.HeuteAlsStart);
  EXPECT_EQ(kern.Feld().EditJahr, "2021");
  EXPECT_EQ(kern.Feld().EditMonat, "1");
  EXPECT_EQ(kern.Feld().EditTag, "5");

  port.heute = {2022, 12, 24};
  kern.HeuteAlsStartUmschalten();
  EXPECT_FALSE(z.Eingabe.HeuteAlsStart);
  EXPECT_EQ(kern.Feld().EditJahr, "2021");
  EXPECT_EQ(kern.Feld().EditTag, "5");

  kern.HeuteAlsStartUmschalten();
  EXPECT_EQ(kern.Feld().EditJahr, "2022");
  EXPECT_EQ(kern.Feld().EditMonat, "12");
  EXPECT_EQ(kern.Feld().EditTag, "24");
}

TEST_F(LaufTest, BedienelementeMeldenWieAufDerPlattform) {
  const double t0 = port.uhr;
  // The slider clamps and reports a real change of position only.
  kern.ReglerPositionSetzen(25);
  EXPECT_EQ(kern.Feld().Position, 20);
  EXPECT_TRUE(z.Steuerung.BreiteVomRegler);
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, t0);

  kern.EditSetzen(Edit::Laenge, "-11");  // other edits do not touch the flag
  EXPECT_TRUE(z.Steuerung.BreiteVomRegler);
  kern.EditSetzen(Edit::Breite, "54");  // the latitude edit reports its change
  EXPECT_FALSE(z.Steuerung.BreiteVomRegler);

  port.uhr += 1;
  kern.ReglerPositionSetzen(20);
  EXPECT_FALSE(z.Steuerung.BreiteVomRegler);
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, t0);

  kern.ReglerPositionSetzen(-3);
  EXPECT_EQ(kern.Feld().Position, 0);
  EXPECT_TRUE(z.Steuerung.BreiteVomRegler);
  EXPECT_EQ(z.Steuerung.LetzteAktivitaet, port.uhr);

  // A new range moves the slider into it, and that is a change.
  kern.ReglerMaxSetzen(180);
  kern.ReglerPositionSetzen(150);
  kern.EditSetzen(Edit::Breite, "53,5");
  kern.ReglerMaxSetzen(20);
  EXPECT_EQ(kern.Feld().Position, 20);
  EXPECT_TRUE(z.Steuerung.BreiteVomRegler);

  // The radio group reports a changed selection only: selecting the
  // selected item does not put the slider back to speed 10.
  kern.ReglerPositionSetzen(5);
  kern.RadioIndexSetzen(0);
  EXPECT_EQ(kern.Feld().Position, 5);
  kern.RadioIndexSetzen(2);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Sonderlauf);
  kern.RadioIndexSetzen(-1);  // nothing selected: variant kept
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Sonderlauf);
  kern.RadioIndexSetzen(1);
  EXPECT_EQ(z.Eingabe.Laufart, Laufvariante::Dauerlauf);
}

TEST_F(LaufTest, PauseGibtEinzelschrittUndZurueckFrei) {
  struct Fall {
    const char* name;
    Modus modus;
    int radio;
    bool vor;
  };
  const Fall faelle[] = {
      {"Horizontkreis, Pulsieren", &Kern::HorizontkreisWaehlen, 2, false},
      {"Zeitkreis, Lauf 1 Jahr", &Kern::ZeitkreisWaehlen, 0, false},
      {"Tagesbogen, Lauf 1 Jahr", &Kern::TagesbogenWaehlen, 0, false},
      {"Tagesbogen, 1 Tag anzeigen", &Kern::TagesbogenWaehlen, 2, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    (kern.*f.modus)();
    kern.RadioIndexSetzen(f.radio);
    const double t0 = port.uhr;
    kern.PauseUmschalten();
    EXPECT_TRUE(z.Steuerung.Pausiert);
    EXPECT_EQ(z.Steuerung.LetzteAktivitaet, t0);
    EXPECT_TRUE(kern.Feld().EinzelEnabled);
    EXPECT_EQ(kern.Feld().VorEnabled, f.vor);
    kern.LaufBeenden();  // leaves both as they are
    EXPECT_TRUE(kern.Feld().EinzelEnabled);
    EXPECT_EQ(kern.Feld().VorEnabled, f.vor);
    port.uhr += 1;
    kern.PauseUmschalten();
    EXPECT_FALSE(z.Steuerung.Pausiert);
    EXPECT_EQ(z.Steuerung.LetzteAktivitaet, t0);  // resuming does not touch the clock
    EXPECT_FALSE(kern.Feld().EinzelEnabled);
    EXPECT_FALSE(kern.Feld().VorEnabled);
  }
}

TEST_F(LaufTest, BedienfeldUndAusgabefeldEinUndAus) {
  kern.BedienfeldUmschalten();
  EXPECT_FALSE(z.Eingabe.Ansicht.Bedienfeld);
  EXPECT_FALSE(port.bedienfeldSichtbar);
  kern.BedienfeldUmschalten();
  EXPECT_TRUE(z.Eingabe.Ansicht.Bedienfeld);
  EXPECT_TRUE(port.bedienfeldSichtbar);

  port.datenfensterSichtbar = true;
  kern.DatenfensterUmschalten();
  EXPECT_FALSE(z.Eingabe.Ansicht.Datenfenster);
  EXPECT_FALSE(z.Eingabe.Ansicht.Datenfenster);
  EXPECT_FALSE(port.datenfensterSichtbar);
  port.BeiAufruf(1, [this] { kern.LaufBeenden(); });
  Start();
  EXPECT_EQ(port.datenfensterGezeigt, 0);

  kern.DatenfensterUmschalten();
  EXPECT_TRUE(z.Eingabe.Ansicht.Datenfenster);
  EXPECT_TRUE(port.datenfensterSichtbar);
  port.BeiAufruf(2, [this] { kern.LaufBeenden(); });
  port.datenfensterGezeigt = 0;
  Start();
  EXPECT_EQ(port.datenfensterGezeigt, 1);
}

TEST_F(LaufTest, ZeitanzeigeBeschriftetDasDatenfensterNeu) {
  z.Daten.Datenfenster.LabelZeitA = "05:21";
  kern.MezUmschalten();
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (MEZ)");
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitU, "Zeit Untergang (MEZ)");
  EXPECT_EQ(z.Daten.Datenfenster.LabelZeitA, "-");
  kern.OrtszeitUmschalten();  // local time wins over MEZ
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (OZ)");
  kern.MezUmschalten();
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitU, "Zeit Untergang (OZ)");
  kern.OrtszeitUmschalten();
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (UT)");
  EXPECT_FALSE((z.Eingabe.Uhr.Buergerlich == Zeitskala::Mez));
  EXPECT_FALSE(z.Eingabe.Uhr.Ortszeit);
}

TEST_F(LaufTest, SommerzeitBeschriftetDasDatenfensterNeu) {
  kern.MezUmschalten();
  z.Daten.Datenfenster.TitelZeitA = "Zeit Aufgang (MESZ)";
  z.Daten.Datenfenster.LabelZeitA = "06:21";
  kern.SommerzeitUmschalten();
  EXPECT_TRUE(z.Eingabe.Uhr.Sommerzeit);
  // The rows name the scale of their values from the next step on.
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (MEZ)");
  EXPECT_EQ(z.Daten.Datenfenster.LabelZeitA, "-");
  z.Daten.Datenfenster.TitelZeitU = "Zeit Untergang (MESZ)";
  kern.SommerzeitUmschalten();
  EXPECT_FALSE(z.Eingabe.Uhr.Sommerzeit);
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitU, "Zeit Untergang (MEZ)");
}

// A run of the first two days from the start date: each day's date and
// time rows as the data window shows them.
class ZeitzeilenTest : public LaufTest {
 protected:
  std::vector<std::string> ZweiTage() {
    std::vector<std::string> gesehen;
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
      port.BeiDurchgang(durchgang, Punkt::Ende, [&] {
        const DatenfensterTexte& d = z.Daten.Datenfenster;
        gesehen.push_back(d.LabelDatum + " " + d.TitelZeitA + " " + d.LabelZeitA + " " +
                          d.TitelZeitU + " " + d.LabelZeitU);
      });
    }
    port.BeiDurchgang(2, Punkt::Ende, [this] { kern.LaufBeenden(); });
    Start();
    return gesehen;
  }
};

// Across the spring switch the time rows change their caption with their
// values, and the listing names both clocks.
TEST_F(ZeitzeilenTest, SommerzeitImLauf) {
  kern.TagesbogenWaehlen();
  kern.MezUmschalten();
  kern.SommerzeitUmschalten();
  StartdatumSetzen("2014", "3", "29");
  EXPECT_EQ(ZweiTage(),
            (std::vector<std::string>{
                "2014 - 3 - 29 Zeit Aufgang (MEZ) 06:01 Zeit Untergang (MEZ) 18:50",
                "2014 - 3 - 30 Zeit Aufgang (MESZ) 06:59 Zeit Untergang (MESZ) 19:51"}));
  EXPECT_EQ(z.Lauf.Zeitbezeichnung, "(MEZ/MESZ)");
}

TEST_F(LaufTest, AzimutbezugBeimLaufbeginn) {
  struct Fall {
    const char* breite;
    bool sn;
    const char* bezug;  // "S" or "N"
  };
  const Fall faelle[] = {
      {"53,5", true, "S"},   {"53,5", false, "N"}, {"-33,9", true, "N"},
      {"-33,9", false, "S"}, {"-0", true, "S"},  // -0 counts as northern
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.breite) + (f.sn ? " S/N" : " N"));
    if (AzimutAufSN(z.Eingabe) != f.sn) kern.AzimutbezugUmschalten();
    EXPECT_EQ(Menuestand(z, Menuewahl::Azimutbezug).Checked, f.sn);
    kern.EditSetzen(Edit::Breite, f.breite);
    port.BeiAufruf(port.aufrufe + 2, [this] { kern.LaufBeenden(); });
    Start();
    EXPECT_EQ(z.Daten.Datenfenster.TitelAufgang, std::string("Azimut Aufgang (°") + f.bezug + ")");
    EXPECT_EQ(z.Daten.Datenfenster.TitelUntergang,
              std::string("Azimut Untergang (°") + f.bezug + ")");
    ASSERT_EQ(port.zeilen.size(), 1u);
    const double auf = Zahl(Felder(port.zeilen[0]).at(2));
    const double unter = Zahl(Felder(port.zeilen[0]).at(3));
    if (f.sn) {
      EXPECT_LT(auf, 0);
      EXPECT_GT(unter, 0);
    } else {
      EXPECT_GT(auf, 0);
      EXPECT_LT(auf, 180);
      EXPECT_GT(unter, 180);
      EXPECT_LT(unter, 360);
    }
  }
}

// Toggled during a run, the reference renews the captions of the day output
// at once, so that they never stand over values of the other reference.
TEST_F(LaufTest, AzimutbezugWaehrendDesLaufsBeschriftetNeu) {
  struct Fall {
    const char* breite;
    bool sn;            // the reference after the toggle
    const char* bezug;  // "S" or "N"
  };
  const Fall faelle[] = {
      {"53,5", false, "N"}, {"53,5", true, "S"}, {"-33,9", false, "S"}, {"-33,9", true, "N"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.breite) + (f.sn ? " S/N" : " N"));
    if (AzimutAufSN(z.Eingabe) == f.sn) kern.AzimutbezugUmschalten();  // the other one at the start
    kern.EditSetzen(Edit::Breite, f.breite);
    const int start = port.aufrufe;
    std::string nachKlick;
    std::vector<std::string> danach;
    port.BeiAufruf(start + 3, [&] {
      kern.AzimutbezugUmschalten();
      nachKlick = z.Daten.Datenfenster.TitelAufgang + " " + z.Daten.Datenfenster.LabelAufgang;
    });
    port.BeiAufruf(start + 6, [&] {
      danach = {z.Daten.Datenfenster.TitelAufgang, z.Daten.Datenfenster.TitelUntergang,
                z.Daten.Datenfenster.LabelAufgang};
      kern.LaufBeenden();
    });
    Start();
    EXPECT_EQ(nachKlick, std::string("Azimut Aufgang (°") + f.bezug + ") -");
    ASSERT_EQ(danach.size(), 3u);
    EXPECT_EQ(danach[0], std::string("Azimut Aufgang (°") + f.bezug + ")");
    EXPECT_EQ(danach[1], std::string("Azimut Untergang (°") + f.bezug + ")");
    const double auf = Zahl(danach[2]);
    EXPECT_EQ(auf < 0, f.sn) << danach[2];

    // After the run the window follows at once, captions and values, and
    // switching back gives what it showed.
    const DatenfensterTexte vorher = z.Daten.Datenfenster;
    kern.AzimutbezugUmschalten();
    EXPECT_EQ(z.Daten.Datenfenster.TitelAufgang,
              std::string("Azimut Aufgang (°") + (*f.bezug == 'S' ? "N" : "S") + ")");
    EXPECT_NEAR(std::abs(Zahl(z.Daten.Datenfenster.LabelAufgang) - Zahl(vorher.LabelAufgang)), 180,
                0.011);
    EXPECT_EQ(z.Daten.Datenfenster.LabelDatum, vorher.LabelDatum);
    kern.AzimutbezugUmschalten();
    EXPECT_EQ(z.Daten.Datenfenster.TitelAufgang, vorher.TitelAufgang);
    EXPECT_EQ(z.Daten.Datenfenster.LabelAufgang, vorher.LabelAufgang);
    EXPECT_EQ(z.Daten.Datenfenster.LabelZeitA, vorher.LabelZeitA);

    // So does a new clock: the times move by the hour of CET.
    kern.MezUmschalten();
    EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (MEZ)");
    EXPECT_NE(z.Daten.Datenfenster.LabelZeitA, vorher.LabelZeitA);
    kern.MezUmschalten();
    EXPECT_EQ(z.Daten.Datenfenster.LabelZeitA, vorher.LabelZeitA);
  }

  // The solstice output does not use the reference: nothing changes.
  kern.RadioIndexSetzen(2);
  port.BeiAufruf(port.aufrufe + 3, [this] {
    const std::string vorher =
        z.Daten.Datenfenster.TitelAufgang + z.Daten.Datenfenster.LabelAufgang;
    kern.AzimutbezugUmschalten();
    EXPECT_EQ(z.Daten.Datenfenster.TitelAufgang + z.Daten.Datenfenster.LabelAufgang, vorher);
    EXPECT_EQ(z.Daten.Datenfenster.TitelAufgang, "Azimut Aufgang 21/6.");
    kern.LaufBeenden();
  });
  Start();
}

// A place chosen by name: its coordinates go into the edits (West
// positive), its zone's clock is offered; typing a coordinate leaves the
// place and a shown zone clock gives way to UT.
TEST_F(ZeitzeilenTest, OrtUndZonenzeit) {
  using test::TabellenZone;
  const auto zone = std::make_shared<TabellenZone>(
      "America/New_York", std::vector<TabellenZone::Wechsel>{
                              {0, {-18000, false, "EST"}},
                              {JulianischerTag(2014, 3, 9) + 7.0 / 24, {-14400, true, "EDT"}},
                              {JulianischerTag(2014, 11, 2) + 6.0 / 24, {-18000, false, "EST"}}});
  EXPECT_FALSE(Menuestand(z, Menuewahl::Zonenzeit).Enabled);
  kern.ZonenzeitUmschalten();  // without a zone: nothing
  EXPECT_EQ(z.Eingabe.Uhr.Buergerlich, Zeitskala::Ut);

  kern.OrtWaehlen("New York (US)", 40.71427, 74.00597, "America/New_York", zone);
  EXPECT_EQ(kern.Feld().EditLaenge, "74,01");
  EXPECT_EQ(kern.Feld().EditBreite, "40,71");
  EXPECT_TRUE(Menuestand(z, Menuewahl::Zonenzeit).Enabled);
  kern.ZonenzeitUmschalten();
  EXPECT_TRUE(Menuestand(z, Menuewahl::Zonenzeit).Checked);
  EXPECT_FALSE(Menuestand(z, Menuewahl::Mez).Checked);
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufg. (EST/EDT)");

  // Across the switch each row names the clock of its value.
  kern.TagesbogenWaehlen();
  StartdatumSetzen("2014", "3", "8");
  EXPECT_EQ(ZweiTage(), (std::vector<std::string>{
                            "2014 - 3 - 8 Zeit Aufgang (EST) 06:19 Zeit Untergang (EST) 17:55",
                            "2014 - 3 - 9 Zeit Aufgang (EDT) 07:17 Zeit Untergang (EDT) 18:56"}));
  EXPECT_EQ(z.Lauf.Zeitbezeichnung, "(America/New_York, EST/EDT)");
  ASSERT_GE(port.kopf.size(), 2u);
  EXPECT_EQ(port.kopf[1], "Ort: New York (US)");

  kern.OrtVerlassen();
  EXPECT_EQ(z.Ort.Name, "");
  EXPECT_EQ(z.Eingabe.Uhr.Buergerlich, Zeitskala::Ut);
  EXPECT_FALSE(Menuestand(z, Menuewahl::Zonenzeit).Enabled);
  EXPECT_EQ(z.Daten.Datenfenster.TitelZeitA, "Zeit Aufgang (UT)");
}

}  // namespace
}  // namespace velmora::test
