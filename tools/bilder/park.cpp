// The ring sculpture on its plinth in a park: sky with clouds, a distant
// line of trees, a mown lawn with a gravel path, trees and shadows.
#include "bilder.h"
#include "gemeinsam.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace bilder {

namespace {

// Fixed canvas size; the lawn shading and tree depth both use kH as the bottom row.
constexpr int kB = 874, kH = 422;
// Row that divides sky from lawn; the tree line and shadows are measured from it.
constexpr double kHorizont = 252.0;

// the sculpture: where its centre stands in the picture and how large
const QPointF kRingMitte(536, 246);
constexpr double kRingMass = 74.0;
// View direction and elevation for the projection; together with kRingMass and kRingMitte they fix
// where every 3D point lands.
constexpr double kAzimut = 55.0, kHoehe = 11.0;
// direction towards the Sun (x east, y north, z up), from the south-south-east
const V3 kSonne{0.211, -0.736, 0.643};

// One cloud as an ellipse: centre (x, y) and radii rx, ry, all in pixels.
struct Wolke {
    double x, y, rx, ry;
};

Farbe himmel(int x, int y)
{
    const double t = klemme(y / kHorizont);
    // t runs from 0 at the top to 1 at the horizon. Raising it to the power 1.4 keeps the upper
    // sky bluer for longer; for example, t = 0.5 mixes in only about 0.38 of the pale colour.
    Farbe f = mische(Farbe{78, 138, 208}, Farbe{196, 222, 242}, std::pow(t, 1.4));
    static const Wolke wolken[] = {{140, 64, 120, 28}, {420, 40, 90, 18},  {700, 86, 140, 30},
                                   {862, 36, 70, 16},  {300, 136, 70, 12}, {560, 150, 60, 10}};
    for (const Wolke& w : wolken) {
        const double dx = (x - w.x) / w.rx, dy = (y - w.y) / w.ry;
        const double d = dx * dx + dy * dy * (dy > 0 ? 2.2 : 1.0);  // flatter underneath
        const double n = fbm(x / 38.0, y / 22.0, 4, 101u);
        // At the ellipse centre d is 0, so the argument is 1 plus up to ±0.375 of noise; the noise
        // makes the edges ragged. Pixels where the density comes out at zero or below are left
        // untouched.
        const double dichte = glatt(0.25, 0.65, (1.0 - d) + 0.75 * (n - 0.5));
        if (dichte <= 0)
            continue;
        // Runs from 0 at the cloud's top edge to 1 at its bottom edge. For the cloud at y 64 with
        // ry 28, the top is 36 and the bottom 92; y = 78 gives 0.5, so the grey underside is mixed
        // in at 0.8 · 0.25 = 0.2.
        const double unten = klemme((y - (w.y - w.ry)) / (2.0 * w.ry));
        const Farbe wolke = mische(Farbe{252, 252, 253}, Farbe{196, 205, 220}, 0.8 * unten * unten);
        f = mische(f, wolke, 0.95 * dichte);
    }
    return f;
}

double baumreiheOben(int x)
{
    // rounded crowns on a gently rising and falling edge of woodland
    const double kronen = std::abs(std::sin(x / 7.0 + 6.0 * rauschen(x / 25.0, 1.7, 73u)));
    // The return value is the row where the tree line starts in column x; smaller means higher. It
    // starts 4 px above the horizon, rises by up to 22 px over broad stretches of woodland, and
    // the crown bumps add 3 to 7 px scaled by |sin|.
    return kHorizont - 4 - 22.0 * glatt(0.3, 0.8, fbm(x / 60.0, 0.3, 3, 71u)) - (3.0 + 4.0 * rauschen(x / 13.0, 4.2, 79u)) * kronen;
}

Farbe rasen(int x, int y)
{
    // 0 at the horizon, 1 at the bottom row; the power 0.8 moves towards the darker near green a
    // little sooner.
    const double t = klemme((y - kHorizont) / (kH - kHorizont));
    Farbe f = mische(Farbe{132, 174, 88}, Farbe{72, 140, 52}, std::pow(t, 0.8));
    // mowing stripes that run towards the horizon
    const double winkel = std::atan2(x - 437.0, y - 120.0);
    // Each stripe is 0.085 rad wide. Since atan2 lies in ±π, the quotient stays within about ±37,
    // and adding 100 keeps it positive so that % 2 never works on a negative number.
    const bool hell = int(std::floor(winkel / 0.085 + 100)) % 2 == 0;
    // The ±2.5 % stripe contrast is weighted by distance from the horizon, so the stripes fade out
    // towards the tree line.
    f = mal(f, 1.0 + (hell ? 0.025 : -0.025) * glatt(0.0, 0.35, t));
    f = mal(f, 0.96 + 0.08 * fbm(x / 18.0, y / 6.0, 3, 77u));
    return f;
}

// one tree: trunk foot at (x, boden), crown radius r
struct Baum {
    // stamm is the trunk height from the foot to the crown, and r is the crown radius. A stamm of
    // 0 makes a bush with no trunk (see park).
    double x, boden, stamm, r;
    uint32_t saat;
};

void krone(QImage& bild, QPointF mitte, double r, uint32_t saat, Farbe dunkel, Farbe hell)
{
    // outline: a main ball and a ring of smaller lobes
    QImage maske(bild.size(), QImage::Format_Grayscale8);
    // The mask covers the whole image but is cleared to 0, so only pixels inside the crown outline
    // are shaded afterwards.
    maske.fill(0);
    QPainter p(&maske);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, r * 0.82, r * 0.78);
    Zufall z(saat);
    for (int i = 0; i < 11; ++i) {
        // Eleven lobes spaced evenly around the ball, each shifted by up to 0.3 of a step. Seeding
        // with saat gives each tree the same shape on every run.
        const double t = 2 * kPi * (i + z.gleich(-0.3, 0.3)) / 11;
        const double d = r * z.gleich(0.45, 0.62);
        const double rr = r * z.gleich(0.3, 0.45);
        p.drawEllipse(mitte + QPointF(std::cos(t) * d, std::sin(t) * d * 0.9), rr, rr);
    }
    p.end();
    // The lobes reach at most 0.62r + 0.45r = 1.07r from the centre, so a box of 1.2r holds the
    // whole crown. It is clamped to the image so that crowns at the edge stay inside it.
    const int x0 = std::max(0, int(mitte.x() - r * 1.2)), x1 = std::min(bild.width() - 1, int(mitte.x() + r * 1.2));
    const int y0 = std::max(0, int(mitte.y() - r * 1.2)), y1 = std::min(bild.height() - 1, int(mitte.y() + r * 1.2));
    for (int y = y0; y <= y1; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const uchar* m = maske.constScanLine(y);
        for (int x = x0; x <= x1; ++x) {
            if (m[x] == 0)
                continue;
            const double nx = (x - mitte.x()) / r, ny = (y - mitte.y()) / r;
            // Light comes from the upper left: negative nx and ny, that is left of and above the
            // centre, raise the value.
            const double licht = klemme(0.55 - 0.45 * nx - 0.5 * ny);
            const double laub = fbm(x / 4.0, y / 4.0, 3, saat);
            const double buesche = fbm(x / 11.0, y / 11.0, 2, saat + 7);
            const double w = klemme(0.1 + 0.7 * licht + 0.55 * (laub - 0.5) + 0.4 * (buesche - 0.5));
            const Farbe f = mische(dunkel, hell, w);
            // Blending by mask coverage lets the antialiased rim of the crown mix with whatever
            // was drawn underneath.
            zeile[x] = alsRgb(mische(ausRgb(zeile[x]), f, m[x] / 255.0));
        }
    }
}

