// The notice picture of the program's notice window, 789 x 701, written as
// JPEG: a German notice ("Hinweis") about the ring sculpture and the
// program, with a drawing of the sculpture and the Sun, a diagram of three
// day arcs, the association's logo and the web address.
#include "bilder.h"
#include "gemeinsam.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace bilder {

namespace {

constexpr int kB = 789, kH = 701;

const QColor kPapier(252, 250, 244), kNacht(22, 44, 92), kGold(214, 166, 52), kHellblau(190, 212, 240),
    kText(38, 42, 52), kGrau(96, 102, 114), kTafel(232, 240, 250), kRand(196, 208, 226);
const QColor kHorizont(28, 110, 60), kStunden(30, 78, 170), kBogen(214, 98, 18), kSonne(255, 196, 40);

// Heading and paragraph in a column; returns the y below the paragraph.
double absatz(QPainter& p, double x, double y, double breite, const QString& ueberschrift, const QString& text)
{
    // The heading's baseline sits one ascent below y, so y is the heading's top. The returned y is
    // only right while the wrapped paragraph fits the 400-pixel-high box that both boundingRect
    // and drawText use.
    const QFont kopf = schrift(21, true);
    p.setFont(kopf);
    p.setPen(kNacht);
    p.drawText(QPointF(x, y + QFontMetricsF(kopf).ascent()), ueberschrift);
    y += QFontMetricsF(kopf).height() + 8;
    const QFont f = schrift(16, false);
    p.setFont(f);
    p.setPen(kText);
    const QRectF rahmen(x, y, breite, 400);
    const QRectF belegt = p.boundingRect(rahmen, Qt::TextWordWrap, text);
    p.drawText(rahmen, Qt::TextWordWrap, text);
    return y + belegt.height();
}

void tafel(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kRand, 1.2));
    p.setBrush(kTafel);
    p.drawRoundedRect(r, 10, 10);
}

