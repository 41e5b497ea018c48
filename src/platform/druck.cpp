/*
 * DruckMalen opens one painter on the device, paints the picture page with BildseiteMalen and
 * stops there when the listing has no rows. Otherwise it takes the column names and header lines
 * from the listing's header and has TabelleAnlegen choose a font and column edges. From the page
 * height it works out how many rows fit on a page and on the first page. TabellenSeiten then
 * splits the rows, and each slice is painted on a fresh page below a column header. The returned
 * count includes the picture page.
 */
#include "platform/druck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "output/csvliste.h"
#include "platform/vektorbild.h"

namespace velmora {

namespace {

// Sizes in points: the table starts at 9 and shrinks no further than 5; the caption stays at 10.
constexpr int kTabellenPunkte = 9;
constexpr int kUnterschriftPunkte = 10;
constexpr int kKleinstePunkte = 5;

QFont Druckschrift(int punkte, bool fett = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(punkte);
  f.setBold(fett);
  return f;
}

// An empty line yields one empty field, so it still counts as one column.
QStringList Felder(const std::string& zeile) {
  return QString::fromStdString(zeile).split(QLatin1Char('\t'));
}

// Page 1: the picture as large as the page allows above the caption,
// centred across; the caption wraps onto a second line where it must.
void BildseiteMalen(QPainter& maler, const QRectF seite, const Druckauftrag& auftrag,
                    const Bilderliste& bilder) {
  const QFont schrift = Druckschrift(kUnterschriftPunkte);
  const QFontMetricsF metrik(schrift, maler.device());
  // Half a line separates the picture from the caption.
  const double abstand = metrik.lineSpacing() * 0.5;
  // Measured against the full page width so that the height includes every wrapped caption line.
  const QRectF unterschrift = metrik.boundingRect(QRectF(0, 0, seite.width(), seite.height()),
                                                  Qt::TextWordWrap, auftrag.unterschrift);
  const Zeichnung& z = auftrag.zeichnung;
  double unten = seite.top();
  if (z.breite > 0 && z.hoehe > 0) {
    // At least 1 so the scale stays positive even when the caption fills the page.
    const double platzHoehe = std::max(seite.height() - unterschrift.height() - abstand, 1.0);
    // Fits the frame by whichever side limits it: page 4000 x 6000, frame 800 x 600, caption 100
    // high, gap 50 gives room 5850 and scale min(5, 9.75) = 5, a 4000 x 3000 picture.
    const double massstab = std::min(seite.width() / z.breite, platzHoehe / z.hoehe);
    const double breite = z.breite * massstab;
    maler.save();
    // Centred across, aligned to the page top.
    maler.translate(seite.left() + (seite.width() - breite) / 2, seite.top());
    maler.scale(massstab, massstab);
    ZeichnungMalen(maler, z, bilder);
    maler.restore();
    // A frame of zero size draws nothing and leaves the caption at the top of the page.
    unten += z.hoehe * massstab;
  }
  maler.setFont(schrift);
  maler.setPen(Qt::black);
  maler.drawText(QRectF(seite.left(), unten + abstand, seite.width(), seite.bottom() - unten),
                 Qt::TextWordWrap, auftrag.unterschrift);
}

// The chosen fonts and column geometry, shared by the measuring step and every table page.
struct Tabelle {
  QFont schrift;
  QFont kopfschrift;
  double zeile = 0;            // row pitch
  std::vector<double> rechts;  // right edge of each column
};

// Columns right-aligned, each as wide as its widest text plus a gap; the
// font shrinks until the table fits across the page.
Tabelle TabelleAnlegen(QPaintDevice* geraet, double breite, const std::vector<QString>& namen,
                       const std::vector<std::string>& zeilen) {
  // The column count is the larger of the names and the widest row, so every index written into
  // `weite` below is in range.
  std::size_t spalten = namen.size();
  for (const auto& z : zeilen) spalten = std::max<std::size_t>(spalten, Felder(z).size());
  Tabelle t;
  // Ends either when the table fits or at kKleinstePunkte, where the table is returned even if it
  // is still too wide.
  for (int punkte = kTabellenPunkte;; --punkte) {
    t.schrift = Druckschrift(punkte);
    t.kopfschrift = Druckschrift(punkte, true);
    const QFontMetricsF metrik(t.schrift, geraet);
    const QFontMetricsF kopfMetrik(t.kopfschrift, geraet);
    std::vector<double> weite(spalten, 0.0);
    for (std::size_t i = 0; i < namen.size(); ++i) {
      weite[i] = kopfMetrik.horizontalAdvance(namen[i]);
    }
    for (const auto& z : zeilen) {
      // Such lines are drawn whole across the table later, so they do not widen any column.
      if (IstAbHierZeile(z)) continue;  // a note across the table
      const QStringList f = Felder(z);
      for (qsizetype i = 0; i < f.size(); ++i) {
        weite[i] = std::max(weite[i], metrik.horizontalAdvance(f[i]));
      }
    }
    // The gap between columns is the width of three M's in the body font.
    const double luecke = metrik.horizontalAdvance(QStringLiteral("MMM"));
    t.zeile = std::max(metrik.lineSpacing(), kopfMetrik.lineSpacing());
    t.rechts.clear();
    double x = 0;
    for (double w : weite) {
      // Column edges accumulate with no gap before the first column: widths 40 and 60 with gap 30
      // give right edges 40 and 130.
      x += w + (t.rechts.empty() ? 0 : luecke);
      t.rechts.push_back(x);
    }
    if (x <= breite || punkte <= kKleinstePunkte) return t;
  }
}

// Right-aligns each field at its column's right edge, in the painter's current font, so the caller
// sets the font first; fields beyond the last column are dropped.
void ZeileMalen(QPainter& maler, const Tabelle& t, const QStringList& felder, double links,
                double oben) {
  const QFontMetricsF metrik(maler.font(), maler.device());
  for (qsizetype i = 0; i < felder.size() && i < static_cast<qsizetype>(t.rechts.size()); ++i) {
    const double w = metrik.horizontalAdvance(felder[i]);
    maler.drawText(QPointF(links + t.rechts[i] - w, oben + metrik.ascent()), felder[i]);
  }
}

// The listing's header lines above its column line.
std::vector<QString> Kopftext(const std::vector<std::string>& kopf) {
  std::vector<QString> text;
  for (const auto& zeile : kopf) {
    // Header text ends at the column line beginning with "Nummer ", and trailing empty lines are
    // trimmed.
    if (zeile.rfind("Nummer ", 0) == 0) break;
    text.push_back(QString::fromStdString(zeile));
  }
  while (!text.empty() && text.back().isEmpty()) text.pop_back();
  return text;
}

}  // namespace

// Each page holds its height minus the header row, and never fewer than one row. For 100 rows with
// platz 40 and erste 30 this gives [0,29), [29,68) and [68,100); 0 rows give no pages.
std::vector<Tabellenseite> TabellenSeiten(int zeilen, int platz, int erste) {
  std::vector<Tabellenseite> seiten;
  int von = 0;
  while (von < zeilen) {
    const int hoehe = seiten.empty() ? erste : platz;
    const int anzahl = std::max(hoehe - 1, 1);
    const int bis = std::min(zeilen, von + anzahl);
    seiten.push_back({von, bis});
    von = bis;
  }
  return seiten;
}

std::vector<QString> Spaltennamen(const std::vector<std::string>& kopf) {
  // Column names are separated by a dash with whitespace on both sides; the expression is built
  // once and reused.
  static const QRegularExpression kStrich(QStringLiteral("\\s+-\\s+"));
  for (const auto& zeile : kopf) {
    if (zeile.rfind("Nummer ", 0) != 0) continue;
    const QStringList namen = QString::fromStdString(zeile).split(kStrich);
    return std::vector<QString>(namen.begin(), namen.end());
  }
  return {};
}

int DruckMalen(QPagedPaintDevice& geraet, const Druckauftrag& auftrag, const Bilderliste& bilder) {
  QPainter maler;
  // Nothing is painted when the painter cannot start on the device.
  if (!maler.begin(&geraet)) return 0;
  // Paper has more dots than the screen had pixels: photographs are
  // interpolated, not blown up pixel by pixel.
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  // The page in device units, starting at the origin.
  const QRectF seite(0, 0, geraet.width(), geraet.height());
  BildseiteMalen(maler, seite, auftrag, bilder);
  int seiten = 1;
  if (auftrag.zeilen.empty()) {
    maler.end();
    return seiten;
  }

  const std::vector<QString> namen = Spaltennamen(auftrag.kopf);
  const Tabelle t = TabelleAnlegen(&geraet, seite.width(), namen, auftrag.zeilen);
  const std::vector<QString> kopftext = Kopftext(auftrag.kopf);
  const QFontMetricsF metrik(t.schrift, &geraet);
  // The header lines take their own line spacing and one blank line.
  const double kopfHoehe = kopftext.empty() ? 0 : (kopftext.size() + 1) * metrik.lineSpacing();
  // Row counts per page, rounded down so that no row is cut off at the bottom.
  const int platz = static_cast<int>(std::floor(seite.height() / t.zeile));
  const int erste = static_cast<int>(std::floor((seite.height() - kopfHoehe) / t.zeile));
  // The table is centred, with the left margin clamped to 0 when it is wider than the page.
  const double tabellenLinks =
      seite.left() + std::max(0.0, (seite.width() - (t.rechts.empty() ? 0 : t.rechts.back())) / 2);

  for (const Tabellenseite& s :
       TabellenSeiten(static_cast<int>(auftrag.zeilen.size()), platz, erste)) {
    // Each table page starts on a new page, because page 1 holds the picture.
    geraet.newPage();
    ++seiten;
    double y = seite.top();
    maler.setPen(Qt::black);
    if (s.von == 0) {
      maler.setFont(t.schrift);
      for (const QString& zeile : kopftext) {
        // Header lines longer than the page width are cut with an ellipsis.
        const QString text = metrik.elidedText(zeile, Qt::ElideRight, seite.width());
        maler.drawText(QPointF(seite.left(), y + metrik.ascent()), text);
        y += metrik.lineSpacing();
      }
      if (!kopftext.empty()) y += metrik.lineSpacing();
    }
    if (!namen.empty()) {
      maler.setFont(t.kopfschrift);
      ZeileMalen(maler, t, QStringList(namen.begin(), namen.end()), tabellenLinks, y);
      // The rule lies near the bottom of the header row: row top plus pitch, less half the font's
      // descent.
      const double linie = y + t.zeile - metrik.descent() / 2;
      maler.drawLine(QPointF(tabellenLinks, linie),
                     QPointF(tabellenLinks + t.rechts.back(), linie));
    }
    // A row is reserved for the header even when there are no column names, as TabellenSeiten
    // assumes.
    y += t.zeile;
    maler.setFont(t.schrift);
    for (int i = s.von; i < s.bis; ++i) {
      const std::string& zeile = auftrag.zeilen[i];
      if (IstAbHierZeile(zeile)) {
        // Note lines are drawn as one string from the table's left edge, not split into columns.
        maler.drawText(QPointF(tabellenLinks, y + metrik.ascent()), QString::fromStdString(zeile));
      } else {
        ZeileMalen(maler, t, Felder(zeile), tabellenLinks, y);
      }
      y += t.zeile;
    }
  }
  maler.end();
  return seiten;
}

}  // namespace velmora
