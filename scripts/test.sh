#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: with AddressSanitizer and
# UndefinedBehaviorSanitizer, and in the optimised build that players run (scripts/run.sh); last,
# checks that every benchmark still builds and runs.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the desktop test needs these: a window manager, the desktop's opener and the X11 tools
# (xrandr splits its screen into two monitors).
bash scripts/setup.sh openbox xdg-utils x11-utils x11-xserver-utils
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0

# suite HEADING BUILD_DIR CMAKE_OPTION...: configures, builds and runs every test in BUILD_DIR.
suite() {
  local heading=$1 dir=$2
  shift 2
  echo
  echo "================================================================"
  echo "== $heading"
  echo "================================================================"
  local start=$SECONDS
  cmake -S . -B "$dir" -G Ninja -DLUDORIX_TESTS=ON "$@" &&
    cmake --build "$dir" --parallel &&
    (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" --timeout 1200)
  local status=$?
  echo "== $heading: $([ $status -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - start)) s"
  return $status
}

failed=()
suite "Sanitizer build (Debug, AddressSanitizer + UndefinedBehaviorSanitizer)" build/test \
  -DCMAKE_BUILD_TYPE=Debug -DLUDORIX_SANITIZE=ON || failed+=("sanitizer build")
suite "Optimised build (Release, as scripts/run.sh makes it)" build/release \
  -DCMAKE_BUILD_TYPE=Release || failed+=("optimised build")

echo
echo "================================================================"
echo "== Desktop: the optimised program under a window manager"
echo "================================================================"
if [ -x build/release/ludorix ]; then
  bash tests/desktop/desktop_test.sh build/release/ludorix || failed+=("desktop test")
else
  failed+=("desktop test (no optimised program)")
fi

# The benchmarks, built as the README says; each runs once, briefly, so that one that can no longer
# run is noticed. No time is judged here (docs/benchmarks.md holds the figures).
benchmarks() {
  echo
  echo "================================================================"
  echo "== Benchmarks (Release, build/bench): each run once, no time judged"
  echo "================================================================"
  local start=$SECONDS
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUDORIX_BENCH=ON -DLUDORIX_TESTS=OFF &&
    cmake --build build/bench --target ludorix_bench &&
    cmake --build build/bench --target ludorix_bench_tests &&
    build/bench/ludorix_bench_tests &&
    build/bench/ludorix_bench --benchmark_min_time=0
  local status=$?
  echo "== Benchmarks: $([ $status -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - start)) s"
  return $status
}
benchmarks || failed+=("benchmarks")

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "Tests FAILED in: ${failed[*]}"
  exit 1
fi
echo "Every test passed in both builds, and every benchmark ran."
