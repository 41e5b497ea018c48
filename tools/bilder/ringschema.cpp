// Line drawing of the ring sculpture: horizon ring, hour ring and the Sun's
// day arc, with German labels. The far halves of the rings are drawn pale.
#include "bilder.h"
#include "gemeinsam.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace bilder {

namespace {

constexpr int kB = 282, kH = 274;
constexpr double kBreite = 52.0;        // latitude the rings are set for
constexpr double kDeklination = 23.44;  // the day arc of midsummer
constexpr double kAzimut = 55.0, kHoehe = 32.0;
// where the labels stand; each leader line runs to the nearest near point of its ring
const QPointF kTagesText(kB - 8, 22), kStundenText(8, 22), kHorizontText(8, kH - 30);

void beschriftung(QPainter& p, const QString& text, QPointF ziel, QPointF textPunkt, bool rechtsbuendig,
                  const QColor& farbe)
{
    const QFont f = schrift(13, true);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    const QRectF kasten(rechtsbuendig ? textPunkt.x() - w : textPunkt.x(), textPunkt.y() - fm.ascent(), w,
                        fm.height());
    // the leader leaves the label on the side that faces its target
    const QRectF rahmen = kasten.adjusted(-3, -1, 3, 2);
    const QPointF anschluss(qBound(rahmen.left() + 4, ziel.x(), rahmen.right() - 4),
                            ziel.y() > rahmen.bottom() ? rahmen.bottom() : rahmen.top());
    p.setPen(QPen(QColor(90, 90, 90), 0.9));
    p.drawLine(anschluss, ziel);
    p.setBrush(QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(ziel, 2.0, 2.0);
    p.setPen(farbe);
    p.drawText(QPointF(kasten.left(), textPunkt.y()), text);
}

}  // namespace

QImage ringschema()
{
    QImage bild(kB, kH, QImage::Format_RGB32);
    bild.fill(QColor(255, 255, 255));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const Ringe r = ringeBerechnen(kBreite, kDeklination, 240);
    // seen from the north-east, where the tilted rings open up
    const Ansicht a(kAzimut, kHoehe, 92.0, QPointF(kB / 2.0 + 4, 146.0));

    const QColor gruen(28, 110, 60), blau(30, 78, 170), orange(214, 98, 18), grau(120, 120, 120);

    std::vector<Zug> alle;
    for (const Zug& z : zuege(a, r.horizont, gruen))
        alle.push_back(z);
    for (const Zug& z : zuege(a, r.stunden, blau))
        alle.push_back(z);
    for (const Zug& z : zuege(a, r.tagesbogen, orange))
        alle.push_back(z);
    // hour marks on the hour ring, every 15 degrees
    const V3 e1{1, 0, 0}, e2{0, -std::sin(rad(kBreite)), std::cos(rad(kBreite))};
    for (int h = 0; h < 24; ++h) {
        const double t = rad(15.0 * h);
        const V3 u = e1 * std::cos(t) + e2 * std::sin(t);
        for (const Zug& z : zuege(a, {u * 0.9, u}, blau))
            alle.push_back(z);
    }

    zeichneZuege(p, alle, false, 2.6, Qt::white, 0.55);

    // round plinth and four posts that carry the horizon ring
    const double sockelR = kSockelRadius, oben = kSockelOben, unten = kSockelUnten;
    std::vector<QPointF> deckel, boden;
    std::vector<V3> normalen;
    for (int i = 0; i < 96; ++i) {
        const double t = 2 * kPi * i / 96;
        const V3 u{std::cos(t), std::sin(t), 0};
        normalen.push_back(u);
        deckel.push_back(a.bild(u * sockelR + V3{0, 0, oben}));
        boden.push_back(a.bild(u * sockelR + V3{0, 0, unten}));
    }
    // the visible side: the near halves of the lower and the upper rim
    size_t anfang = 0;
    const size_t n = deckel.size();
    for (size_t i = 0; i < n; ++i)
        if (punkt(normalen[i], a.blick()) <= 0 && punkt(normalen[(i + 1) % n], a.blick()) > 0)
            anfang = (i + 1) % n;
    QPolygonF seite;
    std::vector<size_t> sichtbar;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (anfang + k) % n;
        if (punkt(normalen[i], a.blick()) <= 0)
            break;
        sichtbar.push_back(i);
    }
    for (size_t i : sichtbar)
        seite << boden[i];
    for (auto it = sichtbar.rbegin(); it != sichtbar.rend(); ++it)
        seite << deckel[*it];
    QLinearGradient verlauf(seite.boundingRect().topLeft(), seite.boundingRect().topRight());
    verlauf.setColorAt(0.0, QColor(236, 236, 236));
    verlauf.setColorAt(1.0, QColor(200, 200, 200));
    p.setPen(QPen(grau, 1.0));
    p.setBrush(verlauf);
    p.drawPolygon(seite);
    p.setBrush(QColor(246, 246, 246));
    p.drawPolygon(QPolygonF(QList<QPointF>(deckel.begin(), deckel.end())));
    for (double w : kStuetzen) {
        const V3 kopf{std::cos(rad(w)) * 0.995, std::sin(rad(w)) * 0.995, 0.0};
        const V3 fuss{kopf.x * 0.8, kopf.y * 0.8, oben};
        const bool vorn = a.tiefe(kopf) >= 0;
        p.setPen(QPen(vorn ? grau : QColor(185, 185, 185), vorn ? 2.2 : 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a.bild(fuss), a.bild(kopf));
    }

    zeichneZuege(p, alle, true, 2.6, Qt::white, 0.55);

    // cardinal points just outside the horizon ring
    p.setFont(schrift(11, false));
    p.setPen(gruen);
    const struct {
        const char* text;
        V3 ort;
    } richtungen[] = {{"N", {0, 1.16, 0}}, {"O", {1.16, 0, 0}}, {"S", {0, -1.14, 0}}, {"W", {-1.16, 0, 0}}};
    for (const auto& rr : richtungen) {
        const QPointF q = a.bild(rr.ort);
        p.drawText(QRectF(q.x() - 10, q.y() - 9, 20, 18), Qt::AlignCenter, QString::fromLatin1(rr.text));
    }

    // the Sun at noon, the highest point of the day arc
    {
        const V3* hoechster = &r.tagesbogen.front();
        for (const V3& v : r.tagesbogen)
            if (v.z > hoechster->z)
                hoechster = &v;
        const QPointF q = a.bild(*hoechster);
        p.setPen(QPen(orange, 1.3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double t = 2 * kPi * k / 8;
            p.drawLine(q + QPointF(std::cos(t), std::sin(t)) * 8.5, q + QPointF(std::cos(t), std::sin(t)) * 12.0);
        }
        p.setBrush(QColor(255, 196, 40));
        p.setPen(QPen(orange, 1.3));
        p.drawEllipse(q, 6.0, 6.0);
    }

    // labels; each leader line ends on a near part of its ring
    auto ringPunkt = [&](const std::vector<V3>& ring, QPointF text) {
        QPointF beste;
        double abstand = 1e18;
        for (const V3& v : ring) {
            const QPointF q = a.bild(v);
            const double d = QLineF(q, text).length() + (a.tiefe(v) < 0 ? 1000.0 : 0.0);
            if (d < abstand) {
                abstand = d;
                beste = q;
            }
        }
        return beste;
    };
    beschriftung(p, QStringLiteral("Tagesbogen"), ringPunkt(r.tagesbogen, kTagesText), kTagesText, true, orange);
    beschriftung(p, QStringLiteral("Stundenring"), ringPunkt(r.stunden, kStundenText + QPointF(40, 0)), kStundenText, false, blau);
    beschriftung(p, QStringLiteral("Horizontring"), ringPunkt(r.horizont, kHorizontText + QPointF(70, -20)), kHorizontText, false,
                 gruen);
    p.end();
    return bild;
}

}  // namespace bilder