void stamm(QImage& bild, const Baum& b)
{
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = std::max(3.0, b.r * 0.13);
    // The trunk top reaches 0.5r above the trunk height. The crown, centred 0.6r above it and
    // drawn afterwards, covers this end.
    const double oben = b.boden - b.stamm - b.r * 0.5;
    QPolygonF form;
    form << QPointF(b.x - w * 0.6, b.boden) << QPointF(b.x + w * 0.6, b.boden)
         << QPointF(b.x + w * 0.35, oben) << QPointF(b.x - w * 0.35, oben);
    QLinearGradient g(b.x - w, 0, b.x + w, 0);
    g.setColorAt(0.0, QColor(118, 94, 70));
    g.setColorAt(1.0, QColor(62, 48, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(form);
}

// ground point of the sculpture's local coordinates on the lawn
V3 schattenpunkt(V3 p, double boden)
{
    // Slides the point against the Sun direction down to the ground plane. For a point one unit
    // above the ground, s ≈ 1.56, so x moves by about −0.33 and y by about +1.14. The shadow falls
    // northward because the Sun lies to the south.
    const double s = (p.z - boden) / kSonne.z;
    return {p.x - kSonne.x * s, p.y - kSonne.y * s, boden};
}

// a round tube: dark edge, body and a thin highlight; messing = brass instead of steel
void rohr(QPainter& p, const QPainterPath& pfad, double dunkel, bool messing = false)
{
    // Every channel is multiplied by dunkel; the far parts use 0.8 so that they look shaded.
    auto c = [dunkel](int r, int g, int b) { return QColor(int(r * dunkel), int(g * dunkel), int(b * dunkel)); };
    const QColor rand = messing ? c(92, 64, 24) : c(58, 62, 70);
    const QColor koerper = messing ? c(196, 150, 64) : c(140, 146, 156);
    const QColor glanz = messing ? c(250, 226, 160) : c(228, 232, 238);
    // Three strokes from wide to narrow: a 5.2 px edge, a 3.4 px body on top, and a 1.1 px
    // highlight shifted up and to the left.
    p.strokePath(pfad, QPen(rand, 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(pfad, QPen(koerper, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(pfad.translated(-0.4, -0.9), QPen(glanz, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

QImage park()
{
    // The image is not filled first, because the loop below writes every pixel.
    QImage bild(kB, kH, QImage::Format_RGB32);

    // ---- sky, distant trees, lawn -------------------------------------------
    for (int y = 0; y < kH; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < kB; ++x) {
            Farbe f;
            // Sky and trees are only worked out down to three rows below the horizon; further down
            // the lawn replaces them anyway.
            if (y < kHorizont + 3)
                f = himmel(x, y);
            const double oben = baumreiheOben(x);
            if (y + 0.5 >= oben && y < kHorizont + 3) {
                const double laub = fbm(x / 5.0, y / 5.0, 3, 83u);
                Farbe baeume = mische(Farbe{52, 88, 56}, Farbe{100, 134, 86}, klemme(0.1 + 0.9 * laub));
                baeume = mische(baeume, Farbe{160, 186, 180}, 0.22);  // haze of distance
                // The weight y + 0.5 − oben gives a one-pixel antialiased top edge: partial
                // coverage in the row where the edge falls, full coverage below it.
                f = mische(f, baeume, klemme(y + 0.5 - oben));
            }
            // With kHorizont at 252, rows 252 and 253 are half sky or trees and half lawn, and
            // from row 254 down the pixels are pure lawn.
            if (y >= kHorizont + 2)
                f = rasen(x, y);
            else if (y >= kHorizont)
                f = mische(f, rasen(x, y), 0.5);
            zeile[x] = alsRgb(f);
        }
    }

    const Ansicht a(kAzimut, kHoehe, kRingMass, kRingMitte);
    const double boden = kSockelUnten;
    const QPointF fuss = a.bild(V3{0, 0, boden});

    // ---- gravel path and the round gravel bed under the plinth -------------
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath weg;
        // The path begins and ends two rows below the image, so its lower edge lies outside the
        // picture and shows no outline.
        weg.moveTo(230, kH + 2);
        weg.cubicTo(330, 372, 470, 334, fuss.x() - 30, fuss.y() + 4);
        weg.lineTo(fuss.x() + 12, fuss.y() + 6);
        weg.cubicTo(520, 350, 470, 390, 450, kH + 2);
        weg.closeSubpath();
        QPainterPath beet;
        std::vector<V3> kreis;
        for (int i = 0; i < 96; ++i) {
            const double t = 2 * kPi * i / 96;
            // A circle of radius 1.45 ring units at ground level, wider than the plinth, projected
            // to form the gravel bed.
            kreis.push_back({1.45 * std::cos(t), 1.45 * std::sin(t), boden});
        }
        beet.moveTo(a.bild(kreis[0]));
        for (const V3& v : kreis)
            beet.lineTo(a.bild(v));
        beet.closeSubpath();
        // Uniting path and bed into one shape means the outline pen draws only the outer border,
        // not the seam where they meet.
        const QPainterPath kies = weg.united(beet);
        QLinearGradient g(0, kHorizont, 0, kH);
        g.setColorAt(0.0, QColor(200, 190, 166));
        g.setColorAt(1.0, QColor(222, 208, 178));
        p.setPen(QPen(QColor(150, 140, 112), 1.2));
        p.setBrush(g);
        p.drawPath(kies);
    }

    // ---- shadows on the lawn -----------------------------------------------
    const Ringe r = ringeBerechnen(52.0, 23.44, 200);
    // Each entry is {x, foot row, trunk height, crown radius, seed}. The last two have trunk
    // height 0 and are drawn as bushes.
    const std::vector<Baum> baeume = {
        {96, 334, 74, 98, 201u},  {262, 282, 44, 50, 202u}, {400, 264, 26, 30, 203u}, {672, 262, 22, 26, 204u},
        {724, 272, 36, 42, 205u}, {818, 350, 76, 104, 206u}, {420, 276, 0, 17, 207u}, {344, 286, 0, 15, 208u}};
    {
        // All shadows go into one mask first, so where shadows overlap the lawn is darkened only
        // once, by at most 36 %.
        QImage maske(bild.size(), QImage::Format_Grayscale8);
        maske.fill(0);
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const Baum& b : baeume)
            p.drawEllipse(QPointF(b.x + b.r * 0.55, b.boden + 2), b.r * 1.05, std::max(3.0, b.r * 0.22));
        // the plinth: its outline swept from bottom to top
        for (int k = 0; k <= 12; ++k) {
            // Thirteen horizontal slices of the plinth, from bottom to top, are each projected
            // onto the ground and filled; together they give the shadow of the whole cylinder.
            const double z = boden + (kSockelOben - boden) * k / 12.0;
            QPainterPath scheibe;
            for (int i = 0; i <= 48; ++i) {
                const double t = 2 * kPi * i / 48;
                const QPointF q = a.bild(schattenpunkt({kSockelRadius * std::cos(t), kSockelRadius * std::sin(t), z}, boden));
                if (i == 0)
                    scheibe.moveTo(q);
                else
                    scheibe.lineTo(q);
            }
            p.drawPath(scheibe);
        }
        auto linie = [&](const std::vector<V3>& punkte, double breite) {
            QPainterPath pfad;
            for (size_t i = 0; i < punkte.size(); ++i) {
                const QPointF q = a.bild(schattenpunkt(punkte[i], boden));
                if (i == 0)
                    pfad.moveTo(q);
                else
                    pfad.lineTo(q);
            }
            p.strokePath(pfad, QPen(Qt::white, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        linie(r.horizont, 3.0);
        linie(r.stunden, 3.0);
        linie(r.tagesbogen, 3.0);
        for (double w : kStuetzen) {
            const V3 kopf{std::cos(rad(w)), std::sin(rad(w)), 0.0};
            // A post runs from 0.8 of the radius on the plinth top out to the horizon ring at
            // radius 1, z = 0; its shadow is stroked like the rings.
            linie({kopf * 0.8 + V3{0, 0, kSockelOben}, kopf}, 2.5);
        }
        p.end();
        // Only rows from the horizon down are darkened, so nothing shades the sky.
        for (int y = int(kHorizont); y < kH; ++y) {
            QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
            const uchar* m = maske.constScanLine(y);
            for (int x = 0; x < kB; ++x)
                if (m[x])
                    zeile[x] = alsRgb(mal(ausRgb(zeile[x]), 1.0 - 0.36 * m[x] / 255.0));
        }
    }

    // ---- trees and the sculpture, far to near --------------------------------
    auto skulptur = [&]() {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        std::vector<Zug> alle;
        // the day arc is brass, the rest steel; the colour only marks which is which
        for (const auto* ring : {&r.horizont, &r.stunden, &r.tagesbogen})
            for (const Zug& z : zuege(a, *ring, ring == &r.tagesbogen ? QColor(Qt::yellow) : QColor(Qt::gray)))
                alle.push_back(z);
        auto pfosten = [&](bool vorn) {
            for (double w : kStuetzen) {
                const V3 kopf{std::cos(rad(w)), std::sin(rad(w)), 0.0};
                if ((a.tiefe(kopf) >= 0) != vorn)
                    continue;
                QPainterPath pf(a.bild(kopf * 0.8 + V3{0, 0, kSockelOben}));
                pf.lineTo(a.bild(kopf));
                rohr(p, pf, vorn ? 1.0 : 0.8);
            }
        };
        // Back to front: far ring parts and far posts, then the plinth and plaque, then near posts
        // and near ring parts.
        for (const Zug& z : alle)
            if (!z.vorn)
                rohr(p, z.pfad, 0.8, z.farbe == QColor(Qt::yellow));
        pfosten(false);

        // plinth of light stone
        std::vector<QPointF> deckel, unten;
        std::vector<V3> normalen;
        const int n = 96;
        for (int i = 0; i < n; ++i) {
            const double t = 2 * kPi * i / n;
            const V3 u{std::cos(t), std::sin(t), 0};
            normalen.push_back(u);
            deckel.push_back(a.bild(u * kSockelRadius + V3{0, 0, kSockelOben}));
            unten.push_back(a.bild(u * kSockelRadius + V3{0, 0, boden}));
        }
        size_t anfang = 0;
        // Finds where the normals turn from facing away to facing the viewer; anfang becomes the
        // first visible segment. The loop below then gathers the visible run until a normal turns
        // away again.
        for (int i = 0; i < n; ++i)
            if (punkt(normalen[size_t(i)], a.blick()) <= 0 && punkt(normalen[size_t((i + 1) % n)], a.blick()) > 0)
                anfang = size_t((i + 1) % n);
        std::vector<size_t> sichtbar;
        for (int k = 0; k < n; ++k) {
            const size_t i = (anfang + size_t(k)) % size_t(n);
            if (punkt(normalen[i], a.blick()) <= 0)
                break;
            sichtbar.push_back(i);
        }
        QPolygonF seite;
        for (size_t i : sichtbar)
            seite << unten[i];
        // The bottom rim forwards and the top rim backwards join into one closed outline of the
        // visible side.
        for (auto it = sichtbar.rbegin(); it != sichtbar.rend(); ++it)
            seite << deckel[*it];
        const QRectF rahmen = seite.boundingRect();
        QLinearGradient g(rahmen.left(), 0, rahmen.right(), 0);
        g.setColorAt(0.0, QColor(214, 210, 200));
        g.setColorAt(0.45, QColor(186, 182, 172));
        g.setColorAt(1.0, QColor(118, 115, 108));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(seite);
        p.setBrush(QColor(226, 223, 214));
        p.setPen(QPen(QColor(160, 156, 146), 0.8));
        p.drawPolygon(QPolygonF(QList<QPointF>(deckel.begin(), deckel.end())));
        // a small bronze plaque on the front
        const V3 vorne{a.blick().x, a.blick().y, 0};
        const double laenge = std::sqrt(vorne.x * vorne.x + vorne.y * vorne.y);
        // The horizontal part of the view direction is normalised, so the plaque sits on the
        // plinth side facing the viewer, halfway up.
        const V3 nv{vorne.x / laenge, vorne.y / laenge, 0};
        const QPointF schild = a.bild(nv * kSockelRadius + V3{0, 0, (kSockelOben + boden) / 2});
        p.setPen(QPen(QColor(70, 52, 30), 0.8));
        p.setBrush(QColor(128, 96, 52));
        p.drawRect(QRectF(schild.x() - 9, schild.y() - 5, 18, 10));

        pfosten(true);
        for (const Zug& z : alle)
            if (z.vorn)
                rohr(p, z.pfad, 1.0, z.farbe == QColor(Qt::yellow));
    };

    std::vector<const Baum*> ordnung;
    for (const Baum& b : baeume)
        ordnung.push_back(&b);
    // Sorting by foot row draws trees further up the picture, and so further away, first.
    std::sort(ordnung.begin(), ordnung.end(), [](const Baum* x, const Baum* y) { return x->boden < y->boden; });
    bool skulpturGezeichnet = false;
    for (const Baum* b : ordnung) {
        // The sculpture is drawn just before the first tree whose foot lies lower on screen than
        // the plinth foot, so only nearer trees cover it.
        if (!skulpturGezeichnet && b->boden > fuss.y()) {
            skulptur();
            skulpturGezeichnet = true;
        }
        // 0 for a tree standing on the horizon and 1 for one at the bottom row; nearer trees get a
        // darker shade and a yellower light colour.
        const double tiefe = klemme((b->boden - kHorizont) / (kH - kHorizont));
        const Farbe dunkel = mische(Farbe{40, 72, 44}, Farbe{24, 58, 26}, tiefe);
        const Farbe hell = mische(Farbe{130, 162, 100}, Farbe{128, 172, 70}, tiefe);
        if (b->stamm > 0) {
            stamm(bild, *b);
            // The crown centre is set 0.6r above the top of the trunk height, so the crown hides
            // the trunk's upper end.
            krone(bild, QPointF(b->x, b->boden - b->stamm - b->r * 0.6), b->r, b->saat, dunkel, hell);
        } else {
            // a low bush
            krone(bild, QPointF(b->x, b->boden - b->r * 0.55), b->r, b->saat, dunkel, hell);
        }
    }
    // If no tree stands in front of the sculpture, it is drawn last, over everything.
    if (!skulpturGezeichnet)
        skulptur();
    return bild;
}

}  // namespace bilder
