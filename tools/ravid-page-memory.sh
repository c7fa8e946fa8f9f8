#!/usr/bin/env bash
# Ravid's peak memory after paging through every page of a project forward and back: starts the
# viewer on the project over a fresh user folder, presses Ctrl+Right (next page) until the last
# page and Ctrl+Left back to the first, waits until the viewer has drawn them all (its CPU time
# stands still), then prints its peak resident size (VmHWM) and CPU time and closes it. Needs an
# X server (DISPLAY) and xdotool; run it on one of its own:
#
#   tools/own-display.sh tools/ravid-page-memory.sh build/release/bin/Ravid <project> <pages>
#
# The project's page count is the caller's (dw_bench_viewer_page_cache --write prints it).
# With RAVID_MEMORY_SAMPLES=1 it also reads the viewer's resident size every 20 ms during the walk
# and prints what the largest sample was made of (anonymous memory: the heap and the images;
# mapped files: the code; shared memory: the X server's transfer buffers).
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 <Ravid> <project> <pages>" >&2
  exit 2
fi
program=$(realpath "$1")
project=$(realpath "$2")
pages=$3
: "${DISPLAY:?no X server: run through tools/own-display.sh}"
command -v xdotool >/dev/null || { echo "$0: xdotool is missing" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir"/{home,config,data,cache,runtime,settings}
chmod 700 "$dir/runtime"
HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
  XDG_RUNTIME_DIR="$dir/runtime" DW_CONFIG_HOME="$dir/settings" LANG=C.UTF-8 \
  "$program" "$project" >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
pid=$!

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
# Waits until the viewer's CPU time has not moved for two seconds (at most ten minutes).
settle() {
  local last now still=0
  last=$(cpu_ticks)
  for _ in $(seq 1 1200); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "$0: the viewer ended" >&2; cat "$dir/stderr.txt" >&2; exit 1; }
    now=$(cpu_ticks)
    if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
    last=$now
    [ "$still" -ge 4 ] && return 0
  done
  echo "$0: the viewer did not come to rest" >&2
  exit 1
}

# The main frame: the largest window shown (there is no window manager on the server).
largest() {
  local best="" area=0 w size
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]}')
    if [ -n "$size" ] && [ "$size" -gt "$area" ]; then area=$size; best=$w; fi
  done
  echo "$best"
}
window=""
for _ in $(seq 1 600); do
  window=$(largest)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "$0: no Ravid window" >&2; kill "$pid"; exit 1; }
settle
# A start that failed shows its message box alone (the main program missing beside the viewer,
# say): the largest window is then that box, not the frame, and nothing would be measured.
window=$(largest)
area=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {split($2, d, "x"); print d[1] * d[2]}')
if [ -z "$area" ] || [ "$area" -lt $((640 * 480)) ]; then
  echo "$0: the viewer's frame is not shown; the windows:" >&2
  for w in $(xdotool search --onlyvisible --name '.'); do xdotool getwindowname "$w" >&2; done
  kill "$pid"
  exit 1
fi
# A message box over the frame (a warning at the open) stops the walk: it is shown, not answered.
shown=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
if [ "$shown" -gt 1 ]; then
  echo "$0: a window over the viewer's frame:" >&2
  for w in $(xdotool search --onlyvisible --name '.'); do xdotool getwindowname "$w" >&2; done
  kill "$pid"
  exit 1
fi
opened=$(grep VmHWM "/proc/$pid/status" | awk '{print $2}')
sampler=""
if [ "${RAVID_MEMORY_SAMPLES:-0}" = 1 ]; then
  # The largest VmRSS seen and its RssAnon, RssFile and RssShmem (kB), kept in a file.
  ( best=0
    while kill -0 "$pid" 2>/dev/null; do
      line=$(awk '/^(VmRSS|RssAnon|RssFile|RssShmem):/ {printf "%s ", $2}' "/proc/$pid/status" 2>/dev/null)
      rss=${line%% *}
      if [ -n "$rss" ] && [ "$rss" -gt "$best" ]; then best=$rss; echo "$line" >"$dir/largest.txt"; fi
      sleep 0.02
    done ) &
  sampler=$!
fi
xdotool windowfocus "$window"
if [ "$pages" -gt 1 ]; then
  xdotool key --delay 15 --repeat $((pages - 1)) ctrl+Right
  settle
  xdotool key --delay 15 --repeat $((pages - 1)) ctrl+Left
  settle
fi
peak=$(grep VmHWM "/proc/$pid/status" | awk '{print $2}')
now=$(grep VmRSS "/proc/$pid/status" | awk '{print $2}')
ticks=$(cpu_ticks)
hz=$(getconf CLK_TCK)
printf 'pages %d forward and back: peak resident %.1f MB (%.1f MB after the open), resident now %.1f MB, CPU %.1f s\n' \
  "$pages" "$(echo "$peak / 1024" | bc -l)" "$(echo "$opened / 1024" | bc -l)" "$(echo "$now / 1024" | bc -l)" \
  "$(echo "$ticks / $hz" | bc -l)"
if [ -n "$sampler" ] && [ -s "$dir/largest.txt" ]; then
  read -r rss anon file shmem <"$dir/largest.txt"
  printf 'largest sample %.1f MB: anonymous %.1f MB, mapped files %.1f MB, shared memory %.1f MB\n' \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$anon / 1024" | bc -l)" "$(echo "$file / 1024" | bc -l)" \
    "$(echo "$shmem / 1024" | bc -l)"
fi
kill "$pid"
wait "$pid" 2>/dev/null
[ -n "$sampler" ] && wait "$sampler" 2>/dev/null
exit 0
