// Generator of the program's pictures.
//
//   bilder_erzeugen AUSGABEORDNER LANDFLAECHEN.txt [HINWEIS.jpg]
//       draws all six pictures into AUSGABEORDNER, and the notice picture
//       as JPEG into HINWEIS.jpg when that is given
//   bilder_erzeugen --landflaechen NATURALEARTH.shp LANDFLAECHEN.txt
//       makes the text file of land outlines from the shapefile
//   bilder_erzeugen --symbole ORDNER
//       draws the program's icon into ORDNER: velmora-N.png for each size
//       the install puts in the icon theme, and velmora.svg
//
// tools/bilder/erzeugen.sh builds this tool and runs it.
#include "bilder.h"
#include "gemeinsam.h"
#include "landflaechen.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace bilder;

namespace {

// The program keys the sky disk's transparency on its lower-left pixel, so
// that pixel and the whole frame round the disk must be exactly (1, 7, 7).
bool scheibePruefen(const QImage& b)
{
    const QRgb schluessel = qRgb(1, 7, 7);
    if (b.pixel(0, b.height() - 1) != schluessel) {
        std::fprintf(stderr, "himmelsscheibe.png: Pixel unten links ist nicht (1, 7, 7)\n");
        return false;
    }
    for (int x = 0; x < b.width(); ++x)
        for (int y : {0, b.height() - 1})
            if (b.pixel(x, y) != schluessel) {
                std::fprintf(stderr, "himmelsscheibe.png: Rand bei (%d, %d) ist nicht (1, 7, 7)\n", x, y);
                return false;
            }
    for (int y = 0; y < b.height(); ++y)
        for (int x : {0, b.width() - 1})
            if (b.pixel(x, y) != schluessel) {
                std::fprintf(stderr, "himmelsscheibe.png: Rand bei (%d, %d) ist nicht (1, 7, 7)\n", x, y);
                return false;
            }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();

    if (a.size() == 4 && a[1] == QStringLiteral("--landflaechen")) {
        Umrisse land;
        QString fehler;
        if (!ausShapefile(a[2], land, fehler) ||
            !alsText(land, a[3],
                     QStringLiteral("Landflaechen fuer die Erdkugel: Ringe \"Laenge Breite ...\" in Grad.\n"
                                    "Aus Natural Earth 1:110m Admin 0 Countries (gemeinfrei), siehe assets/QUELLEN.md.\n"
                                    "Erzeugt mit: tools/bilder/erzeugen.sh --landflaechen"),
                     fehler)) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
        std::printf("%zu Umrisse geschrieben\n", land.size());
        return 0;
    }
    if (a.size() == 3 && a[1] == QStringLiteral("--symbole")) {
        bool ok = true;
        for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            ok &= speichern(symbol(groesse), a[2], QStringLiteral("velmora-%1.png").arg(groesse));
        ok &= symbolAlsSvg(QDir(a[2]).filePath(QStringLiteral("velmora.svg")));
        return ok ? 0 : 1;
    }
    if (a.size() != 3 && a.size() != 4) {
        std::fprintf(stderr,
                     "Aufruf: bilder_erzeugen AUSGABEORDNER LANDFLAECHEN.txt [HINWEIS.jpg]\n"
                     "        bilder_erzeugen --landflaechen NATURALEARTH.shp LANDFLAECHEN.txt\n"
                     "        bilder_erzeugen --symbole ORDNER\n");
        return 2;
    }
    Umrisse land;
    QString fehler;
    if (!ausText(a[2], land, fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    const QString ziel = a[1];
    bool ok = true;
    const QImage scheibe = himmelsscheibe();
    ok &= scheibePruefen(scheibe);
    ok &= speichern(scheibe, ziel, QStringLiteral("himmelsscheibe.png"));
    ok &= speichern(erdkugel(land), ziel, QStringLiteral("erdkugel.png"));
    ok &= speichern(sternfeld(), ziel, QStringLiteral("sternfeld.png"));
    const QImage logoBild = logo();
    ok &= speichern(logoBild, ziel, QStringLiteral("logo.png"));
    ok &= speichern(ringschema(), ziel, QStringLiteral("ringschema.png"));
    ok &= speichern(park(), ziel, QStringLiteral("park.png"));
    if (a.size() == 4)
        ok &= alsJpegSpeichern(hinweis(logoBild), a[3]);
    return ok ? 0 : 1;
}
