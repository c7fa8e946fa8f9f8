#!/usr/bin/env bash
# The pointer moved over the project explorer of a large project in the started DrainWright:
# starts the program on the project over a fresh user folder, waits for the open to be over, then
# moves the pointer up and down the frame's left band (the explorer's tree, from the project item
# down) for a number of seconds, clicking the item under it twice on each pass, and measures
#  - the program's CPU while the pointer moves, as a share of one core (from /proc);
#  - the longest time the window took to answer, all the while: the window manager's ping sent
#    one after another and answered by the toolkit's event loop (tools/x-answer-probe.c, built
#    here), and how many answers took longer than 0.2 s;
#  - the CPU over the five seconds from two seconds after the pointer stops.
# Needs an X server of its own, xdotool and a C compiler with the X headers:
#
#   tools/own-display.sh tools/explorer-hover.sh build/release/bin/DrainWright <project> [seconds]
#
# The window is 20 seconds unless given. The open is over as in tools/idle-cpu.sh.
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project> [seconds]" >&2
  exit 2
fi
project=$(realpath "$2")
seconds=${3:-20}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-program.sh"

hz=$(getconf CLK_TCK)
probe_dir=$(mktemp -d)
cc -O2 -o "$probe_dir/x-answer-probe" "$here/x-answer-probe.c" -lX11 || exit 1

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
  echo "$0: the open did not come to rest in ten minutes" >&2
  exit 1
}

start_program "$1" "$project"
opened_at=$(now_seconds)
wait_open
open_cpu=$(cpu_seconds)
geometry=$(xdotool getwindowgeometry "$window")
x=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[1]}')
y=$(echo "$geometry" | awk '/Position/ {split($2, p, ","); print p[2]}')
h=$(echo "$geometry" | awk '/Geometry/ {split($2, d, "x"); print d[2]}')
xdotool mousemove 0 0

"$probe_dir/x-answer-probe" "$window" "$((seconds + 1))" 200 50 >"$probe_dir/answers.txt" &
probe=$!
( while kill -0 "$pid" 2>/dev/null; do
    for i in $(seq 0 40); do
      xdotool mousemove $((x + 30 + (i % 4) * 25)) $((y + 60 + i * (h - 110) / 40))
      sleep 0.02
      if [ $((i % 20)) -eq 10 ]; then xdotool click 1; fi
    done
  done ) &
mover=$!
t0=$(now_seconds)
c0=$(cpu_ticks)
sleep "$seconds"
c1=$(cpu_ticks)
t1=$(now_seconds)
kill "$mover" 2>/dev/null; wait "$mover" 2>/dev/null
xdotool mousemove 0 0
wait "$probe"
sleep 2
c2=$(cpu_ticks)
t2=$(now_seconds)
sleep 5
c3=$(cpu_ticks)
t3=$(now_seconds)
moving=$(echo "100 * ($c1 - $c0) / $hz / ($t1 - $t0)" | bc -l)
after=$(echo "100 * ($c3 - $c2) / $hz / ($t3 - $t2)" | bc -l)
printf 'open %.1f s (%.1f s CPU); pointer moving over the explorer %d s: %.2f %% of a core, window answers: %s; from 2 s after it stopped, over 5 s: %.2f %%\n' \
  "$(echo "$t0 - $opened_at" | bc -l)" "$open_cpu" "$seconds" "$moving" "$(cat "$probe_dir/answers.txt")" "$after"
rm -rf "$probe_dir"
stop_program
exit 0
