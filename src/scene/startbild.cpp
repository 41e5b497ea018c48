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

// Widest window whose width still enters the vertical layout.
constexpr int32_t kBreiteFuerHoehen = 1280;

// A picture stretched into a rectangle; an empty or unplaceable rectangle
// draws nothing.
void Einpassen(Leinwand& l, int bild, std::optional<int64_t> links, std::optional<int64_t> oben,
               std::optional<int64_t> rechts, std::optional<int64_t> unten) {
  if (!links || !oben || !rechts || !unten || *rechts <= *links || *unten <= *oben) return;
  const auto a = Koordinate(*links), b = Koordinate(*oben), c = Koordinate(*rechts),
             d = Koordinate(*unten);
  if (a && b && c && d) l.StretchDraw(bild, *a, *b, *c, *d, false);
}

// A font size in points; one that rounds below 1 (a tiny window) takes the
// canvas's default size instead.
int32_t Punktgroesse(double punkte) {
  const auto g = Gerundet(punkte);
  if (g && *g >= 1) return static_cast<int32_t>(*g);
  return Schrift{}.groesse;
}

}  // namespace

void StartbildZeichnen(const Laufzustand& z, Leinwand& l, Oberflaeche& ob) {
  // a: horizontal unit and margin; b: width unit of the two upper
  // pictures; s: vertical and font scale.
  const double a = z.Metrik.Bildbreite * 0.04;
  const double s = z.Metrik.Massstab / 0.9287;
  const double b = z.Metrik.Bildbreite * 0.12;
  // The vertical measures are a and b times s, so they grow with the width
  // as well as the height. Beyond a width of 1280 that would push the lower
  // lines out of the picture (at 1920 x 1080 the last five): there the
  // width counts as 1280 for them.
  const double aSenkrecht = std::min(z.Metrik.Bildbreite, kBreiteFuerHoehen) * 0.04;
  const double bSenkrecht = std::min(z.Metrik.Bildbreite, kBreiteFuerHoehen) * 0.12;
  const int64_t breite = z.Metrik.Bildbreite;
  const int64_t mitte = z.Metrik.MitteX;

  ob.BildLoeschen();

  // The photograph at 70 % of its size times s; its height pushes the lower
  // lines down.
  const auto wp = Gerundet(l.BildBreite(kPark) * 0.7 * s);
  const auto hp = Gerundet(l.BildHoehe(kPark) * 0.7 * s);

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
  const double foto = hp.value_or(0);
  int64_t links = 0;
  for (std::size_t i = 0; i < kZeilen.size(); ++i) {
    const Textzeile& zeile = kZeilen[i];
    l.SchriftFarbe(zeile.farbe);
    l.SchriftGroesse(Punktgroesse(zeile.punkte * s));
    if (i <= kFreieNutzung) links = mitte - l.TextWidth(zeile.text) / 2;
    const auto y = Gerundet(zeile.y * aStrich + (zeile.unterFoto ? foto : 0.0));
    const auto x = Koordinate(links);
    if (x && y) l.TextOut(*x, static_cast<int32_t>(*y), zeile.text);
  }

  ob.BildZeigen();
}

}  // namespace velmora
