// The program's icon: the three rings of the sculpture with the noon Sun on a
// round night-blue disk, as in the association's emblem. Drawn anew for each
// size, so that the small ones keep lines of at least about one and a half
// pixels and leave out the details that would only blur.
#include "bilder.h"
#include "gemeinsam.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdio>

namespace bilder {

namespace {

constexpr double kEinheit = 256.0;  // the icon is drawn in a 256 x 256 square

const QColor kNacht(22, 44, 92), kGold(214, 166, 52), kHellblau(156, 194, 238), kOrange(238, 142, 44);

// The view of the rings scaled and moved so that the rings and the Sun fill a
// square of the given side about the given centre.
Ansicht eingepasst(const Ringe& ringe, double seite, QPointF mitte)
{
    const Ansicht probe(55.0, 24.0, 1.0, QPointF(0, 0));
    QRectF kasten;
    for (const auto* ring : {&ringe.horizont, &ringe.stunden, &ringe.tagesbogen})
        for (const V3& v : *ring)
            kasten |= QRectF(probe.bild(v), QSizeF(1e-9, 1e-9));
    const double massstab = seite / std::max(kasten.width(), kasten.height());
    return Ansicht(55.0, 24.0, massstab, mitte - kasten.center() * massstab);
}

// pixel: the size of one device pixel in the 256-unit square.
void zeichnen(QPainter& p, double pixel)
{
    p.setRenderHint(QPainter::Antialiasing);
    const bool fein = pixel <= 256.0 / 48;  // stars, gold rim and plinth from 48 px on
    const QPointF m(128, 128);
    const double r = 124 - std::max(0.0, pixel * 0.5 - 2);

    QRadialGradient grund(m + QPointF(-r * 0.3, -r * 0.35), r * 1.3);
    grund.setColorAt(0.0, QColor(44, 72, 136));
    grund.setColorAt(1.0, kNacht);
    p.setPen(Qt::NoPen);
    p.setBrush(grund);
    p.drawEllipse(m, r, r);
    if (fein) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 5.0));
        p.drawEllipse(m, r - 9, r - 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 240, 255));
        const QPointF sterne[] = {{-52, -66}, {-78, -26}, {44, -80}, {74, -44}, {-22, -92}, {86, 14}};
        for (const QPointF& s : sterne)
            p.drawEllipse(m + s, 3.2, 3.2);
    }

    // the rings as seen in the drawing of the sculpture
    const double breite = std::max(11.0, 1.8 * pixel);
    const Ringe ringe = ringeBerechnen(52.0, 23.44, 160);
    const Ansicht a = eingepasst(ringe, fein ? 150.0 : 178.0, m + QPointF(0, fein ? -4 : 0));
    std::vector<Zug> alle;
    for (const Zug& z : zuege(a, ringe.horizont, kGold))
        alle.push_back(z);
    for (const Zug& z : zuege(a, ringe.stunden, kHellblau))
        alle.push_back(z);
    for (const Zug& z : zuege(a, ringe.tagesbogen, kOrange))
        alle.push_back(z);
    zeichneZuege(p, alle, false, breite, kNacht, 0.45);
    zeichneZuege(p, alle, true, breite, kNacht, 0.45);

    // the Sun at noon
    const V3* hoechster = &ringe.tagesbogen.front();
    for (const V3& v : ringe.tagesbogen)
        if (v.z > hoechster->z)
            hoechster = &v;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 64));
    const double sonne = std::max(13.0, 2.4 * pixel);
    p.drawEllipse(a.bild(*hoechster), sonne, sonne);

    if (fein) {
        p.setBrush(kGold);
        const QPointF fuss = a.bild(V3{0, 0, -0.72});
        QPolygonF sockel;
        sockel << fuss + QPointF(-15, 0) << fuss + QPointF(15, 0) << fuss + QPointF(22, 11)
               << fuss + QPointF(-22, 11);
        p.drawPolygon(sockel);
    }
}

}  // namespace

QImage symbol(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.scale(groesse / kEinheit, groesse / kEinheit);
    zeichnen(p, kEinheit / groesse);
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

bool symbolAlsSvg(const QString& datei)
{
    QSvgGenerator svg;
    svg.setFileName(datei);
    svg.setSize(QSize(int(kEinheit), int(kEinheit)));
    svg.setViewBox(QRectF(0, 0, kEinheit, kEinheit));
    svg.setTitle(QStringLiteral("Velmora"));
    svg.setDescription(QStringLiteral("Sonnenbahn-Ringe mit der Mittagssonne"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(datei));
        return false;
    }
    zeichnen(p, 1.0);
    p.end();
    std::printf("%-20s scalable\n", qPrintable(QFileInfo(datei).fileName()));
    return true;
}

}  // namespace bilder
