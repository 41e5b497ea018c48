// A star field with a faint band of the Milky Way, stored with an 8-bit
// palette (indexed-colour PNG). The palette comes from a median cut of the
// rendered colours.
#include "bilder.h"
#include "gemeinsam.h"

#include <algorithm>
#include <array>

namespace bilder {

namespace {

// kB is the width and kH the height in pixels; licht and punkte hold the pixels row by row at
// index y * kB + x.
constexpr int kB = 326, kH = 271;

using Rgb = std::array<int, 3>;

QList<QRgb> medianSchnitt(const std::vector<Rgb>& punkte, int anzahl)
{
    // A box of colours: p holds its colours, kanal is the channel (0 red, 1 green, 2 blue) with
    // the widest range, and spanne is that range. messen must be called again after p changes. An
    // empty box keeps spanne at -1.
    struct Kiste {
        std::vector<Rgb> p;
        int kanal = 0;
        int spanne = 0;
        void messen()
        {
            spanne = -1;
            for (int k = 0; k < 3; ++k) {
                int lo = 255, hi = 0;
                for (const Rgb& c : p) {
                    lo = std::min(lo, c[k]);
                    hi = std::max(hi, c[k]);
                }
                if (hi - lo > spanne) {
                    spanne = hi - lo;
                    kanal = k;
                }
            }
        }
    };
    std::vector<Kiste> kisten(1);
    kisten[0].p = punkte;
    kisten[0].messen();
    while (int(kisten.size()) < anzahl) {
        // split the box whose colours spread widest, weighted by its size
        size_t beste = 0;
        double wert = -1;
        for (size_t i = 0; i < kisten.size(); ++i) {
            // A box whose colours are all equal on every channel cannot be split.
            if (kisten[i].spanne <= 0)
                continue;
            // For example, spanne 40 with 100 colours scores 400, and spanne 60 with 25 colours
            // scores 300, so the first box is split.
            const double w = kisten[i].spanne * std::sqrt(double(kisten[i].p.size()));
            if (w > wert) {
                wert = w;
                beste = i;
            }
        }
        // Every box holds a single colour, so the palette may end up with fewer than anzahl
        // entries.
        if (wert < 0)
            break;
        Kiste& k = kisten[beste];
        const int kanal = k.kanal;
        std::sort(k.p.begin(), k.p.end(), [kanal](const Rgb& a, const Rgb& b) {
            // Ties are broken on the whole colour, which makes the order and thus the palette
            // deterministic.
            return a[kanal] != b[kanal] ? a[kanal] < b[kanal] : a < b;
        });
        size_t mitte = k.p.size() / 2;
        // do not cut through a run of equal values
        while (mitte > 0 && k.p[mitte][kanal] == k.p[mitte - 1][kanal])
            --mitte;
        // The lower half was one run, so the cut walks upward past it instead. Because spanne is
        // above zero, it stops before the end, and both boxes keep at least one colour.
        if (mitte == 0) {
            mitte = k.p.size() / 2;
            while (mitte < k.p.size() && k.p[mitte][kanal] == k.p[mitte - 1][kanal])
                ++mitte;
        }
        Kiste neu;
        neu.p.assign(k.p.begin() + qsizetype(mitte), k.p.end());
        k.p.resize(mitte);
        k.messen();
        neu.messen();
        kisten.push_back(std::move(neu));
    }
    QList<QRgb> palette;
    for (const Kiste& k : kisten) {
        double s[3] = {0, 0, 0};
        for (const Rgb& c : k.p)
            for (int i = 0; i < 3; ++i)
                s[i] += c[i];
        const double n = double(k.p.size());
        // Each palette entry is the rounded mean of its box's colours.
        palette << qRgb(int(std::lround(s[0] / n)), int(std::lround(s[1] / n)), int(std::lround(s[2] / n)));
    }
    return palette;
}

Farbe sternfarbe(double t)
{
    // from hot blue-white through white and yellow to orange-red
    const Farbe blau{170, 195, 255}, weiss{255, 252, 245}, gelb{255, 232, 170}, rot{255, 170, 110};
    // The breaks are 0.33 and 0.7. For example, t = 0.5 gives (0.5 - 0.33) / 0.37 ≈ 0.46 in the
    // white-to-yellow segment.
    if (t < 0.33)
        return mische(blau, weiss, t / 0.33);
    if (t < 0.7)
        return mische(weiss, gelb, (t - 0.33) / 0.37);
    return mische(gelb, rot, (t - 0.7) / 0.3);
}

}  // namespace

QImage sternfeld()
{
    std::vector<Farbe> licht(size_t(kB) * kH);
    // night sky with a faint, cloudy band running diagonally
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kB; ++x) {
            Farbe f = mische(Farbe{3, 5, 16}, Farbe{8, 11, 28}, double(y) / kH);
            // This is the offset along the direction (0.52, 0.85) from the point (0.45 kB, 0.62
            // kH), in units of 55 px. The band therefore lies across that direction, and its
            // Gaussian falls to 1/e at one unit.
            const double abstand = ((x - 0.45 * kB) * 0.52 + (y - 0.62 * kH) * 0.85) / 55.0;
            const double band = std::exp(-abstand * abstand);
            const double wolke = fbm(x / 40.0, y / 40.0, 5, 3u);
            const double staub = glatt(0.55, 0.75, fbm(x / 22.0 + 5, y / 22.0, 4, 9u));
            const double hell = band * glatt(0.3, 0.8, wolke) * (1.0 - 0.7 * staub);
            f = mische(f, Farbe{58, 60, 86}, 0.9 * hell);
            licht[size_t(y) * kB + x] = f;
        }

