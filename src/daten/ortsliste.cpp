/*
 * Turns the place-list text into places and searches them by name. OrtslisteLaden reads the file
 * within the byte bound; OrtslisteLesen checks the whole text as UTF-8, then parses it line by
 * line and stops at the first bad line. Ortsliste sorts the places by population and keeps four
 * Suchform keys per place at the same index, which the searches compare against, so results come
 * out in population order.
 */
#include "daten/ortsliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "daten/datei.h"
#include "daten/datenordner.h"

namespace velmora {

namespace {

// Base letters of U+00C0 … U+017F; '*' marks a letter of two ('ß' → "ss"),
// '.' a sign that is no letter (× ÷).
constexpr std::string_view kLateinBasis =
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy**aaaaaa*ceeeeiiiidnooooo.ouuuuy*yaaaaaaccccccccddddeeeeeeeee"
    "egggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuww"
    "yyyzzzzzzs";

// Gives the two letters for code points the table marks with '*'; any other code point yields an
// empty string, which Falten then appends as nothing.
std::string_view Doppelbuchstabe(char32_t c) {
  switch (c) {
    case 0xC6:
    case 0xE6:
      return "ae";
    case 0xDE:
    case 0xFE:
      return "th";
    case 0xDF:
      return "ss";
    case 0x132:
    case 0x133:
      return "ij";
    case 0x152:
    case 0x153:
      return "oe";
    default:
      return "";
  }
}

// One code point from `text` at `i` (advanced past it); U+FFFD and no
// advance beyond the text for a broken sequence, which then counts as one
// byte.
char32_t Zeichen(std::string_view text, std::size_t& i) {
  const auto b = static_cast<unsigned char>(text[i]);
  // The lead byte sets the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
  // four; a stray continuation byte or 0xF8 and above gives 0.
  int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (laenge == 0 || i + laenge > text.size()) {
    ++i;
    return 0xFFFD;
  }
  // Example: 0xC3 0xA4 has length 2, so c starts as 0xC3 & 0x1F = 0x03 and becomes (0x03 << 6) |
  // 0x24 = 0xE4.
  char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
  for (int k = 1; k < laenge; ++k) {
    const auto f = static_cast<unsigned char>(text[i + k]);
    if ((f & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (f & 0x3F);
  }
  // The smallest value per length refuses longer encodings than needed, such as 0xC0 0x80 for 0;
  // here the whole sequence is consumed.
  const char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
  i += laenge;
  if (c < kleinste[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

bool GueltigesUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // U+FFFD stands for every broken sequence, so a properly encoded U+FFFD in the text is refused
    // too.
    if (text[i] == '\0' || Zeichen(text, i) == 0xFFFD) return false;
  }
  return true;
}

void Anhaengen(std::string& aus, char32_t c) {
  if (c < 0x80) {
    aus += static_cast<char>(c);
  } else if (c < 0x800) {
    aus += static_cast<char>(0xC0 | (c >> 6));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    aus += static_cast<char>(0xE0 | (c >> 12));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    aus += static_cast<char>(0xF0 | (c >> 18));
    aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The search form of one code point.
void Falten(std::string& aus, char32_t c, bool umlautUe) {
  // Only ASCII letters are lowered here; code points from U+00C0 on go through the table, whose
  // entries are all lower case.
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c == '-') c = ' ';
  if (umlautUe && (c == 0xE4 || c == 0xC4 || c == 0xF6 || c == 0xD6 || c == 0xFC || c == 0xDC)) {
    aus += (c == 0xE4 || c == 0xC4) ? 'a' : (c == 0xF6 || c == 0xD6) ? 'o' : 'u';
    aus += 'e';
    return;
  }
  // A '.' entry appends nothing, so such a sign vanishes from the search form.
  if (c >= 0xC0 && c < 0xC0 + kLateinBasis.size()) {
    const char basis = kLateinBasis[c - 0xC0];
    if (basis == '*') {
      aus += Doppelbuchstabe(c);
    } else if (basis != '.') {
      aus += basis;
    }
    return;
  }
  if (c >= 0x218 && c <= 0x21B) {  // Romanian ș and ț
    aus += c < 0x21A ? 's' : 't';
    return;
  }
  Anhaengen(aus, c);
}

bool Zahl(std::string_view text, double lo, double hi, double& wert) {
  // The length limit bounds the parse; the whole field must be the number, so "52.5x" or a leading
  // blank is refused, as are infinity, NaN and values outside lo to hi.
  if (text.empty() || text.size() > 24) return false;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  return fehler == std::errc() && ende == text.data() + text.size() && std::isfinite(wert) &&
         wert >= lo && wert <= hi;
}

bool GanzeZahl(std::string_view text, int64_t& wert) {
  // A minus sign parses but fails the test for zero or more.
  if (text.empty() || text.size() > 12) return false;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  return fehler == std::errc() && ende == text.data() + text.size() && wert >= 0;
}

bool Landescode(std::string_view text) {
  return text.size() == 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool Zonenname(std::string_view text) {
  return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+';
  });
}

// At most eight fields: a line with more is cut there, which is already enough for ZeileLesen to
// refuse it.
std::vector<std::string_view> Felder(std::string_view zeile) {
  std::vector<std::string_view> felder;
  std::size_t anfang = 0;
  while (felder.size() < 8) {
    const auto tab = zeile.find('\t', anfang);
    felder.push_back(zeile.substr(anfang, tab == std::string_view::npos ? tab : tab - anfang));
    if (tab == std::string_view::npos) break;
    anfang = tab + 1;
  }
  return felder;
}

bool ZeileLesen(std::string_view zeile, Ort& ort) {
  const auto f = Felder(zeile);
  // Six fields, or seven with the other name; the other name may be empty, the name may not.
  if (f.size() < 6 || f.size() > 7) return false;
  const bool name = !f[0].empty() && f[0].size() <= kOrtsfeldHoechstBytes &&
                    (f.size() < 7 || f[6].size() <= kOrtsfeldHoechstBytes);
  if (!name || !Landescode(f[1]) || !Zahl(f[2], -90, 90, ort.Breite) ||
      !Zahl(f[3], -180, 180, ort.Laenge) || !Zonenname(f[4]) || !GanzeZahl(f[5], ort.Einwohner)) {
    return false;
  }
  ort.Name = f[0];
  ort.Land = f[1];
  ort.Zone = f[4];
  ort.AndererName = f.size() == 7 ? std::string(f[6]) : std::string();
  return true;
}

bool Beginnt(const std::string& text, const std::string& anfang) {
  // An empty key never matches, so the empty keys of a place without another name never count as a
  // prefix match.
  return !text.empty() && text.compare(0, anfang.size(), anfang) == 0;
}

}  // namespace

std::string OrtMitLand(const Ort& ort) {
  return ort.Name + " (" + ort.Land + ")";
}

std::string Suchform(std::string_view text, bool umlautUe) {
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) Falten(aus, Zeichen(text, i), umlautUe);
  return aus;
}

OrtslisteErgebnis OrtslisteLesen(std::string_view text) {
  OrtslisteErgebnis e;
  // The size is checked first, so an oversized text is never scanned.
  if (text.size() > kOrtslisteHoechstBytes) {
    e.fehler = OrtslisteFehler::ZuGross;
    return e;
  }
  if (!GueltigesUtf8(text)) {
    e.fehler = OrtslisteFehler::KeinText;
    return e;
  }
  std::size_t anfang = 0;
  // nummer counts every line, skipped ones included, so the reported number matches the file.
  for (std::size_t nummer = 1; anfang < text.size(); ++nummer) {
    auto ende = text.find('\n', anfang);
    if (ende == std::string_view::npos) ende = text.size();
    std::string_view zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    // Lines ending in CR LF lose the CR, so such files read the same.
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (zeile.empty() || zeile[0] == '#') continue;
    Ort ort;
    if (!ZeileLesen(zeile, ort)) {
      e = {OrtslisteFehler::Zeile, nummer, {}};
      return e;
    }
    // The check comes before the push: exactly kOrtslisteHoechstOrte places are accepted, one more
    // makes the whole list ZuGross, with no line number.
    if (e.orte.size() == kOrtslisteHoechstOrte) {
      e = {OrtslisteFehler::ZuGross, 0, {}};
      return e;
    }
    e.orte.push_back(std::move(ort));
  }
  // A text of only comments and blank lines is valid UTF-8 but still refused as Leer.
  if (e.orte.empty()) e.fehler = OrtslisteFehler::Leer;
  return e;
}

OrtslisteErgebnis OrtslisteLaden(const std::filesystem::path& datei) {
  std::string inhalt;
  OrtslisteErgebnis e;
  switch (DateiLesen(datei, kOrtslisteHoechstBytes, inhalt)) {
    case DateiStatus::Ok:
      return OrtslisteLesen(inhalt);
    case DateiStatus::Fehlt:
      e.fehler = OrtslisteFehler::DateiFehlt;
      break;
    case DateiStatus::NichtLesbar:
      e.fehler = OrtslisteFehler::NichtLesbar;
      break;
    case DateiStatus::ZuGross:
      e.fehler = OrtslisteFehler::ZuGross;
      break;
  }
  return e;
}

std::string OrtslisteFehlerText(const OrtslisteErgebnis& e, const std::filesystem::path& datei) {
  const std::string name = datei.string();
  const std::string folge =
      " Orte können nicht gewählt werden; Länge und Breite lassen sich "
      "weiter eingeben.";
  switch (e.fehler) {
    case OrtslisteFehler::Keiner:
      return "";
    case OrtslisteFehler::DateiFehlt:
      return "Die Ortsliste " + name + " fehlt." + folge;
    case OrtslisteFehler::NichtLesbar:
      return "Die Ortsliste " + name + " kann nicht gelesen werden." + folge;
    case OrtslisteFehler::ZuGross:
      return "Die Ortsliste " + name + " ist zu groß." + folge;
    case OrtslisteFehler::KeinText:
      return "Die Ortsliste " + name + " ist keine UTF-8-Textdatei." + folge;
    case OrtslisteFehler::Zeile:
      return "Die Ortsliste " + name + " ist in Zeile " + std::to_string(e.zeile) + " beschädigt." +
             folge;
    case OrtslisteFehler::Leer:
      return "Die Ortsliste " + name + " enthält keinen Ort." + folge;
  }
  return "";
}

Ortsliste::Ortsliste(std::vector<Ort> orte) : orte_(std::move(orte)) {
  // stable_sort keeps the file's order among places of equal population, so ties come out the same
  // on every load.
  std::stable_sort(orte_.begin(), orte_.end(),
                   [](const Ort& a, const Ort& b) { return a.Einwohner > b.Einwohner; });
  schluessel_.reserve(orte_.size());
  // schluessel_[i] belongs to orte_[i]; every search relies on the two vectors staying in step.
  for (const Ort& o : orte_) {
    // Plain and umlaut forms of both names: "Muenchen" matches the nameUe key of München,
    // "Munchen" its name key.
    schluessel_.push_back({Suchform(o.Name), Suchform(o.Name, true), Suchform(o.AndererName),
                           Suchform(o.AndererName, true)});
  }
}

std::vector<const Ort*> Ortsliste::Vervollstaendigen(std::string_view eingabe,
                                                     std::size_t hoechstens) const {
  const std::string such = Suchform(eingabe);
  std::vector<const Ort*> ganz, anfang;
  if (such.empty() || hoechstens == 0) return ganz;
  // Exact matches are collected without limit, prefix ones only up to hoechstens, so exact ones
  // come first after the join. Example: hoechstens 3, two exact and five prefix matches give the
  // two exact ones and the largest prefix one.
  for (std::size_t i = 0; i < orte_.size(); ++i) {
    const Schluessel& s = schluessel_[i];
    if (s.name == such || s.nameUe == such || s.anders == such || s.andersUe == such) {
      ganz.push_back(&orte_[i]);
    } else if (anfang.size() < hoechstens &&
               (Beginnt(s.name, such) || Beginnt(s.nameUe, such) || Beginnt(s.anders, such) ||
                Beginnt(s.andersUe, such))) {
      anfang.push_back(&orte_[i]);
    }
  }
  ganz.insert(ganz.end(), anfang.begin(), anfang.end());
  if (ganz.size() > hoechstens) ganz.resize(hoechstens);
  return ganz;
}

Ortssuche Ortsliste::Finden(std::string_view name, std::size_t hoechstens) const {
  // "Valencia, VE": the name, then the country.
  std::string_view land;
  // The part after the last comma counts as a country only when it is two characters after its
  // leading blanks; otherwise the comma stays in the name, as in "Washington, D.C.".
  const auto komma = name.rfind(',');
  if (komma != std::string_view::npos) {
    std::string_view rest = name.substr(komma + 1);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.size() == 2) {
      land = rest;
      name = name.substr(0, komma);
    }
  }
  const std::string such = Suchform(name);
  std::vector<const Ort*> ganz, anfang;
  for (std::size_t i = 0; i < orte_.size() && !such.empty(); ++i) {
    const Ort& o = orte_[i];
    // Both codes are folded, so a country typed in lower case still matches.
    if (!land.empty() && Suchform(o.Land) != Suchform(land)) continue;
    const Schluessel& s = schluessel_[i];
    if (s.name == such || s.nameUe == such || s.anders == such || s.andersUe == such) {
      ganz.push_back(&o);
    } else if (Beginnt(s.name, such) || Beginnt(s.nameUe, such) || Beginnt(s.anders, such) ||
               Beginnt(s.andersUe, such)) {
      anfang.push_back(&o);
    }
  }
  Ortssuche ergebnis;
  // Prefix matches count only when no name is exactly the input; ort is set only for a single
  // match, so two exact Valencias without a country give candidates.
  const auto& treffer = ganz.empty() ? anfang : ganz;
  if (treffer.size() == 1) ergebnis.ort = treffer.front();
  ergebnis.anzahl = treffer.size();
  ergebnis.kandidaten.assign(treffer.begin(),
                             treffer.begin() + std::min(treffer.size(), hoechstens));
  if (treffer.empty()) ergebnis.aehnlich = Enthaltend(such, hoechstens);
  return ergebnis;
}

std::vector<const Ort*> Ortsliste::Enthaltend(const std::string& such,
                                              std::size_t hoechstens) const {
  std::vector<const Ort*> orte;
  // Stops once hoechstens places are found; each place is added at most once, whichever of its
  // keys holds the text.
  for (std::size_t i = 0; i < orte_.size() && orte.size() < hoechstens && !such.empty(); ++i) {
    const Schluessel& s = schluessel_[i];
    for (const std::string* k : {&s.name, &s.nameUe, &s.anders, &s.andersUe}) {
      if (k->find(such) != std::string::npos) {
        orte.push_back(&orte_[i]);
        break;
      }
    }
  }
  return orte;
}

const Ort* Ortsliste::Genau(std::string_view name, std::string_view land) const {
  for (const Ort& o : orte_) {
    // Plain byte comparison without folding; among duplicates the most populous is returned, as
    // orte_ is sorted.
    if (o.Name == name && o.Land == land) return &o;
  }
  return nullptr;
}

std::filesystem::path OrtslistePfad(const std::filesystem::path& programmOrdner) {
  return DatenDateiFinden("Orte.txt", programmOrdner);
}

}  // namespace velmora
