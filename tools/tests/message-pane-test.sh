#!/bin/bash
# The message-pane checker on a sample tree: it names each line of a grid or a view (by folder or
# by file name) that reaches the pane another way than the message output (the document window's
# line, the frame's own pane, the frame's message), not a comment nor a text, not a test nor the
# program's own code, and ends with 1; on the sample grid's use of the message output alone it
# ends with 0, and on a tree without grids it ends with 1.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
checker="$here/../check-message-pane.py"
samples="$here/data/message_pane"
failed=0
out="$(python3 "$checker" "$samples")"
status=$?
if [ "$status" -ne 1 ]; then echo "the wrong sample passed (exit $status)"; failed=1; fi
for expected in "app/grids/level_grid.cpp:6:" "app/objectgrids/wx/level_view.cpp:5:" "app/outputs/wx/plan_view.cpp:4:"; do
  if ! grep -q "$expected" <<<"$out"; then echo "not named: $expected"; failed=1; fi
done
if grep -q "level_grid.cpp:[5789]:" <<<"$out"; then echo "the message output, a comment or a text was taken for another way"; failed=1; fi
if grep -q "level_grid_test.cpp" <<<"$out"; then echo "a test was checked"; failed=1; fi
if grep -q "plan_log.cpp" <<<"$out"; then echo "the program's own code, no grid or view, was checked"; failed=1; fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/one/app/grids" "$tmp/none/app/grids"
head -5 "$samples/app/grids/level_grid.cpp" >"$tmp/one/app/grids/level_grid.cpp"
echo "}" >>"$tmp/one/app/grids/level_grid.cpp"
if ! python3 "$checker" "$tmp/one" >/dev/null; then echo "the message output alone was refused"; failed=1; fi
if python3 "$checker" "$tmp/none" >/dev/null; then echo "a tree without grids passed"; failed=1; fi
[ "$failed" -eq 0 ] && echo "the checker names every other way to the pane and passes the message output"
exit "$failed"
