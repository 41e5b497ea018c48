// Help pages prepared for Qt's rich text: the bounds, the plain form, and
// that what Qt builds from the result stays within them.
#include "forms/hilfehtml.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

QString Mal(const QString& s, int n) {
  QString aus;
  aus.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) aus += s;
  return aus;
}

// The page as Qt gets it, or nothing.
std::optional<QString> Aufbereitet(const QString& html) {
  std::optional<Hilfeseite> seite = HilfeHtmlAufbereiten(html);
  if (!seite) return std::nullopt;
  return std::move(seite->html);
}

// Tables inside one another in the document Qt makes of `html`.
int TabellenTiefe(const QString& html) {
  QTextDocument dokument;
  dokument.setHtml(html);
  int tiefste = 0;
  std::vector<std::pair<QTextFrame*, int>> offen{{dokument.rootFrame(), 0}};
  while (!offen.empty()) {
    const auto [rahmen, tiefe] = offen.back();
    offen.pop_back();
    const int hier = tiefe + (qobject_cast<QTextTable*>(rahmen) != nullptr ? 1 : 0);
    tiefste = std::max(tiefste, hier);
    for (QTextFrame* kind : rahmen->childFrames()) offen.emplace_back(kind, hier);
  }
  return tiefste;
}

std::set<QString> AnkerNamen(const QTextDocument& dokument) {
  std::set<QString> namen;
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& n : it.fragment().charFormat().anchorNames()) namen.insert(n);
  return namen;
}

// The shipped page comes out as Qt shows it unprepared: the same text, the
// same anchors.
TEST(HilfeHtml, MitgelieferteSeiteWieUnbearbeitet) {
  std::ifstream ein(fs::path(VELMORA_DATA_DIR) / "hilfe" / "ZODUZIZEROVI.html", std::ios::binary);
  const QString html = QString::fromStdString(
      std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>()));
  ASSERT_GT(html.size(), 1000);
  const std::optional<QString> aufbereitet = Aufbereitet(html);
  ASSERT_TRUE(aufbereitet);
  QTextDocument vorher, nachher;
  vorher.setHtml(html);
  nachher.setHtml(*aufbereitet);
  EXPECT_EQ(nachher.toPlainText(), vorher.toPlainText());
  EXPECT_EQ(AnkerNamen(nachher), AnkerNamen(vorher));
  EXPECT_GT(AnkerNamen(nachher).size(), 20u);
}

