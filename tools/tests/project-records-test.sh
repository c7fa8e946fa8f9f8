#!/bin/bash
# The project dump on a small project in code page 932: a value that is a number in ASCII digits
# reads in its shortest form, and every other value (full-width digits among them) stands as it
# is, so that a route numbered "２" and one numbered "2" dump apart.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
tool="$here/../project_records.py"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
iconv -f UTF-8 -t CP932 "$here/data/project_records/typed_numbers.xml" >"$tmp/typed.xml" || exit 1
out="$(python3 "$tool" "$tmp/typed.xml")" || { echo "the dump failed"; exit 1; }
failed=0
for expected in \
  "route @id=1 connectnum=END order=1 routenum=2" \
  "route @id=2 connectnum=2 order=2 routenum=２" \
  "route @id=3 comment=１．５ connectnum=２ order=0 routenum=３Ａ"; do
  if ! grep -qxF "$expected" <<<"$out"; then echo "missing: $expected"; failed=1; fi
done
[ "$failed" -ne 0 ] && printf 'the dump:\n%s\n' "$out"
[ "$failed" -eq 0 ] && echo "full-width values stand as they are, ASCII numbers read short"
exit "$failed"