    auto stern = [&](double sx, double sy, double helligkeit, Farbe farbe, double breite) {
        // The patch reaches 3.5 widths. For example, breite 0.55 gives r = 2, a 5 x 5 block.
        const int r = int(std::ceil(breite * 3.5));
        for (int y = int(sy) - r; y <= int(sy) + r; ++y)
            for (int x = int(sx) - r; x <= int(sx) + r; ++x) {
                if (x < 0 || y < 0 || x >= kB || y >= kH)
                    continue;
                // Sampling at pixel centres lets a star between pixels spread its light evenly.
                const double dx = x + 0.5 - sx, dy = y + 0.5 - sy;
                const double w = helligkeit * std::exp(-(dx * dx + dy * dy) / (2 * breite * breite));
                Farbe& f = licht[size_t(y) * kB + x];
                f.r += farbe.r * w;
                f.g += farbe.g * w;
                f.b += farbe.b * w;
            }
    };

    Zufall z(0x57E2F1E1Du);
    // many faint stars, more of them along the band
    for (int i = 0; i < 900; ++i) {
        double x = z.gleich(0, kB), y = z.gleich(0, kH);
        const double abstand = ((x - 0.45 * kB) * 0.52 + (y - 0.62 * kH) * 0.85) / 55.0;
        // On the band axis the threshold is 1, so a star is always kept; far from it only about 35
        // % are kept.
        if (z.gleich() > 0.35 + 0.65 * std::exp(-abstand * abstand))
            continue;
        // Cubing a uniform value makes most stars faint. For example, 0.5 gives mag 0.125 and
        // brightness 0.195.
        const double mag = std::pow(z.gleich(), 3.0);
        stern(x, y, 0.12 + 0.6 * mag, sternfarbe(z.gleich()), 0.55 + 0.25 * mag);
    }
    // a few bright ones with short rays
    for (int i = 0; i < 9; ++i) {
        // Bright stars stay 12 px from the edge so their rays fit inside the image.
        const double x = z.gleich(12, kB - 12), y = z.gleich(12, kH - 12);
        const Farbe farbe = sternfarbe(z.gleich());
        const double h = z.gleich(0.8, 1.3);
        stern(x, y, h, farbe, 1.1 + 0.4 * h);
        if (i < 4) {
            for (int k = 1; k <= 7; ++k) {
                // Ray blobs fade with distance. At k = 1 the weight is about 0.22 h times 0.67,
                // and at k = 7 about 0.22 h times 0.06.
                const double w = 0.22 * h * std::exp(-k / 2.5);
                stern(x + k, y, w, farbe, 0.5);
                stern(x - k, y, w, farbe, 0.5);
                stern(x, y + k, w, farbe, 0.5);
                stern(x, y - k, w, farbe, 0.5);
            }
        }
    }

    // The same converted colours feed both the median cut and the mapping below, so every pixel is
    // matched against colours built from itself.
    std::vector<Rgb> punkte;
    punkte.reserve(licht.size());
    for (const Farbe& f : licht) {
        const QRgb c = alsRgb(f);
        punkte.push_back({qRed(c), qGreen(c), qBlue(c)});
    }
    const QList<QRgb> palette = medianSchnitt(punkte, 256);

    QImage bild(kB, kH, QImage::Format_Indexed8);
    bild.setColorTable(palette);
    for (int y = 0; y < kH; ++y) {
        uchar* zeile = bild.scanLine(y);
        for (int x = 0; x < kB; ++x) {
            const Rgb& c = punkte[size_t(y) * kB + x];
            // 1 << 30 exceeds any possible distance, which is at most 9 × 255² ≈ 585,000.
            int beste = 0, abstand = 1 << 30;
            for (int i = 0; i < palette.size(); ++i) {
                const int dr = qRed(palette[i]) - c[0], dg = qGreen(palette[i]) - c[1],
                          db = qBlue(palette[i]) - c[2];
                // Green differences weigh most and blue least. Each pixel is compared with every
                // palette entry.
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < abstand) {
                    abstand = d;
                    beste = i;
                }
            }
            zeile[x] = uchar(beste);
        }
    }
    return bild;
}

}  // namespace bilder