// Each bound: a page just within it is taken, one just beyond it refused.
TEST(HilfeHtml, GrenzenDerSeite) {
  const auto tabellen = [](int n) {
    return Mal("<table><tr><td>", n) + "x" + Mal("</td></tr></table>", n);
  };
  const auto raster = [](int zeilen, int spalten, const QString& zelle = "<td>x</td>") {
    return "<table>" + Mal("<tr>" + Mal(zelle, spalten) + "</tr>", zeilen) + "</table>";
  };
  const auto stil = [](int regeln) {
    return "<style>" + Mal("p { color: red }\n", regeln) + "</style><p>x</p>";
  };
  const struct {
    const char* name;
    QString html;
    bool genommen;
  } faelle[] = {
      {"Tabellen in Tabellen, an der Grenze", tabellen(kHilfeTiefsteTabellen), true},
      {"Tabellen in Tabellen, eine zu viel", tabellen(kHilfeTiefsteTabellen + 1), false},
      {"25 Tabellen tief", tabellen(25), false},
      {"3000 Tabellen tief", tabellen(3000), false},
      {"verschachtelt, an der Grenze", Mal("<div>", kHilfeTiefsteVerschachtelung), true},
      {"verschachtelt, eins zu viel", Mal("<div>", kHilfeTiefsteVerschachtelung + 1), false},
      {"100 000 verschachtelt", Mal("<b>", 100000), false},
      {"Elemente, an der Grenze", Mal("<b>x</b>", kHilfeMeisteElemente), true},
      {"Elemente, eins zu viel", Mal("<br>", kHilfeMeisteElemente + 1), false},
      // Inside a table each counts twice: table 1, row and cell 2 each.
      {"Elemente in einer Tabelle, an der Grenze",
       "<table><tr><td>" + Mal("<b>x</b>", kHilfeMeisteElemente / 2 - 3), true},
      {"Elemente in einer Tabelle, eins zu viel",
       "<table><tr><td>" + Mal("<b>x</b>", kHilfeMeisteElemente / 2 - 2), false},
      {"Zeichen, an der Grenze", QString(kHilfeMeisteZeichen, u'x'), true},
      {"Zeichen, eins zu viel", QString(kHilfeMeisteZeichen + 1, u'x'), false},
      {"Zeichen in Tabellen",
       Mal("<table><tr><td>", 3) + QString(kHilfeMeisteZeichen / 8 + 1, u'x'), false},
      {"Listenpunkte, an der Grenze", "<ul>" + Mal("<li>x", kHilfeMeisteListenpunkte) + "</ul>",
       true},
      {"Listenpunkte, einer zu viel", "<ul>" + Mal("<li>x</li>", kHilfeMeisteListenpunkte + 1),
       false},
      {"viele Listen", Mal("<ol>" + Mal("<li>x", kHilfeMeisteListenpunkte) + "</ol>", 5), true},
      {"Listenpunkte ohne Liste", Mal("<li>x", kHilfeMeisteListenpunkte + 1), false},
      {"Zellen, an der Grenze", raster(kHilfeMeisteZellen / 64, 1, "<td colspan=64>x</td>"), true},
      {"Zellen, eine Zeile zu viel",
       raster(kHilfeMeisteZellen / 64 + 1, 1, "<td colspan=64>x</td>"), false},
      {"breite Spannen", raster(200, 1, "<td colspan=20480>x</td>"), false},
      // Each row's cell goes right of those reaching down from the rows above.
      {"Spannen über Zeilen", raster(100, 1, "<td rowspan=64>x</td>"), false},
      {"Tabellen nacheinander", Mal(raster(64, 1, "<td colspan=64>x</td>"), 2), true},
      {"Tabellen nacheinander, eine zu viel", Mal(raster(64, 1, "<td colspan=64>x</td>"), 3),
       false},
      {"Zeilen, an der Grenze", "<pre>" + Mal("x\n", kHilfeMeisteZeilen) + "</pre>", true},
      {"Zeilen, eine zu viel", "<pre>" + Mal("x\r\n", kHilfeMeisteZeilen / 2 + 1) + "</pre>",
       false},
      {"Absatztrenner", "<p>" + Mal(QString(QChar::ParagraphSeparator), kHilfeMeisteZeilen + 1),
       false},
      {"Stilregeln, an der Grenze", stil(kHilfeMeisteStilregeln), true},
      {"Stilregeln, eine zu viel", stil(kHilfeMeisteStilregeln + 1), false},
      {"Selektoren", "<style>" + Mal("p,", kHilfeMeisteStilregeln) + "p {}</style>", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(HilfeHtmlAufbereiten(f.html).has_value(), f.genommen);
  }
  // The rules of the page's own style sheets, for the bound it shares with
  // those it names.
  EXPECT_EQ(HilfeHtmlAufbereiten(stil(7) + "<p style='a: b, c'>x, y {}</p>")->stilregeln, 7);
}

// The page written anew: plain tags, every element closed, the open ones
// closed where Qt would not nest an element, nothing else changed.
TEST(HilfeHtml, SchlichteForm) {
  const struct {
    QString ein;
    QString aus;
  } faelle[] = {
      {"<P CLASS=x ALIGN='right'>Text", "<p class=\"x\" align=\"right\">Text</p>"},
      {"a<!-- <table> -->b<!DOCTYPE html><?xml version=\"1.0\"?>c", "abc"},
      {"a < b, a<3 &amp; b>2", "a &lt; b, a&lt;3 &amp; b>2"},
      {"<img src='a\"b' alt=\"<x>\"><br/><hr>",
       "<img src=\"a&quot;b\" alt=\"&lt;x&gt;\" /><br /><hr />"},
      {"<b>fett<i>und kursiv</b> weiter</i>", "<b>fett<i>und kursiv</i></b> weiter"},
      {"<p>eins<p>zwei<div><p>drei</div>", "<p>eins</p><p>zwei<div></div></p><p>drei</p>"},
      {"<ul><li>a<li>b<ul><li>c</ul></ul>", "<ul><li>a</li><li>b<ul><li>c</li></ul></li></ul>"},
      {"<table><tr><td>a<td>b<tr><td>c</table>",
       "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"},
      {"<td>Zelle</td><tr>Zeile</tr><dd>Def</dd><caption>T</caption>", "ZelleZeileDefT"},
      {"<table><tr><td colspan=99999 rowspan=x>a</td><td colspan=' +2 '>b</table>",
       "<table><tr><td colspan=\"64\">a</td><td colspan=\"2\">b</td></tr></table>"},
      {"<head><title>T</title><body>x", "<head><title>T</title></head><body>x</body>"},
      {"<div/>x</div><t&#97;ble>", "<div></div>x<t></t>"},
      {"</b></ table>x<a href=\"unvollständig>y", "x"},
      {"<a href=x onclick=y ü=1 \"q\"=2>z</a>", "<a href=\"x\" onclick=\"y\">z</a>"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ein.toStdString());
    const std::optional<QString> aus = Aufbereitet(f.ein);
    ASSERT_TRUE(aus);
    EXPECT_EQ(aus->toStdString(), f.aus.toStdString());
    EXPECT_TRUE(Aufbereitet(*aus) == aus);  // the plain form stays as it is
  }
}

// Ways to nest tables past the bound that the text does not show as tables
// inside tables: Qt's document never holds more than the bound, whether the
// page is refused or taken.
TEST(HilfeHtml, QtBautNichtMehrAlsGeprueft) {
  const struct {
    const char* name;
    QString html;
  } faelle[] = {
      {"Zellen ohne Tabelle", Mal("<td></tr>", 40)},
      {"Zeilen ohne Tabelle", Mal("<tr><td>", 40)},
      {"Zellen in Zeilen ohne Tabelle", Mal("<tr><td></tr>", 40)},
      {"Tabellen ohne Zeilen", Mal("<table><td>", 40)},
      {"Tabellenteile", Mal("<table><tbody><tr><td><caption><thead>", 40)},
      {"große Buchstaben", Mal("<TABLE><TR><TD>", 40)},
      {"Name mit Entität", Mal("<t&#97;ble><tr><td>", 40)},
      {"Leerzeichen nach <", Mal("< table><tr><td>", 40)},
      {"Ende im Kommentar", Mal("<table><tr><td><!-- </td></tr></table> -->", 40)},
      {"Ende im Attribut", Mal("<table><tr><td><img alt=\"</td></tr></table>\">", 40)},
      {"Ende in Apostrophen", Mal("<table><tr><td><img alt='\\'></td></tr></table>'>", 40)},
      {"Ende mit Leerzeichen", Mal("<table><tr><td></ table></tr></table>", 40)},
      {"Absätze", Mal("<p><table><tr><td><p>", 40)},
      {"Listenpunkte", Mal("<li><table><tr><td><li>", 40)},
      {"Definitionen", Mal("<dl><dd><table><tr><td>", 40)},
      {"selbst geschlossen", Mal("<table/><table><tr><td/><td>", 40)},
      {"Kopf", Mal("<head><table><tr><td><body>", 40)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::optional<QString> aus = Aufbereitet(f.html);
    if (aus) {
      EXPECT_LE(TabellenTiefe(*aus), kHilfeTiefsteTabellen);
    }
  }

  // Random pages of the same pieces.
  const QString stuecke[] = {"<table>", "</table>", "<tr>",        "</tr>", "<td>",   "</td>",
                             "<th>",    "<tbody>",  "<caption>",   "<p>",   "</p>",   "<li>",
                             "<ul>",    "</ul>",    "<dl>",        "<dd>",  "<b>",    "</b>",
                             "<!--",    "-->",      "<img alt=\"", "\">",   "'",      "/>",
                             "</",      "<",        "x",           " ",     "<head>", "<body>"};
  std::mt19937 zufall(20240601);
  std::uniform_int_distribution<int> welches(0, int(std::size(stuecke)) - 1);
  int genommen = 0;
  for (int seite = 0; seite < 400; ++seite) {
    QString html;
    for (int k = 0; k < 300; ++k) html += stuecke[welches(zufall)];
    const std::optional<QString> aus = Aufbereitet(html);
    if (!aus) continue;
    ++genommen;
    ASSERT_LE(TabellenTiefe(*aus), kHilfeTiefsteTabellen) << html.toStdString();
    // Written anew, the result is the same: Qt reads it into the elements
    // it was written from.
    ASSERT_TRUE(Aufbereitet(*aus) == aus) << html.toStdString();
  }
  EXPECT_GT(genommen, 100);
}

// Words longer than the bound get break opportunities, never inside an
// entity or a surrogate pair, and never in style sheets.
TEST(HilfeHtml, LangeWoerterBekommenUmbrueche) {
  const QString lachen = QString::fromUtf8("😀");
  const struct {
    const char* name;
    QString wort;  // as written
    QString text;  // as shown
  } faelle[] = {
      {"Buchstaben", QString(5 * kHilfeLaengstesWort + 7, u'x'),
       QString(5 * kHilfeLaengstesWort + 7, u'x')},
      {"Entitäten", Mal("&amp;", kHilfeLaengstesWort), QString(kHilfeLaengstesWort, u'&')},
      {"Zeichen außerhalb der BMP", Mal(lachen, 2 * kHilfeLaengstesWort + 1),
       Mal(lachen, 2 * kHilfeLaengstesWort + 1)},
      {"über Elemente hinweg", Mal("<b>" + QString(100, u'y') + "</b>", 30), QString(3000, u'y')},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::optional<QString> aus = Aufbereitet("<p>" + f.wort + "</p>");
    ASSERT_TRUE(aus);
    QTextDocument dokument;
    dokument.setHtml(*aus);
    QString text = dokument.toPlainText();
    qsizetype wort = 0, laengstes = 0;
    for (const QChar c : text) {
      wort = c == QChar(0x200B) ? 0 : wort + 1;
      laengstes = std::max(laengstes, wort);
    }
    EXPECT_LE(laengstes, kHilfeLaengstesWort);
    EXPECT_EQ(text.remove(QChar(0x200B)), f.text);
  }
  const QString css = "<style>p" + QString(3 * kHilfeLaengstesWort, u'x') + "{}</style>";
  EXPECT_EQ(Aufbereitet(css), css);
}

}  // namespace
}  // namespace velmora
