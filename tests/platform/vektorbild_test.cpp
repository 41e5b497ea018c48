// The vector canvas: a shown frame drawn again as SVG and PDF holds every
// drawing call of the frame, as paths, text and embedded pictures.
#include "platform/vektorbild.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QFileInfo>
#include <map>
#include <set>

#include "bildlauf.h"
#include "testhilfe/kleinerdatentraeger.h"

namespace velmora::test {
namespace {

struct SvgInhalt {
  bool wohlgeformt = false;
  std::map<QString, int> elemente;
  std::multiset<QString> texte;
};

SvgInhalt SvgLesen(const QByteArray& svg) {
  SvgInhalt inhalt;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    ++inhalt.elemente[name];
    if (name == QLatin1String("text")) inhalt.texte.insert(xml.readElementText());
  }
  inhalt.wohlgeformt = !xml.hasError();
  return inhalt;
}

struct Zaehlung {
  int linien = 0, ellipsen = 0, boegen = 0, texte = 0, bilder = 0;
  std::multiset<QString> textInhalt;
};

// What the recording logs that draws anything: lines of some length, all
// ellipses, arcs, pictures and non-empty texts.
Zaehlung Zaehlen(const Zeichnung& z) {
  Zaehlung n;
  for (const Aufruf& a : z.aufrufe) {
    switch (a.art) {
      case Aufruf::Art::Linie:
        if (a.p[0] != a.p[2] || a.p[1] != a.p[3]) ++n.linien;
        break;
      case Aufruf::Art::Ellipse:
        ++n.ellipsen;
        break;
      case Aufruf::Art::Arc:
        ++n.boegen;
        break;
      case Aufruf::Art::Text:
        if (!a.text.empty()) {
          ++n.texte;
          n.textInhalt.insert(QString::fromStdString(a.text));
        }
        break;
      case Aufruf::Art::Bild:
        ++n.bilder;
        break;
    }
  }
  return n;
}

struct Bildfall {
  const char* modus;  // empty: the start screen
  int schritt;
};
const Bildfall kBilder[] = {
    {"", 1},           {"day-arc", 1},        {"day-arc", 200},
    {"horizon-arc", 3}, {"horizon-circle", 1}, {"horizon-circle", 100},
    {"time-circle", 1}, {"time-circle", 280},
};

TEST(Vektorbild, SvgHaeltJedenAufrufDesBildes) {
  const Bilderliste bilder;
  for (const Bildfall& f : kBilder) {
    SCOPED_TRACE(std::string(*f.modus ? f.modus : "Startbild") + ", Schritt " +
                 std::to_string(f.schritt));
    const Gezeigt g = BildNachSchritt(bilder, f.modus, f.schritt);
    ASSERT_FALSE(g.zeichnung.aufrufe.empty());
    EXPECT_EQ(g.zeichnung.breite, 1280);
    EXPECT_EQ(g.zeichnung.hoehe, 1024);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SvgSchreiben(puffer, g.zeichnung, bilder));
    const SvgInhalt svg = SvgLesen(puffer.data());
    EXPECT_TRUE(svg.wohlgeformt);
    const Zaehlung n = Zaehlen(g.zeichnung);
    const auto anzahl = [&](const char* name) {
      const auto it = svg.elemente.find(QLatin1String(name));
      return it == svg.elemente.end() ? 0 : it->second;
    };
    // Qt writes lines as polylines, arcs as paths, ellipses as circles or
    // ellipses.
    EXPECT_EQ(anzahl("polyline"), n.linien);
    EXPECT_EQ(anzahl("path"), n.boegen);
    EXPECT_EQ(anzahl("circle") + anzahl("ellipse"), n.ellipsen);
    EXPECT_EQ(anzahl("text"), n.texte);
    EXPECT_EQ(svg.texte, n.textInhalt);
    EXPECT_EQ(anzahl("image"), n.bilder);
  }
}

