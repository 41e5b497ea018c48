#include "scene/startbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "scene/geometrie.h"

namespace velmora {
namespace {

// The eleven lines in drawing order: title, subtitle, two credit lines,
// two footnotes, the free-use line and four donation lines. Each with its
// nominal font size, its y in units a' (the vertical unit) from the top,
// whether the photograph's height adds to that, and its colour.
struct Textzeile {
  const char* text;
  double punkte;
  double y;
  bool unterFoto;
  Farbe farbe;
};
constexpr std::array<Textzeile, 11> kZeilen{{
    {"Velmora – Sonnenbahnen im Lauf des Jahres", 19, 1.8, false, clWhite},
    {"Lernprogramm zur Ringskulptur des Förderkreises 1)", 18, 3.2, false, clWhite},
    {"Entwurf der Ringskulptur: Werkstatt am Ring 2)   Ausführung: Ringschmiede Talgrund 3)", 17,
     5.4, true, clWhite},
    {"Programm und Berechnungen: Arbeitsgruppe Sonnenstand im Förderkreis 1)", 17, 6.0, true,
     clWhite},
    {"1) Förderkreis Himmelsringe e. V., Auftraggeber und Träger der Skulptur", 14, 6.9, true,
     clPurple},
    {"2) Ateliergemeinschaft für Metallgestaltung   3) Kunstschmiede und Ringguss", 14, 7.5, true,
     clPurple},
    {"Dieses Programm darf frei verwendet und weitergegeben werden.", 17, 8.5, true, clWhite},
    {"Wer Pflege und Ausbau der Skulptur unterstützen möchte, spendet an den", 17, 9.1, true,
     clWhite},
    {"Förderkreis Himmelsringe e. V., Stichwort „Sonnenbogen“.", 17, 9.7, true, clWhite},
    {"Kontoverbindung und Spendenbescheinigung: www.example.org/spenden", 17, 10.3, true, clWhite},
    {"Vielen Dank! Fragen und Anregungen an foerderkreis@example.org", 17, 10.9, true, clWhite},
}};
// Lines up to the free-use line are centred; the donation lines after it
// share its left edge.
constexpr std::size_t kFreieNutzung = 6;

// The window widths between which the width enters the vertical layout;
// outside them the nearer one counts.
constexpr int32_t kBreiteFuerHoehenMin = 1024;
constexpr int32_t kBreiteFuerHoehenMax = 1280;

// "Weiter" stands this far above the bottom of the picture.
constexpr int32_t kWeiterAbstand = 56;
// The last line's background ends at least this far above "Weiter", so
// that its descenders never touch the button.
constexpr int32_t kLuftUeberWeiter = 8;

// A picture stretched into a rectangle whose corners could all be worked
// out.
void Einpassen(Leinwand& l, int bild, std::optional<int64_t> links, std::optional<int64_t> oben,
               std::optional<int64_t> rechts, std::optional<int64_t> unten) {
  if (links && oben && rechts && unten) {
    BildEinpassen(l, bild, *links, *oben, *rechts, *unten, false);
  }
}

// A font size in points; one that rounds below 1 (a tiny window) takes the
// canvas's default size instead.
int32_t Punktgroesse(double punkte) {
  const auto g = Gerundet(punkte);
  if (g && *g >= 1) return static_cast<int32_t>(*g);
  return Schrift{}.groesse;
}

// Pixel height of a line of text with its background in a font of
// `punkte` points at 96 dpi: Arial's ascent and descent together are 1.12
// of its pixel size.
double Zeilenhoehe(int32_t punkte) {
  const double pixel = std::round(punkte * 96.0 / 72.0);
  return std::ceil(pixel * 1.12);
}

// Windows from 1024 x 768 to 1280 x 1024 keep the layout they have always
// had, but for the room above "Weiter" in the lowest of them.
bool Stammgroesse(const Laufzustand& z) {
  return z.Metrik.Bildbreite >= kBreiteFuerHoehenMin &&
         z.Metrik.Bildbreite <= kBreiteFuerHoehenMax && z.Metrik.Bildhoehe >= 768 &&
         z.Metrik.Bildhoehe <= 1024;
}

// The width whose units a and b the vertical measures take (times s). It
// is the window's width, but only between 1024 and 1280: wider, the lower
// lines would leave the picture. Outside the usual sizes it is also wide
// enough for each line below the photograph to clear the background of the
// next (the font follows the height alone, the spacing also the width),
// and in a low window just small enough for the last line to end above
// "Weiter", which comes first.
// The width the lines below the photograph need to stand apart.
double AbstandsBreite(const Laufzustand& z, double s) {
  double breite = std::clamp(z.Metrik.Bildbreite, kBreiteFuerHoehenMin, kBreiteFuerHoehenMax);
  if (!(s > 0) || Stammgroesse(z)) return breite;
  for (std::size_t i = 2; i + 1 < kZeilen.size(); ++i) {
    // Line positions are rounded: one pixel to spare.
    const double noetig = (Zeilenhoehe(Punktgroesse(kZeilen[i].punkte * s)) + 1) /
                          ((kZeilen[i + 1].y - kZeilen[i].y) * s * 0.04);
    breite = std::max(breite, noetig);
  }
  return breite;
}

// Room between the photograph's bottom and the last line's top, when the
// last line is to end kLuftUeberWeiter above "Weiter".
double PlatzUnterFoto(const Laufzustand& z, double s, double foto) {
  const Textzeile& letzte = kZeilen.back();
  return z.Metrik.Bildhoehe - kWeiterAbstand - kLuftUeberWeiter - foto -
         Zeilenhoehe(Punktgroesse(letzte.punkte * s)) - 0.5;
}

double SenkrechteBreite(const Laufzustand& z, double s, double foto) {
  const double breite = AbstandsBreite(z, s);
  if (!(s > 0)) return breite;
  const double passend = PlatzUnterFoto(z, s, foto) / (kZeilen.back().y * s * 0.04);
  if (!(passend > 0) || !std::isfinite(passend)) return breite;
  return std::min(breite, passend);
}

// The photograph's height: in a low window as much smaller as the lines
// below it need to stand apart and end above "Weiter".
double FotoHoehe(const Laufzustand& z, double s, double hoehe) {
  if (!(s > 0) || Stammgroesse(z)) return hoehe;
  const double zeilen = AbstandsBreite(z, s) * kZeilen.back().y * s * 0.04;
  const double hoechstens = PlatzUnterFoto(z, s, 0) - zeilen;
  if (!(hoechstens > 0) || hoechstens >= hoehe) return hoehe;
  return std::floor(hoechstens);
}

}  // namespace

void StartbildZeichnen(const Laufzustand& z, Leinwand& l, Oberflaeche& ob) {
  // a: horizontal unit and margin; b: width unit of the two upper
  // pictures; s: vertical and font scale.
  const double a = z.Metrik.Bildbreite * 0.04;
  const double s = z.Metrik.Massstab / 0.9287;
  const double b = z.Metrik.Bildbreite * 0.12;
  const int64_t breite = z.Metrik.Bildbreite;
  const int64_t mitte = z.Metrik.MitteX;

  ob.BildLoeschen();

  // The photograph at 70 % of its size times s; its height pushes the lower
  // lines down.
  auto wp = Gerundet(l.BildBreite(kPark) * 0.7 * s);
  auto hp = Gerundet(l.BildHoehe(kPark) * 0.7 * s);
  if (wp && hp && *hp > 0) {
    const double klein = FotoHoehe(z, s, static_cast<double>(*hp));
    if (klein < *hp) {
      wp = Gerundet(static_cast<double>(*wp) * klein / static_cast<double>(*hp));
      hp = static_cast<int64_t>(klein);
    }
  }
  const double foto = hp.value_or(0);

  // The vertical measures are a and b times s: their own units, so that the
  // lines stand apart and above "Weiter" in windows of every shape.
  const double senkrecht = SenkrechteBreite(z, s, foto);
  const double aSenkrecht = senkrecht * 0.04;
  const double bSenkrecht = senkrecht * 0.12;

  // Logo at the upper right, ring schema at the upper left, both stretched
  // to the same height regardless of their proportions; the photograph
  // centred below them.
  const auto oben = Gerundet(aSenkrecht * s);
  const auto obenUnten = Gerundet((aSenkrecht + bSenkrecht) * s);
  Einpassen(l, kLogo, Gerundet(breite - a - 1.5 * b), oben, Gerundet(breite - a), obenUnten);
  Einpassen(l, kRingschema, Gerundet(2.5 * a), oben, Gerundet(2.5 * a + 1.03 * b), obenUnten);
  const auto fotoOben = Gerundet(4.8 * aSenkrecht * s);
  if (wp && hp && fotoOben) {
    Einpassen(l, kPark, mitte - *wp / 2, fotoOben, mitte + *wp / 2,
              Gerundet(4.8 * aSenkrecht * s + *hp));
  }

  // Text on black in Arial; each size rounds from its nominal size times s.
  l.PinselFarbe(clBlack);
  l.SchriftName("Arial");
  const double aStrich = aSenkrecht * s;  // a', the unit of the line positions
  int64_t links = 0;
  for (std::size_t i = 0; i < kZeilen.size(); ++i) {
    const Textzeile& zeile = kZeilen[i];
    l.SchriftFarbe(zeile.farbe);
    l.SchriftGroesse(Punktgroesse(zeile.punkte * s));
    if (i <= kFreieNutzung) links = mitte - l.TextWidth(zeile.text) / 2;
    const auto y = Gerundet(zeile.y * aStrich + (zeile.unterFoto ? foto : 0.0));
    if (y) TextZeichnen(l, links, *y, zeile.text);
  }

  ob.BildZeigen();
}

}  // namespace velmora
