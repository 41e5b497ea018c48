// A bronze-age sky disk: green patina, a gold sun, a crescent moon, stars
// with a small cluster, two horizon arcs along the rim and a curved barge.
// Everything outside the disk is exactly RGB (1, 7, 7), the colour the
// program keys on (it takes it from the lower-left pixel).
#include "bilder.h"
#include "gemeinsam.h"

#include <QPainter>
#include <QPainterPath>

namespace bilder {

namespace {

// The picture is 551 x 549 pixels, so the centre (275.5, 274.5) falls between pixels and offsets
// taken from pixel centres (x + 0.5) are symmetric. kSchluessel is given to every pixel outside
// the disk and to no pixel inside it.
constexpr int kB = 551, kH = 549;
constexpr double kMx = kB / 2.0, kMy = kH / 2.0;
const QRgb kSchluessel = qRgb(1, 7, 7);

// Rim of the slightly irregular disk at angle t (radians, picture coordinates).
double randFaktor(double t)
{
    // The three ripples add at most 0.014, so the semi-axes of 266 and 264 pixels wobble by less
    // than 4 pixels round the rim.
    return 1.0 + 0.007 * std::sin(3 * t + 1.0) + 0.004 * std::sin(5 * t + 2.3) +
           0.003 * std::sin(9 * t + 0.4);
}
double randX(double t) { return 266.0 * randFaktor(t); }
double randY(double t) { return 264.0 * randFaktor(t); }

// Divides the offset by the rim radii at the point's own angle, so a point exactly on randPunkt(t,
// 0) gives 1 and the test follows the wobbling rim rather than a plain ellipse.
bool aufScheibe(double x, double y)
{
    const double dx = x - kMx, dy = y - kMy;
    const double t = std::atan2(dy, dx);
    const double ex = dx / randX(t), ey = dy / randY(t);
    return ex * ex + ey * ey <= 1.0;
}

// einzug moves the point that many pixels inwards along both semi-axes, so the horizon arcs and
// the holes keep a fixed inset from the rim.
QPointF randPunkt(double t, double einzug)
{
    return {kMx + (randX(t) - einzug) * std::cos(t), kMy + (randY(t) - einzug) * std::sin(t)};
}

// Reading clamps coordinates to the edge, so the blur and the slope estimate below may step past
// the border and then see the border value repeated.
struct Feld {
    int b = kB, h = kH;
    std::vector<float> w = std::vector<float>(size_t(kB) * kH, 0.0f);
    float operator()(int x, int y) const
    {
        x = qBound(0, x, b - 1);
        y = qBound(0, y, h - 1);
        return w[size_t(y) * b + x];
    }
};

// Expects a Grayscale8 mask of the picture size and maps its bytes 0..255 to 0..1.
Feld ausMaske(const QImage& m)
{
    Feld f;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kB; ++x)
            f.w[size_t(y) * kB + x] = m.constScanLine(y)[x] / 255.0f;
    return f;
}

// Two rounds of a box filter, each horizontal into b and then vertical back into a, averaging 2r +
// 1 pixels per direction (7 for r = 3); the second round softens the box's hard edge into a
// smoother ramp.
Feld weich(const Feld& ein, int r)
{
    Feld a = ein, b = ein;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kB; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k)
                    s += a(x + k, y);
                b.w[size_t(y) * kB + x] = s / (2 * r + 1);
            }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kB; ++x) {
                float s = 0;
                for (int k = -r; k <= r; ++k)
                    s += b(x, y + k);
                a.w[size_t(y) * kB + x] = s / (2 * r + 1);
            }
    }
    return a;
}

QImage leereMaske()
{
    QImage m(kB, kH, QImage::Format_Grayscale8);
    m.fill(0);
    return m;
}

}  // namespace

