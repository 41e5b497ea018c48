// The Earth as a globe on black: orthographic view with Europe and Africa
// facing the viewer, land from the Natural Earth outlines, a thin
// atmosphere rim.
#include "bilder.h"
#include "gemeinsam.h"

namespace bilder {

namespace {

constexpr int kGroesse = 233;
constexpr double kRadius = 114.0;        // pixels: the disc fills the picture
constexpr double kMitteLaenge = 12.0;    // degrees east
constexpr double kMitteBreite = 18.0;    // degrees north
// The mask is equirectangular at 2880 / 360 = 8 pixels per degree in both directions, and the
// coast blur radius further down is counted in these pixels.
constexpr int kMaskeB = 2880, kMaskeH = 1440;

// Bilinear sample of an 8-bit mask at longitude/latitude, 0..1.
double probe(const QImage& m, double lon, double lat)
{
    // The half-pixel shift puts pixel centres on the sample positions: lon = -180 gives x = -0.5,
    // so x0 = -1 wraps to the last column and tx = 0.5 blends the last and first columns across
    // the antimeridian.
    double x = (lon + 180.0) / 360.0 * m.width() - 0.5;
    double y = (90.0 - lat) / 180.0 * m.height() - 0.5;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double tx = x - x0, ty = y - y0;
    auto wert = [&](int xx, int yy) {
        // The double modulo wraps negative column indices round in longitude; rows are clamped
        // instead, because latitude does not wrap at the poles.
        xx = ((xx % m.width()) + m.width()) % m.width();
        yy = yy < 0 ? 0 : (yy >= m.height() ? m.height() - 1 : yy);
        // One byte per pixel is read from the scan line, so the mask must be an 8-bit image.
        return m.constScanLine(yy)[xx] / 255.0;
    };
    double a = wert(x0, y0), b = wert(x0 + 1, y0), c = wert(x0, y0 + 1), d = wert(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Box blur (three passes approximate a Gaussian), wraps round in longitude.
QImage weich(const QImage& m, int r)
{
    // Each horizontal pass reads a and writes b, and each vertical pass reads b and writes a, so
    // after every pass the result is back in a.
    QImage a = m.copy(), b = m.copy();
    const int w = m.width(), h = m.height();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            const uchar* s = a.constScanLine(y);
            uchar* d = b.scanLine(y);
            int summe = 0;
            // The running sum starts with the window centred on column 0, using wrapped indices on
            // both sides.
            for (int k = -r; k <= r; ++k)
                summe += s[((k % w) + w) % w];
            for (int x = 0; x < w; ++x) {
                // Each window holds 2r + 1 pixels (15 for r = 7), and integer division truncates
                // the average.
                d[x] = uchar(summe / (2 * r + 1));
                // The window slides right by adding the entering column x + r + 1 and dropping the
                // leaving column x - r, both taken modulo the width.
                summe += s[(x + r + 1) % w] - s[((x - r) % w + w) % w];
            }
        }
        for (int x = 0; x < w; ++x) {
            int summe = 0;
            for (int k = -r; k <= r; ++k)
                summe += b.constScanLine(qBound(0, k, h - 1))[x];
            for (int y = 0; y < h; ++y) {
                a.scanLine(y)[x] = uchar(summe / (2 * r + 1));
                summe += b.constScanLine(qBound(0, y + r + 1, h - 1))[x] -
                         b.constScanLine(qBound(0, y - r, h - 1))[x];
            }
        }
    }
    return a;
}

// Returns a Gaussian bump around (lat0, lon0) with spreads in degrees: 1 at the centre, and
// exp(-0.5) ≈ 0.61 one spread away along either axis.
double fleck(double lat, double lon, double lat0, double lon0, double sLat, double sLon)
{
    // The longitude difference is brought into -180..180 so bumps near the antimeridian work; for
    // example, lon 170 and lon0 -170 give 340, then -20.
    double dl = lon - lon0;
    if (dl > 180)
        dl -= 360;
    if (dl < -180)
        dl += 360;
    return std::exp(-0.5 * ((lat - lat0) * (lat - lat0) / (sLat * sLat) + dl * dl / (sLon * sLon)));
}

Farbe landfarbe(double lat, double lon)
{
    // rough climate: where the great deserts and steppes are
    double trocken = 1.0 * fleck(lat, lon, 23, 8, 6.5, 20) + 0.9 * fleck(lat, lon, 22, 47, 6, 9) +
                     0.6 * fleck(lat, lon, 30, 60, 5, 10) + 0.5 * fleck(lat, lon, 43, 62, 5, 12) +
                     0.6 * fleck(lat, lon, 42, 103, 4, 13) + 0.6 * fleck(lat, lon, -24, 19, 5, 6) +
                     0.9 * fleck(lat, lon, -25, 133, 7, 12) + 0.6 * fleck(lat, lon, 31, -110, 6, 6) +
                     0.5 * fleck(lat, lon, -28, -69, 9, 3) + 0.5 * fleck(lat, lon, 7, 45, 4, 4) +
                     0.35 * fleck(lat, lon, 15, 15, 3, 25);
    // fbm lies in 0..1, so this adds ±0.125 of patchy variation, with one lattice cell per 4
    // degrees in the first octave.
    trocken += 0.25 * (fbm(lon * 0.25, lat * 0.25, 4, 7u) - 0.5);
    trocken = klemme(trocken);

    const Farbe regenwald{28, 82, 34}, gemaessigt{70, 118, 48}, steppe{150, 140, 82},
        wueste{206, 176, 122}, tundra{128, 124, 100}, eis{236, 241, 246};
    // The order matters: latitude sets the base, dryness pushes towards steppe and then desert,
    // high latitudes turn to tundra, and ice is mixed in last so it covers everything else.
    Farbe f = mische(regenwald, gemaessigt, glatt(6, 22, std::abs(lat)));
    f = mische(f, steppe, glatt(0.15, 0.5, trocken));
    f = mische(f, wueste, glatt(0.5, 0.85, trocken));
    f = mische(f, tundra, glatt(58, 68, std::abs(lat)));
    // Inside this box the ice band starts near 59° north; everywhere else ice only appears towards
    // the far south and north of 74°.
    const bool groenland = lat > 59 && lon > -75 && lon < -10;
    double weiss = glatt(-60, -64, lat) + (groenland ? glatt(59, 64, lat) : 0.0) + glatt(74, 80, lat);
    f = mische(f, eis, klemme(weiss));
    return f;
}

}  // namespace

QImage erdkugel(const Umrisse& land)
{
    const QImage maske = landmaske(land, kMaskeB, kMaskeH);
    // The blurred mask rises gradually near coasts on the sea side, and this is used below to
    // lighten the water into shallow shelves.
    const QImage kueste = weich(maske, 7);

    QImage bild(kGroesse, kGroesse, QImage::Format_RGB32);
    const double mx = kGroesse / 2.0, my = kGroesse / 2.0;
    // The sine and cosine of the centre latitude rotate the view about the east–west axis, so the
    // disc centre lands at 18° N and 12° E.
    const double sp = std::sin(rad(kMitteBreite)), cp = std::cos(rad(kMitteBreite));
    // light from the upper left, a little from the front
    const double ln = std::sqrt(0.45 * 0.45 + 0.45 * 0.45 + 0.77 * 0.77);
    const double lx = -0.45 / ln, ly = 0.45 / ln, lz = 0.77 / ln;
    const Farbe tief{10, 38, 108}, flach{30, 110, 160}, luft{110, 165, 255};
    constexpr int n = 4;  // n x n samples per pixel

    for (int py = 0; py < kGroesse; ++py) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        for (int px = 0; px < kGroesse; ++px) {
            Farbe summe;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // The sample offsets are 0.125, 0.375, 0.625 and 0.875 of a pixel; y is
                    // negated so that up is positive on the sphere.
                    const double x = (px + (sx + 0.5) / n - mx) / kRadius;
                    const double y = -(py + (sy + 0.5) / n - my) / kRadius;
                    const double r2 = x * x + y * y;
                    Farbe f;
                    if (r2 >= 1.0) {
                        // glow of the atmosphere just outside the limb
                        const double r = std::sqrt(r2);
                        // Height is counted in pixels above the limb, and the glow falls to 1/e at
                        // 1.6 pixels; the seite term brightens the side facing the light.
                        const double hoehe = (r - 1.0) * kRadius;
                        const double seite = 0.55 + 0.45 * klemme((x * lx + y * ly) / r + 0.3);
                        f = mal(luft, 0.75 * seite * std::exp(-hoehe / 1.6));
                    } else {
                        // Inverse orthographic projection: at the disc centre x = y = 0 and z = 1,
                        // so lat = asin(sp) = 18 and lon = 12 + atan2(0, cp) = 12.
                        const double z = std::sqrt(1.0 - r2);
                        // Clamping keeps asin defined when rounding pushes its argument slightly
                        // past ±1.
                        const double lat = std::asin(klemme(z * sp + y * cp, -1.0, 1.0)) * 180.0 / kPi;
                        double lon = kMitteLaenge + std::atan2(x, z * cp - y * sp) * 180.0 / kPi;
                        if (lon > 180)
                            lon -= 360;
                        if (lon < -180)
                            lon += 360;
                        // istLand is fractional at the coast, so coast pixels get a partial mix of
                        // sea and land colour.
                        const double istLand = probe(maske, lon, lat);
                        const double nah = probe(kueste, lon, lat);
                        Farbe meer = mische(tief, flach, 0.55 * glatt(0.05, 0.9, nah));
                        f = mische(meer, landfarbe(lat, lon), istLand);
                        const double licht = x * lx + y * ly + z * lz;
                        // The 0.22 term keeps the side turned away from the light from going fully
                        // black.
                        f = mal(f, 0.22 + 0.95 * std::pow(klemme(licht), 0.75));
                        // sun glint on the water
                        const double glanz = std::pow(klemme(licht), 40.0) * (1.0 - istLand);
                        f = mische(f, Farbe{220, 235, 255}, 0.35 * glanz);
                        // haze towards the limb
                        f = mische(f, mal(luft, 0.4 + 0.6 * klemme(licht + 0.2)),
                                   0.7 * std::pow(1.0 - z, 2.2));
                    }
                    summe.r += f.r;
                    summe.g += f.g;
                    summe.b += f.b;
                }
            // The average of the 16 samples smooths the limb and the coastlines.
            zeile[px] = alsRgb(mal(summe, 1.0 / (n * n)));
        }
    }
    return bild;
}

}  // namespace bilder
