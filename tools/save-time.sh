#!/usr/bin/env bash
# DrainWright's save of a project, as the person sees it: starts the program on a copy of the
# project over a fresh user folder, waits for the frame and for the open to be over, presses
# Ctrl+S and follows the shown windows every 50 ms until the file has been replaced and the
# program is at rest again. Prints when the progress window ("Writing to the ...") came and went,
# when the file was replaced, and the save's CPU time; keeps the saved file as <kept> when given,
# so that two builds' saves can be compared (cmp; they differ in the saved date and time only).
# Needs an X server (DISPLAY) and xdotool; run it on one of its own:
#
#   tools/own-display.sh tools/save-time.sh build/release/bin/DrainWright <project> [kept]
set -u

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <DrainWright> <project> [kept]" >&2
  exit 2
fi
. "$(dirname "$0")/started-program.sh"
work=$(mktemp -d)
copy="$work/$(basename "$2")"
cp "$2" "$copy"

start_program "$1" "$copy"
trap 'stop_program; rm -rf "$dir" "$work"' EXIT
wait_frame
xdotool windowfocus "$window"
t0=$(now_seconds)
c0=$(cpu_ticks)
stamp=$(stat -c %i "$copy")
xdotool key ctrl+s
shown=""
gone=""
replaced=""
since() { echo "$(now_seconds) - $t0" | bc -l; }
for _ in $(seq 1 6000); do
  names=$(for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do xdotool getwindowname "$w" 2>/dev/null; done)
  if echo "$names" | grep -q '^Writing'; then
    [ -n "$shown" ] || shown=$(since)
  elif [ -n "$shown" ] && [ -z "$gone" ]; then
    gone=$(since)
  fi
  # The save replaces the file by a new one: another inode at the name.
  if [ -z "$replaced" ] && [ -e "$copy" ] && [ "$(stat -c %i "$copy")" != "$stamp" ]; then replaced=$(since); fi
  [ -n "$replaced" ] && { [ -n "$gone" ] || [ -z "$shown" ]; } && break
  sleep 0.05
done
settle
printf 'progress window from %.2f s to %.2f s; file replaced at %.2f s; the save %.2f s CPU (%s, %d bytes)\n' \
  "${shown:-0}" "${gone:-0}" "${replaced:-0}" "$(echo "($(cpu_ticks) - $c0) / $(getconf CLK_TCK)" | bc -l)" \
  "$(basename "$2")" "$(stat -c %s "$copy")"
[ $# -eq 3 ] && cp "$copy" "$3"
exit 0
