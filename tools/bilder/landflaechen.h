// Land outlines for the globe: read from a shapefile of polygons (only to
// make the small text file once) or from that text file.
#pragma once

#include <QImage>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace bilder {

// Each ring is a closed outline; x = longitude, y = latitude in degrees.
using Umrisse = std::vector<QPolygonF>;

// Reads all polygon rings of an ESRI shapefile (.shp, shape type 5).
bool ausShapefile(const QString& pfad, Umrisse& umrisse, QString& fehler);

// Text file: lines starting with '#' are comments, every other line is one
// ring "lon lat lon lat ..." with one decimal.
bool ausText(const QString& pfad, Umrisse& umrisse, QString& fehler);
bool alsText(const Umrisse& umrisse, const QString& pfad, const QString& kopf, QString& fehler);

// Equirectangular land mask, 255 = land; column 0 is 180 deg W, row 0 is 90 deg N.
QImage landmaske(const Umrisse& umrisse, int breite, int hoehe);

}  // namespace bilder
