// Start-up of the windowed program.
#pragma once

#include <string_view>

class QCoreApplication;
class QTranslator;

namespace velmora {

struct ErdReihenErgebnis;

// The line printed when no display can be reached.
inline constexpr std::string_view kKeineAnzeige =
    "velmora: Keine grafische Anzeige gefunden; ohne Anzeige rechnet das Programm mit "
    "velmora --listing oder zeichnet mit velmora --render DATEI.png.";

// The two-line message shown when the coefficient file is missing or
// damaged; caption "Fehler". The program ends after it.
inline constexpr std::string_view kErdReihenMeldung =
    "Die für die Berechnungen benötigten Dateien sind entweder nicht vorhanden oder "
    "beschädigt.  \r\n"
    "Bitte schließen Sie das Programm und starten Sie es erneut, ggf. installieren Sie es "
    "neu.  ";
inline constexpr std::string_view kErdReihenTitel = "Fehler";

// Whether Qt will find a display: `plattform` is QT_QPA_PLATFORM (a
// ';'-separated list of names, each optionally followed by ":options"),
// `display` and `wayland` are DISPLAY and WAYLAND_DISPLAY. Platforms that
// need no display server (offscreen, vnc, linuxfb, ...) always have one.
bool AnzeigeVorhanden(std::string_view plattform, std::string_view display,
                      std::string_view wayland);

// Qt's own texts (the context menus of edits and of the listing, the
// buttons of standard dialogs) in German, whatever the user's locale, since
// the program is German: Qt's German translation from Qt's translations
// folder, installed on `app`, which owns it, and German as Qt's default
// locale (month names and file types in the file dialog). Null when the
// translation is not there; Qt's texts then stay English.
QTranslator* QtTexteDeutsch(QCoreApplication& app);

// With the coefficient file as read before anything else: on failure the
// error box "Fehler" and the end (status 1), no window shown. Otherwise Qt's
// German texts, the defaults, the application title, the four windows in
// order (main window, control panel, data window, notice window; only the
// main window shown, maximised) and the message loop until the main window
// closes. Without a display, kKeineAnzeige on stderr and status 1.
int AnwendungStarten(int argc, char** argv, const ErdReihenErgebnis& reihen);

}  // namespace velmora
