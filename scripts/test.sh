#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the test build, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(nproc)"
fuzz_seconds="${DWG_FUZZ_SECONDS:-20}"

bash scripts/install-deps.sh

echo "== test build"
bash scripts/build.sh check
(cd build/check && ctest -j"$jobs" --output-on-failure --timeout 900)

echo "== sanitizer build"
bash scripts/build.sh asan
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build/asan && ctest -j"$jobs" --output-on-failure --timeout 1800)

echo "== fuzz smoke run (${fuzz_seconds}s per target)"
bash scripts/build.sh fuzz
data="${DWG_TEST_DATA:-$root/../shared/dwg}"
for target in build/fuzz/DWG/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  entry="${name#fuzz_}"
  corpus="$(mktemp -d)"
  seeds=("DWG/fuzz/regressions/$entry")
  [ -d "DWG/fuzz/seeds/$entry" ] && seeds+=("DWG/fuzz/seeds/$entry")
  [ -d "$data" ] && seeds+=("$data")
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
echo "== all tests passed"
