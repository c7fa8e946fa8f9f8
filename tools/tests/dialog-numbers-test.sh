#!/bin/bash
# The dialog-number checker on a sample tree: it names each line of dialog code that makes a
# number of a text another way than through the typed-number readers (a toolkit conversion, a C
# conversion, a validator that drops keys), not a comment, and ends with 1; on the sample's
# reader alone it ends with 0.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
checker="$here/../check-dialog-numbers.py"
samples="$here/data/dialog_numbers"
failed=0
out="$(python3 "$checker" "$samples")"
status=$?
if [ "$status" -ne 1 ]; then echo "the wrong sample passed (exit $status)"; failed=1; fi
for expected in "page_dialog.cpp:6:" "page_dialog.cpp:7:" "page_dialog.cpp:8:"; do
  if ! grep -q "$expected" <<<"$out"; then echo "not named: $expected"; failed=1; fi
done
if grep -q "page_dialog.cpp:9:" <<<"$out"; then echo "a comment was taken for a conversion"; failed=1; fi
if grep -q "scale_form.cpp" <<<"$out"; then echo "the reader's use was refused"; failed=1; fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/viewer"
cp "$samples/viewer/scale_form.cpp" "$tmp/viewer/"
if ! python3 "$checker" "$tmp" >/dev/null; then echo "the reader alone was refused"; failed=1; fi
[ "$failed" -eq 0 ] && echo "the checker names every other conversion and passes the reader"
exit "$failed"
