#!/usr/bin/env bash
# The store's speed and memory figures in one run, each next to its limit:
#  - the design scan, every mode, µs a span at 5,000 and 20,000 spans and the growth between;
#  - the division at a change point on every span (DivideSpanAtGl), 5,000 spans, and its growth;
#  - the keyed-CSV import of 10,000 spans (both import modes, current layout);
#  - each indexed query asked once per span (or route): its 20,000-span total over its 5,000;
#  - the heap of the store's indexes against the peak RSS of reading the 10,000-span project.
#
#   tools/store-speed.sh [release build folder, default build/release] [cpu, default the last]
#
# A shared machine's other tenants slow whole seconds at a time, so every timed figure is read
# from several runs and the least and the median are shown: the least is the cost with the
# least interference, the median the typical one. The query runs of both sizes are interleaved
# at random in one process (Google Benchmark's random interleaving), so that a slow minute
# falls on both sizes alike instead of on one of them.
set -euo pipefail
build=${1:-build/release}
cpu=${2:-$(( $(nproc) - 1 ))}
rounds=${ROUNDS:-5}
bench=$build/bench
for b in dw_bench_solver_design_scan dw_bench_solver_editing_glchange dw_bench_intake_keyed_csv \
         dw_bench_keeper_network dw_bench_keeper_files; do
  [ -x "$bench/$b" ] || { echo "missing $bench/$b: build the release first (make build-release)" >&2; exit 2; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
pin=(taskset -c "$cpu")
csv() { "${pin[@]}" "$@" --benchmark_format=csv 2>/dev/null | grep '^"' || true; }

echo "store speed on cpu $cpu, $(date -u '+%F %T') UTC, $(uptime | sed 's/.*load/load/')"
for r in $(seq "$rounds"); do
  csv "$bench/dw_bench_solver_design_scan" --benchmark_filter='BM_DesignScanBranched/.*/spans:(5000|20000)/' >> "$out/scan.csv"
  csv "$bench/dw_bench_solver_editing_glchange" --benchmark_filter='BM_DivideSpanAtGl/' >> "$out/divide.csv"
  csv "$bench/dw_bench_intake_keyed_csv" --benchmark_filter='BM_ImportIntoEmptyProject/[01]/0/100$' >> "$out/import.csv"
done
csv "$bench/dw_bench_keeper_network" --benchmark_filter='BM_IndexedQuery.*/(5000|20000)$' \
  --benchmark_repetitions="${QUERY_REPETITIONS:-15}" --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.2 >> "$out/query.csv"
"${pin[@]}" "$bench/dw_bench_keeper_files" --benchmark_filter='BM_LoadMemory/10000/' > "$out/memory.txt" 2>&1 || true

python3 - "$out" <<'PY'
import collections, csv, statistics, sys
out = sys.argv[1]
scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}

def runs(name):
    found = collections.defaultdict(list)
    for row in csv.reader(open(f"{out}/{name}.csv")):
        if row[0] == 'name' or len(row) < 5 or row[4] not in scale:
            continue
        if row[0].endswith(('_BigO', '_RMS', '_mean', '_median', '_stddev', '_cv')):
            continue
        found[row[0]].append(float(row[2]) * scale[row[4]])  # real time, ms
    return found

def least_median(times):
    return min(times), statistics.median(times)

def growth(small, large):
    # Each run's 20,000-span time over its own 5,000-span time (the two sizes of one run of the
    # benchmark, a few seconds apart): least and median over the runs.
    ratios = [b / a for a, b in zip(small, large)]
    return min(ratios), statistics.median(ratios)

print("\ndesign scan (limit 100 µs a span at 5,000 and 20,000; 20,000 at most 4.5x 5,000)")
scan = runs('scan')
modes = collections.OrderedDict()
for name, times in scan.items():
    family = name.split('/')[1]
    spans = int(name.split('spans:')[1].split('/')[0])
    modes.setdefault(family, {})[spans] = [t * 1000.0 / spans for t in times]  # µs a span
for family, sizes in modes.items():
    a, b = sizes.get(5000), sizes.get(20000)
    if not a or not b:
        continue
    (la, ma), (lb, mb) = least_median(a), least_median(b)
    gl, gm = growth(a, b)
    print(f"  {family:6s} 5,000: least {la:6.1f} median {ma:6.1f}   20,000: least {lb:6.1f} median {mb:6.1f} µs"
          f"   growth in a run: least {4 * gl:4.2f}x median {4 * gm:4.2f}x")

print("\nDivideSpanAtGl, a point on every span (limit 500 ms at 5,000 spans, linear)")
divide = {int(n.rsplit('/', 1)[1]): least_median(t) for n, t in runs('divide').items()}
for spans in sorted(divide):
    least, median = divide[spans]
    print(f"  {spans:6d} spans: least {least:7.1f} ms, median {median:7.1f} ms ({least * 1000 / spans:6.1f} µs a span)")

print("\nkeyed-CSV import, 10,000 spans (limit 500 ms)")
for name, times in runs('import').items():
    least, median = least_median(times)
    print(f"  {name:40s} least {least:6.0f} ms, median {median:6.0f} ms")

print("\nindexed queries, once per span or route (limit: 20,000 at most 4.5x 5,000)")
groups = collections.OrderedDict()
for name, times in runs('query').items():
    base, size = name.rsplit('/', 1)
    groups.setdefault(base, {})[size] = times
for base, sizes in groups.items():
    a, b = sizes.get('5000'), sizes.get('20000')
    if not a or not b:
        continue
    (la, ma), (lb, mb) = least_median(a), least_median(b)
    note = '   (each answer is the whole web: grows with the square)' if base.endswith('GetRouteIdList/per_route') else ''
    print(f"  {base[len('BM_IndexedQuery/'):]:32s} 5,000 {la:7.3f} ms  20,000 {lb:7.3f} ms"
          f"   least {lb / la:4.2f}x  median {mb / ma:4.2f}x{note}")

print("\nmemory of the indexes (limit: at most 15 % of the peak RSS of a load)")
for line in open(f"{out}/memory.txt"):
    if 'indexes' in line or 'B per attribute' in line:
        print("  " + line.strip())
PY
