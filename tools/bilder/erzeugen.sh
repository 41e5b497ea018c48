#!/usr/bin/env bash
# Builds the picture generator, draws all six pictures into assets/bilder,
# the notice picture into Data/Hinweis.jpg and the program's icon in its
# sizes into assets/symbol.
#
#   tools/bilder/erzeugen.sh                 draw the pictures
#   tools/bilder/erzeugen.sh --landflaechen  first make tools/bilder/landflaechen.txt
#                                            anew from the Natural Earth shapefile in
#                                            Debian's python3-geopandas, then draw
#
# Needs the Debian packages cmake, g++, qt6-base-dev, qt6-svg-dev and fonts-dejavu-core;
# --landflaechen also needs apt-get (the package is only downloaded and
# unpacked, not installed). The build goes to build/werkzeug-bilder, or to
# $BILDER_BAU if that is set.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bau="${BILDER_BAU:-$wurzel/build/werkzeug-bilder}"

cmake -S "$wurzel/tools/bilder" -B "$bau" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bau" >/dev/null

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$bau/laufzeit"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

if [ "${1:-}" = "--landflaechen" ]; then
  tmp="$(mktemp -d)"
  chmod 755 "$tmp"  # apt-get download writes as user _apt
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && apt-get download python3-geopandas)
  deb="$(ls "$tmp"/python3-geopandas_*.deb)"
  echo "Paket: $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version)"
  dpkg-deb -x "$deb" "$tmp/x"
  shp="$(find "$tmp/x" -name naturalearth_lowres.shp | head -n 1)"
  "$bau/bilder_erzeugen" --landflaechen "$shp" "$wurzel/tools/bilder/landflaechen.txt"
elif [ $# -gt 0 ]; then
  echo "Aufruf: $0 [--landflaechen]" >&2
  exit 2
fi

"$bau/bilder_erzeugen" "$wurzel/assets/bilder" "$wurzel/tools/bilder/landflaechen.txt" \
  "$wurzel/Data/Hinweis.jpg"
"$bau/bilder_erzeugen" --symbole "$wurzel/assets/symbol"