void sonne(QPainter& p, QPointF m, double r)
{
    // Draws twelve rays from 3 pixels outside the disc out to 1.9 r + 3. The pen stays set
    // afterwards, so the yellow disc gets an outline in the ray colour.
    p.setPen(QPen(kBogen, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 12; ++k) {
        const double t = 2 * kPi * k / 12;
        const QPointF u(std::cos(t), std::sin(t));
        p.drawLine(m + u * (r + 3), m + u * (r * 1.9 + 3));
    }
    p.setBrush(kSonne);
    p.drawEllipse(m, r, r);
}

// The three rings on their plinth, seen from the north-east, with the Sun
// at noon on the day arc of midsummer.
void skulptur(QPainter& p, const QRectF& feld)
{
    // Uses latitude 52 degrees, the midsummer declination and 240 steps per circle. The view from
    // azimuth 55 and altitude 26 degrees looks from the north-east and a little above, scaled to
    // 38 % of the field height.
    const Ringe r = ringeBerechnen(52.0, 23.44, 240);
    const Ansicht a(55.0, 26.0, feld.height() * 0.38, feld.center() + QPointF(18, feld.height() * 0.04));
    std::vector<Zug> alle;
    for (const Zug& z : zuege(a, r.horizont, kHorizont))
        alle.push_back(z);
    for (const Zug& z : zuege(a, r.stunden, kStunden))
        alle.push_back(z);
    for (const Zug& z : zuege(a, r.tagesbogen, kBogen))
        alle.push_back(z);
    // Far halves come first, then the plinth and posts over them, then the near halves on top. The
    // plinth has to hide the far ring parts and be hidden by the near ones, so this order must
    // stay.
    zeichneZuege(p, alle, false, 3.2, kTafel, 0.55);

    // plinth: top face and the visible side, which starts where the rim
    // turns towards the viewer
    constexpr int kN = 96;
    // Unit vectors round the rim with z = 0, so the sign of their dot product with the viewing
    // direction tells whether that rim point faces the viewer.
    auto rand = [](int i) {
        const double t = 2 * kPi * i / kN;
        return V3{std::cos(t), std::sin(t), 0};
    };
    QPolygonF deckel, seite, boden;
    int anfang = 0;
    for (int i = 0; i < kN; ++i) {
        deckel << a.bild(rand(i) * kSockelRadius + V3{0, 0, kSockelOben});
        if (punkt(rand(i), a.blick()) <= 0 && punkt(rand((i + 1) % kN), a.blick()) > 0)
            anfang = (i + 1) % kN;
    }
    // From anfang on, collects the visible side's top edge forwards and its bottom edge backwards
    // until the rim turns away, so seite + boden form one closed outline.
    for (int k = 0; k < kN; ++k) {
        const V3 u = rand((anfang + k) % kN);
        if (punkt(u, a.blick()) <= 0)
            break;
        seite << a.bild(u * kSockelRadius + V3{0, 0, kSockelOben});
        boden.prepend(a.bild(u * kSockelRadius + V3{0, 0, kSockelUnten}));
    }
    QLinearGradient verlauf(feld.topLeft(), feld.topRight());
    verlauf.setColorAt(0.0, QColor(214, 210, 200));
    verlauf.setColorAt(1.0, QColor(170, 166, 158));
    p.setPen(QPen(QColor(120, 116, 108), 1.0));
    p.setBrush(verlauf);
    p.drawPolygon(seite + boden);
    p.setBrush(QColor(226, 222, 212));
    p.drawPolygon(deckel);
    for (double w : kStuetzen) {
        // Each post runs from just inside the horizon ring down to the plinth top at 0.8 of that
        // radius (0.796, inside the plinth radius 0.84). Posts on the viewer's side are darker and
        // wider.
        const V3 kopf{std::cos(rad(w)) * 0.995, std::sin(rad(w)) * 0.995, 0.0};
        const V3 fuss{kopf.x * 0.8, kopf.y * 0.8, kSockelOben};
        const bool vorn = a.tiefe(kopf) >= 0;
        p.setPen(QPen(vorn ? QColor(110, 110, 110) : QColor(170, 174, 182), vorn ? 2.6 : 1.8, Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(a.bild(fuss), a.bild(kopf));
    }
    zeichneZuege(p, alle, true, 3.2, kTafel, 0.55);

    // The highest point of the day arc is noon, where the Sun is placed.
    const V3* mittag = &r.tagesbogen.front();
    for (const V3& v : r.tagesbogen)
        if (v.z > mittag->z)
            mittag = &v;
    sonne(p, a.bild(*mittag), 8.0);
}

// Altitude and azimuth (degrees from south, west positive) of the Sun at
// hour angle h for latitude phi and declination delta.
QPointF hoeheAzimut(double phi, double delta, double h)
{
    // The point holds the azimuth in x and the altitude in y. Example: phi 53.5, delta 0, h 0
    // gives sin altitude = cos 53.5 ≈ 0.595, so altitude ≈ 36.5, and atan2(0, sin 53.5) = 0, due
    // south.
    const double sh = std::sin(rad(phi)) * std::sin(rad(delta)) +
                      std::cos(rad(phi)) * std::cos(rad(delta)) * std::cos(rad(h));
    const double az = std::atan2(std::sin(rad(h)), std::cos(rad(h)) * std::sin(rad(phi)) -
                                                       std::tan(rad(delta)) * std::cos(rad(phi)));
    return {az * 180.0 / kPi, std::asin(sh) * 180.0 / kPi};
}

// Day arcs at 53.5 degrees north on the solstices and the equinox: altitude
// over azimuth, the horizon as the base line, south in the middle.
void tagesboegen(QPainter& p, const QRectF& feld)
{
    constexpr double kBreite = 53.5;
    const double links = feld.left() + 22, rechts = feld.right() - 22;
    const double grundY = feld.bottom() - 34;
    // 300 degrees of azimuth fill the panel minus 22 pixels each side, about 1.09 pixels per
    // degree for the 372-wide panel. At 1.8 pixels per degree of altitude, the midsummer noon
    // height of about 60 degrees rises about 108 pixels above the base line.
    const double proGradX = (rechts - links) / 300.0;  // azimuth -150 .. 150
    const double proGradY = 1.8;
    auto ort = [&](double az, double hoehe) {
        return QPointF((links + rechts) / 2 + az * proGradX, grundY - hoehe * proGradY);
    };

    // altitude lines every 20 degrees
    p.setFont(schrift(11, false));
    for (int h = 20; h <= 60; h += 20) {
        p.setPen(QPen(kRand, 1.0, Qt::DashLine));
        p.drawLine(ort(-150, h), ort(150, h));
        p.setPen(kGrau);
        p.drawText(QRectF(ort(-150, h).x() - 2, ort(-150, h).y() - 14, 40, 14), Qt::AlignLeft,
                   QStringLiteral("%1°").arg(h));
    }

    struct Bogen {
        double deklination;
        QColor farbe;
        QString name;
    };
    const Bogen boegen[] = {{23.44, kBogen, QStringLiteral("21. Juni")},
                            {0.0, QColor(150, 110, 30), QStringLiteral("Tagundnachtgleiche")},
                            {-23.44, kStunden, QStringLiteral("21. Dezember")}};
    for (const Bogen& b : boegen) {
        QPainterPath pfad;
        bool offen = false;
        // Runs the hour angle from -180 to 180 degrees in steps of 0.1, at 15 degrees per hour. A
        // point below the horizon or beyond 150 degrees of azimuth ends the current piece, and the
        // next visible point starts a new one with moveTo.
        for (int i = -1800; i <= 1800; ++i) {
            const QPointF ha = hoeheAzimut(kBreite, b.deklination, i / 10.0);
            if (ha.y() < 0 || std::abs(ha.x()) > 150) {
                offen = false;
                continue;
            }
            const QPointF q = ort(ha.x(), ha.y());
            if (!offen)
                pfad.moveTo(q);
            else
                pfad.lineTo(q);
            offen = true;
        }
        p.setPen(QPen(b.farbe, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
    // legend in the upper right corner
    p.setFont(schrift(12, true));
    for (int i = 0; i < 3; ++i) {
        const double y = feld.top() + 38 + 16 * i;
        const double x = feld.right() - 178;
        p.setPen(QPen(boegen[i].farbe, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + 22, y));
        p.setPen(boegen[i].farbe);
        p.drawText(QRectF(x + 30, y - 8, 150, 16), Qt::AlignLeft | Qt::AlignVCenter, boegen[i].name);
    }
    // the Sun on the midsummer arc in the morning, three hours before noon
    const QPointF morgens = hoeheAzimut(kBreite, 23.44, -45.0);
    sonne(p, ort(morgens.x(), morgens.y()), 5.5);

    // horizon and the compass points
    p.setPen(QPen(kHorizont, 2.0));
    p.drawLine(QPointF(feld.left() + 10, grundY), QPointF(feld.right() - 10, grundY));
    p.setFont(schrift(13, true));
    const struct {
        const char* text;
        double az;
    } richtungen[] = {{"NO", -135}, {"O", -90}, {"SO", -45}, {"S", 0}, {"SW", 45}, {"W", 90}, {"NW", 135}};
    for (const auto& r : richtungen) {
        // Each compass point gets a 5-pixel tick below the horizon line and its label under the
        // tick.
        const QPointF q = ort(r.az, 0);
        p.setPen(QPen(kHorizont, 1.4));
        p.drawLine(q, q + QPointF(0, 5));
        p.setPen(kHorizont);
        p.drawText(QRectF(q.x() - 20, q.y() + 6, 40, 18), Qt::AlignCenter, QString::fromLatin1(r.text));
    }
}

}  // namespace

QImage hinweis(const QImage& logoBild)
{
    QImage bild(kB, kH, QImage::Format_RGB32);
    bild.fill(kPapier);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // title band
    p.fillRect(QRectF(0, 0, kB, 84), kNacht);
    p.fillRect(QRectF(0, 84, kB, 4), kGold);
    const QFont titel = schrift(42, true);
    p.setFont(titel);
    p.setPen(Qt::white);
    p.drawText(QRectF(30, 0, 300, 84), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hinweis"));
    p.setFont(schrift(17, false));
    p.setPen(kHellblau);
    p.drawText(QRectF(300, 0, kB - 330, 84), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Velmora – Sonnenbahnen im Lauf des Jahres"));

    // the sculpture and its text
    const QRectF feld1(24, 108, 300, 232);
    tafel(p, feld1);
    skulptur(p, feld1.adjusted(8, 8, -8, -8));
    absatz(p, 352, 112, kB - 352 - 28, QStringLiteral("Die Ringskulptur"),
           QStringLiteral("Drei Ringe auf einem runden Sockel zeigen den Horizont, die Stunden des "
                          "Tages und den Tagesbogen der Sonne. Die Skulptur steht in einem Park; "
                          "Auftraggeber und Träger ist der Förderkreis Himmelsringe e. V.\n\n"
                          "Der grüne Ring ist der Horizont, der blaue der Stundenring in der Ebene "
                          "des Himmelsäquators, der orangefarbene Bogen die Bahn der Sonne am "
                          "längsten Tag des Jahres."));

    // the program and the day-arc diagram
    const QRectF feld2(kB - 24 - 372, 362, 372, 232);
    tafel(p, feld2);
    tagesboegen(p, feld2);
    p.setFont(schrift(13, true));
    p.setPen(kNacht);
    p.drawText(QRectF(feld2.left() + 14, feld2.top() + 8, feld2.width() - 28, 18), Qt::AlignLeft,
               QStringLiteral("Tagesbögen bei 53,5° Nord"));
    absatz(p, 28, 366, feld2.left() - 28 - 24, QStringLiteral("Das Lernprogramm"),
           QStringLiteral("Velmora zeigt, wie sich der Tagesbogen im Lauf des Jahres und mit der "
                          "geographischen Breite ändert: in den vier Darstellungen Tagesbogen, "
                          "Horizontbogen, Horizontkreis und Zeitkreis.\n\n"
                          "Für jeden Tag berechnet es Richtung und Zeit von Sonnenauf- und "
                          "-untergang und die Mittagshöhe nach den Verfahren von Jean Meeus."));

    // bottom: logo and the web address
    p.setPen(QPen(kRand, 1.0));
    p.drawLine(QPointF(24, 614), QPointF(kB - 24, 614));
    // Cuts off the logo's bottom 40 pixel rows and draws the rest 146 pixels wide, keeping its
    // aspect ratio. The logo must therefore be taller than 40 pixels.
    const QImage ohneSpruch = logoBild.copy(0, 0, logoBild.width(), logoBild.height() - 40);
    const double logoBreite = 146;
    p.drawImage(QRectF(24, 620, logoBreite, logoBreite * ohneSpruch.height() / ohneSpruch.width()), ohneSpruch);
    const double textX = 196;
    p.setFont(schrift(16, false));
    p.setPen(kText);
    p.drawText(QPointF(textX, 644), QStringLiteral("Unterrichtsmaterial, Neuigkeiten und Kontakt:"));
    p.setFont(schrift(26, true));
    p.setPen(kNacht);
    p.drawText(QPointF(textX, 680), QStringLiteral("www.example.org/velmora"));

    // a light frame, so the title band stands off a dark window background
    p.setPen(QPen(kPapier, 6.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, kB - 6, kH - 6));
    p.setPen(QPen(kGold, 1.0));
    p.drawRect(QRectF(6.5, 6.5, kB - 13, kH - 13));
    p.end();
    return bild;
}

bool alsJpegSpeichern(const QImage& bild, const QString& datei)
{
    // Creates the target folder first. A failed write reports to stderr and returns false; a
    // successful one prints the file name and picture size to stdout.
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QImageWriter w(datei, "jpeg");
    w.setQuality(92);
    w.setOptimizedWrite(true);
    if (!w.write(bild)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(datei), qPrintable(w.errorString()));
        return false;
    }
    std::printf("%-20s %4d x %3d\n", qPrintable(QFileInfo(datei).fileName()), bild.width(), bild.height());
    return true;
}

}  // namespace bilder
