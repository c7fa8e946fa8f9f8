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
project=$(realpath "$2")
pages=$3
. "$(dirname "$0")/started-program.sh"

start_program "$1" "$project"
wait_frame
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
stop_program
[ -n "$sampler" ] && wait "$sampler" 2>/dev/null
exit 0
