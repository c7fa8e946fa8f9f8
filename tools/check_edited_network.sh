#!/usr/bin/env bash
# Checks with xmllint and xmlstarlet, readers that are not ours, the project written after a
# sequence of span and route divisions and connections: well-formed XML, ids unique within each
# kind, every span's route and nodes stored, and every attached object's route and span
# references naming a stored record.
# usage: check_edited_network.sh <editing test program> <scratch folder>
set -euo pipefail
program=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
DW_EDITED_DUMP="$folder" "$program" --gtest_filter='*DumpEditedProject' --gtest_brief=1
file="$folder/edited.xml"
[ -s "$file" ] || { echo "no file written"; exit 1; }
xmllint --noout "$file"

sel() { xmlstarlet sel -t -m "$1" -v "$2" -n "$file" | sed '/^$/d'; }

records=$(sel '/xrroot/pipedata/*[@id]' 'concat(name(), " ", @id)')
repeated=$(printf '%s\n' "$records" | sort | uniq -d)
if [ -n "$repeated" ]; then
  echo "ids repeated within a kind:"
  printf '%s\n' "$repeated"
  exit 1
fi

ids_of() { printf '%s\n' "$records" | awk -v k="$1" '$1 == k { print $2 }'; }
routes=$(ids_of route)
nodes=$(ids_of node)
spans=$(ids_of span)
[ "$(printf '%s\n' "$spans" | wc -l)" -ge 8 ] || { echo "too few spans read"; exit 1; }

# Lines "<what> <id>" whose id is not in the set given as the first argument.
missing() {
  awk 'NR == FNR { known[$1] = 1; next } !($2 in known) { print }' <(printf '%s\n' "$1") -
}

problems=$(
  {
    sel '/xrroot/pipedata/span' 'concat("span-route ", @routeid)' | missing "$routes"
    sel '/xrroot/pipedata/span' 'concat("span-uppernode ", @uppernode)' | missing "$nodes"
    sel '/xrroot/pipedata/span' 'concat("span-lowernode ", @lowernode)' | missing "$nodes"
    for pair in glchange:glspanid:glrouteid lateral:laspanid:larouteid vjoint:vjspid:vjrouteid \
                areainq:arspanid:arrouteid areaoutq:aospanid:aorouteid fixinq:fxspanid:fxrouteid \
                mountinq:mtspanid:mtrouteid outq:oqspanid:oqrouteid intpos:ipspanid:; do
      IFS=: read -r kind spankey routekey <<<"$pair"
      sel "/xrroot/pipedata/$kind" "concat(\"$kind-span \", $spankey/@contents)" | missing "$spans"
      if [ -n "$routekey" ]; then
        sel "/xrroot/pipedata/$kind" "concat(\"$kind-route \", @$routekey)" | missing "$routes"
      fi
    done
  } || true
)
if [ -n "$problems" ]; then
  echo "references to records that are not stored:"
  printf '%s\n' "$problems"
  exit 1
fi
attached=$(sel '/xrroot/pipedata/*[glspanid or laspanid or ipspanid or arspanid or fxspanid or vjspid]' '@id' | wc -l)
[ "$attached" -ge 6 ] || { echo "only $attached attached objects read"; exit 1; }
echo "$(printf '%s\n' "$spans" | wc -l) spans and $attached attached objects, every reference stored"
