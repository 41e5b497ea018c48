#include "forms/hilfehtml.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {
namespace {

bool AsciiBuchstabe(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool AsciiZiffer(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool AsciiLeer(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Characters of element names and of the attribute names passed on.
bool NamensZeichen(QChar c) {
  return AsciiBuchstabe(c) || AsciiZiffer(c) || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

QString AsciiKlein(QStringView s) {
  QString klein(s.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < s.size(); ++i)
    klein[i] = s[i] >= u'A' && s[i] <= u'Z' ? QChar(s[i].unicode() + 32) : s[i];
  return klein;
}

// What Qt's parser treats an element as, where it matters for where the
// element goes.
enum class Art {
  Sonst,
  Leer,  // never has content; written as "<x />"
  Absatz,
  Listenpunkt,
  Liste,
  Zelle,
  Zeile,
  Tabelle,
  Tabellenteil,  // thead, tbody, tfoot: inside a table, holding rows
  Titel,         // caption: inside a table
  Definition,    // dd, dt: inside a dl
  Definitionsliste,
  Kopf,
  Rumpf,
  Stil,
};

Art ArtVon(const QString& name) {
  static const std::pair<const char16_t*, Art> kArten[] = {
      {u"img", Art::Leer},
      {u"hr", Art::Leer},
      {u"br", Art::Leer},
      {u"meta", Art::Leer},
      {u"link", Art::Leer},
      {u"input", Art::Leer},
      {u"col", Art::Leer},
      {u"area", Art::Leer},
      {u"base", Art::Leer},
      {u"wbr", Art::Leer},
      {u"source", Art::Leer},
      {u"param", Art::Leer},
      {u"embed", Art::Leer},
      {u"track", Art::Leer},
      {u"p", Art::Absatz},
      {u"li", Art::Listenpunkt},
      {u"ul", Art::Liste},
      {u"ol", Art::Liste},
      {u"td", Art::Zelle},
      {u"th", Art::Zelle},
      {u"tr", Art::Zeile},
      {u"table", Art::Tabelle},
      {u"thead", Art::Tabellenteil},
      {u"tbody", Art::Tabellenteil},
      {u"tfoot", Art::Tabellenteil},
      {u"caption", Art::Titel},
      {u"dd", Art::Definition},
      {u"dt", Art::Definition},
      {u"dl", Art::Definitionsliste},
      {u"head", Art::Kopf},
      {u"body", Art::Rumpf},
      {u"style", Art::Stil},
  };
  for (const auto& [n, art] : kArten)
    if (name == QStringView(n)) return art;
  return Art::Sonst;
}

struct Attribut {
  QString name;
  QStringView wert;
};

// colspan or rowspan as written out: 1 ... kHilfeHoechsteSpanne, or 0 when
// the value is no number (the attribute is then left out).
int Spanne(QStringView wert) {
  wert = wert.trimmed();
  if (wert.startsWith(u'+')) wert = wert.mid(1);
  if (wert.isEmpty() || !std::all_of(wert.begin(), wert.end(), AsciiZiffer)) return 0;
  while (wert.size() > 1 && wert[0] == u'0') wert = wert.mid(1);
  if (wert.size() > 2) return kHilfeHoechsteSpanne;
  return std::clamp(wert.toInt(), 1, kHilfeHoechsteSpanne);
}

class Aufbereiter {
 public:
  explicit Aufbereiter(QStringView ein) : ein_(ein) { aus_.reserve(ein.size() + ein.size() / 8); }

  std::optional<Hilfeseite> Ergebnis() {
    while (i_ < ein_.size() && !fehler_) {
      const qsizetype tag = ein_.indexOf(u'<', i_);
      const qsizetype ende = tag < 0 ? ein_.size() : tag;
      for (; i_ < ende && !fehler_; ++i_) Zeichen(ein_[i_]);
      if (tag >= 0 && !fehler_) Tag();
    }
    SchliessenBis(0);
    if (fehler_) return std::nullopt;
    return Hilfeseite{std::move(aus_), regeln_};
  }

 private:
  struct Offen {
    Offen(QString n, Art a) : name(std::move(n)), art(a) {}
    QString name;
    Art art;
    int punkte = 0;  // list items
    // Table grid: rows (those rowspans reach included) and columns so far,
    // the current row and its taken columns, and the cells that reach into
    // later rows (columns, rows still to come).
    std::int64_t zeilen = 0;
    std::int64_t spalten = 0;
    std::int64_t zeile = -1;
    std::int64_t belegt = 0;
    std::vector<std::pair<int, int>> spannen;
  };

  // One character of text.
  void Zeichen(QChar c) {
    if (stile_ > 0) {
      if (c == u'{' || c == u',') Zaehlen(regeln_, kHilfeMeisteStilregeln);
      if (c == u'<')
        aus_ += u"&lt;";
      else
        aus_ += c;
      return;
    }
    Zaehlen(zeichen_, kHilfeMeisteZeichen, Gewicht());
    if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
        c == QChar(0xFDD1))
      Zaehlen(zeilen_, kHilfeMeisteZeilen);
    if (AsciiLeer(c) || c == QChar(0x200B)) {
      wort_ = 0;
    } else {
      // Not inside an entity, not inside a surrogate pair.
      if (wort_ >= kHilfeLaengstesWort && entitaet_ == 0 && !c.isLowSurrogate()) {
        aus_ += QChar(0x200B);
        wort_ = 0;
      }
      ++wort_;
    }
    if (c == u'&')
      entitaet_ = 1;
    else if (entitaet_ > 0)
      entitaet_ = c == u';' || AsciiLeer(c) || entitaet_ > 32 ? 0 : entitaet_ + 1;
    if (c == u'<')
      aus_ += u"&lt;";
    else
      aus_ += c;
  }

  void Zaehlen(int& zaehler, int grenze, int um = 1) {
    zaehler += um;
    if (zaehler > grenze) fehler_ = true;
  }

  // What an element or a character inside the open tables costs: Qt lays
  // out a table's content twice, for its columns' widths and then in them.
  int Gewicht() const { return 1 << tabellen_; }

  bool Ist(qsizetype k, QChar c) const { return k < ein_.size() && ein_[k] == c; }

  // Skips past the next '>'.
  void HinterSpitzeKlammer() {
    const qsizetype ende = ein_.indexOf(u'>', i_);
    i_ = ende < 0 ? ein_.size() : ende + 1;
  }

  // At '<': a tag, a comment or a declaration, or a '<' of the text.
  void Tag() {
    const qsizetype anfang = i_++;
    if (Ist(i_, u'!')) {
      if (ein_.mid(i_).startsWith(u"!--")) {
        const qsizetype ende = ein_.indexOf(u"-->", i_ + 3);
        i_ = ende < 0 ? ein_.size() : ende + 3;
      } else {
        HinterSpitzeKlammer();
      }
      return;
    }
    if (Ist(i_, u'?')) return HinterSpitzeKlammer();
    const bool schliessend = Ist(i_, u'/');
    if (schliessend) ++i_;
    if (i_ >= ein_.size() || !AsciiBuchstabe(ein_[i_])) {
      if (schliessend) return HinterSpitzeKlammer();  // "</>", "</ x>": left out
      i_ = anfang;
      Zeichen(u'<');
      ++i_;
      return;
    }
    // The name ends at the first character that cannot be in one ("<a&b>"
    // is an "a"); what follows is read as attributes.
    const qsizetype name = i_;
    while (i_ < ein_.size() && NamensZeichen(ein_[i_])) ++i_;
    const QString klein = AsciiKlein(ein_.mid(name, i_ - name));
    std::vector<Attribut> attribute;
    bool selbst = false;
    if (!Attribute(attribute, selbst)) {  // the page ends inside the tag: the rest left out
      i_ = ein_.size();
      return;
    }
    if (schliessend)
      Schliessen(klein);
    else
      Oeffnen(klein, attribute, selbst);
  }

  // The attributes up to and including the '>'; false when the page ends
  // first.
  bool Attribute(std::vector<Attribut>& attribute, bool& selbst) {
    for (;;) {
      while (i_ < ein_.size() && AsciiLeer(ein_[i_])) ++i_;
      if (i_ >= ein_.size()) return false;
      if (ein_[i_] == u'>') {
        ++i_;
        return true;
      }
      if (ein_[i_] == u'/') {
        ++i_;
        if (Ist(i_, u'>')) {
          selbst = true;
          ++i_;
          return true;
        }
        continue;
      }
      const qsizetype name = i_++;  // a first '=' belongs to the name
      while (i_ < ein_.size() && !AsciiLeer(ein_[i_]) && ein_[i_] != u'/' && ein_[i_] != u'>' &&
             ein_[i_] != u'=')
        ++i_;
      Attribut a{AsciiKlein(ein_.mid(name, i_ - name)), {}};
      qsizetype k = i_;
      while (k < ein_.size() && AsciiLeer(ein_[k])) ++k;
      if (Ist(k, u'=')) {
        i_ = k + 1;
        while (i_ < ein_.size() && AsciiLeer(ein_[i_])) ++i_;
        if (i_ >= ein_.size()) return false;
        const QChar anfz = ein_[i_];
        if (anfz == u'"' || anfz == u'\'') {
          const qsizetype ende = ein_.indexOf(anfz, i_ + 1);
          if (ende < 0) return false;
          a.wert = ein_.mid(i_ + 1, ende - i_ - 1);
          i_ = ende + 1;
        } else {
          const qsizetype wert = i_;
          while (i_ < ein_.size() && !AsciiLeer(ein_[i_]) && ein_[i_] != u'>') ++i_;
          a.wert = ein_.mid(wert, i_ - wert);
        }
      }
      attribute.push_back(std::move(a));
    }
  }

  // Index of the innermost open element of one of the kinds, or -1.
  template <typename... Arten>
  qsizetype Innerstes(Arten... arten) const {
    for (qsizetype k = qsizetype(offen_.size()) - 1; k >= 0; --k)
      if (((offen_[k].art == arten) || ...)) return k;
    return -1;
  }

  bool Oben(Art art) const { return !offen_.empty() && offen_.back().art == art; }

  void Oeffnen(const QString& name, const std::vector<Attribut>& attribute, bool selbst) {
    const Art art = ArtVon(name);
    // Where Qt's parser would put the element elsewhere than into the open
    // one, or would add elements of its own, the open ones are closed first,
    // or the tag is left out.
    qsizetype ziel = -1;
    switch (art) {
      case Art::Absatz:
        if (const qsizetype k = Innerstes(Art::Absatz); k >= 0) SchliessenBis(k);
        break;
      case Art::Listenpunkt:
        if (Oben(Art::Listenpunkt)) SchliessenBis(offen_.size() - 1);
        break;
      case Art::Zelle:
        ziel = Innerstes(Art::Zeile);
        break;
      case Art::Zeile:
        ziel = Innerstes(Art::Tabelle, Art::Tabellenteil);
        break;
      case Art::Tabellenteil:
      case Art::Titel:
        ziel = Innerstes(Art::Tabelle);
        break;
      case Art::Definition:
        ziel = Innerstes(Art::Definitionsliste);
        break;
      case Art::Rumpf:
        while (Oben(Art::Kopf)) SchliessenBis(offen_.size() - 1);
        break;
      default:
        break;
    }
    const bool mussHinein = art == Art::Zelle || art == Art::Zeile || art == Art::Tabellenteil ||
                            art == Art::Titel || art == Art::Definition;
    if (mussHinein) {
      if (ziel < 0) return;
      SchliessenBis(ziel + 1);
    }

    Zaehlen(elemente_, kHilfeMeisteElemente, Gewicht());
    if (art != Art::Leer && !selbst) {
      if (offen_.size() + 1 > std::size_t{kHilfeTiefsteVerschachtelung}) fehler_ = true;
      if (art == Art::Tabelle && tabellen_ + 1 > kHilfeTiefsteTabellen) fehler_ = true;
    }
    if (fehler_) return;
    if (art == Art::Listenpunkt) {
      const qsizetype liste = Innerstes(Art::Liste);
      Zaehlen(liste >= 0 ? offen_[liste].punkte : losePunkte_, kHilfeMeisteListenpunkte);
    }

    aus_ += u'<';
    aus_ += name;
    int spalten = 1, zeilen = 1;
    for (const Attribut& a : attribute) {
      if (a.name.isEmpty() || !AsciiBuchstabe(a.name[0]) ||
          !std::all_of(a.name.begin(), a.name.end(), NamensZeichen))
        continue;
      if (art == Art::Zelle && (a.name == u"colspan" || a.name == u"rowspan")) {
        const int n = Spanne(a.wert);
        if (n == 0) continue;
        (a.name == u"colspan" ? spalten : zeilen) = n;
        AttributSchreiben(a.name, QString::number(n));
      } else {
        AttributSchreiben(a.name, a.wert);
      }
    }
    if (art == Art::Zeile) NeueZeile(offen_[Innerstes(Art::Tabelle)]);
    if (art == Art::Zelle) NeueZelle(offen_[Innerstes(Art::Tabelle)], spalten, zeilen);

    if (art == Art::Leer) {
      aus_ += u" />";
    } else if (selbst) {
      aus_ += u"></";
      aus_ += name;
      aus_ += u'>';
    } else {
      aus_ += u'>';
      offen_.emplace_back(name, art);
      if (art == Art::Stil) ++stile_;
      if (art == Art::Tabelle) ++tabellen_;
    }
  }

  void AttributSchreiben(const QString& name, QStringView wert) {
    aus_ += u' ';
    aus_ += name;
    aus_ += u"=\"";
    for (const QChar c : wert) {
      if (c == u'"')
        aus_ += u"&quot;";
      else if (c == u'<')
        aus_ += u"&lt;";
      else if (c == u'>')
        aus_ += u"&gt;";
      else
        aus_ += c;
    }
    aus_ += u'"';
  }

  void NeueZeile(Offen& tabelle) {
    ++tabelle.zeile;
    tabelle.belegt = 0;
    for (auto& [spalten, zeilen] : tabelle.spannen) {
      tabelle.belegt += spalten;
      --zeilen;
    }
    std::erase_if(tabelle.spannen, [](const std::pair<int, int>& s) { return s.second == 0; });
    tabelle.zeilen = std::max(tabelle.zeilen, tabelle.zeile + 1);
    Raster(tabelle);
  }

  void NeueZelle(Offen& tabelle, int spalten, int zeilen) {
    tabelle.belegt += spalten;
    tabelle.zeilen = std::max(tabelle.zeilen, tabelle.zeile + zeilen);
    if (zeilen > 1) tabelle.spannen.emplace_back(spalten, zeilen - 1);
    Raster(tabelle);
  }

  // The table's grid so far, with the tables closed before it, within the
  // bound.
  void Raster(Offen& tabelle) {
    tabelle.spalten = std::max(tabelle.spalten, tabelle.belegt);
    if (zellen_ + tabelle.zeilen * tabelle.spalten > kHilfeMeisteZellen) fehler_ = true;
  }

  void Schliessen(const QString& name) {
    for (qsizetype k = qsizetype(offen_.size()) - 1; k >= 0; --k) {
      if (offen_[k].name == name) {
        SchliessenBis(k);
        return;
      }
    }
    // Nothing of that name open (or an element without content): left out.
  }

  // Closes the open elements from the innermost down to index k.
  void SchliessenBis(std::size_t k) {
    while (offen_.size() > k) {
      const Offen& o = offen_.back();
      if (o.art == Art::Tabelle) {
        zellen_ += o.zeilen * o.spalten;
        --tabellen_;
      }
      if (o.art == Art::Stil) --stile_;
      aus_ += u"</";
      aus_ += o.name;
      aus_ += u'>';
      offen_.pop_back();
    }
  }

  QStringView ein_;
  qsizetype i_ = 0;
  QString aus_;
  std::vector<Offen> offen_;
  bool fehler_ = false;
  int elemente_ = 0;    // weighted
  int zeichen_ = 0;     // weighted
  int losePunkte_ = 0;  // list items outside any list
  std::int64_t zellen_ = 0;
  int zeilen_ = 0;
  int regeln_ = 0;
  int stile_ = 0;     // open style elements
  int tabellen_ = 0;  // open tables
  int wort_ = 0;      // characters since the last break opportunity
  int entitaet_ = 0;  // characters since an '&' that may begin an entity
};

}  // namespace

std::optional<Hilfeseite> HilfeHtmlAufbereiten(QStringView html) {
  return Aufbereiter(html).Ergebnis();
}

int StilregelnZaehlen(QStringView css) {
  return int(std::count_if(css.begin(), css.end(), [](QChar c) { return c == u'{' || c == u','; }));
}

}  // namespace velmora
