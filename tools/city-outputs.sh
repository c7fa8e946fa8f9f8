#!/usr/bin/env bash
# The layout rows stored and the flow report of a whole city in the started DrainWright: starts
# the program in the classic look on the project over a fresh user folder and, once the open is
# at rest, takes one of two steps as a person would, each from the key or the click until the
# program is at rest again:
#
#   layout  Longitudinal section drawing > Layout (the dialog opens on the group's rows), then
#           OK, which stores the rows; then File > Save, the saved project kept.
#   report  Calculation sheet > Output Flow Report (the dialog opens on the layout's rows), then
#           "Output flow report", which writes the CSV beside the form and the workbook beside
#           it; both kept.
#
# For the dialog's opening and for the step it prints the seconds until the dialog is shown or
# gone and until the program is at rest, the longest time the window did not answer (the window
# manager's ping, answered by the toolkit's event loop: tools/x-answer-probe.c, built here), and
# the resident size before, after, and at its peak (VmHWM from /proc) with the names of the
# windows shown on the way (a progress window among them). The spreadsheet program the report
# starts is a stand-in that does nothing. Needs an X server of its own, xdotool, a C compiler with
# the X headers:
#
#   tools/own-display.sh tools/city-outputs.sh build/release/bin/DrainWright <project> layout|report [keep-folder]
#
# CITY_OUTPUTS_PERF=<file> records the step under perf (call graphs) into the file.
#
# The projects: build/release/bench/dw_bench_viewer_section_project --city=10000,100000
# --write=/tmp/city.hxx (the city of bench/city.h, one layout area and one flow-report row a web,
# its layout group laid out). The dialogs' buttons are clicked where they stand in a fresh user
# folder on the server's 1280x1024 screen (the classic look, English): OK 142 and 26 pixels in
# from the layout dialog's lower right corner, "Output flow report" at 390, 62 of the report
# dialog.
set -u

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 <DrainWright> <project> layout|report [keep-folder]" >&2
  exit 2
fi
project=$(realpath "$2")
step=$3
keep=${4:-}
case "$step" in
  layout | report) ;;
  *) echo "$0: the step is layout or report" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-program.sh"

work=$(mktemp -d)
cc -O2 -o "$work/x-answer-probe" "$here/x-answer-probe.c" -lX11 || exit 1
mkdir -p "$work/bin"
for stand_in in libreoffice xdg-open; do
  printf '#!/bin/sh\nexit 0\n' >"$work/bin/$stand_in"
  chmod +x "$work/bin/$stand_in"
done
export PATH="$work/bin:$PATH"
# The program opens (and the layout step saves) a copy.
cp "$project" "$work/" || exit 1
project="$work/$(basename "$project")"

# The id of the shown window with exactly this name, or nothing.
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
mb() { echo "$1 / 1024" | bc -l; }

# probe_start / probe_stop: the window's answers timed between the two; probe_stop sets $answers.
probe=""
probe_start() {
  "$work/x-answer-probe" "$window" 3600 200 50 >"$work/answers.txt" &
  probe=$!
}
answers=""
probe_stop() {
  kill -TERM "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  answers=$(cat "$work/answers.txt")
}

# Polls (at most ten minutes) until `until` succeeds, noting the names of the windows shown on the
# way in $seen (a progress window among them).
seen=""
watch_until() {
  local name w
  for _ in $(seq 1 60000); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      name=$(xdotool getwindowname "$w" 2>/dev/null)
      case "|$seen|" in *"|$name|"*) ;; *) seen="$seen${seen:+|}$name" ;; esac
    done
    sleep 0.01
  done
  echo "$0: gave up waiting; the windows:" >&2
  list_windows
  exit 1
}

# Clicks the point (dx, dy) of the window: from its left and top edges, or, negative, from its
# right and bottom edges.
click_at() {
  local geometry x y w h dx=$2 dy=$3
  geometry=$(xdotool getwindowgeometry "$1")
  x=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[1]}')
  y=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[2]}')
  w=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[1]}')
  h=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[2]}')
  [ "$dx" -lt 0 ] && dx=$((w + dx))
  [ "$dy" -lt 0 ] && dy=$((h + dy))
  xdotool mousemove --sync $((x + dx)) $((y + dy)) click 1
}

start_program "$1" -classic "$project"
first_window
rest_moment 30
window=$(largest)
opened_kb=$(resident_kb)
xdotool windowfocus --sync "$window"

