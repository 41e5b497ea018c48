// Help pages for Qt's rich text. Qt's HTML parser and layout take time that
// grows with the square of a page's nesting, of the items of one list or of
// the style rules times the elements, and twice with each table inside a
// table; its parser also builds elements the text does not show (a "<td>"
// outside a table makes one). A page is therefore read here into elements,
// held to bounds and written anew in a plain form that Qt reads into exactly
// these elements, so the bounds hold for what Qt builds.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace velmora {

// Bounds of a help page. Beyond them Qt took seconds to minutes: 100 000
// nested elements, 20 000 items of one list, 25 nested tables, 30 000 style
// rules, 200 rows of 20 480 spanned columns, 500 000 lines of preformatted
// text. Qt lays out the content of a table twice, so elements and characters
// inside tables count twice for every table around them.
inline constexpr int kHilfeMeisteElemente = 10000;       // elements in all
inline constexpr int kHilfeMeisteZeichen = 1 << 20;      // characters of text in all
inline constexpr int kHilfeTiefsteVerschachtelung = 32;  // elements inside one another
inline constexpr int kHilfeTiefsteTabellen = 8;          // tables inside one another
inline constexpr int kHilfeMeisteListenpunkte = 1000;    // items of one list
inline constexpr int kHilfeMeisteZellen = 10000;  // table cells in all, spanned ones counted out
inline constexpr int kHilfeMeisteZeilen = 50000;  // line breaks in the text (CR, LF, U+2029)
// '{' and ',' in the page's style sheets, its own and those it names: no
// fewer than their rules and selectors, each of which Qt tries on every
// element.
inline constexpr int kHilfeMeisteStilregeln = 100;
inline constexpr int kHilfeHoechsteSpanne = 64;  // colspan and rowspan are cut to this

// A word longer than this gets a zero-width space, a break opportunity, after
// every so many characters: laying out a line without one takes time that
// grows with the square of its length.
inline constexpr int kHilfeLaengstesWort = 1000;

struct Hilfeseite {
  QString html;
  int stilregeln = 0;  // in its style elements, as StilregelnZaehlen counts them
};

// The page as the viewer gets it, or nothing when it exceeds a bound.
//
// The result has the page's elements, attributes and text, entities left as
// they are, with
// - names in lower case, attribute values in double quotes, and every
//   element closed; comments, declarations and processing instructions
//   left out;
// - where Qt would not nest an element into the open one, the open ones
//   closed first, as a browser does: a paragraph closes an open paragraph,
//   a list item the open item, a cell or row the open ones up to its row
//   or table; a cell, row or table part (dd, dt) without one to go into is
//   left out, its content kept;
// - colspan and rowspan cut to kHilfeHoechsteSpanne;
// - zero-width spaces in words longer than kHilfeLaengstesWort (not in
//   style sheets).
std::optional<Hilfeseite> HilfeHtmlAufbereiten(QStringView html);

// The '{' and ',' of a style sheet: no fewer than the rules and selectors
// Qt's parser finds in it.
int StilregelnZaehlen(QStringView css);

}  // namespace velmora
