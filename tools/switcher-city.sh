#!/usr/bin/env bash
# The keyed-CSV export and import of whole projects in the started dwswitcher, driven from the
# keyboard as a person drives its wizard: for each project given, in turns, the program started
# over a fresh user folder, then
#  - Write data: the project, the web kind, one batch file, and Next to the page of the webs
#    ("web list": from the key until the program is at rest, the page filled); every web chosen
#    (Ctrl+A) and Finish ("export": until at rest, the file written);
#  - Read data: keyed CSV, the web kind (update only, as the wizard starts), the exported file,
#    a copy of the project, Finish ("import": until at rest, the project rewritten).
# Each step gives its wall time from the key to rest, the program's CPU over it, its peak resident
# size so far (VmHWM), and the longest time the window took to answer all the while (the window
# manager's ping, answered by the toolkit's event loop: tools/x-answer-probe.c, built here) with
# the answers over 0.2 s. The
# exported file and the imported project of each project and turn are kept in the out folder
# (<out>/<turn>-<project name>.csv and .hxx), to compare two builds' with cmp; each answer over
# 0.2 s is listed in <out>/late-answers.txt with when it was asked (the monotonic clock, which
# `perf record -k CLOCK_MONOTONIC -p <pid>` samples on).
# Needs an X server of its own, xdotool and a C compiler with the X headers:
#
#   tools/own-display.sh tools/switcher-city.sh <dwswitcher> <out folder> <turns> <project>...
#
# The projects are not changed (the import rewrites a copy). "At rest" is as tools/calc-time.sh
# has it: no tenth of a second at 30 % of a core for two seconds.
#
# With NEW_PROJECT=<project> in the environment the import goes into a copy of that project (a
# new one: its header and project record, no web) with "Web data update only" cleared, so that
# every web, route and span of the file is made, as a whole city read into a new project is.
set -u

if [ $# -lt 4 ]; then
  echo "usage: $0 <dwswitcher> <out folder> <turns> <project>..." >&2
  exit 2
fi
program=$(realpath "$1")
out=$(realpath -m "$2")
turns=$3
shift 3
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-program.sh"

hz=$(getconf CLK_TCK)
probe_dir=$(mktemp -d)
cc -O2 -o "$probe_dir/x-answer-probe" "$here/x-answer-probe.c" -lX11 || exit 1

shown_count() { xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l; }

# Waits (at most a minute) until the program shows a window besides the main one, and focuses it.
wizard=""
wait_wizard() {
  wizard=""
  for _ in $(seq 1 600); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$w" != "$window" ] && wizard=$w
    done
    if [ -n "$wizard" ]; then
      xdotool windowfocus --sync "$wizard"
      return 0
    fi
    sleep 0.1
  done
  echo "$0: no wizard" >&2
  exit 1
}

# keys <keys...>: sent to the focused window, 30 ms apart, then the program let come to rest.
keys() {
  xdotool key --delay 30 "$@"
  rest_moment 30
}

# The focused field's text replaced by the text.
fill() {
  xdotool key ctrl+a BackSpace
  xdotool type --delay 2 "$1"
}

# measure <name> <keys...>: the keys sent with the probe asking the main window all the while;
# prints the step's wall time to rest, its CPU and the window's answers.
measure() {
  local name=$1 c0 t0 c1 answers
  shift
  "$probe_dir/x-answer-probe" "$window" 3600 200 50 >"$probe_dir/answers.txt" 2>>"$out/late-answers.txt" &
  local probe=$!
  c0=$(cpu_ticks)
  t0=$(now_seconds)
  xdotool key --delay 30 "$@"
  rest_moment 30
  c1=$(cpu_ticks)
  kill -TERM "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null
  answers=$(cat "$probe_dir/answers.txt")
  printf '  %-8s %6.2f s to rest, %6.2f s CPU, peak resident %d MB; window: %s\n' "$name" "$(echo "$rest - $t0" | bc -l)" \
    "$(echo "($c1 - $c0) / $hz" | bc -l)" "$(($(peak_kb) / 1024))" "$answers"
}

run_project() {
  local source=$1 turn=$2 name csv project
  name=$(basename "$source" .hxx)
  csv="$out/$turn-$name.csv"
  project="$out/$turn-$name.hxx"
  rm -f "$csv" "$project"
  if [ -n "${NEW_PROJECT:-}" ]; then cp "$NEW_PROJECT" "$project"; else cp "$source" "$project"; fi
  start_program "$program"
  wait_frame
  echo "$name (turn $turn):"

  # Write data.
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 alt+f w
  wait_wizard
  rest_moment 30
  fill "$source"
  keys alt+n            # the project read
  keys space alt+n      # the web kind
  xdotool key Right Tab  # batch mode: its one file
  fill "$csv"
  measure "web list" alt+n
  measure export ctrl+a alt+f
  [ -s "$csv" ] || { echo "$0: no exported file; windows:" >&2; list_windows; exit 1; }
  [ "$(shown_count)" -eq 1 ] || { echo "$0: the export left a window:" >&2; list_windows; exit 1; }

  # Read data.
  xdotool windowfocus --sync "$window"
  xdotool key --delay 30 alt+f r
  wait_wizard
  rest_moment 30
  keys Home alt+n        # keyed CSV, the first of the file types
  if [ -n "${NEW_PROJECT:-}" ]; then
    # The web kind; past the other ten kinds and the ten deletions to "update only", cleared.
    xdotool key space
    for _ in $(seq 1 21); do xdotool key Tab; done
    keys space alt+n
  else
    keys space alt+n     # the web kind, update only
  fi
  xdotool key Right Tab
  fill "$csv"
  keys alt+n
  fill "$project"
  measure import alt+f
  [ "$(shown_count)" -eq 1 ] || { echo "$0: the import left a window:" >&2; list_windows; exit 1; }
  stop_program
  rm -rf "$dir"
  trap - EXIT
}

for turn in $(seq 1 "$turns"); do
  for source in "$@"; do run_project "$(realpath "$source")" "$turn"; done
done
rm -rf "$probe_dir"
exit 0
