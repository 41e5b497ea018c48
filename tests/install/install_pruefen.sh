#!/usr/bin/env bash
# Installs the build into a staging root (DESTDIR, prefix /usr) and checks it
# as a packager would: every file is in its place, the desktop entry, the
# AppStream metadata and the manual page pass their validators, and the
# installed program, started from / or from a folder with a damaged Data,
# finds its own data and prints a listing.
#
# A hardened build (VELMORA_HARDENING) must also pass hardening-check.
#
#   install_pruefen.sh BAUORDNER STUFE APP_ID [CMAKE [HAERTUNG]]
set -euo pipefail

bau=$1
stufe=$2
appid=$3
cmake=${4:-cmake}
haertung=${5:-OFF}
fehler=0
melden() {
  echo "install: $*" >&2
  fehler=1
}

werkzeuge=(desktop-file-validate appstreamcli man)
[[ $haertung == ON ]] && werkzeuge+=(hardening-check)
for werkzeug in "${werkzeuge[@]}"; do
  command -v "$werkzeug" >/dev/null || {
    echo "install: $werkzeug is missing (scripts/setup installs it)" >&2
    exit 1
  }
done

rm -rf "$stufe"
DESTDIR="$stufe" "$cmake" --install "$bau" --prefix /usr >/dev/null
usr=$stufe/usr

daten=(Er.txt Programmbeschreibung.txt Copyright.txt Information.txt Hinweis.jpg
  hilfe/ZODUZIZEROVI.html)
dateien=(bin/velmora "${daten[@]/#/share/velmora/}"
  "share/applications/$appid.desktop" "share/metainfo/$appid.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$appid.svg" share/man/man1/velmora.1.gz
  share/doc/velmora/copyright share/doc/velmora/changelog.gz share/doc/velmora/README.md
  share/doc/velmora/docs/ansicht-horizontkreis.png share/doc/velmora/docs/ansicht-tagesbogen.png
  share/doc/velmora/docs/ansicht-horizontbogen.png)
for datei in "${dateien[@]}"; do
  [[ -f $usr/$datei ]] || melden "missing: /usr/$datei"
done
[[ -x $usr/bin/velmora ]] || melden "/usr/bin/velmora is not executable"

# One PNG per size, each as large as its folder says.
for groesse in 16 22 24 32 48 64 128 256 512; do
  png=$usr/share/icons/hicolor/${groesse}x${groesse}/apps/$appid.png
  if [[ ! -f $png ]]; then
    melden "missing: ${png#"$stufe"}"
    continue
  fi
  # width and height are the big-endian words at bytes 16 and 20
  masse=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [[ $masse == "${groesse}x${groesse}" ]] || melden "${png#"$stufe"} is $masse"
done

# Validators: a failure, an error or a warning fails; hints and infos do not.
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
if ! desktop-file-validate "$usr/share/applications/$appid.desktop" >"$protokoll" 2>&1 ||
  grep -qE '(error|warning):' "$protokoll"; then
  cat "$protokoll" >&2
  melden "desktop-file-validate failed"
fi
if ! appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$appid.metainfo.xml" \
  >"$protokoll" 2>&1 || grep -qE '^[EW]:' "$protokoll"; then
  cat "$protokoll" >&2
  melden "appstreamcli validate failed"
fi
if ! appstreamcli validate-tree --no-net --pedantic "$usr" >"$protokoll" 2>&1 ||
  grep -qE '^[EW]:' "$protokoll"; then
  cat "$protokoll" >&2
  melden "appstreamcli validate-tree failed"
fi
if ! man --warnings -l "$usr/share/man/man1/velmora.1.gz" 2>"$protokoll" >/dev/null ||
  [[ -s $protokoll ]]; then
  cat "$protokoll" >&2
  melden "the manual page has warnings"
fi

# Debian's hardening: PIE, stack protector, fortified calls, full RELRO.
# Control-flow protection cannot be had on Debian 12 (its C start files
# lack the marks), so it is not asked for.
if [[ $haertung == ON ]] &&
  ! hardening-check --nocfprotection "$usr/bin/velmora" >"$protokoll" 2>&1; then
  cat "$protokoll" >&2
  melden "hardening-check failed"
fi

# One release everywhere (packaging/releases.txt): the program's version
# heads the changelog, the AppStream releases and the manual page, and the
# three give its date.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/velmora" --version | awk '{print $2}')
changelog=$(zcat "$usr/share/doc/velmora/changelog.gz")
[[ $(head -n 1 <<<"$changelog") == "velmora ($version) "* ]] ||
  melden "the changelog does not begin with version $version: $(head -n 1 <<<"$changelog")"
release=$(grep -m 1 -o '<release version="[^"]*" date="[^"]*"' \
  "$usr/share/metainfo/$appid.metainfo.xml" || true)
datum=${release##*date=\"}
datum=${datum%\"}
[[ $release == "<release version=\"$version\" "* ]] ||
  melden "the newest AppStream release is not $version: $release"
unterschrift=$(grep -m 1 '^ -- ' <<<"$changelog" | sed 's/^.*>  //')
[[ $(date -u -d "$unterschrift" +%F 2>/dev/null) == "$datum" ]] ||
  melden "the changelog's date $unterschrift is not the release date $datum"
monate=(Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
if [[ $datum =~ ^[0-9]{4}-(0[1-9]|1[0-2])-[0-9]{2}$ ]]; then
  monat="${monate[10#${datum:5:2} - 1]} ${datum:0:4}"
  kopfzeile=$(zcat "$usr/share/man/man1/velmora.1.gz" | grep -m 1 '^\.TH')
  [[ $kopfzeile == *"\"$monat\" \"velmora $version\""* ]] ||
    melden "the manual page's header is not of $monat and $version: $kopfzeile"
else
  melden "no release date in the AppStream metadata: $release"
fi

# The installed program from /, with no display: only the installed data
# folder can serve it.
ausgabe=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/velmora" --listing 2>&1) ||
  melden "velmora --listing from / failed: $ausgabe"
[[ $(head -n 1 <<<"$ausgabe") == Datenausgabe ]] || melden "no listing from /: $(head -n 3 <<<"$ausgabe")"
zeilen=$(grep -cE '^[0-9]+[[:space:]]' <<<"$ausgabe" || true)
((zeilen >= 365)) || melden "the listing from / has $zeilen day rows"

# A damaged Data/Er.txt in the working directory is not the installed
# program's: it reads its own.
fremd=$(mktemp -d)
mkdir "$fremd/Data"
echo "beschädigt" >"$fremd/Data/Er.txt"
(cd "$fremd" && env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/velmora" --listing >/dev/null 2>&1) ||
  melden "velmora --listing fails in a folder with a damaged Data/Er.txt"
rm -rf "$fremd"

# Without the installed coefficient file it must say so, not find another.
mv "$usr/share/velmora/Er.txt" "$usr/share/velmora/Er.txt.weg"
if (cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/velmora" --listing >/dev/null 2>&1); then
  melden "velmora ran without its installed Er.txt"
fi
mv "$usr/share/velmora/Er.txt.weg" "$usr/share/velmora/Er.txt"

if ((fehler)); then
  echo "install: FAILED (staging root $stufe)" >&2
  exit 1
fi
echo "install: staging root $stufe: files, validators and a listing from / are fine"
