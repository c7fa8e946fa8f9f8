#!/usr/bin/env bash
# Checks with xmlstarlet, a reader that is not ours, that the project a renumbering wrote holds
# every id once per kind.
# usage: check_renumbered_ids.sh <renumbering test program> <scratch folder>
set -euo pipefail
program=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
DW_RENUMBER_DUMP="$folder" "$program" --gtest_filter='*DumpRenumberedProject' --gtest_brief=1
file="$folder/renumbered.v16.xml"
[ -s "$file" ] || { echo "no file written"; exit 1; }
records=$(xmlstarlet sel -t -m '/xrroot/pipedata/*[@id]' -v 'concat(name(), " ", @id)' -n "$file" | sed '/^$/d')
count=$(printf '%s\n' "$records" | wc -l)
[ "$count" -gt 40 ] || { echo "only $count records read"; exit 1; }
repeated=$(printf '%s\n' "$records" | sort | uniq -d)
if [ -n "$repeated" ]; then
  echo "ids repeated within a kind:"
  printf '%s\n' "$repeated"
  exit 1
fi
echo "$count records, ids unique per kind"
