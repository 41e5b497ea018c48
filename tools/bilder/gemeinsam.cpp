/*
 * Shared helpers for the picture generators: hash-based value noise and its octave sum, cached
 * font loading, PNG saving, and sphere geometry for ring diagrams. ringeBerechnen builds horizon,
 * equator and Sun-path point rings on the unit sphere in an east/north/up frame. An Ansicht
 * projects those points orthographically into the picture and gives each point's depth towards the
 * viewer. zuege cuts a ring into runs that face towards or away from the viewer, and zeichneZuege
 * strokes only the runs of one side per call, so the caller chooses the back-then-front order.
 */
#include "gemeinsam.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QImageWriter>

#include <cstdio>

namespace bilder {

namespace {

double gitter(int ix, int iy, uint32_t saat)
{
    // Unsigned 32-bit arithmetic wraps modulo 2^32 by design, mixing the corner and the seed; the
    // low 24 bits are then scaled to 0..1 inclusive.
    uint32_t h = uint32_t(ix) * 374761393u + uint32_t(iy) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFFu) / double(0xFFFFFFu);
}

}  // namespace

double rauschen(double x, double y, uint32_t saat)
{
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // The 3t² − 2t³ weighting gives zero slope at lattice points, which hides the grid seams of
    // plain bilinear noise.
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    double a = gitter(ix, iy, saat), b = gitter(ix + 1, iy, saat);
    double c = gitter(ix, iy + 1, saat), d = gitter(ix + 1, iy + 1, saat);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, int oktaven, uint32_t saat)
{
    double summe = 0, gewicht = 0, amp = 1, f = 1;
    for (int i = 0; i < oktaven; ++i) {
        // Each octave doubles the frequency, halves the amplitude and offsets the seed by 101; for
        // 4 octaves the weights sum to 1.875, and dividing by it keeps the result in 0..1.
        summe += amp * rauschen(x * f, y * f, saat + uint32_t(i) * 101u);
        gewicht += amp;
        amp *= 0.5;
        f *= 2.0;
    }
    return summe / gewicht;
}

QFont schrift(double pixel, bool fett)
{
    // This static cache registers each font file only once per process and prints the warning only
    // once; on failure the family falls back to "DejaVu Sans".
    static QHash<QString, QString> familien;
    const QString datei = fett ? QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
                               : QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!familien.contains(datei)) {
        int id = QFontDatabase::addApplicationFont(datei);
        QString familie = QStringLiteral("DejaVu Sans");
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            familie = QFontDatabase::applicationFontFamilies(id).first();
        else
            std::fprintf(stderr, "Schrift nicht gefunden: %s (Paket fonts-dejavu-core)\n",
                         qPrintable(datei));
        familien.insert(datei, familie);
    }
    QFont f(familien.value(datei));
    f.setPixelSize(int(std::lround(pixel)));
    f.setBold(fett);
    // Turning hinting off keeps glyph shapes independent of the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool speichern(const QImage& bild, const QString& ordner, const QString& name)
{
    QDir().mkpath(ordner);
    QImageWriter w(QDir(ordner).filePath(name), "png");
    w.setQuality(0);  // for PNG: strongest compression
    if (!w.write(bild)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(w.errorString()));
        return false;
    }
    std::printf("%-20s %4d x %3d\n", qPrintable(name), bild.width(), bild.height());
    return true;
}

