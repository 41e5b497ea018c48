// Shared helpers of the picture generator: reproducible random numbers,
// smooth noise, colour mixing, fonts and the geometry of the ring sculpture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace bilder {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double grad) { return grad * kPi / 180.0; }

// splitmix64: the same numbers on every machine and compiler.
class Zufall {
public:
    explicit Zufall(uint64_t saat) : zustand_(saat) {}
    uint64_t naechste()
    {
        uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // uniform in [0, 1)
    double gleich() { return double(naechste() >> 11) * (1.0 / 9007199254740992.0); }
    double gleich(double a, double b) { return a + (b - a) * gleich(); }

private:
    uint64_t zustand_;
};

// Smooth value noise in [0, 1]; fbm sums several octaves.
double rauschen(double x, double y, uint32_t saat);
double fbm(double x, double y, int oktaven, uint32_t saat);

inline double klemme(double v, double lo = 0.0, double hi = 1.0)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
inline double glatt(double a, double b, double x)
{
    double t = klemme((x - a) / (b - a));
    return t * t * (3.0 - 2.0 * t);
}

struct Farbe {
    double r = 0, g = 0, b = 0;
};
inline Farbe mische(Farbe a, Farbe b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Farbe mal(Farbe a, double f) { return {a.r * f, a.g * f, a.b * f}; }
inline QRgb alsRgb(Farbe f)
{
    auto k = [](double v) { return int(std::lround(klemme(v, 0.0, 255.0))); };
    return qRgb(k(f.r), k(f.g), k(f.b));
}
inline Farbe ausRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

// DejaVu from the Debian package fonts-dejavu-core, loaded from its file so
// that the result does not depend on the font configuration of the machine.
QFont schrift(double pixel, bool fett);

// Writes the picture as PNG; returns false and reports on failure.
bool speichern(const QImage& bild, const QString& ordner, const QString& name);

// ---- the ring sculpture ----------------------------------------------------
// Coordinates: x east, y north, z up; the centre of the rings is the origin,
// the rings have radius 1.
struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator*(V3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
inline double punkt(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Ringe {
    std::vector<V3> horizont;    // closed circle in the horizontal plane
    std::vector<V3> stunden;     // closed circle in the plane of the equator
    std::vector<V3> tagesbogen;  // the Sun's path above the horizon (open arc)
    std::vector<V3> tagesRest;   // the same circle below the horizon (open arc)
    V3 pol;                      // unit vector of the polar axis
};
// Round plinth under the rings (same units): radius, top and bottom height.
constexpr double kSockelRadius = 0.84, kSockelOben = -0.72, kSockelUnten = -0.98;
// The four posts from the plinth to the horizon ring stand at these azimuths.
constexpr double kStuetzen[4] = {45.0, 135.0, 225.0, 315.0};

// breite: geographic latitude, deklination: the Sun's declination (degrees).
Ringe ringeBerechnen(double breite, double deklination, int schritte);

// Orthographic view from a point at azimuth (from north through east) and
// altitude above the horizon, both in degrees.
class Ansicht {
public:
    Ansicht(double azimut, double hoehe, double massstab, QPointF mitte);
    QPointF bild(V3 p) const;       // picture coordinates, y down
    double tiefe(V3 p) const;       // larger = nearer to the viewer
    V3 blick() const { return zumBetrachter_; }

private:
    V3 rechts_, oben_, zumBetrachter_;
    double massstab_;
    QPointF mitte_;
};

// Rings drawn in two passes: first the far halves (thinner, faded towards
// the background), then the near halves, each with a gap of background
// colour round it where it passes in front of another ring.
struct Zug {
    QPainterPath pfad;
    QColor farbe;
    bool vorn;
};
std::vector<Zug> zuege(const Ansicht& a, const std::vector<V3>& ring, const QColor& farbe);
void zeichneZuege(QPainter& p, const std::vector<Zug>& alle, bool vorn, double breite, const QColor& grund,
                  double blass);

}  // namespace bilder
