#!/usr/bin/env bash
# The time DrainWright takes to open a project: starts the program on the project over a fresh
# user folder and prints the seconds, wall and CPU, until its frame is shown and at rest with the
# project loaded: the frame's title names the project (it holds the text given, "Long" for the
# long web's files; without one, it is no longer the bare program name). Needs an X server
# (DISPLAY) and xdotool; run it on one of its own:
#
#   tools/own-display.sh tools/open-time.sh build/release/bin/DrainWright <project.hxx> [title text]
#
# "At rest" is the program's CPU time standing still for two seconds (started-program.sh); those
# two seconds and the half second of the last sample are taken off the wall figure. A long web to
# open: dw_bench_viewer_page_cache --write=<file.hxx> --spans=N (five change points a span).
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project.hxx> [title text]" >&2
  exit 2
fi
project=$(realpath "$2")
name=$(basename "$project")
expected=${3:-}
. "$(dirname "$0")/started-program.sh"

# Whether the frame's title names a project.
names_project() {
  if [ -n "$expected" ]; then
    case "$1" in *"$expected"*) return 0 ;; esac
    return 1
  fi
  [ -n "$1" ] && [ "$1" != "DRAIN WRIGHT" ]
}
# The frame's area in pixels (0 when there is none).
area_of() { xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]; f = 1} END {if (!f) print 0}'; }

started=$(now_seconds)
start_program "$1" "$project"
# The frame, at least 640x480, whose title names the project (at most ten minutes); then the
# program at rest, with no other window over the frame.
title=""
for _ in $(seq 1 6000); do
  window=$(largest)
  if [ -n "$window" ] && [ "$(area_of "$window")" -ge $((640 * 480)) ]; then
    title=$(xdotool getwindowname "$window" 2>/dev/null)
    names_project "$title" && break
  fi
  kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
  sleep 0.1
done
names_project "$title" || { echo "$0: the frame's title names no project: $title" >&2; list_windows; exit 1; }
settle
if [ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -gt 1 ]; then
  echo "$0: a window over the program's frame:" >&2
  list_windows
  exit 1
fi
title=$(xdotool getwindowname "$window" 2>/dev/null)
rested=$(now_seconds)
cpu=$(cpu_seconds)
wall=$(echo "$rested - $started - 2.5" | bc -l)
printf 'open of %s: wall %.1f s, CPU %.1f s, peak resident %.1f MB (title "%s")\n' "$name" "$wall" "$cpu" \
  "$(echo "$(peak_kb) / 1024" | bc -l)" "$title"
stop_program
exit 0
