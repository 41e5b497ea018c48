// One function per picture; each returns the finished image.
#pragma once

#include "landflaechen.h"

#include <QImage>

namespace bilder {

QImage himmelsscheibe();                      // 551 x 549, RGB
QImage erdkugel(const Umrisse& land);         // 233 x 233, RGB
QImage sternfeld();                           // 326 x 271, 8-bit palette
QImage logo();                                // 350 x 215, RGB
QImage ringschema();                          // 282 x 274, RGB
QImage park();                                // 874 x 422, RGB
QImage hinweis(const QImage& logoBild);       // 789 x 701, RGB; the logo drawn small

// The program's icon, square, with transparency: as a picture of the given
// size, or as scalable SVG (256 x 256 units) into a file.
QImage symbol(int groesse);
bool symbolAlsSvg(const QString& datei);

// Writes the picture as JPEG; returns false and reports on failure.
bool alsJpegSpeichern(const QImage& bild, const QString& datei);

}  // namespace bilder
