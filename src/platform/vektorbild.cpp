#include "platform/vektorbild.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/dateischreiben.h"

namespace velmora {

namespace {

// Screen pixels per inch: the picture's pixels keep their size on paper.
constexpr int kDpi = 96;
// The largest page side readers accept, in points (200 inches).
constexpr double kGroesstePdfSeite = 14400;

// The family list a viewer gets for a family QSvgGenerator names: Arial,
// the family the pictures' text is measured in, with its metric twin
// Liberation Sans; any family with the generic sans-serif behind it, so a
// viewer without them does not fall back to a serif font.
QByteArray Familienliste(const QByteArray& familie) {
  if (familie == "Arial") return QByteArrayLiteral("Arial, Liberation Sans, sans-serif");
  if (familie.isEmpty() || familie == "Sans Serif") return QByteArrayLiteral("sans-serif");
  if (familie.contains(',')) return familie;
  return familie + QByteArrayLiteral(", sans-serif");
}

// QSvgGenerator writes one family per font-family attribute; each gets its
// fallbacks.
QByteArray SchriftfamilienErgaenzen(const QByteArray& svg) {
  static const QByteArray kAttribut = QByteArrayLiteral("font-family=\"");
  QByteArray aus;
  aus.reserve(svg.size() + svg.size() / 8);
  qsizetype von = 0;
  for (;;) {
    const qsizetype attribut = svg.indexOf(kAttribut, von);
    if (attribut < 0) break;
    const qsizetype anfang = attribut + kAttribut.size();
    const qsizetype ende = svg.indexOf('"', anfang);
    if (ende < 0) break;
    aus.append(svg.constData() + von, anfang - von);
    aus.append(Familienliste(svg.mid(anfang, ende - anfang)));
    von = ende;
  }
  aus.append(svg.constData() + von, svg.size() - von);
  return aus;
}

// SOURCE_DATE_EPOCH as whole seconds since 1970 up to the end of the year
// 9999; none when it is unset or not such a number.
std::optional<qint64> QuellDatum() {
  const QByteArray wert = qgetenv("SOURCE_DATE_EPOCH");
  if (wert.isEmpty() || wert.size() > 12) return std::nullopt;
  qint64 sekunden = 0;
  for (const char c : wert) {
    if (c < '0' || c > '9') return std::nullopt;
    sekunden = sekunden * 10 + (c - '0');
  }
  constexpr qint64 kEndeDes9999 = 253402300799;
  if (sekunden > kEndeDes9999) return std::nullopt;
  return sekunden;
}

// QPdfWriter stamps its Info dictionary with the time of writing, so two
// saves of one picture would differ. The stamp is overwritten in place, the
// file keeping its length so the cross-reference offsets stay right: with
// blanks, or with the date SOURCE_DATE_EPOCH gives (in UTC), as
// reproducible builds ask.
void ErstellungsdatumSetzen(QByteArray& pdf) {
  static const QByteArray kSchluessel = QByteArrayLiteral("/CreationDate (");
  const qsizetype infoEnde = pdf.indexOf("endobj");
  const qsizetype anfang = pdf.indexOf(kSchluessel);
  if (anfang < 0 || (infoEnde >= 0 && anfang > infoEnde)) return;
  const qsizetype ende = pdf.indexOf(')', anfang + kSchluessel.size());
  if (ende < 0) return;
  const qsizetype laenge = ende + 1 - anfang;
  QByteArray ersatz;
  if (const std::optional<qint64> datum = QuellDatum()) {
    const QDateTime zeit = QDateTime::fromSecsSinceEpoch(*datum, Qt::UTC);
    ersatz = kSchluessel + "D:" + zeit.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
  }
  if (ersatz.size() > laenge) return;
  ersatz.append(laenge - ersatz.size(), ' ');
  pdf.replace(anfang, laenge, ersatz);
}

}  // namespace

std::optional<Bildformat> BildformatVonName(const QString& datei) {
  const QString endung = QFileInfo(datei).suffix().toLower();
  if (endung == QLatin1String("png")) return Bildformat::Png;
  if (endung == QLatin1String("svg")) return Bildformat::Svg;
  if (endung == QLatin1String("pdf")) return Bildformat::Pdf;
  return std::nullopt;
}

QString Endung(Bildformat format) {
  switch (format) {
    case Bildformat::Svg:
      return QStringLiteral("svg");
    case Bildformat::Pdf:
      return QStringLiteral("pdf");
    case Bildformat::Png:
      break;
  }
  return QStringLiteral("png");
}

void ZeichnungMalen(QPainter& maler, const Zeichnung& zeichnung, const Bilderliste& bilder) {
  maler.save();
  maler.setClipRect(QRect(0, 0, zeichnung.breite, zeichnung.hoehe), Qt::IntersectClip);
  VektorLeinwand leinwand(maler, bilder, zeichnung.breite, zeichnung.hoehe);
  leinwand.Loeschen();
  Abspielen(zeichnung.aufrufe, leinwand);
  maler.restore();
}

bool SvgSchreiben(QIODevice& ziel, const Zeichnung& zeichnung, const Bilderliste& bilder) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&puffer);
  svg.setSize(QSize(zeichnung.breite, zeichnung.hoehe));
  svg.setViewBox(QRect(0, 0, zeichnung.breite, zeichnung.hoehe));
  svg.setResolution(kDpi);
  svg.setTitle(QStringLiteral("Velmora"));
  QPainter maler;
  if (!maler.begin(&svg)) return false;
  ZeichnungMalen(maler, zeichnung, bilder);
  if (!maler.end()) return false;
  const QByteArray aus = SchriftfamilienErgaenzen(daten);
  return ziel.write(aus) == aus.size();
}