Ringe ringeBerechnen(double breite, double deklination, int schritte)
{
    Ringe r;
    const double phi = rad(breite), delta = rad(deklination);
    // In this frame x is east, y is north and z is up, so the pole sits on the northern meridian
    // at altitude equal to the latitude; for example, breite 90 gives (0, 0, 1).
    r.pol = {0.0, std::cos(phi), std::sin(phi)};
    const V3 e1{1.0, 0.0, 0.0};                              // east
    // e2 is perpendicular to both the pole and east; at 50° it is (0, -0.766, 0.643), which is
    // south at altitude 40°, that is 90° minus the latitude.
    const V3 e2{0.0, -std::sin(phi), std::cos(phi)};         // highest point of the equator, south
    // Because the loop includes i = schritte, each ring repeats its first point at the end and so
    // closes.
    for (int i = 0; i <= schritte; ++i) {
        double t = 2.0 * kPi * i / schritte;
        r.horizont.push_back({std::cos(t), std::sin(t), 0.0});
        r.stunden.push_back(e1 * std::cos(t) + e2 * std::sin(t));
    }
    // The Sun's daily circle: centre on the polar axis, every point on the
    // unit sphere, so its ends lie on the horizon ring.
    const V3 mitte = r.pol * std::sin(delta);
    // The centre offset sin δ and radius cos δ put every point at distance sqrt(sin² + cos²) = 1
    // from the origin.
    const double radius = std::cos(delta);
    std::vector<V3> kreis;
    for (int i = 0; i < 4 * schritte; ++i) {
        double t = 2.0 * kPi * i / (4 * schritte);
        kreis.push_back(mitte + (e1 * std::cos(t) + e2 * std::sin(t)) * radius);
    }
    // Walk once round, starting where the circle rises above the horizon.
    const size_t n = kreis.size();
    auto schnitt = [](V3 p, V3 q) {
        // This interpolates linearly to the z = 0 crossing of a segment whose ends lie on opposite
        // sides, then sets z to exactly 0.
        double s = p.z / (p.z - q.z);
        V3 x = p + (q + p * -1.0) * s;
        x.z = 0.0;
        return x;
    };
    size_t auf = 0;
    // auf ends up as the last index where the circle passes from below the horizon to above it.
    for (size_t i = 0; i < n; ++i)
        if (kreis[i].z < 0 && kreis[(i + 1) % n].z >= 0)
            auf = i;
    // Points go into tagesbogen up to the setting crossing, then into tagesRest up to the rising
    // crossing; each crossing point is written to both parts, so the two arcs join.
    std::vector<V3>* ziel = &r.tagesbogen;
    ziel->push_back(schnitt(kreis[auf], kreis[(auf + 1) % n]));
    for (size_t k = 1; k <= n; ++k) {
        const V3 p = kreis[(auf + k) % n];
        const V3 q = kreis[(auf + k + 1) % n];
        ziel->push_back(p);
        if ((p.z < 0) != (q.z < 0)) {
            const V3 x = schnitt(p, q);
            ziel->push_back(x);
            if (ziel == &r.tagesRest)
                break;
            ziel = &r.tagesRest;
            ziel->push_back(x);
        }
    }
    return r;
}

Ansicht::Ansicht(double azimut, double hoehe, double massstab, QPointF mitte)
    : massstab_(massstab), mitte_(mitte)
{
    const double a = rad(azimut), h = rad(hoehe);
    // Azimuth runs from north towards east; rechts and oben complete an orthonormal screen frame,
    // so for azimut 0 and hoehe 0 the viewer is due north and rechts points west.
    zumBetrachter_ = {std::sin(a) * std::cos(h), std::cos(a) * std::cos(h), std::sin(h)};
    rechts_ = {-std::cos(a), std::sin(a), 0.0};
    oben_ = {-std::sin(h) * std::sin(a), -std::sin(h) * std::cos(a), std::cos(h)};
}

QPointF Ansicht::bild(V3 p) const
{
    // Screen y grows downwards, so the oben component is subtracted.
    return {mitte_.x() + massstab_ * punkt(p, rechts_), mitte_.y() - massstab_ * punkt(p, oben_)};
}

double Ansicht::tiefe(V3 p) const { return punkt(p, zumBetrachter_); }

std::vector<Zug> zuege(const Ansicht& a, const std::vector<V3>& ring, const QColor& farbe)
{
    std::vector<Zug> aus;
    size_t i = 0;
    while (i + 1 < ring.size()) {
        // Only the sign of the depth matters, so the sum of two neighbours stands in for their
        // midpoint.
        const bool vorn = a.tiefe(ring[i] + ring[i + 1]) >= 0;
        QPainterPath pfad(a.bild(ring[i]));
        size_t j = i + 1;
        while (j < ring.size()) {
            pfad.lineTo(a.bild(ring[j]));
            // A run grows while consecutive segments stay on the same side; the point where it
            // breaks also starts the next run, so the runs join.
            if (j + 1 >= ring.size() || (a.tiefe(ring[j] + ring[j + 1]) >= 0) != vorn)
                break;
            ++j;
        }
        aus.push_back({pfad, farbe, vorn});
        i = j;
    }
    return aus;
}

void zeichneZuege(QPainter& p, const std::vector<Zug>& alle, bool vorn, double breite, const QColor& grund,
                  double blass)
{
    // The first pass strokes a wider line in the background colour, which leaves a gap wherever
    // lines cross over others.
    for (const Zug& z : alle)
        if (z.vorn == vorn)
            p.strokePath(z.pfad, QPen(grund, breite + 3.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    for (const Zug& z : alle) {
        if (z.vorn != vorn)
            continue;
        QColor c = z.farbe;
        // Back strokes are blended towards grund by blass (0 leaves the colour as it is, 1 gives
        // the background) and drawn at 70% of the width.
        if (!vorn)
            c = QColor::fromRgbF((1 - blass) * c.redF() + blass * grund.redF(),
                                 (1 - blass) * c.greenF() + blass * grund.greenF(),
                                 (1 - blass) * c.blueF() + blass * grund.blueF());
        p.strokePath(z.pfad, QPen(c, vorn ? breite : breite * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

}  // namespace bilder
