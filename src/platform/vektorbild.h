// Saving a shown frame: PNG is the frame's pixels; SVG and PDF draw the
// frame's calls again on the vector canvas at the picture's size.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "platform/bilderliste.h"
#include "platform/vektorleinwand.h"

class QByteArray;
class QIODevice;
class QPainter;

namespace velmora {

enum class Bildformat { Png, Svg, Pdf };

// The format a file name's suffix asks for (any case); none for others.
std::optional<Bildformat> BildformatVonName(const QString& datei);
// The suffix of a format, without the dot.
QString Endung(Bildformat format);

// Draws the frame on the painter in its current coordinates (one unit per
// picture pixel): the picture black, then its calls, clipped to it.
void ZeichnungMalen(QPainter& maler, const Zeichnung& zeichnung, const Bilderliste& bilder);

// The frame as SVG or PDF of the picture's size, written to `ziel`. The
// SVG names fallbacks behind each font family (Arial, Liberation Sans,
// sans-serif). The PDF carries no creation date, so the same picture gives
// the same bytes, unless SOURCE_DATE_EPOCH sets one.
bool SvgSchreiben(QIODevice& ziel, const Zeichnung& zeichnung, const Bilderliste& bilder);
bool PdfSchreiben(QIODevice& ziel, const Zeichnung& zeichnung, const Bilderliste& bilder);

// The frame's bytes in the format: PNG from the pixels, SVG and PDF drawn
// again from the calls. False when they could not be made (no pixels).
bool BildErzeugen(Bildformat format, const QImage& bild, const Zeichnung& zeichnung,
                  const Bilderliste& bilder, QByteArray& daten);

// Saves the frame in the format: the picture is made in memory, then
// written as DateiGanzSchreiben writes (a regular file is replaced only by
// a complete one; a device, FIFO or folder is refused). On failure false
// and the German reason in `fehler`, such as "Die Datei lässt sich nicht
// schreiben: Kein Platz mehr auf dem Datenträger."
bool BildSpeichern(const QString& datei, Bildformat format, const QImage& bild,
                   const Zeichnung& zeichnung, const Bilderliste& bilder, QString& fehler);

}  // namespace velmora
