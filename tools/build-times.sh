#!/usr/bin/env bash
# Measures `make test` from a clean clone: the whole run and each step (configure, build, test)
# under /usr/bin/time, then the compile, link and test times per library from ninja's and
# CTest's logs (tools/build_times_table.py). docs/performance.md ("Build and test times") holds the figures that stand.
#   tools/build-times.sh <commit> <work folder> [cpu list for taskset, e.g. 0,1] [commits to pick]
# The clone is made from this repository; commits named after the cpu list are cherry-picked
# onto <commit> first (for an older commit: the Makefile's TIMER hook, which times each step).
set -euo pipefail
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$1
work=$2
cpus=${3:-}
shift $(( $# < 3 ? $# : 3 ))

rm -rf "$work"
mkdir -p "$work"
git clone -q "$repo" "$work/src"
git -C "$work/src" checkout -q "$commit"
for pick in "$@"; do
  git -C "$work/src" -c user.name=measure -c user.email=measure@localhost cherry-pick "$pick" >/dev/null
done

pin=()
if [ -n "$cpus" ]; then pin=(taskset -c "$cpus"); fi
{
  echo "commit $(git -C "$work/src" rev-parse --short HEAD) on $(date -u '+%F %T') UTC"
  echo "cpus ${cpus:-all} ($("${pin[@]}" nproc) usable), load before: $(uptime)"
} > "$work/conditions.txt"

cd "$work/src"
status=0
"${pin[@]}" /usr/bin/time -v -o "$work/total.txt" \
  make test TIMER="/usr/bin/time -a -o $work/steps.txt -f '%e %U %S %C'" > "$work/make.log" 2>&1 || status=$?
echo "load after: $(uptime)" >> "$work/conditions.txt"
echo "make test exit status $status" >> "$work/conditions.txt"
python3 "$repo/tools/build_times_table.py" "$work" > "$work/table.md"
cat "$work/conditions.txt" "$work/table.md"
exit "$status"
