// A small CSV reader after RFC 4180 for the tests: fields separated by
// commas, quoted fields with doubled quotes and line breaks inside, rows
// ending in LF or CR LF. Independent of the program's writer.
#pragma once

#include <string>
#include <vector>

namespace velmora::test {

inline std::vector<std::vector<std::string>> CsvLesen(const std::string& text, bool* gueltig = nullptr) {
  std::vector<std::vector<std::string>> zeilen;
  std::vector<std::string> zeile;
  std::string feld;
  bool inAnfuehrung = false;
  bool ok = true;
  bool feldBegonnen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inAnfuehrung) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          feld += '"';
          ++i;
        } else {
          inAnfuehrung = false;
        }
      } else {
        feld += c;
      }
      continue;
    }
    if (c == '"') {
      if (!feld.empty()) ok = false;  // a quote inside an unquoted field
      inAnfuehrung = true;
      feldBegonnen = true;
    } else if (c == ',') {
      zeile.push_back(feld);
      feld.clear();
      feldBegonnen = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      zeile.push_back(feld);
      zeilen.push_back(zeile);
      zeile.clear();
      feld.clear();
      feldBegonnen = false;
    } else {
      feld += c;
      feldBegonnen = true;
    }
  }
  if (inAnfuehrung) ok = false;
  if (feldBegonnen || !zeile.empty()) {
    zeile.push_back(feld);
    zeilen.push_back(zeile);
  }
  if (gueltig != nullptr) *gueltig = ok;
  return zeilen;
}

}  // namespace velmora::test
