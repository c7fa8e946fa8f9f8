#!/usr/bin/env bash
# Empties a test program's settings folder (its DW_CONFIG_HOME), then runs the program in its
# place. Tests that keep no folder of their own write keys of their process's own names into
# the program's folder, and every settings write rewrites the whole file: kept from run to run,
# the file grows with every run and so does the time each later run spends on it (a tree's
# tenth run took about twice the CPU time of its first). Each whole run starts as a clean clone's.
#
# The program's end is watched too. Its tests have been seen all to pass and the process then
# never to end (once in a CI run, a windowed program under the address sanitizer: the leak check
# at exit, which stops every thread of the process, waited for ever while the toolkit's worker
# threads came and went). CTest would wait out its whole timeout and count the program failed.
# So the program writes its results (googletest's JSON report) and, when it is still there
# END_WAIT seconds after them, the state of its processes and threads is printed, they are
# killed and the program is run once more from the start: the second run's end is the answer,
# and it must end too. A program whose tests failed and that then hangs fails as it is. (CTest
# gives a whole run twice the default timeout, so that the second run has its time.)
#   tools/fresh-home.sh <folder> <program> [arguments...]
set -u
folder=$1
shift
case "$folder" in
  */*.home) ;;
  *) echo "fresh-home.sh: $folder is not a test program's settings folder (<program>.home)" >&2; exit 2 ;;
esac
END_WAIT=${DW_TEST_END_WAIT:-120}
# The test program named in messages (behind the display's starter, for windowed ones).
name=$1
if [ "${name##*/}" = own-display.sh ] && [ $# -ge 2 ]; then name=$2; fi
name=${name##*/}

# The process and every process below it, parents first.
tree() {
  local pid=$1 child
  echo "$pid"
  for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do tree "$child"; done
}

# What each process of the tree is doing: its state, where in the kernel it waits, each thread.
describe() {
  local pid task
  for pid in $(tree "$1"); do
    ps -o pid=,stat=,wchan:32=,etime=,args= -p "$pid" 2>/dev/null | sed 's/^/  /'
    for task in /proc/"$pid"/task/*; do
      [ -r "$task/stat" ] || continue
      printf '    thread %s %s state %s waits in %s\n' "${task##*/}" "$(cat "$task/comm" 2>/dev/null)" \
        "$(awk '{print $3}' "$task/stat" 2>/dev/null)" "$(cat "$task/wchan" 2>/dev/null)"
    done
  done
}

report=$(mktemp -d) || exit 1
trap 'rm -rf "$report"' EXIT

# Runs the program once; answers its exit status, or 200 when it outlived its results.
run() {
  rm -rf -- "$folder" && mkdir -p -- "$folder" || return 1
  rm -f "$report/results.json" "$report/hung"
  "$@" "--gtest_output=json:$report/results.json" &
  local child=$!
  # The watcher is killed as soon as the program ends; its sleeps hold no descriptor of the run's
  # output, so none of them keeps CTest reading after that.
  (
    lives_a_second() { kill -0 "$child" 2>/dev/null && sleep 1 </dev/null >/dev/null 2>&1; }
    while [ ! -s "$report/results.json" ]; do lives_a_second || exit 0; done
    for _ in $(seq 1 "$END_WAIT"); do lives_a_second || exit 0; done
    kill -0 "$child" 2>/dev/null || exit 0
    {
      echo "fresh-home.sh: $name has not ended $END_WAIT s after its tests did; its processes:"
      describe "$child"
    } >&2
    : >"$report/hung"
    for pid in $(tree "$child"); do kill -KILL "$pid" 2>/dev/null; done
  ) &
  local watcher=$!
  wait "$child"
  local status=$?
  kill "$watcher" 2>/dev/null
  wait "$watcher" 2>/dev/null
  if [ -e "$report/hung" ]; then return 200; fi
  return "$status"
}

passed() {
  python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
sys.exit(0 if r.get("failures", 1) == 0 and r.get("errors", 1) == 0 else 1)' "$report/results.json" 2>/dev/null
}

run "$@"
status=$?
if [ "$status" -eq 200 ]; then
  if passed; then
    echo "fresh-home.sh: every test of $name had passed before it hung; it runs once more" >&2
    run "$@"
    status=$?
  fi
  if [ "$status" -eq 200 ]; then
    echo "fresh-home.sh: $name did not end after its tests" >&2
    status=1
  fi
fi
# A program ended by a signal is reported to CTest as that signal, as if it had run alone.
if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
  rm -rf "$report"
  trap - EXIT
  kill -s "$((status - 128))" $$
fi
exit "$status"
