// Printing offscreen into a PDF: the picture page, then the listing as a
// table whose column header repeats on every page.
#include "platform/druck.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sstream>

#include "bildlauf.h"

namespace velmora::test {
namespace {

// The listing of a whole default run (horizon circle, one year from
// 2014-03-21): its header lines and 365 rows.
void Liste(std::vector<std::string>& kopf, std::vector<std::string>& zeilen) {
  std::ostringstream aus, fehler;
  StapelOptionen opt;
  opt.dezimaltrenner = ',';
  ASSERT_EQ(StapelLauf(Reihen(), opt, aus, fehler), 0) << fehler.str();
  std::istringstream ein(aus.str());
  std::string zeile;
  bool spalten = false;
  while (std::getline(ein, zeile)) {
    if (spalten && !zeile.empty()) {
      zeilen.push_back(zeile);
    } else {
      kopf.push_back(zeile);
    }
    if (zeile.rfind("Nummer", 0) == 0) spalten = true;
  }
}

int PdfSeiten(const QByteArray& pdf) {
  static const QRegularExpression kSeite(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  return static_cast<int>(QString::fromLatin1(pdf).count(kSeite));
}

TEST(Druck, TabellenSeitenTeilenDieZeilenAuf) {
  struct Fall {
    int zeilen, platz, erste;
    std::vector<std::pair<int, int>> seiten;
  };
  const Fall faelle[] = {
      {0, 10, 5, {}},
      {4, 10, 5, {{0, 4}}},
      {5, 10, 5, {{0, 4}, {4, 5}}},
      {22, 10, 5, {{0, 4}, {4, 13}, {13, 22}}},
      // No room at all still moves on, one row per page.
      {3, 0, -2, {{0, 1}, {1, 2}, {2, 3}}},
  };
  for (const Fall& f : faelle) {
    std::vector<std::pair<int, int>> seiten;
    for (const auto& s : TabellenSeiten(f.zeilen, f.platz, f.erste))
      seiten.emplace_back(s.von, s.bis);
    EXPECT_EQ(seiten, f.seiten) << f.zeilen << " Zeilen";
  }
}

TEST(Druck, SpaltennamenAusDerKopfzeile) {
  const std::vector<std::string> kopf = {
      "Datenausgabe", "",
      "Nummer   -    Datum    -    AzimutAuf - AzimutUnt - Mitt.Hoehe - ZeitAuf - ZeitUnt(UT)", ""};
  const std::vector<QString> erwartet = {"Nummer",     "Datum",   "AzimutAuf",  "AzimutUnt",
                                         "Mitt.Hoehe", "ZeitAuf", "ZeitUnt(UT)"};
  EXPECT_EQ(Spaltennamen(kopf), erwartet);
  EXPECT_TRUE(Spaltennamen({"bei dieser Option keine Datenausgabe"}).empty());
}

// A year's listing on A4: the picture page and the table pages; the
// header repeats on every page and every row is printed once, in order.
TEST(Druck, JahreslisteAlsPdf) {
  const Bilderliste bilder;
  Druckauftrag auftrag;
  auftrag.zeichnung = BildNachSchritt(bilder, "horizon-circle", 365).zeichnung;
  auftrag.unterschrift = QStringLiteral("Horizontkreis · Breite 53,5° N");
  Liste(auftrag.kopf, auftrag.zeilen);
  ASSERT_EQ(auftrag.zeilen.size(), 365u);

  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString datei = tmp.filePath("druck.pdf");
  int seiten = 0;
  {
    QPdfWriter pdf(datei);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(1200);
    seiten = DruckMalen(pdf, auftrag, bilder);
  }
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(PdfSeiten(f.readAll()), seiten);
  // 9-point rows: 72 on the first table page below the listing's header
  // lines, 78 on the others.
  EXPECT_EQ(seiten, 6);

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext fehlt (poppler-utils)";
  int naechste = 1;
  for (int s = 1; s <= seiten; ++s) {
    QProcess p;
    p.start(pdftotext, {"-layout", "-f", QString::number(s), "-l", QString::number(s), datei, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    if (s == 1) {
      EXPECT_TRUE(zeilen.join('\n').contains(auftrag.unterschrift));
      continue;
    }
    const QStringList erste = zeilen.filter(QRegularExpression("\\S"));
    ASSERT_FALSE(erste.isEmpty());
    const qsizetype kopfzeile =
        erste.indexOf(QRegularExpression("\\s*Nummer\\s+Datum\\s+AzimutAuf.*"));
    EXPECT_GE(kopfzeile, 0) << "Seite " << s;
    if (s == 2) {
      EXPECT_TRUE(erste[0].contains("Datenausgabe"));
    } else {
      EXPECT_EQ(kopfzeile, 0) << "Seite " << s;
    }
    for (qsizetype i = kopfzeile + 1; i < erste.size(); ++i) {
      const QString nummer = erste[i].trimmed().section(' ', 0, 0);
      EXPECT_EQ(nummer.toInt(), naechste) << "Seite " << s << ": " << erste[i].toStdString();
      ++naechste;
    }
  }
  EXPECT_EQ(naechste, 366);
}

// A line "ab hier: ..." of a run whose clock changed stands across the
// table as it is and leaves the columns as they were.
TEST(Druck, AbHierZeileUeberDieTabelle) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext fehlt (poppler-utils)";
  const Bilderliste bilder;
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const auto tabelle = [&](bool mitHinweis) {
    Druckauftrag auftrag;
    Liste(auftrag.kopf, auftrag.zeilen);
    auftrag.zeilen.resize(10);
    if (mitHinweis) auftrag.zeilen.insert(auftrag.zeilen.begin() + 5, "ab hier: Zeiten in MEZ");
    const QString datei = tmp.filePath(mitHinweis ? "mit.pdf" : "ohne.pdf");
    {
      QPdfWriter pdf(datei);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setResolution(1200);
      EXPECT_EQ(DruckMalen(pdf, auftrag, bilder), 2);
    }
    QProcess p;
    p.start(pdftotext, {"-layout", "-f", "2", "-l", "2", datei, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList zeilen;
    for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
      if (!z.trimmed().isEmpty()) zeilen << z.simplified();
    }
    return zeilen;
  };
  const QStringList ohne = tabelle(false);
  QStringList mit = tabelle(true);
  const qsizetype hinweis = mit.indexOf(QStringLiteral("ab hier: Zeiten in MEZ"));
  ASSERT_EQ(hinweis, ohne.indexOf(QRegularExpression("6 .*"))) << mit.join('\n').toStdString();
  mit.removeAt(hinweis);
  EXPECT_EQ(mit, ohne);
}

TEST(Druck, OhneZeilenNurDasBild) {
  const Bilderliste bilder;
  Druckauftrag auftrag;
  auftrag.zeichnung = BildNachSchritt(bilder, "horizon-arc", 1, 200, 100).zeichnung;
  auftrag.kopf = {"bei dieser Option keine Datenausgabe"};
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&puffer);
  EXPECT_EQ(DruckMalen(pdf, auftrag, bilder), 1);
}

}  // namespace
}  // namespace velmora::test
