// Logo of an invented association, "Förderkreis Himmelsringe e. V.":
// a round emblem with three rings and a small sun, and the name beside it.
#include "bilder.h"
#include "gemeinsam.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace bilder {

namespace {

// Fixed canvas size in pixels; the motto band at the bottom is placed from kH and spans the full
// width kB.
constexpr int kB = 350, kH = 215;

const QColor kNacht(22, 44, 92), kGold(214, 166, 52), kHellblau(156, 194, 238), kGrau(105, 112, 125);

// largest whole pixel size at which the text fits the width
QFont passend(const QString& text, double breite, double hoechstens, bool fett)
{
    // Tries whole pixel sizes from hoechstens downward, one pixel at a time, and returns the first
    // that fits. For example, with hoechstens 30, a text too wide at 30 and 29 but fitting at 28
    // gives a 28 px font.
    for (double px = hoechstens; px > 8; px -= 1.0) {
        const QFont f = schrift(px, fett);
        if (QFontMetricsF(f).horizontalAdvance(text) <= breite)
            return f;
    }
    // If nothing from hoechstens down to 9 px fits, the result is 8 px even though the text may
    // still be wider than breite.
    return schrift(8, fett);
}

void emblem(QPainter& p, QPointF m, double r)
{
    // The gradient centre sits up and to the left of the disc centre by 0.3r and 0.35r, with
    // radius 1.3r, so the disc shades from lighter blue there to kNacht at the far rim.
    QRadialGradient grund(m + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    grund.setColorAt(0.0, QColor(44, 72, 136));
    grund.setColorAt(1.0, kNacht);
    p.setPen(Qt::NoPen);
    p.setBrush(grund);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 2.0));
    p.drawEllipse(m, r - 5, r - 5);

    // a few stars
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 255));
    // Star offsets are given for a radius of 64 and scaled by r / 64, so they keep their places on
    // the disc if r changes; at r = 66 they move out by about 3 percent.
    const QPointF sterne[] = {{-30, -38}, {-42, -14}, {26, -44}, {40, -24}, {-14, -50}, {46, 8}};
    for (const QPointF& s : sterne)
        p.drawEllipse(m + s * (r / 64.0), 1.6, 1.6);

    // the three rings of the sculpture, seen as in the drawing of it
    const Ringe ringe = ringeBerechnen(52.0, 23.44, 160);
    const Ansicht a(55.0, 24.0, r * 0.66, m + QPointF(0, -6));
    std::vector<Zug> alle;
    for (const Zug& z : zuege(a, ringe.horizont, kGold))
        alle.push_back(z);
    for (const Zug& z : zuege(a, ringe.stunden, kHellblau))
        alle.push_back(z);
    for (const Zug& z : zuege(a, ringe.tagesbogen, QColor(238, 142, 44)))
        alle.push_back(z);
    // The far parts are drawn first and the near parts second, so near strokes lie over far ones
    // where the rings cross.
    zeichneZuege(p, alle, false, 3.6, kNacht, 0.45);
    zeichneZuege(p, alle, true, 3.6, kNacht, 0.45);
    // the Sun at noon
    const V3* hoechster = &ringe.tagesbogen.front();
    // The point of the day arc with the largest z stands for the noon Sun; front() needs the arc
    // to be non-empty.
    for (const V3& v : ringe.tagesbogen)
        if (v.z > hoechster->z)
            hoechster = &v;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 64));
    p.drawEllipse(a.bild(*hoechster), 6.5, 6.5);
    // short plinth
    p.setBrush(kGold);
    const QPointF fuss = a.bild(V3{0, 0, -0.72});
    QPolygonF sockel;
    // Trapezoid 22 px wide at the top and 32 px at the bottom, 8 px high, hanging below the
    // projected foot point.
    sockel << fuss + QPointF(-11, 0) << fuss + QPointF(11, 0) << fuss + QPointF(16, 8) << fuss + QPointF(-16, 8);
    p.drawPolygon(sockel);
}

}  // namespace

QImage logo()
{
    QImage bild(kB, kH, QImage::Format_RGB32);
    bild.fill(QColor(255, 255, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double r = 66;
    // Placing the centre at 16 + r leaves a 16 px margin to the left of the disc.
    const QPointF m(16 + r, 92);
    emblem(p, m, r);

    // the name
    const double links = m.x() + r + 16, breite = kB - 12 - links;
    const QString zeile1 = QStringLiteral("Förderkreis");
    const QString zeile2 = QStringLiteral("Himmelsringe");
    const QFont f2 = passend(zeile2, breite, 30, true);
    const QFont f1 = schrift(f2.pixelSize() * 0.8, false);
    const QFontMetricsF m1(f1), m2(f2);
    double y = m.y() - 14;
    p.setPen(kGrau);
    p.setFont(f1);
    p.drawText(QPointF(links, y - m2.ascent() + 2), zeile1);
    p.setPen(kNacht);
    p.setFont(f2);
    p.drawText(QPointF(links, y + 12), zeile2);
    // gold rule and the legal form
    p.setPen(QPen(kGold, 2.0));
    const double linie = y + 12 + m2.descent() + 6;
    p.drawLine(QPointF(links, linie), QPointF(links + m2.horizontalAdvance(zeile2), linie));
    p.setPen(kGrau);
    p.setFont(schrift(f2.pixelSize() * 0.62, false));
    p.drawText(QPointF(links, linie + 20), QStringLiteral("e. V."));

    // motto along the bottom
    const QFont motto = schrift(13, false);
    p.setFont(motto);
    p.setPen(kGrau);
    const QString spruch = QStringLiteral("Sonne  ·  Sterne  ·  Ringe");
    p.drawText(QRectF(0, kH - 34, kB, 20), Qt::AlignHCenter | Qt::AlignVCenter, spruch);
    p.end();
    return bild;
}

}  // namespace bilder
