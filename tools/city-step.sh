#!/usr/bin/env bash
# One step of a person's day on a whole city in the started DrainWright, timed from its keys until
# the program is at rest, with the longest time the window did not answer the window manager's
# ping (tools/x-answer-probe.c, built here: the toolkit answers it from its event loop) and the
# names of the windows shown on the way (a progress window among them). Starts the program in the
# classic look, English, on a copy of the project over a fresh user folder and waits until the
# open is at rest; then sends the keys (xdotool key names, 30 ms apart) to the main window:
#
#   tools/own-display.sh tools/city-step.sh build/release/bin/DrainWright <project> '<keys>' [<label>]
#
# The keys of the steps measured in docs/performance.md (the classic menus of a fresh user folder):
#   the section view   'F10 Left Left Left Left Down Down Return'  (Longitudinal section drawing > View)
#   Close              'F10 Down Down Return'                      (File > Close)
#   Save               'ctrl+s'
#   the quantity ledger 'F10 Left Left Left Left Left Down Down Return @Output_Quantity_Ledger_Sheet Return'
# A word @Name waits (at most a minute) until a window of that name is shown (underscores for
# spaces) and gives it the keys that follow; a word click:X,Y clicks the screen's point X,Y
# and type:TEXT types the text (no spaces).
# CITY_STEP_PERF=<file> records the step under perf (call graphs) into the file.
# CITY_STEP_LIMIT=<ms> names every answer slower than that (200 ms unless given).
# CITY_STEP_SHOT=<file.png> keeps a picture of the screen once the step is at rest.
set -u
if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 <DrainWright> <project> '<keys>' [<label>]" >&2
  exit 2
fi
program=$1
project=$(realpath "$2")
keys=$3
label=${4:-$3}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-program.sh"

work=$(mktemp -d)
cc -O2 -o "$work/x-answer-probe" "$here/x-answer-probe.c" -lX11 || exit 1
cp "$project" "$work/" || exit 1
project="$work/$(basename "$project")"

start_program "$program" -classic "$project"
first_window
rest_moment 60
window=$(largest)
opened_kb=$(resident_kb)
xdotool windowfocus --sync "$window"

profiler=""
if [ -n "${CITY_STEP_PERF:-}" ]; then
  perf record -q -F 1000 --call-graph dwarf,16384 -o "$CITY_STEP_PERF" -p "$pid" 2>/dev/null &
  profiler=$!
  sleep 1
fi
"$work/x-answer-probe" "$window" 3600 "${CITY_STEP_LIMIT:-200}" 50 >"$work/answers.txt" &
probe=$!
( while kill -0 "$pid" 2>/dev/null; do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w" 2>/dev/null; done
    sleep 0.05
  done ) >"$work/names.txt" &
watcher=$!
cpu_before=$(cpu_seconds)
start=$(now_seconds)
group=""
send_group() { [ -n "$group" ] && xdotool key --delay 30 $group; group=""; }
for word in $keys; do
  case "$word" in
    @*)
      send_group
      name=${word#@}
      name=${name//_/ }
      shown=""
      for _ in $(seq 1 6000); do
        shown=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1)
        [ -n "$shown" ] && break
        sleep 0.01
      done
      [ -n "$shown" ] || { echo "$0: no window \"$name\"" >&2; exit 1; }
      xdotool windowfocus --sync "$shown"
      ;;
    type:*)
      send_group
      xdotool type --delay 20 "${word#type:}"
      ;;
    click:*)
      send_group
      point=${word#click:}
      xdotool mousemove --sync "${point%,*}" "${point#*,}" click 1
      ;;
    *) group="$group $word" ;;
  esac
done
send_group
rest_moment 60
if [ -n "${CITY_STEP_SHOT:-}" ]; then
  /usr/bin/python3 -c 'import sys, gi; gi.require_version("Gdk", "3.0"); from gi.repository import Gdk; w = Gdk.get_default_root_window(); Gdk.pixbuf_get_from_window(w, 0, 0, w.get_width(), w.get_height()).savev(sys.argv[1], "png", [], [])' "$CITY_STEP_SHOT"
fi
kill -TERM "$probe" 2>/dev/null
wait "$probe" 2>/dev/null
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
if [ -n "$profiler" ]; then
  kill -INT "$profiler"
  wait "$profiler" 2>/dev/null
fi
printf '%s: at rest after %.2f s (%.2f s CPU; the keys sent 30 ms apart); %s; resident %.0f -> %.0f MB, peak %.0f MB; windows shown: %s\n' \
  "$label" "$(echo "$rest - $start" | bc -l)" "$(echo "$(cpu_seconds) - $cpu_before" | bc -l)" "$(cat "$work/answers.txt")" \
  "$(echo "$opened_kb / 1024" | bc -l)" "$(echo "$(resident_kb) / 1024" | bc -l)" "$(echo "$(peak_kb) / 1024" | bc -l)" \
  "$(sort -u "$work/names.txt" | paste -sd '|')"
rm -rf "$work"
