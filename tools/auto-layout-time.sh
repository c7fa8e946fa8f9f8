#!/usr/bin/env bash
# The automatic layout of every web in the started DrainWright: starts the program in the classic
# look on a copy of the project over a fresh user folder, opens Longitudinal section drawing >
# Layout from the menu bar's keys, clicks its "Automatic layout" button, then OK in the Auto
# layout dialog (the group's areas as the project holds them, the options as the dialog offers
# them), and for each of the three steps prints
#  - the seconds from the key or click until the step's window is shown (or gone) and until the
#    program comes to rest (its last tenth of a second at more than 30 % of a core);
#  - the longest time the window took to answer all the while (the window manager's ping,
#    tools/x-answer-probe.c, built here) and how many answers took longer than 0.2 s;
#  - the windows that showed during the step besides the dialogs (a progress window);
#  - the program's peak resident size so far (VmHWM).
# With a third argument it then presses OK in the layout dialog (the rows stored), saves the
# project (Ctrl+S) and copies the saved file there, to compare two builds' layouts with cmp.
# Needs an X server of its own, xdotool and a C compiler with the X headers:
#
#   tools/own-display.sh tools/auto-layout-time.sh build/release/bin/DrainWright <project> [<saved copy>]
#
# The city with one layout area a web, its group the current layout: dw_bench_solver_design_scan
# --city=10000,100000 --layout-areas --write=/tmp/city-areas.hxx. The buttons are clicked where they stand in their
# dialogs (the dialogs keep their layout at any size of project; found with the journeys'
# dw_controls_probe): AUTO_LAYOUT_AT and AREA_OK_AT and LAYOUT_OK_AT give other places, as
# "x,y" from the dialog's top left corner.
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project> [<saved copy>]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-program.sh"
savedCopy=${3:-}
autoLayoutAt=${AUTO_LAYOUT_AT:-81,67}
areaOkAt=${AREA_OK_AT:--142,-25}
layoutOkAt=${LAYOUT_OK_AT:--142,-25}

work=$(mktemp -d)
cp "$2" "$work/project.hxx" || exit 1
probe_dir=$(mktemp -d)
cc -O2 -o "$probe_dir/x-answer-probe" "$here/x-answer-probe.c" -lX11 || exit 1
trap 'stop_program; rm -rf "$dir" "$work" "$probe_dir"' EXIT

# The id of the shown window with exactly this name, or nothing.
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Clicks the window at "x,y" from its top left corner (negative: from its right or bottom edge).
click_in() {
  local geometry wx wy ww wh dx dy
  geometry=$(xdotool getwindowgeometry "$1")
  wx=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[1]}')
  wy=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[2]}')
  ww=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[1]}')
  wh=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[2]}')
  dx=${2%,*}
  dy=${2#*,}
  [ "$dx" -lt 0 ] && dx=$((ww + dx))
  [ "$dy" -lt 0 ] && dy=$((wh + dy))
  xdotool mousemove $((wx + dx)) $((wy + dy)) click 1
}

