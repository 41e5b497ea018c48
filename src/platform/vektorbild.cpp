#include "platform/vektorbild.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "daten/schreiben.h"

namespace velmora {

namespace {

// Screen pixels per inch: the picture's pixels keep their size on paper.
constexpr int kDpi = 96;
// The largest page side readers accept, in points (200 inches).
constexpr double kGroesstePdfSeite = 14400;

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
  QSvgGenerator svg;
  svg.setOutputDevice(&ziel);
  svg.setSize(QSize(zeichnung.breite, zeichnung.hoehe));
  svg.setViewBox(QRect(0, 0, zeichnung.breite, zeichnung.hoehe));
  svg.setResolution(kDpi);
  svg.setTitle(QStringLiteral("Velmora"));
  QPainter maler;
  if (!maler.begin(&svg)) return false;
  ZeichnungMalen(maler, zeichnung, bilder);
  return maler.end();
}

bool PdfSchreiben(QIODevice& ziel, const Zeichnung& zeichnung, const Bilderliste& bilder) {
  const int breite = std::max(zeichnung.breite, 1);
  const int hoehe = std::max(zeichnung.hoehe, 1);
  // Pixels at 96 per inch; a picture too large for a page at that size
  // gets more pixels per inch.
  const double zoll = std::max(breite, hoehe) / static_cast<double>(kDpi);
  const int dpi = zoll * 72 <= kGroesstePdfSeite
                      ? kDpi
                      : static_cast<int>(std::ceil(std::max(breite, hoehe) * 72 / kGroesstePdfSeite));
  QPdfWriter pdf(&ziel);
  pdf.setCreator(QStringLiteral("Velmora"));
  pdf.setTitle(QStringLiteral("Velmora"));
  pdf.setResolution(dpi);
  const QSizeF punkte(breite * 72.0 / dpi, hoehe * 72.0 / dpi);
  pdf.setPageLayout(QPageLayout(QPageSize(punkte, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                QPageLayout::Portrait, QMarginsF()));
  QPainter maler;
  if (!maler.begin(&pdf)) return false;
  // The device's pixels may differ a little from the picture's after
  // rounding the page to points.
  maler.scale(pdf.width() / static_cast<double>(breite), pdf.height() / static_cast<double>(hoehe));
  ZeichnungMalen(maler, zeichnung, bilder);
  return maler.end();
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
  const SchreibErgebnis e =
      DateiGanzSchreiben(QFile::encodeName(datei).toStdString(),
                         std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())),
                         Schreibmodus::NurRegulaer);
  if (e.ok()) return true;
  fehler = QString::fromStdString(SchreibMeldung(e));
  return false;
}

}  // namespace velmora
