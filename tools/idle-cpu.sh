#!/usr/bin/env bash
# DrainWright's CPU at rest on a project: starts the program on the project over a fresh user
# folder, waits for its frame and for the open to be over, then samples its CPU time over a
# window of stated length three times: untouched (the pointer off the frame), with the pointer
# moving back and forth over the frame's top (the ribbon and the menus), and over its left side
# (the project tree and the explorer). Prints each as a share of one core. Needs an X server (DISPLAY) and xdotool; run it on one of its own:
#
#   tools/own-display.sh tools/idle-cpu.sh build/release/bin/DrainWright <project> [seconds]
#
# IDLE_CPU_OPTIONS are put before the project on the program's command line (-classic: the menus
# and the tool bar in place of the ribbon, whose every button is updated at each idle time).
# The open is over when the frame is the one window shown and the program's CPU has stayed under
# a tenth of a core for three seconds in a row. The window is 30 seconds unless given.
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project> [seconds]" >&2
  exit 2
fi
project=$(realpath "$2")
seconds=${3:-30}
. "$(dirname "$0")/started-program.sh"

hz=$(getconf CLK_TCK)

# Waits until the frame is the one window shown (the loading window gone) and the CPU spent in
# each second stays under a tenth of a core for three seconds (at most ten minutes).
wait_open() {
  local last now quiet=0 area shown
  last=$(cpu_ticks)
  for _ in $(seq 1 600); do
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
  echo "$0: the frame was not shown alone, or the program stayed above a tenth of a core, for ten minutes; the windows:" >&2
  list_windows
  exit 1
}

# The CPU share of one core over the window, as a percentage; with "ribbon" the pointer crosses
# the frame's top band (the ribbon and the menus) all the while, with "tree" its left band (the
# project tree and the explorer).
sample() {
  local start end t0 t1 mover="" geometry x y w h
  geometry=$(xdotool getwindowgeometry "$window")
  x=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[1]}')
  y=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[2]}')
  w=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[1]}')
  h=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[2]}')
  case "${1:-}" in
    ribbon)
      ( while kill -0 "$pid" 2>/dev/null; do
          for i in $(seq 0 20); do xdotool mousemove $((x + 10 + i * (w - 20) / 20)) $((y + 40 + (i % 3) * 25)); sleep 0.02; done
        done ) &
      mover=$! ;;
    tree)
      ( while kill -0 "$pid" 2>/dev/null; do
          for i in $(seq 0 20); do xdotool mousemove $((x + 40 + (i % 3) * 30)) $((y + 150 + i * (h - 200) / 20)); sleep 0.02; done
        done ) &
      mover=$! ;;
  esac
  t0=$(now_seconds)
  start=$(cpu_ticks)
  sleep "$seconds"
  end=$(cpu_ticks)
  t1=$(now_seconds)
  if [ -n "$mover" ]; then kill "$mover" 2>/dev/null; wait "$mover" 2>/dev/null; fi
  # The pointer is put back in a corner of the screen, off the frame.
  xdotool mousemove 0 0
  echo "100 * ($end - $start) / $hz / ($t1 - $t0)" | bc -l
}

# shellcheck disable=SC2086
start_program "$1" ${IDLE_CPU_OPTIONS:-} "$project"
wait_open
xdotool mousemove 0 0
rest=$(sample)
ribbon=$(sample ribbon)
tree=$(sample tree)
printf 'over %d s each: at rest %.2f %% of a core; pointer moving over the ribbon %.2f %%, over the tree %.2f %%; CPU since the start %.1f s\n' \
  "$seconds" "$rest" "$ribbon" "$tree" "$(cpu_seconds)"
stop_program
exit 0