QImage himmelsscheibe()
{
    // ---- shapes as masks ---------------------------------------------------
    QPainterPath scheibenPfad;
    // Gives 721 points, because i = 720 gives t = 2π and lands back on the first point, closing
    // the outline.
    for (int i = 0; i <= 720; ++i) {
        const double t = 2 * kPi * i / 720.0;
        const QPointF p = randPunkt(t, 0.0);
        if (i == 0)
            scheibenPfad.moveTo(p);
        else
            scheibenPfad.lineTo(p);
    }
    QImage scheibeM = leereMaske();
    {
        QPainter p(&scheibeM);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(scheibenPfad, Qt::white);
    }

    QImage goldM = leereMaske();
    QPainter g(&goldM);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    const QPointF m(kMx, kMy);

    // sun (or full moon)
    g.drawEllipse(m + QPointF(-64, -60), 61, 61);
    // crescent moon on the right, opening to the upper right
    {
        QPainterPath aussen, innen;
        aussen.addEllipse(m + QPointF(104, 34), 63, 63);
        // The inner circle is shifted 30 right and 26 up from the outer one, so subtracting it
        // leaves a crescent whose hollow faces the upper right.
        innen.addEllipse(m + QPointF(134, 8), 57, 57);
        g.drawPath(aussen.subtracted(innen));
    }
    // horizon arcs on the left and the right rim, 82 degrees each
    for (double mitteWinkel : {180.0, 0.0}) {
        QPainterPath bogen;
        const int n = 80;
        for (int i = 0; i <= n; ++i) {
            const double t = rad(mitteWinkel - 41.0 + 82.0 * i / n);
            const QPointF q = randPunkt(t, 15.0);
            if (i == 0)
                bogen.moveTo(q);
            else
                bogen.lineTo(q);
        }
        // Walks back along the inner edge, 36 pixels in, so the outline encloses a band 21 pixels
        // wide without crossing itself.
        for (int i = n; i >= 0; --i)
            bogen.lineTo(randPunkt(rad(mitteWinkel - 41.0 + 82.0 * i / n), 36.0));
        bogen.closeSubpath();
        g.drawPath(bogen);
    }
    // barge near the lower rim: a thin curved band with a fringe of strokes
    {
        const QPointF km = m + QPointF(-52, 26);
        QPainterPath barke;
        const int n = 60;
        for (int i = 0; i <= n; ++i) {
            // Since y grows downwards, angles 66 to 114 degrees lie below km. The band runs from
            // radius 160 to 165 plus a thickness that swells from 4 at the ends to 9 in the
            // middle.
            const double t = rad(66.0 + 48.0 * i / n);
            const double dicke = 4.0 + 5.0 * std::sin(kPi * i / n);
            const QPointF q = km + QPointF(std::cos(t), std::sin(t)) * (165.0 + dicke);
            if (i == 0)
                barke.moveTo(q);
            else
                barke.lineTo(q);
        }
        for (int i = n; i >= 0; --i) {
            const double t = rad(66.0 + 48.0 * i / n);
            barke.lineTo(km + QPointF(std::cos(t), std::sin(t)) * 160.0);
        }
        barke.closeSubpath();
        g.drawPath(barke);
        g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < 12; ++i) {
            const double t = rad(66.0 + 48.0 * i / 12.0);
            const QPointF d(std::cos(t), std::sin(t));
            const double dicke = 4.0 + 5.0 * std::sin(kPi * i / 12.0);
            g.drawLine(km + d * (165.0 + dicke), km + d * (172.0 + dicke));
        }
        g.setPen(Qt::NoPen);
    }
    // a close cluster of seven stars in the upper right
    const QPointF haufen = m + QPointF(62, -132);
    const QPointF haufenSterne[] = {{0, 0},   {17, -6},  {-15, 9}, {4, 18},
                                    {-12, -14}, {21, 13}, {-27, -3}};
    for (const QPointF& s : haufenSterne)
        g.drawEllipse(haufen + s, 6.0, 6.0);
    // scattered stars, kept apart from everything gold and from each other
    g.end();
    std::vector<QPointF> sterne;
    Zufall z(0x5EC1A55u);
    auto frei = [&](QPointF q) {
        // Rejects the spot if a gold pixel lies at its centre or 9 or 18 pixels out in any of 24
        // directions, if another star is nearer than 40 pixels, or if it is within 80 pixels of
        // the crescent's outer circle centre.
        for (int k = 0; k < 24; ++k) {
            const double t = 2 * kPi * k / 24;
            for (double r : {0.0, 9.0, 18.0}) {
                const int x = int(q.x() + r * std::cos(t)), y = int(q.y() + r * std::sin(t));
                if (goldM.constScanLine(y)[x] > 0)
                    return false;
            }
        }
        for (const QPointF& s : sterne)
            if (QLineF(s, q).length() < 40.0)
                return false;
        if (QLineF(q, m + QPointF(104, 34)).length() < 80.0)  // not in the crescent's hollow
            return false;
        return true;
    };
    for (int versuch = 0; versuch < 5000 && sterne.size() < 26; ++versuch) {
        // The square root of a uniform number spreads candidates evenly over the area of a circle
        // of radius 212, and the fixed seed repeats the same stars on every run. The loop stops at
        // 26 stars or after 5000 tries.
        const double t = z.gleich(0, 2 * kPi), r = 212.0 * std::sqrt(z.gleich());
        const QPointF q = m + QPointF(r * std::cos(t), r * std::sin(t));
        if (frei(q))
            sterne.push_back(q);
    }
    g.begin(&goldM);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::white);
    for (const QPointF& s : sterne)
        g.drawEllipse(s, 6.3 + z.gleich(-0.6, 0.6), 6.3 + z.gleich(-0.6, 0.6));
    g.end();

    // a row of small holes along the rim
    QImage lochM = leereMaske();
    {
        QPainter p(&lochM);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int i = 0; i < 40; ++i) {
            // The half step puts the 40 holes at 4.5, 13.5, 22.5 ... degrees, each 7.5 pixels
            // inside the rim.
            const double t = 2 * kPi * (i + 0.5) / 40.0;
            p.drawEllipse(randPunkt(t, 7.5), 2.6, 2.6);
        }
    }

    // ---- relief and colour -------------------------------------------------
    const Feld scheibe = ausMaske(scheibeM), gold = ausMaske(goldM), loch = ausMaske(lochM);
    // The disk is blurred wider than the gold and the holes, which gives a broad bevel at the rim
    // and narrow slopes round the raised gold and the sunken holes.
    const Feld scheibeW = weich(scheibe, 3), goldW = weich(gold, 1), lochW = weich(loch, 1);
    Feld hoehe;
    for (size_t i = 0; i < hoehe.w.size(); ++i)
        hoehe.w[i] = 5.0f * scheibeW.w[i] + 1.6f * goldW.w[i] - 2.0f * lochW.w[i];

    const Farbe patinaDunkel{22, 66, 54}, patina{46, 112, 90}, patinaHell{92, 158, 128},
        bronze{118, 86, 52}, goldTief{160, 116, 38}, goldMittel{212, 170, 70},
        goldHell{242, 212, 128}, lochFarbe{12, 22, 20};

    QImage bild(kB, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < kB; ++x) {
            // The test at the pixel centre gives every outside pixel exactly the key colour.
            if (!aufScheibe(x + 0.5, y + 0.5)) {
                zeile[x] = kSchluessel;
                continue;
            }
            const double grob = fbm(x / 70.0, y / 70.0, 4, 11u);
            const double fein = fbm(x / 9.0, y / 9.0, 2, 23u);
            const double flecken = fbm(x / 34.0, y / 34.0, 5, 37u);
            Farbe f = mische(patinaDunkel, patina, glatt(0.3, 0.7, grob));
            f = mische(f, patinaHell, 0.45 * glatt(0.56, 0.8, fein * 0.5 + flecken * 0.5));
            f = mische(f, bronze, 0.45 * glatt(0.64, 0.82, flecken));
            // a little darker towards the rim
            const double rx = (x + 0.5 - kMx) / 266.0, ry = (y + 0.5 - kMy) / 264.0;
            f = mal(f, 1.0 - 0.18 * glatt(0.75, 1.0, std::sqrt(rx * rx + ry * ry)));

            // Uses the unblurred coverage, so anti-aliased gold edges blend into the patina
            // instead of ending hard.
            const double gd = gold(x, y);
            if (gd > 0) {
                const double gn = fbm(x / 14.0, y / 14.0, 3, 51u);
                Farbe gf = mische(goldTief, goldMittel, glatt(0.05, 0.5, gn));
                gf = mische(gf, goldHell, 0.5 * glatt(0.6, 0.85, gn));
                // worn patches where the patina shows through the gold
                const double abrieb = 0.3 * glatt(0.74, 0.84, fbm(x / 11.0, y / 11.0, 2, 67u));
                gf = mische(gf, f, abrieb);
                f = mische(f, gf, gd);
            }
            f = mische(f, lochFarbe, loch(x, y));

            // Central differences of the height field. Height rising to the right or downwards
            // brightens the pixel, so faces turned to the upper left are lit. The clamp to
            // 0.35..1.8 keeps steep rim slopes from going black or white.
            const double hx = (hoehe(x + 1, y) - hoehe(x - 1, y)) * 0.5;
            const double hy = (hoehe(x, y + 1) - hoehe(x, y - 1)) * 0.5;
            const double licht = klemme(1.0 + 0.55 * (hx + hy), 0.35, 1.8);
            f = mal(f, licht);
            // anti-aliased rim pixels fade to the key colour
            f = mische(ausRgb(kSchluessel), f, scheibe(x, y));
            QRgb c = alsRgb(f);
            // A disk pixel that happens to round to the key colour is moved by one step per
            // channel, so the key stays unique to the outside.
            if (c == kSchluessel)
                c = qRgb(2, 8, 8);
            zeile[x] = c;
        }
    }
    return bild;
}

}  // namespace bilder