if [ "$step" = layout ]; then
  title="Longitudinal layout"
  keys="F10 Left Left Left Left Down Down Down Down Return"
else
  title="Output Flow Report"
  keys="F10 Right Right Right Right Right Right Right Down Return"
fi

# The dialog's opening.
probe_start
start=$(now_seconds)
xdotool key --delay 30 $keys
dialog=""
shown_now() { dialog=$(named "$title"); [ -n "$dialog" ]; }
watch_until shown_now
shown=$(now_seconds)
rest_moment 30
probe_stop
printf '%s dialog: shown after %.2f s, at rest after %.2f s (the keys sent at 30 ms apart: %.2f s of it); %s; resident %.0f -> %.0f MB, peak %.0f MB\n' \
  "$title" "$(echo "$shown - $start" | bc -l)" "$(echo "$rest - $start" | bc -l)" \
  "$(echo "$(echo "$keys" | wc -w) * 0.03" | bc -l)" "$answers" "$(mb "$opened_kb")" "$(mb "$(resident_kb)")" \
  "$(mb "$(peak_kb)")"
dialog_kb=$(resident_kb)

# The step (with CITY_OUTPUTS_PERF=<file> under perf record, call graphs, into the file).
xdotool windowfocus --sync "$dialog"
seen=""
profiler=""
if [ -n "${CITY_OUTPUTS_PERF:-}" ]; then
  perf record -q -F 1000 --call-graph dwarf,16384 -o "$CITY_OUTPUTS_PERF" -p "$pid" 2>/dev/null &
  profiler=$!
  sleep 1
fi
probe_start
# The names of the windows shown until the step is at rest (a progress window among them).
( while kill -0 "$pid" 2>/dev/null; do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w" 2>/dev/null; done
    sleep 0.05
  done ) >"$work/names.txt" &
watcher=$!
start=$(now_seconds)
if [ "$step" = layout ]; then
  # The dialog shows the group's highest page as the end of its page range, and OK refuses a
  # page above 1000 there (a city's layout has thousands): the end page 1000 first. OK takes
  # every page whatever the range says.
  click_at "$dialog" 443 108
  xdotool key ctrl+a type 1000
  start=$(now_seconds)
  click_at "$dialog" -142 -26  # OK
else
  click_at "$dialog" 390 62  # Output flow report
fi
gone_now() {
  # A message box over the dialog bears its title too: the step was refused.
  if [ "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | wc -l)" -gt 1 ]; then
    echo "$0: a message over the $title dialog; the program said:" >&2
    cat "$dir/stderr.txt" >&2
    exit 1
  fi
  [ -z "$(named "$title")" ]
}
watch_until gone_now
gone=$(now_seconds)
rest_moment 30
probe_stop
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
seen=$(sort -u "$work/names.txt" | paste -sd '|')
if [ -n "$profiler" ]; then
  kill -INT "$profiler"
  wait "$profiler" 2>/dev/null
fi
printf '%s: dialog gone after %.2f s, program at rest after %.2f s; %s; resident %.0f -> %.0f MB, peak %.0f MB; windows shown: %s\n' \
  "$([ "$step" = layout ] && echo OK || echo 'Output flow report')" "$(echo "$gone - $start" | bc -l)" \
  "$(echo "$rest - $start" | bc -l)" "$answers" "$(mb "$dialog_kb")" "$(mb "$(resident_kb)")" "$(mb "$(peak_kb)")" "$seen"

if [ "$step" = layout ]; then
  # File > Save (the keys of the laid-out sheets journey); the project kept as saved.
  before=$(stat -c %Y.%N "$project" 2>/dev/null)
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 F10 Down Down Down Down Return
  saved_now() { [ "$(stat -c %Y.%N "$project" 2>/dev/null)" != "$before" ]; }
  watch_until saved_now
  rest_moment 30
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$project" "$keep/"
else
  csv=$(find "$dir/home" -name flow_storm.csv | head -1)
  book=$(find "$dir/home" -name flow_storm.xlsx | head -1)
  if [ -z "$csv" ] || [ -z "$book" ]; then
    echo "$0: no flow_storm.csv and .xlsx in the user folder; the program said:" >&2
    cat "$dir/stderr.txt" >&2
    exit 1
  fi
  printf 'written: %s (%s bytes), %s (%s bytes)\n' "$csv" "$(stat -c %s "$csv")" "$book" "$(stat -c %s "$book")"
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$csv" "$book" "$keep/"
fi
stop_program
rm -rf "$work"
exit 0
