#include "platform/bilderliste.h"

#include <QColor>
#include <QFile>
#include <QString>

#ifdef VELMORA_BILDER_QRC
// Resources compiled into a static library register only when referenced.
static void BilderRessourcenAnmelden() {
  Q_INIT_RESOURCE(bilder);
}
#endif

namespace velmora {

namespace {

struct Eintrag {
  const char* name;
  int breite;
  int hoehe;
};

constexpr std::array<Eintrag, kBilderAnzahl> kEintraege{{
    {"himmelsscheibe", 551, 549},
    {"erdkugel", 233, 233},
    {"sternfeld", 326, 271},
    {"logo", 350, 215},
    {"ringschema", 282, 274},
    {"park", 874, 422},
}};

QImage Laden(const Eintrag& e) {
  const QString pfad = QStringLiteral(":/bilder/%1.png").arg(QLatin1String(e.name));
  if (QFile::exists(pfad)) {
    QImage bild(pfad);
    if (!bild.isNull()) return bild.convertToFormat(QImage::Format_RGB32);
  }
  return Bilderliste::Platzhalter(e.breite, e.hoehe);
}

}  // namespace

Bilderliste::Bilderliste() {
#ifdef VELMORA_BILDER_QRC
  BilderRessourcenAnmelden();
#endif
  for (int i = 0; i < kBilderAnzahl; ++i) bilder_[i] = Laden(kEintraege[i]);
}

Bilderliste::Bilderliste(const std::array<QImage, kBilderAnzahl>& bilder) {
  for (int i = 0; i < kBilderAnzahl; ++i) {
    // Null entries stay null, so Bild returns a null image for them and Transparent returns that
    // unchanged.
    if (!bilder[i].isNull()) bilder_[i] = bilder[i].convertToFormat(QImage::Format_RGB32);
  }
}

const QImage& Bilderliste::Bild(int i) const {
  // A static empty image lets an out-of-range index still return a reference.
  static const QImage kKeines;
  return i >= 0 && i < kBilderAnzahl ? bilder_[i] : kKeines;
}

const QImage& Bilderliste::Transparent(int i) const {
  const QImage& bild = Bild(i);
  if (bild.isNull()) return bild;
  QImage& t = transparent_[i];
  if (t.isNull()) {
    t = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The key is the lower-left pixel's RGB with alpha masked off. Every pixel of that colour,
    // anywhere in the picture, becomes 0, which is fully transparent.
    const QRgb schluessel = bild.pixel(0, bild.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < t.height(); ++y) {
      auto* zeile = reinterpret_cast<QRgb*>(t.scanLine(y));
      for (int x = 0; x < t.width(); ++x) {
        if ((zeile[x] & 0xFFFFFF) == schluessel) zeile[x] = 0;
      }
    }
  }
  return t;
}

QImage Bilderliste::Platzhalter(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(QColor(128, 128, 128));
  bild.setPixel(0, hoehe - 1, qRgb(0, 0, 0));
  return bild;
}

}  // namespace velmora
