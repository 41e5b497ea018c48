// Start-up of the windowed program.
#pragma once

#include <string_view>

class QCoreApplication;
class QFont;
class QIcon;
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

// The name desktops know the program by. It is also the class of its X11
// windows (WM_CLASS "velmora", "Velmora"), which the desktop entry's
// StartupWMClass names, so that docks tie the windows to the launcher.
inline constexpr const char* kAnwendungsName = "Velmora";

// The program's icon: the icon theme's (the installed one, or a theme's own
// drawing of it), else the sizes compiled into the program from
// assets/symbol (resource :/symbol), so that the windows have it on a
// system without icon theme and when started from the build tree. Null
// only when neither is there.
QIcon ProgrammSymbol();

// The font for menus and dialogs: the platform's own (`system`) unless it
// comes out fixed-pitch, as on a system whose only fonts are the
// Liberation family, where Qt's generic "Sans Serif" falls to Liberation
// Mono; then Liberation Sans (a dependency of the package) at its size.
QFont OberflaechenSchrift(const QFont& system);

// Names the running application as desktops see it, before its first
// window: kAnwendungsName, the desktop entry's id as desktop file name
// (Wayland's app id), ProgrammSymbol as window icon and
// OberflaechenSchrift as application font. Needs the QApplication.
void AnwendungKennzeichnen();

// With the coefficient file as read before anything else: on failure the
// error box "Fehler" and the end (status 1), no window shown. Otherwise Qt's
// German texts, the defaults, the application title, the four windows in
// order (main window, control panel, data window, notice window; only the
// main window shown, maximised) and the message loop until the main window
// closes. Without a display, kKeineAnzeige on stderr and status 1.
int AnwendungStarten(int argc, char** argv, const ErdReihenErgebnis& reihen);

}  // namespace velmora
