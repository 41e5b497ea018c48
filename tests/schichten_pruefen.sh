#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, so
# that the core (daten, astro, zustand, output, run) never depends on the
# pictures, the Qt shells or the batch modes.
#   tests/schichten_pruefen.sh SRC_DIR
set -u
src=${1:?source folder}

declare -A erlaubt=(
  [daten]="daten"
  [astro]="astro daten"
  [zustand]="zustand astro"
  [output]="output zustand astro"
  [run]="run output zustand astro daten"
  [scene]="scene run zustand astro"
  [platform]="platform scene run output zustand astro daten"
  [forms]="forms platform scene run output zustand astro daten"
  [cli]="cli platform scene run output zustand astro daten"
  [app]="app forms cli platform scene run output zustand astro daten"
)

fehler=0
for ordner in "$src"/*/; do
  schicht=$(basename "$ordner")
  if [[ -z ${erlaubt[$schicht]+x} ]]; then
    echo "unknown layer: $schicht (add it to $0)"
    fehler=1
    continue
  fi
  while IFS=: read -r datei zeile text; do
    ziel=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$text")
    if [[ " ${erlaubt[$schicht]} " != *" $ziel "* ]]; then
      echo "${datei#"$src"/}:$zeile: $schicht includes $ziel: $text"
      fehler=1
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$ordner")
done
exit $fehler
