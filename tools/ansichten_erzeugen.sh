#!/usr/bin/env bash
# Draws the pictures of README.md and of the AppStream metadata into docs/
# with the program's batch mode, at 1280 x 800 (16:10):
#
#   docs/ansicht-horizontkreis.png   horizon circle, a year's run at step 200
#   docs/ansicht-tagesbogen.png      day arc at step 92 (about 21 June)
#   docs/ansicht-horizontbogen.png   horizon arc with the sky disk and the
#                                    arc of sunset
#   docs/ansicht-skulptur.png        the sculpture in 3D at step 92, seen
#                                    from the south-south-west, low
#
#   tools/ansichten_erzeugen.sh [VELMORA]
#
# VELMORA is the program to draw with; without it the default build's
# (build/default/velmora), built first. The pictures depend only on the
# program and its fonts (fonts-liberation2), so they come out the same on
# every run; commit them after a change that shows in them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

velmora=${1:-}
if [[ -z $velmora ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j 2 --target velmora >/dev/null
  velmora=build/default/velmora
fi

groesse=1280x800
mkdir -p docs
"$velmora" --render docs/ansicht-horizontkreis.png --size "$groesse" \
  --mode horizon-circle --step 200
"$velmora" --render docs/ansicht-tagesbogen.png --size "$groesse" --mode day-arc --step 92
"$velmora" --render docs/ansicht-horizontbogen.png --size "$groesse" \
  --mode horizon-arc --step 3 --sunset-arc on
"$velmora" --render docs/ansicht-skulptur.png --size "$groesse" --mode sculpture --step 92 \
  --view-azimuth 210 --view-elevation 8 --globe off
echo "docs/: $(ls docs/ansicht-*.png | tr '\n' ' ')"
