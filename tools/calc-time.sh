#!/usr/bin/env bash
# The calculation dialog and Calculate in the started program: starts DrainWright in the classic
# look on the project over a fresh user folder, opens Longitudinal design > Calculation from the
# menu bar's keys and prints the seconds until the dialog is shown; then presses Calculate (the
# dialog's default button) and prints the seconds until the dialog is gone and until the program
# comes to rest (its CPU time last busy; the message pane has taken the run's last line by then)
# with the program's CPU time from the key to rest (the two seconds of rest in it add nothing),
# with the longest time the main window did not answer from the key to rest (the window
# manager's ping, tools/x-answer-probe.c, built here). Needs an X server (DISPLAY) and xdotool;
# run it on one of its own:
#
#   tools/own-display.sh tools/calc-time.sh build/release/bin/DrainWright <project> [open-only | <kept>]
#
# With "open-only" the dialog is cancelled instead of calculated. With a file name the program
# works on a copy of the project, saves it (Ctrl+S) once at rest and the saved file is kept under
# that name, so that two builds' designs can be compared (they differ in the run's and the save's
# date and time only). The projects are written by
# dw_bench_solver_design_scan --write=<file.hxx> --spans=N; the scan's own time beside it is
# BM_DesignScanBranched there (or the release DrainWright's run without its windows).
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project> [open-only]" >&2
  exit 2
fi
project=$(realpath "$2")
openOnly=${3:-}
kept=""
[ -n "$openOnly" ] && [ "$openOnly" != open-only ] && kept=$openOnly
. "$(dirname "$0")/started-program.sh"
work=$(mktemp -d)
cc -O2 -o "$work/x-answer-probe" "$(dirname "$0")/x-answer-probe.c" -lX11 || exit 1
if [ -n "$kept" ]; then
  cp "$project" "$work/$(basename "$project")"
  project="$work/$(basename "$project")"
fi

# The id of the shown window with exactly this name, or nothing.
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }

# The main frame: the largest window once the program is at rest.
frame() {
  first_window
  rest_moment 30
  window=$(largest)
}

start_program "$1" -classic "$project"
trap 'stop_program; rm -rf "$dir" "$work"' EXIT
frame
xdotool windowfocus --sync "$window"
start=$(now_seconds)
# Longitudinal design > Calculation (the keys of the calculation journeys).
xdotool key --delay 30 F10 Right Right Right Right Right Down Down Return
dialog=""
for _ in $(seq 1 6000); do
  dialog=$(named Calculation)
  [ -n "$dialog" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
  sleep 0.01
done
[ -n "$dialog" ] || { echo "$0: no calculation dialog; the windows:" >&2; list_windows; exit 1; }
shown=$(now_seconds)
printf 'calculation dialog shown after %.2f s (the keys sent at 30 ms apart: 0.27 s of it)\n' \
  "$(echo "$shown - $start" | bc -l)"
rest_moment 30
if [ "$openOnly" = open-only ]; then
  xdotool windowfocus --sync "$dialog" key Escape
  stop_program
  exit 0
fi

xdotool windowfocus --sync "$dialog"
"$work/x-answer-probe" "$window" 3600 200 20 >"$work/answers.txt" &
probe=$!
start=$(now_seconds)
startCpu=$(cpu_seconds)
xdotool key Return
gone=""
for _ in $(seq 1 60000); do
  [ -z "$(named Calculation)" ] && { gone=$(now_seconds); break; }
  kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
  sleep 0.01
done
[ -n "$gone" ] || { echo "$0: the calculation dialog stayed" >&2; exit 1; }
rest_moment 30
restCpu=$(cpu_seconds)
kill -TERM "$probe"
wait "$probe"
printf 'Calculate: dialog gone after %.2f s, program at rest after %.2f s (its CPU %.2f s); the main window: %s\n' \
  "$(echo "$gone - $start" | bc -l)" "$(echo "$rest - $start" | bc -l)" "$(echo "$restCpu - $startCpu" | bc -l)" \
  "$(cat "$work/answers.txt")"
list_windows
if [ -n "$kept" ]; then
  stamp=$(stat -c %i "$project")
  xdotool windowfocus --sync "$window" key ctrl+s
  # The save replaces the file by a new one: another inode at the name.
  for _ in $(seq 1 6000); do
    [ -e "$project" ] && [ "$(stat -c %i "$project")" != "$stamp" ] && break
    sleep 0.05
  done
  settle
  cp "$project" "$kept"
fi
stop_program
exit 0