bool PdfSchreiben(QIODevice& ziel, const Zeichnung& zeichnung, const Bilderliste& bilder) {
  const int breite = std::max(zeichnung.breite, 1);
  const int hoehe = std::max(zeichnung.hoehe, 1);
  // Pixels at 96 per inch; a picture too large for a page at that size
  // gets more pixels per inch.
  const double zoll = std::max(breite, hoehe) / static_cast<double>(kDpi);
  const int dpi =
      zoll * 72 <= kGroesstePdfSeite
          ? kDpi
          : static_cast<int>(std::ceil(std::max(breite, hoehe) * 72 / kGroesstePdfSeite));
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&puffer);
  pdf.setCreator(QStringLiteral("Velmora"));
  pdf.setTitle(QStringLiteral("Velmora"));
  pdf.setResolution(dpi);
  const QSizeF punkte(breite * 72.0 / dpi, hoehe * 72.0 / dpi);
  pdf.setPageLayout(
      QPageLayout(QPageSize(punkte, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter maler;
  if (!maler.begin(&pdf)) return false;
  // The device's pixels may differ a little from the picture's after
  // rounding the page to points.
  maler.scale(pdf.width() / static_cast<double>(breite), pdf.height() / static_cast<double>(hoehe));
  ZeichnungMalen(maler, zeichnung, bilder);
  if (!maler.end()) return false;
  ErstellungsdatumSetzen(daten);
  return ziel.write(daten) == daten.size();
}

bool BildErzeugen(Bildformat format, const QImage& bild, const Zeichnung& zeichnung,
                  const Bilderliste& bilder, QByteArray& daten) {
  daten.clear();
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  switch (format) {
    case Bildformat::Png:
      return !bild.isNull() && bild.save(&puffer, "PNG");
    case Bildformat::Svg:
      return SvgSchreiben(puffer, zeichnung, bilder);
    case Bildformat::Pdf:
      return PdfSchreiben(puffer, zeichnung, bilder);
  }
  return false;
}

bool BildSpeichern(const QString& datei, Bildformat format, const QImage& bild,
                   const Zeichnung& zeichnung, const Bilderliste& bilder, QString& fehler) {
  // The whole picture first, then the file in one go.
  QByteArray daten;
  if (!BildErzeugen(format, bild, zeichnung, bilder, daten)) {
    fehler = QStringLiteral("Das Bild ließ sich nicht schreiben.");
    return false;
  }
  return DateiSchreiben(datei, daten, fehler);
}

}  // namespace velmora