// Replaying a frame on the recording canvas gives the same calls with the
// same pen, brush and font.
TEST(Vektorbild, AbspielenWiederholtJedenAufrufMitSeinemZustand) {
  const Bilderliste bilder;
  for (const Bildfall& f : kBilder) {
    SCOPED_TRACE(f.modus);
    const Gezeigt g = BildNachSchritt(bilder, f.modus, f.schritt);
    Aufzeichnung wieder;
    Abspielen(g.zeichnung.aufrufe, wieder);
    ASSERT_EQ(wieder.aufrufe.size(), g.zeichnung.aufrufe.size());
    for (std::size_t i = 0; i < wieder.aufrufe.size(); ++i) {
      const Aufruf& a = g.zeichnung.aufrufe[i];
      const Aufruf& b = wieder.aufrufe[i];
      ASSERT_EQ(a.art, b.art) << i;
      EXPECT_EQ(a.p, b.p) << i;
      EXPECT_EQ(a.text, b.text) << i;
      EXPECT_EQ(a.bild, b.bild) << i;
      EXPECT_EQ(a.transparent, b.transparent) << i;
      EXPECT_EQ(a.stift.farbe, b.stift.farbe) << i;
      EXPECT_EQ(a.stift.breite, b.stift.breite) << i;
      EXPECT_EQ(a.stift.art, b.stift.art) << i;
      EXPECT_EQ(a.pinsel.art, b.pinsel.art) << i;
      if (a.pinsel.art == Pinselart::Solid) {
        EXPECT_EQ(a.pinsel.farbe, b.pinsel.farbe) << i;
      }
      EXPECT_EQ(a.schrift.name, b.schrift.name) << i;
      EXPECT_EQ(a.schrift.groesse, b.schrift.groesse) << i;
      EXPECT_EQ(a.schrift.farbe, b.schrift.farbe) << i;
    }
  }
}

// The shown frame's calls stay until the next frame is shown: a frame
// drawn but not (yet) shown does not change them.
TEST(Vektorbild, GezeigteZeichnungBleibtBisZumNaechstenBild) {
  const Bilderliste bilder;
  Zeichenflaeche flaeche(bilder);
  flaeche.GroesseSetzen(40, 30);
  EXPECT_TRUE(flaeche.GezeigteZeichnung().aufrufe.empty());
  flaeche.Loeschen();
  flaeche.Leinwand().MoveTo(1, 1);
  flaeche.Leinwand().LineTo(20, 1);
  flaeche.Zeigen();
  ASSERT_EQ(flaeche.GezeigteZeichnung().aufrufe.size(), 1u);
  EXPECT_EQ(flaeche.GezeigteZeichnung().breite, 40);

  flaeche.Loeschen();
  flaeche.Leinwand().Ellipse(0, 0, 10, 10);
  flaeche.Leinwand().Ellipse(5, 5, 10, 10);
  ASSERT_EQ(flaeche.GezeigteZeichnung().aufrufe.size(), 1u);
  EXPECT_EQ(flaeche.GezeigteZeichnung().aufrufe[0].art, Aufruf::Art::Linie);
  flaeche.Zeigen();
  EXPECT_EQ(flaeche.GezeigteZeichnung().aufrufe.size(), 2u);

  // A new size: the next frame has it and only its own calls.
  flaeche.GroesseSetzen(64, 48);
  flaeche.Loeschen();
  flaeche.Leinwand().TextOut(2, 2, "N");
  flaeche.Zeigen();
  ASSERT_EQ(flaeche.GezeigteZeichnung().aufrufe.size(), 1u);
  EXPECT_EQ(flaeche.GezeigteZeichnung().breite, 64);
  EXPECT_EQ(flaeche.GezeigteZeichnung().hoehe, 48);
}

