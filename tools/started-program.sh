#!/usr/bin/env bash
# Functions for the measuring scripts that start one of the suite's programs over a fresh user
# folder on an X server of their own (tools/own-display.sh) and drive it with xdotool. Sourced:
#
#   . "$(dirname "$0")/started-program.sh"
#   start_program build/release/bin/DrainWright project.hxx   # sets $pid and $dir
#   wait_frame; settle; ... ; stop_program
#
# Nothing here sleeps for a fixed time in place of a state: the frame is waited for, and the
# program is "at rest" when its CPU time has not moved for two seconds.
: "${DISPLAY:?no X server: run through tools/own-display.sh}"
command -v xdotool >/dev/null || { echo "$0: xdotool is missing" >&2; exit 1; }

pid=""
dir=""
window=""

# start_program <program> [arguments...]: the program over a fresh user folder, in the language
# of $START_LANG (C.UTF-8 by default); its output goes to $dir/stdout.txt and $dir/stderr.txt.
start_program() {
  local program
  program=$(realpath "$1"); shift
  dir=$(mktemp -d)
  trap 'stop_program; rm -rf "$dir"' EXIT
  mkdir -p "$dir"/{home,config,data,cache,runtime,settings}
  chmod 700 "$dir/runtime"
  HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
    XDG_RUNTIME_DIR="$dir/runtime" DW_CONFIG_HOME="$dir/settings" LANG="${START_LANG:-C.UTF-8}" \
    "$program" "$@" >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
  pid=$!
}

# The program's CPU time (user and system) in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
cpu_seconds() { echo "$(cpu_ticks) / $(getconf CLK_TCK)" | bc -l; }
# Peak and present resident size in kB.
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$pid/status"; }
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
# Seconds since the epoch, with fractions.
now_seconds() { date +%s.%N; }

# Waits until the program's CPU time has not moved for two seconds (at most ten minutes).
settle() {
  local last now still=0
  last=$(cpu_ticks)
  for _ in $(seq 1 1200); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    now=$(cpu_ticks)
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$now
    [ "$still" -ge 4 ] && return 0
  done
  echo "$0: the program did not come to rest" >&2
  exit 1
}

# rest_moment <percent>: waits (at most 6,000 tenths of a second) until two seconds of tenths in
# which the program used less than <percent> of a core follow its last busy tenth, and sets $rest
# to the end of that busy tenth (seconds since the epoch). Not "no CPU at all": the idle program
# still takes a tick now and then (its timers, and some work for a large web chosen in a view).
rest=""
rest_moment() {
  local last now busy still=0
  busy=$(($(getconf CLK_TCK) * $1 / 1000))  # ticks in a tenth of a second at that share
  [ "$busy" -ge 1 ] || busy=1
  rest=$(now_seconds)
  last=$(cpu_ticks)
  for _ in $(seq 1 6000); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    now=$(cpu_ticks)
    if [ $((now - last)) -ge "$busy" ]; then
      still=0
      rest=$(now_seconds)
    else
      still=$((still + 1))
    fi
    last=$now
    [ "$still" -ge 20 ] && return 0
  done
  echo "$0: the program did not come to rest" >&2
  exit 1
}

# The largest window shown (there is no window manager on the server): the main frame.
largest() {
  local best="" area=0 w size
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]}')
    if [ -n "$size" ] && [ "$size" -gt "$area" ]; then area=$size; best=$w; fi
  done
  echo "$best"
}

# Lists the shown windows' names on standard error.
list_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w" >&2; done
}

# Waits (at most a minute) for the program's first window and sets $window to it; fails when the
# program ends first or shows none.
first_window() {
  window=""
  for _ in $(seq 1 600); do
    window=$(largest)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || { echo "$0: the program ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    sleep 0.1
  done
  echo "$0: no window" >&2
  exit 1
}

# Waits for the first window, lets the program come to rest, and sets $window to its frame; fails
# when the largest window is not a frame (a start that failed shows its message box alone) or
# when another window stands over it (a warning at the open is shown, not answered).
wait_frame() {
  local area shown
  first_window
  settle
  window=$(largest)
  area=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]}')
  if [ -z "$area" ] || [ "$area" -lt $((640 * 480)) ]; then
    echo "$0: the program's frame is not shown; the windows:" >&2
    list_windows
    exit 1
  fi
  shown=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
  if [ "$shown" -gt 1 ]; then
    echo "$0: a window over the program's frame:" >&2
    list_windows
    exit 1
  fi
}

# Ends the program (if it still runs) and waits for it.
stop_program() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  fi
}