# step_begin: the probe on the frame and the watch over the shown windows, from now.
step_begin() {
  "$probe_dir/x-answer-probe" "$frameWindow" 3600 200 50 >"$probe_dir/answers.txt" &
  probe=$!
  : >"$probe_dir/seen.txt"
  ( while :; do
      for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w" 2>/dev/null; done
      sleep 0.1
    done >>"$probe_dir/seen.txt" ) &
  watcher=$!
  start=$(now_seconds)
}
# step_end <what> <shown at>: at rest; prints the step's line.
step_end() {
  rest_moment 30
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
  kill -TERM "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  local others
  others=$(sort -u "$probe_dir/seen.txt" | grep -v -x -e 'DrainWright.*' -e 'Longitudinal layout' -e 'Auto layout' | paste -sd';' -)
  printf '%s: %.2f s, at rest after %.2f s; window answers: %s; other windows: %s; peak resident %d MB\n' \
    "$1" "$(echo "$2 - $start" | bc -l)" "$(echo "$rest - $start" | bc -l)" "$(cat "$probe_dir/answers.txt")" \
    "${others:-none}" $(($(peak_kb) / 1024))
}
# wait_shown <name>: sets $shown when the window of that name shows (at most ten minutes).
wait_shown() {
  shown=""
  for _ in $(seq 1 60000); do
    dialog=$(named "$1")
    [ -n "$dialog" ] && { shown=$(now_seconds); return 0; }
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    sleep 0.01
  done
  echo "$0: no window \"$1\"; the windows:" >&2
  list_windows
  exit 1
}
# wait_gone <name>: sets $shown when the window of that name no longer shows.
wait_gone() {
  shown=""
  for _ in $(seq 1 60000); do
    [ -z "$(named "$1")" ] && { shown=$(now_seconds); return 0; }
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    sleep 0.01
  done
  echo "$0: the window \"$1\" stayed" >&2
  exit 1
}

# The open is over when the frame alone shows and three seconds in a row took less than a tenth
# of a second of CPU each (as tools/explorer-hover.sh waits: a city open and idle still takes a
# tick now and then, so no two seconds without any).
wait_open() {
  local last now quiet=0 area shown hz
  hz=$(getconf CLK_TCK)
  last=$(cpu_ticks)
  for _ in $(seq 1 900); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    now=$(cpu_ticks)
    window=$(largest)
    area=0
    [ -n "$window" ] && area=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]}')
    shown=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
    if [ "${area:-0}" -ge $((640 * 480)) ] && [ "$shown" -eq 1 ] && [ $((now - last)) -lt $((hz / 10)) ]; then
      quiet=$((quiet + 1))
    else
      quiet=0
    fi
    last=$now
    [ "$quiet" -ge 3 ] && return 0
  done
  echo "$0: the open did not come to rest in fifteen minutes" >&2
  list_windows
  exit 1
}

start_program "$1" -classic "$work/project.hxx"
wait_open
frameWindow=$window
printf 'open: at rest, %.1f s CPU, peak resident %d MB\n' "$(cpu_seconds)" $(($(peak_kb) / 1024))

# Longitudinal section drawing > Layout: F10 opens File, Left four times reaches the section
# menu; in a project without layout rows its second and third items are off, which the keys pass
# over, and Layout is the second item they reach (MENU_KEYS gives others).
xdotool windowfocus --sync "$frameWindow"
step_begin
xdotool key --delay 30 ${MENU_KEYS:-F10 Left Left Left Left Down Down Return}
wait_shown "Longitudinal layout"
layoutDialog=$dialog
step_end "layout dialog shown (the keys sent 30 ms apart: 0.24 s of it)" "$shown"

step_begin
click_in "$layoutDialog" "$autoLayoutAt"
wait_shown "Auto layout"
areaDialog=$dialog
step_end "Automatic layout: the Auto layout dialog shown" "$shown"

step_begin
click_in "$areaDialog" "$areaOkAt"
wait_gone "Auto layout"
step_end "OK: the Auto layout dialog gone" "$shown"

if [ -n "$savedCopy" ]; then
  before=$(stat -c %Y.%s "$work/project.hxx")
  step_begin
  click_in "$layoutDialog" "$layoutOkAt"
  wait_gone "Longitudinal layout"
  step_end "OK in the layout dialog: gone" "$shown"
  xdotool windowfocus --sync "$frameWindow" key ctrl+s
  for _ in $(seq 1 6000); do
    [ "$(stat -c %Y.%s "$work/project.hxx")" != "$before" ] && break
    sleep 0.1
  done
  rest_moment 30
  cp "$work/project.hxx" "$savedCopy"
  printf 'saved: %s (%d bytes)\n' "$savedCopy" "$(stat -c %s "$savedCopy")"
fi
list_windows
stop_program
exit 0
