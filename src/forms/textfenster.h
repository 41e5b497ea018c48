// The text windows of the "Hilfe/Info" menu, the notice window and the
// help viewer.
#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

class QByteArray;
class QDialog;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace velmora {

enum class Textdatei { Programmbeschreibung, Copyright, Information };

// Shown in an error box (caption "Fehler") when a text file is missing or
// cannot be read: two lines, each ending in two blanks, joined by CR LF.
inline constexpr char kTextdateiMeldung[] =
    "Die Datei ist nicht vorhanden oder beschädigt.  \r\n"
    "Bitte fügen Sie die Datei neu hinzu.  ";

// File name in the Data folder ("Copyright.txt") and window caption
// (" Copyright", with the leading blank).
const char* TextdateiName(Textdatei welche);
QString TextfensterTitel(Textdatei welche);

// The bytes as text: UTF-8 when they are valid UTF-8 (a leading byte-order
// mark is dropped), otherwise Windows-1252. Line breaks stay as they are.
QString TextDekodieren(const QByteArray& bytes);

// Larger text files are treated as unreadable.
inline constexpr std::size_t kTextdateiHoechstBytes = std::size_t{1} << 20;

// Reads and decodes the file; nothing when it is missing, cannot be read
// (not a regular file, for one) or is larger than kTextdateiHoechstBytes.
std::optional<QString> TextdateiLesen(const std::filesystem::path& datei);

// Lines longer than this are broken for the memo: laying out one line
// without break opportunities takes time that grows with the square of its
// length.
inline constexpr qsizetype kLaengsteZeile = 1000;

// The text with a line break inserted into every line longer than
// `hoechstens` characters, after its last blank or tab in the second half
// of the piece, else after `hoechstens` characters (never inside a
// surrogate pair). Shorter lines stay as they are.
QString LangeZeilenTeilen(const QString& text, qsizetype hoechstens = kLaengsteZeile);

// Texts with more lines than this have their lines grouped: each paragraph
// of the memo costs the same, however short, and a million of them take
// seconds.
inline constexpr qsizetype kMeisteAbsaetze = 10000;

// The text as the memo gets it: every line end as '\n' (CR LF, CR alone,
// U+2028 and U+2029, which the memo breaks at as well), long lines broken
// (LangeZeilenTeilen), and in a text with more than kMeisteAbsaetze lines,
// neighbouring lines joined into paragraphs of at most kLaengsteZeile
// characters by line separators (U+2028), which look and copy as line breaks.
QString TextFuerMemo(const QString& text);

// A new text window with `text` in its editable memo and the caption of
// `welche`, not yet shown: modal, owned by `besitzer`, deleted when closed.
QDialog* TextfensterErzeugen(QWidget* besitzer, Textdatei welche, const QString& text);

// Shows Data/<file> modally in a new text window owned by `besitzer`; a
// missing or unreadable file gives the error message instead.
void TextfensterZeigen(QWidget* besitzer, Textdatei welche);
// The same with the file given.
void TextfensterZeigen(QWidget* besitzer, Textdatei welche, const std::filesystem::path& datei);

// The notice window: the notice picture and a button with the web address.
// Created once, shown and hidden.
class HinweisFenster : public QWidget {
 public:
  static constexpr const char* kAdresse = "www.example.org/velmora";

  // The picture comes from Data/Hinweis.jpg, or from `bild` when given.
  explicit HinweisFenster(QWidget* eltern = nullptr);
  HinweisFenster(QWidget* eltern, const std::filesystem::path& bild);

  // Shows the window (centred on the screen the first time) without waiting,
  // or brings it to the front when it is already shown.
  void Zeigen();

  // What the button calls with the web address; by default the system's
  // browser (QDesktopServices::openUrl). Failures are not reported.
  void OeffnenMit(std::function<bool(const QUrl&)> oeffnen);

  QLabel* Bild() const { return bild_; }
  QPushButton* Knopf() const { return knopf_; }

 private:
  QLabel* bild_;
  QPushButton* knopf_;
  std::function<bool(const QUrl&)> oeffnen_;
  bool gezeigt_ = false;
};

// The help viewer at a help context of the menu (0, or a context without
// an anchor in the help file: the beginning). One viewer window, made at the first call with
// `eltern` as owner and placed inside the screen, below `eltern`'s menu bar; shown without
// waiting; Escape closes it. A help file that is missing, not a regular file, larger than
// kHilfeHoechstBytes or beyond the bounds of HilfeHtmlAufbereiten (forms/hilfehtml.h) gives
// the message of the text files.
//
// What the page names, pictures and style sheets, is read only from regular files inside
// its folder (after links and ".."), each within its size bound and all of a page within
// kHilfeRessourcenBytes; pictures of the formats PNG, JPEG, GIF and BMP only, within
// kHilfeBildHoechstePixel each and kHilfeBilderPixel together; at most
// kHilfeMeisteStilblaetter style sheets, their rules with the page's own within
// kHilfeMeisteStilregeln. A picture not read shows as Qt's sign for a missing one, a style
// sheet not read as an empty one. Links lead to anchors of the page, or web and mail
// addresses (http, https, mailto) to the desktop's browser; others are not followed.
void HilfeZeigen(QWidget* eltern, int kontext);

inline constexpr std::size_t kHilfeHoechstBytes = std::size_t{1} << 20;  // the page, a style sheet
inline constexpr std::size_t kHilfeBildHoechstBytes = std::size_t{16} << 20;
inline constexpr std::int64_t kHilfeBildHoechstePixel = std::int64_t{4096} * 4096;
inline constexpr std::int64_t kHilfeBilderPixel = 4 * kHilfeBildHoechstePixel;
inline constexpr int kHilfeMeisteStilblaetter = 16;
inline constexpr std::size_t kHilfeRessourcenBytes = std::size_t{64} << 20;

// What the viewer calls with the web and mail addresses of links; by default,
// and again when given an empty function, the system's browser
// (QDesktopServices::openUrl).
void HilfeLinksOeffnenMit(std::function<bool(const QUrl&)> oeffnen);

// The help file and the anchor of a context in it ("kontext230").
inline constexpr char kHilfeDatei[] = "hilfe/ZODUZIZEROVI.html";
QString HilfeAnker(int kontext);

// The viewer's text browser while the viewer exists, else nullptr.
QTextBrowser* HilfeAnzeige();

// Name of the QAction property that holds an item's help context (int).
inline constexpr char kHilfeKontext[] = "hilfekontext";

}  // namespace velmora
