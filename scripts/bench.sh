#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench, no sanitizers), runs them all and prints one table:
# each figure next to its baseline, measured in the same run, with the ratio and the target.
# Absolute times move with the machine and its load; the ratios are what the targets are about.
# The table says which targets are met; with STRICT=1 the script also exits with 1 when one is not.
#
#   scripts/bench.sh            everything, as recorded in bench/README.md
#   REPETITIONS=3 RUNS=10 PAGE_LOAD_ROUNDS=5 scripts/bench.sh    a quicker, noisier round
#   xvfb-run -a env QT_QPA_PLATFORM=xcb scripts/bench.sh    all of it on an X server
# Start-up is measured on Qt's offscreen platform and again on an X server (Xvfb), unless the
# whole run is on an X server already.
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions="${REPETITIONS:-9}"
runs="${RUNS:-30}"

scripts/install-deps.sh --tests
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVALEDIX_SANITIZE=OFF \
  -DBUILD_TESTING=OFF -DVALEDIX_BUILD_BENCH=ON >/dev/null
cmake --build build/bench

bin=build/bench/bench
out=build/bench/results
rm -rf "$out"
mkdir -p "$out"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# Repetitions of all the benchmarks of a program are shuffled together, so that a change in the
# machine's load during the run falls on a figure and its baseline alike; the medians are compared.
google_benchmark() {
  local program="$1" reps="$2"
  echo "== $program"
  "$bin/$program" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$out/$program.json" \
    --benchmark_out_format=json 2>&1 | grep -E '_median|^Benchmark|ERROR' || true
}
google_benchmark PageAssemblyBench "$repetitions"
google_benchmark TextBoundaryBench "$repetitions"
# Setting 16 MiB takes about a second, so fewer rounds here.
google_benchmark BoxesBench 5
echo "== StartupBench"
LANGUAGE=en "$bin/StartupBench" --runs "$runs" --json "$out/StartupBench.json" | tail -n 3
# And in German: the program then reads its own translation before its first paint, and installs
# Qt's, read when Qt first needs one of its words.
echo "== StartupBench in German"
LANGUAGE=de "$bin/StartupBench" --runs "$runs" --tag de --json "$out/StartupBench-de.json" | tail -n 3
# Start-up once more on an X server, where a program also connects to the display and makes a
# real window, as on a desktop. Skipped when already on one.
startup_results=("$out/StartupBench.json" "$out/StartupBench-de.json")
if [ "$QT_QPA_PLATFORM" = offscreen ]; then
  echo "== StartupBench on Xvfb"
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb LANGUAGE=en \
    "$bin/StartupBench" --runs "$runs" --tag xcb --json "$out/StartupBench-xcb.json" | tail -n 3
  startup_results+=("$out/StartupBench-xcb.json")
fi

# The finished page in Chromium beside the bare sales page; playwright-core as the browser tests
# pin it, installed into the bench build, driving the machine's own Chromium.
echo "== PageLoadBench"
node_folder=build/bench/node
mkdir -p "$node_folder"
cp tests/browser/package.json tests/browser/package-lock.json "$node_folder"/
(cd "$node_folder" && npm ci --no-audit --no-fund --silent)
"$bin/WritePageLoadPages" "$out/pages"
NODE_PATH="$node_folder/node_modules" node bench/page-load.bench.js "$out/pages" \
  "$out/PageLoadBench.json" "${PAGE_LOAD_ROUNDS:-15}" | grep load_event

# Its own table: time and peak memory per page byte on hostile pages, each in a process of its own.
echo "== HostilePageBench"
"$bin/HostilePageBench" 1 16 || true
# The in-page box's listeners against the same page without the box, with real touch and pointer.
echo "== InPageEventsBench"
"$bin/WriteInPagePages" "$out/inpage-pages"
NODE_PATH="$node_folder/node_modules" node bench/inpage-events.bench.js "$out/inpage-pages" \
  "$out/InPageEventsBench.json" "${INPAGE_EVENTS_ROUNDS:-9}" | grep -E "scroll|pointer"

echo
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)," \
  "$(lscpu | sed -n 's/^Core(s) per socket: *//p' | head -n 1) cores per socket," \
  "nproc $(nproc), $(date -u '+%Y-%m-%d %H:%M UTC'), platform $QT_QPA_PLATFORM"
echo
status=0
"$bin/BenchTable" "$out"/PageAssemblyBench.json "$out"/PageLoadBench.json "$out"/InPageEventsBench.json \
  "$out"/TextBoundaryBench.json "$out"/BoxesBench.json "${startup_results[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo
  echo "Some targets are missed (FAIL or error above)."
  [ "${STRICT:-0}" = 1 ] && exit "$status"
fi
exit 0
