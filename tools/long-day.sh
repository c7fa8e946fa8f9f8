#!/usr/bin/env bash
# A long day in one run of DrainWright: the long-day journey (app/journeys/tests/
# long_day_journey_test.cpp) with many rounds before Exit, against the programs of a build of
# choice, on an X server of its own. Every round is typed through a real input method (IBus with
# anthy, started by the journey for its X server; tools/install-deps.sh installs it) and prints
# to a print scheduler of the journey's own: the getting-started steps, the grids opened from
# the keyboard's ribbon with commits of the input method in their cells, a print and Save As.
# CI runs the journey with a few rounds; this is the longer loop, for the end of a run under the
# release allocator or under the address sanitizer. Core dumps are kept (ulimit -c unlimited):
# a program that crashed leaves its core in the journey's folder, and the tool names it.
#
#   tools/long-day.sh <test build> [<program folder>] [<rounds>]
#   tools/long-day.sh build/test build/release/bin 30    # the release programs, 30 rounds
#   tools/long-day.sh build/test "" 10                   # the sanitizer build's own, 10 rounds
#
# The journey's time limit grows with the rounds (about a minute each on a loaded machine).
set -u

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 <test build> [<program folder>] [<rounds>]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
programs=${2:-}
rounds=${3:-20}
journey="$build/app/app_journeys_tests_long_day"
if [ ! -x "$journey" ]; then
  echo "error: $journey is not built (a build with DW_BUILD_TESTS=ON)" >&2
  exit 2
fi
case "$rounds" in
  ''|*[!0-9]*|0) echo "error: the rounds must be a number above 0, not \"$rounds\"" >&2; exit 2 ;;
esac
[ -n "$programs" ] && export DW_JOURNEY_BIN_DIR=$(realpath "$programs")
export DW_LONG_DAY_ROUNDS=$rounds
export DW_JOURNEY_LIMIT=$((120 + rounds * 90))
ulimit -c unlimited 2>/dev/null || echo "warning: core dumps cannot be kept here (ulimit -c)" >&2
started=$(mktemp)
"$here/own-display.sh" "$journey" --gtest_filter='LongDayJourney.*'
status=$?
# The cores written during the run (the kernel's core_pattern decides their name and folder;
# a plain pattern writes them into the program's working folder, the journey's).
cores=$(find "$build/app" -newer "$started" -type f -name 'core*' 2>/dev/null)
rm -f "$started"
if [ -n "$cores" ]; then
  echo "core dumps of this run:" >&2
  echo "$cores" >&2
  [ $status -eq 0 ] && status=1
fi
exit $status
