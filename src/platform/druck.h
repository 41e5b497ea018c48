// Printing a frame and its listing on a paged device (a printer or a PDF
// writer): page 1 is the picture, fitted to the page, with a caption line
// under it; the listing follows as a table whose column header repeats on
// every page.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/bilderliste.h"
#include "platform/vektorleinwand.h"

class QPagedPaintDevice;

namespace velmora {

struct Druckauftrag {
  Zeichnung zeichnung;
  QString unterschrift;
  // The listing as the memo holds it: header lines and rows (fields
  // separated by tabs).
  std::vector<std::string> kopf;
  std::vector<std::string> zeilen;
};

// Rows zeilen[von, bis) on one page of the table; the first page also
// carries the listing's header lines above the table.
struct Tabellenseite {
  int von;
  int bis;
};

// How the rows fall on pages: `platz` is the page's height for the table,
// `erste` the height left on the first page after the header lines, both
// in units of one row; one row of each page is the column header. At
// least one row per page.
std::vector<Tabellenseite> TabellenSeiten(int zeilen, int platz, int erste);

// The column names of the listing's column line ("Nummer - geogrBr - ...");
// empty when the header has none.
std::vector<QString> Spaltennamen(const std::vector<std::string>& kopf);

// Paints all pages; returns their number, 0 when the device cannot be
// painted on.
int DruckMalen(QPagedPaintDevice& geraet, const Druckauftrag& auftrag, const Bilderliste& bilder);

}  // namespace velmora
