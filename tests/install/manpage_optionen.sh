#!/usr/bin/env bash
# The manual page and "velmora --help" name the same command-line options:
# a new option needs its entry in packaging/velmora.1.in, and a removed one
# must leave it.
#
#   manpage_optionen.sh VELMORA MANPAGE.1.in
set -euo pipefail

programm=$1
seite=$2

hilfe=$("$programm" --help)
# long options as --help writes them, and as roff writes them (\-\-name)
aus_hilfe=$(grep -oE -- '--[a-z][a-z-]*' <<<"$hilfe" | sort -u)
aus_seite=$(grep -v '^\.\\"' "$seite" | grep -oE '\\-\\-[a-z]([a-z]|\\-)*' | sed 's/\\-/-/g' | sort -u)

fehlt=$(comm -23 <(echo "$aus_hilfe") <(echo "$aus_seite"))
zuviel=$(comm -13 <(echo "$aus_hilfe") <(echo "$aus_seite"))
if [[ -n $fehlt || -n $zuviel ]]; then
  [[ -z $fehlt ]] || echo "options of --help missing in $seite:" $fehlt >&2
  [[ -z $zuviel ]] || echo "options in $seite that --help does not know:" $zuviel >&2
  exit 1
fi
echo "manual page: all $(wc -l <<<"$aus_hilfe") options of --help described"
