#!/usr/bin/env bash
# End-to-end test: the real program on its own Xvfb display, driven with
# real key and mouse events (xdotool), closed as with the window's close
# button.
#
#   velmora_e2e.sh VELMORA-EXE SCHLIESSEN-EXE ARBEITSORDNER
#
# Window class and icon, start screen, "Weiter", "&Start" (Alt+S in the control panel), a few
# frames, F4 from the control panel, "&Start" again, closing the main
# window during the run: exit status 0. Then the program without its data
# files: the error box "Fehler", no main window, status 1.
# Exit 77 (skipped) when a tool is missing; scripts/setup installs them.
set -uo pipefail

exe=$1
schliessen=$2
arbeit=$3

for werkzeug in Xvfb xdotool xprop import convert; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "übersprungen: $werkzeug fehlt (scripts/setup installiert es)"
    exit 77
  fi
done

rm -rf "$arbeit"
mkdir -p "$arbeit"

xvfb_pid=
prog_pid=
aufraeumen() {
  [[ -n $prog_pid ]] && kill "$prog_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap aufraeumen EXIT

fehler() {
  echo "FEHLER: $*" >&2
  echo "Bildschirmfotos und Protokolle: $arbeit" >&2
  for log in "$arbeit"/*.log; do
    [[ -s $log ]] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}
schritt() { echo "== $*"; }

# An X server on a free display number, which it writes to fd 5.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$arbeit/anzeige" \
  2>"$arbeit/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $arbeit/anzeige ]] && break
  sleep 0.1
done
[[ -s $arbeit/anzeige ]] || fehler "Xvfb startet nicht"
export DISPLAY=":$(head -n 1 "$arbeit/anzeige")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# The id of the first visible window whose name matches, within 30 s.
fenster() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
foto() { import -window root "$arbeit/$1.png"; }
# Brightest channel value in a screenshot, or in a region WxH+X+Y of it.
hellstes() {
  if [[ $# -gt 1 ]]; then
    convert "$arbeit/$1.png" -crop "$2" +repage -format '%[max]' info:
  else
    convert "$arbeit/$1.png" -format '%[max]' info:
  fi
}
# Waits up to 20 s for a screenshot for which `$2 ...` holds.
warten_auf_foto() {
  local name=$1
  shift
  for _ in $(seq 40); do
    foto "$name"
    "$@" && return 0
    sleep 0.5
  done
  return 1
}
laeuft_noch() { kill -0 "$prog_pid" 2>/dev/null; }
# Waits up to 20 s for the program to end; its status in $status.
warten_auf_ende() {
  for _ in $(seq 200); do
    laeuft_noch || break
    sleep 0.1
  done
  laeuft_noch && fehler "das Programm endet nicht"
  wait "$prog_pid"
  status=$?
  prog_pid=
}

# --- A session ------------------------------------------------------------------
schritt "Start auf $DISPLAY"
(cd "$arbeit" && exec "$exe") >"$arbeit/velmora.log" 2>&1 &
prog_pid=$!
haupt=$(fenster '^ VELMORA$')
[[ -n $haupt ]] || fehler "kein Hauptfenster \" VELMORA\""
eval "$(xdotool getwindowgeometry --shell "$haupt")"
echo "Hauptfenster $haupt: ${WIDTH}x${HEIGHT}+${X}+${Y}"

schritt "Fensterklasse und Symbol"
# The class the desktop entry's StartupWMClass names, and an icon even
# where no icon theme has one.
klasse=$(xprop -id "$haupt" WM_CLASS)
[[ $klasse == 'WM_CLASS(STRING) = "velmora", "Velmora"' ]] || fehler "falsche Fensterklasse: $klasse"
# The icon property may follow the window's mapping by a moment (slower
# under the sanitizers): look again for up to ten seconds.
symbol=
for _ in $(seq 50); do
  if xprop -id "$haupt" _NET_WM_ICON | grep -q 'Icon (48 x 48)'; then
    symbol=ja
    break
  fi
  sleep 0.2
done
[[ -n $symbol ]] || fehler "das Fenster hat kein Symbol"

schritt "Startbildschirm"
nicht_schwarz() { (($(hellstes "$1") > 0)); }
warten_auf_foto startbild nicht_schwarz startbild || fehler "der Startbildschirm bleibt schwarz"

schritt "Weiter"
# The button sits centred, its middle 40 px above the window's lower edge.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 40)) click 1
bedienfeld=$(fenster '^Bedienfeld$')
[[ -n $bedienfeld ]] || fehler "das Bedienfeld erscheint nicht nach \"Weiter\""

schritt "Start mit Alt+S im Bedienfeld"
xdotool windowfocus --sync "$bedienfeld"
xdotool key alt+s
[[ -n $(fenster '^Daten Ausgabe$') ]] || fehler "das Ausgabefeld erscheint nicht beim Start"
sleep 1
foto lauf1
sleep 1
foto lauf2
nicht_schwarz lauf2 || fehler "das Bild des Laufs ist schwarz"
cmp -s "$arbeit/lauf1.png" "$arbeit/lauf2.png" && fehler "der Lauf zeichnet keine neuen Bilder"

schritt "F4 im Bedienfeld beendet den Lauf, das Bild wird schwarz"
xdotool key F4
mitte="200x200+$((X + WIDTH / 2 - 100))+$((Y + HEIGHT / 2 - 100))"
mitte_schwarz() { (($(hellstes "$1" "$mitte") == 0)); }
warten_auf_foto nach_f4 mitte_schwarz nach_f4 || fehler "nach F4 ist die Bildmitte nicht schwarz"

schritt "noch ein Start, dann Schließen während des Laufs"
xdotool windowfocus --sync "$bedienfeld"
xdotool key alt+s
mitte_hell() { (($(hellstes "$1" "$mitte") > 0)); }
warten_auf_foto lauf3 mitte_hell lauf3 || fehler "der zweite Lauf zeichnet nichts"
"$schliessen" "$haupt" || fehler "die Schließen-Nachricht ließ sich nicht senden"
warten_auf_ende
((status == 0)) || fehler "Ende mit Status $status statt 0"

# --- Without the data files -------------------------------------------------------
schritt "ohne Datendateien: Fehlermeldung, kein Hauptfenster, Status 1"
mkdir -p "$arbeit/ohne"
cp "$exe" "$arbeit/ohne/velmora"
(cd "$arbeit/ohne" && exec ./velmora) >"$arbeit/ohne.log" 2>&1 &
prog_pid=$!
meldung=$(fenster '^Fehler$')
[[ -n $meldung ]] || fehler "keine Fehlermeldung \"Fehler\""
foto fehler
if xdotool search --onlyvisible --name '^ VELMORA$' >/dev/null 2>&1; then
  fehler "das Hauptfenster erscheint trotz fehlender Datei"
fi
xdotool windowfocus --sync "$meldung"
xdotool key Return
warten_auf_ende
((status == 1)) || fehler "Ende mit Status $status statt 1"

echo "e2e: bestanden"
