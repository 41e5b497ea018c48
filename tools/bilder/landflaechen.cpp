/*
 * Reads land outlines as rings of longitude/latitude points, either from the polygon records of an
 * ESRI shapefile or from a text format with one ring per line. Writes that text format back with
 * coordinates rounded to tenths of a degree, and paints the rings into a grey mask spanning the
 * whole globe. Both readers append to the caller's container; on failure they set fehler and
 * return false, keeping the rings read so far. alsText writes at least three pairs per line, which
 * ausText accepts.
 */
#include "landflaechen.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextStream>

#include <cmath>
#include <cstring>

namespace bilder {

namespace {

// Big-endian 32-bit integer for the file code and record lengths; leseKlein reads the
// little-endian fields inside record contents.
int32_t leseGross(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return int32_t(uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]));
}

int32_t leseKlein(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return int32_t(uint32_t(u[3]) << 24 | uint32_t(u[2]) << 16 | uint32_t(u[1]) << 8 | uint32_t(u[0]));
}

double leseDouble(const char* p)
{
    // shapefile doubles are little-endian, as on every machine this runs on
    double d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

}  // namespace

bool ausShapefile(const QString& pfad, Umrisse& umrisse, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = pfad + QStringLiteral(": ") + f.errorString();
        return false;
    }
    const QByteArray d = f.readAll();
    // 9994 is the file code at the start of the 100-byte shapefile header, after which the records
    // follow.
    if (d.size() < 100 || leseGross(d.constData()) != 9994) {
        fehler = pfad + QStringLiteral(": keine Shapefile-Datei");
        return false;
    }
    qsizetype pos = 100;
    while (pos + 12 <= d.size()) {
        // Each record has an 8-byte header whose second big-endian field is the content length in
        // 16-bit words, hence the doubling. Twelve bytes cover that header plus the shape type.
        const qsizetype laenge = qsizetype(leseGross(d.constData() + pos + 4)) * 2;
        const char* inhalt = d.constData() + pos + 8;
        if (laenge < 4 || pos + 8 + laenge > d.size()) {
            fehler = pfad + QStringLiteral(": Datensatz abgeschnitten");
            return false;
        }
        const int32_t typ = leseKlein(inhalt);
        // Only shape type 5 (polygon) is read, and other records are skipped. The content holds
        // the type, a 32-byte bounding box, the part count at 36, the point count at 40, part
        // start indices from 44, then 16 bytes per point as x, y.
        if (typ == 5 && laenge >= 44) {
            const int32_t teile = leseKlein(inhalt + 36);
            const int32_t punkte = leseKlein(inhalt + 40);
            if (teile < 0 || punkte < 0 || 44 + 4 * qsizetype(teile) + 16 * qsizetype(punkte) > laenge) {
                fehler = pfad + QStringLiteral(": Polygon passt nicht in seinen Datensatz");
                return false;
            }
            const char* pkt = inhalt + 44 + 4 * teile;
            for (int32_t t = 0; t < teile; ++t) {
                const int32_t von = leseKlein(inhalt + 44 + 4 * t);
                // A part runs from its start index to the next part's start; the last part runs to
                // the point count.
                const int32_t bis = t + 1 < teile ? leseKlein(inhalt + 44 + 4 * (t + 1)) : punkte;
                QPolygonF ring;
                for (int32_t i = von; i < bis && i < punkte; ++i)
                    ring << QPointF(leseDouble(pkt + 16 * i), leseDouble(pkt + 16 * i + 8));
                if (ring.size() >= 3)
                    umrisse.push_back(ring);
            }
        }
        pos += 8 + laenge;
    }
    return true;
}

bool ausText(const QString& pfad, Umrisse& umrisse, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fehler = pfad + QStringLiteral(": ") + f.errorString();
        return false;
    }
    QTextStream in(&f);
    int zeile = 0;
    while (!in.atEnd()) {
        const QString z = in.readLine();
        ++zeile;
        if (z.isEmpty() || z.startsWith(u'#'))
            continue;
        const QStringList teile = z.split(u' ', Qt::SkipEmptyParts);
        // Each line needs at least three lon/lat pairs, e.g. "0 0 1 0 1 1".
        if (teile.size() % 2 != 0 || teile.size() < 6) {
            fehler = QStringLiteral("%1:%2: ungerade oder zu wenige Zahlen").arg(pfad).arg(zeile);
            return false;
        }
        QPolygonF ring;
        for (qsizetype i = 0; i < teile.size(); i += 2) {
            bool ok1 = false, ok2 = false;
            const double lon = teile[i].toDouble(&ok1), lat = teile[i + 1].toDouble(&ok2);
            if (!ok1 || !ok2) {
                fehler = QStringLiteral("%1:%2: keine Zahl").arg(pfad).arg(zeile);
                return false;
            }
            ring << QPointF(lon, lat);
        }
        umrisse.push_back(ring);
    }
    return true;
}

bool alsText(const Umrisse& umrisse, const QString& pfad, const QString& kopf, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fehler = pfad + QStringLiteral(": ") + f.errorString();
        return false;
    }
    QTextStream out(&f);
    for (const QString& z : kopf.split(u'\n'))
        out << "# " << z << '\n';
    for (const QPolygonF& ring : umrisse) {
        // one decimal (about 11 km) is far finer than a pixel of the globe
        QList<QPoint> zehntel;
        for (const QPointF& p : ring) {
            QPoint q(int(std::lround(p.x() * 10)), int(std::lround(p.y() * 10)));
            if (zehntel.isEmpty() || zehntel.last() != q)
                zehntel << q;
        }
        if (zehntel.size() > 1 && zehntel.first() == zehntel.last())
            zehntel.removeLast();
        if (zehntel.size() < 3)
            continue;
        QString z;
        for (const QPoint& q : zehntel) {
            if (!z.isEmpty())
                z += u' ';
            z += QString::number(q.x() / 10.0, 'f', 1) + u' ' + QString::number(q.y() / 10.0, 'f', 1);
        }
        out << z << '\n';
    }
    return true;
}

QImage landmaske(const Umrisse& umrisse, int breite, int hoehe)
{
    QImage maske(breite, hoehe, QImage::Format_Grayscale8);
    maske.fill(0);
    QPainter p(&maske);
    p.setRenderHint(QPainter::Antialiasing);
    // a thin outline closes the hairline seams between neighbouring countries
    p.setPen(QPen(Qt::white, 0.12));
    p.setBrush(Qt::white);
    // Maps longitude -180..180 to x 0..breite and latitude 90..-90 to y 0..hoehe: x = (lon + 180)
    // · breite / 360, y = (90 − lat) · hoehe / 180.
    p.scale(breite / 360.0, hoehe / 180.0);
    p.translate(180.0, 90.0);
    p.scale(1.0, -1.0);
    for (const QPolygonF& ring : umrisse)
        p.drawPolygon(ring, Qt::WindingFill);
    p.end();
    return maske;
}

}  // namespace bilder