QSizeF PdfSeite(const QByteArray& pdf) {
  static const QRegularExpression kBox(
      QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
  const auto m = kBox.match(QString::fromLatin1(pdf));
  if (!m.hasMatch()) return {};
  return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// A page of the picture's size at 96 pixels per inch; a picture too large
// for a PDF page keeps its proportions on the largest page.
TEST(Vektorbild, PdfSeiteInBildgroesse) {
  const Bilderliste bilder;
  struct Fall {
    int breite, hoehe;
    QSizeF punkte;
    double toleranz;
  };
  const Fall faelle[] = {
      {1280, 1024, {960, 768}, 0.5}, {1, 1, {0.75, 0.75}, 0.5}, {32767, 100, {14390, 44}, 10}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    Zeichnung z{f.breite, f.hoehe, {}};
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(PdfSchreiben(puffer, z, bilder));
    const QSizeF seite = PdfSeite(puffer.data());
    EXPECT_NEAR(seite.width(), f.punkte.width(), f.toleranz);
    EXPECT_NEAR(seite.height(), f.punkte.height(), f.toleranz);
    EXPECT_LE(seite.width(), 14400);
  }
}

// Every font-family attribute names a list that ends in the generic
// family; the pictures' Arial comes with Liberation Sans, its metric twin.
TEST(Vektorbild, SvgNenntErsatzschriften) {
  const Bilderliste bilder;
  const Gezeigt g = BildNachSchritt(bilder, "day-arc", 1, 640, 480);
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(SvgSchreiben(puffer, g.zeichnung, bilder));
  std::set<QString> familien;
  QXmlStreamReader xml(puffer.data());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto wert = xml.attributes().value(QLatin1String("font-family"));
    if (!wert.isNull()) familien.insert(wert.toString());
  }
  ASSERT_FALSE(xml.hasError());
  ASSERT_FALSE(familien.empty());
  for (const QString& f : familien) {
    EXPECT_TRUE(f.endsWith(QLatin1String("sans-serif"))) << f.toStdString();
  }
  EXPECT_EQ(familien.count(QStringLiteral("Arial, Liberation Sans, sans-serif")), 1u);
  EXPECT_EQ(familien.count(QStringLiteral("Arial")), 0u);
}

// Every in-use entry of the PDF's cross-reference table points at its
// object: "N 0 obj" at that offset.
bool QuerverweiseStimmen(const QByteArray& pdf) {
  const qsizetype xref = pdf.lastIndexOf("\nxref\n");
  if (xref < 0) return false;
  QList<QByteArray> zeilen = pdf.mid(xref + 6).split('\n');
  if (zeilen.size() < 2) return false;
  const QList<QByteArray> kopf = zeilen[0].trimmed().split(' ');
  if (kopf.size() != 2) return false;
  const int erstes = kopf[0].toInt();
  const int anzahl = kopf[1].toInt();
  if (anzahl < 2 || zeilen.size() < anzahl + 1) return false;
  for (int i = 0; i < anzahl; ++i) {
    const QList<QByteArray> eintrag = zeilen[i + 1].trimmed().split(' ');
    if (eintrag.size() != 3) return false;
    if (eintrag[2] != "n") continue;
    const qsizetype stelle = eintrag[0].toLongLong();
    if (!pdf.mid(stelle).startsWith(QByteArray::number(erstes + i) + " 0 obj")) return false;
  }
  return true;
}

// The same picture gives the same PDF bytes: no creation date, unless
// SOURCE_DATE_EPOCH (whole seconds since 1970) sets one, in UTC. The file
// stays sound either way.
TEST(Vektorbild, PdfOhneZeitstempelAusserMitSourceDateEpoch) {
  const Bilderliste bilder;
  const Gezeigt g = BildNachSchritt(bilder, "horizon-circle", 1, 320, 256);
  const QByteArray vorher = qgetenv("SOURCE_DATE_EPOCH");
  const bool gesetzt = qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH");
  const auto pdf = [&] {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(PdfSchreiben(puffer, g.zeichnung, bilder));
    return puffer.data();
  };
  const struct {
    const char* epoche;  // null: unset
    const char* datum;   // null: no date
  } faelle[] = {
      {nullptr, nullptr},
      {"1700000000", "/CreationDate (D:20231114221320Z)"},
      {"0", "/CreationDate (D:19700101000000Z)"},
      {"253402300799", "/CreationDate (D:99991231235959Z)"},
      {"", nullptr},
      {"gestern", nullptr},
      {"-5", nullptr},
      {"1e9", nullptr},
      {"253402300800", nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.epoche ? f.epoche : "(unset)");
    if (f.epoche != nullptr) {
      qputenv("SOURCE_DATE_EPOCH", f.epoche);
    } else {
      qunsetenv("SOURCE_DATE_EPOCH");
    }
    const QByteArray erstes = pdf();
    EXPECT_EQ(pdf(), erstes);
    EXPECT_TRUE(QuerverweiseStimmen(erstes));
    EXPECT_TRUE(erstes.endsWith("%%EOF\n"));
    if (f.datum != nullptr) {
      EXPECT_TRUE(erstes.contains(f.datum));
      EXPECT_EQ(erstes.count("/CreationDate"), 1);
    } else {
      EXPECT_FALSE(erstes.contains("/CreationDate"));
    }
  }
  if (gesetzt) {
    qputenv("SOURCE_DATE_EPOCH", vorher);
  } else {
    qunsetenv("SOURCE_DATE_EPOCH");
  }
}

TEST(Vektorbild, FormatNachEndung) {
  EXPECT_EQ(BildformatVonName("a.png"), Bildformat::Png);
  EXPECT_EQ(BildformatVonName("/x/B.SVG"), Bildformat::Svg);
  EXPECT_EQ(BildformatVonName("c.d.Pdf"), Bildformat::Pdf);
  EXPECT_EQ(BildformatVonName("bild"), std::nullopt);
  EXPECT_EQ(BildformatVonName("bild.jpg"), std::nullopt);
  EXPECT_EQ(BildformatVonName("png"), std::nullopt);
}

// Saving replaces a file only with a complete one; a failure says why in
// German and leaves nothing behind.
TEST(Vektorbild, SpeichernGanzOderGarNicht) {
  const Bilderliste bilder;
  const Gezeigt g = BildNachSchritt(bilder, "day-arc", 1, 320, 256);
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QString fehler;
  for (const Bildformat format : {Bildformat::Png, Bildformat::Svg, Bildformat::Pdf}) {
    const QString datei = tmp.filePath("bild." + Endung(format));
    ASSERT_TRUE(BildSpeichern(datei, format, g.bild, g.zeichnung, bilder, fehler)) << fehler.toStdString();
    EXPECT_GT(QFileInfo(datei).size(), 100);
  }
  // PNG is the shown frame to the pixel.
  EXPECT_EQ(QImage(tmp.filePath("bild.png")).convertToFormat(QImage::Format_RGB32),
            g.bild.convertToFormat(QImage::Format_RGB32));

  // Nothing shown yet: no PNG, and the old file stays.
  const QString alt = tmp.filePath("bild.png");
  const qint64 groesse = QFileInfo(alt).size();
  EXPECT_FALSE(BildSpeichern(alt, Bildformat::Png, QImage(), Zeichnung{}, bilder, fehler));
  EXPECT_FALSE(fehler.isEmpty());
  EXPECT_EQ(QFileInfo(alt).size(), groesse);

  fehler.clear();
  EXPECT_FALSE(BildSpeichern(tmp.filePath("fehlt/bild.svg"), Bildformat::Svg, g.bild, g.zeichnung,
                             bilder, fehler));
  EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei lässt sich nicht anlegen"))) << fehler.toStdString();
  EXPECT_FALSE(QFile::exists(tmp.filePath("fehlt/bild.svg")));
}

// "Bild speichern" as SVG over an existing picture on a full disk (a
// 64 KiB tmpfs, full or with one page left): the save fails and says why
// in German, the old picture keeps its content, and no temporary file is
// left behind.
TEST(Vektorbild, VollerDatentraegerLaesstDasAlteBildStehen) {
  const Bilderliste bilder;
  const Gezeigt g = BildNachSchritt(bilder, "day-arc", 1, 640, 480);
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  ASSERT_TRUE(SvgSchreiben(svg, g.zeichnung, bilder));
  const std::string alt = "<svg xmlns=\"http://www.w3.org/2000/svg\"><!-- altes Bild --></svg>\n";
  ASSERT_GT(svg.data().size(), static_cast<qsizetype>(alt.size()) + 4096);

  for (const long long frei : {0, 4096}) {
    SCOPED_TRACE(testing::Message() << frei << " bytes left");
    KleinerDatentraeger platte;
    if (!platte.Bereit()) GTEST_SKIP() << platte.Grund();
    const std::filesystem::path datei = platte.Pfad() / "bild.svg";
    DateiAnlegen(datei, alt);
    ASSERT_GT(platte.Fuellen(frei), 0);

    QString fehler;
    EXPECT_FALSE(BildSpeichern(QString::fromStdString(datei.string()), Bildformat::Svg, g.bild,
                               g.zeichnung, bilder, fehler));
    EXPECT_EQ(fehler, QStringLiteral(
                          "Die Datei lässt sich nicht schreiben: Kein Platz mehr auf dem Datenträger."));
    EXPECT_EQ(DateiInhalt(datei), alt);
    EXPECT_EQ(platte.Namen(), (std::set<std::string>{"bild.svg", "fuellung"}));
  }
}

}  // namespace
}  // namespace velmora::test
