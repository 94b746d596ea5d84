#!/usr/bin/env bash
# Compares dwginfo with the open-source LibreDWG tools, each a whole process,
# side by side in one hyperfine run per drawing:
#   dwginfo FILE            against  dwgread -v0 FILE
#   dwginfo --drawing FILE  against  dwg2SVG FILE
# and prints each pair's ratio (the peer's mean time over dwginfo's). The
# peer is not a dependency of the project: build it apart (for instance with
# ../shared/tools/build-peer.sh, from snapshots of its repository) and give
# the path of its dwgread; dwg2SVG is taken from beside it.
#
#   bash scripts/compare-peer.sh PATH/TO/dwgread [FILE.dwg...]
#
# The files default to the two drawings of the read benchmark and the R2018
# sample. RUNS (default 15) and WARMUP (default 3) set hyperfine's runs. The
# script builds the release build and installs hyperfine when it is missing.
# Last it times dwginfo --drawing on the empty drawing of the samples: what
# loading the transfer's libraries (Open CASCADE's among them) costs, which
# bounds the ratio of a small drawing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -lt 1 ]; then
  echo "usage: $0 PATH/TO/dwgread [FILE.dwg...]" >&2
  exit 2
fi
dwgread="$1"
shift
dwg2svg="$(dirname "$dwgread")/dwg2SVG"
for tool in "$dwgread" "$dwg2svg"; do
  if [ ! -x "$tool" ]; then
    echo "$0: $tool is not an executable" >&2
    exit 2
  fi
done

data="${DWG_TEST_DATA:-$root/../shared/dwg}"
if [ $# -eq 0 ]; then
  set -- "$data/perf/search_AC1027.dwg" "$data/perf/circles_lines_AC1015.dwg" \
    "$data/acadsharp/samples/sample_AC1032.dwg"
fi

if ! dpkg -s hyperfine >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends hyperfine
fi

bash "$root/scripts/build.sh" release dwginfo >/dev/null
dwginfo="$root/build/release/DWG/tools/dwginfo/dwginfo"
runs="${RUNS:-15}"
warmup="${WARMUP:-3}"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

# The mean time of command INDEX in a hyperfine JSON export.
mean() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["mean"])' "$1" "$2"
}

printf '%-36s %12s %12s %7s   %12s %12s %7s\n' drawing dwginfo dwgread ratio "--drawing" dwg2SVG ratio
for file in "$@"; do
  json="$results/$(basename "$file").json"
  if ! hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$json" --style none \
    "$dwginfo $file" "$dwgread -v0 $file" "$dwginfo --drawing $file" "$dwg2svg $file" >/dev/null 2>"$results/log"; then
    cat "$results/log" >&2
    exit 1
  fi
  read_ours="$(mean "$json" 0)"
  read_peer="$(mean "$json" 1)"
  drawing_ours="$(mean "$json" 2)"
  drawing_peer="$(mean "$json" 3)"
  awk -v name="$(basename "$file")" -v a="$read_ours" -v b="$read_peer" -v c="$drawing_ours" -v d="$drawing_peer" \
    'BEGIN { printf "%-36s %9.1f ms %9.1f ms %6.2fx   %9.1f ms %9.1f ms %6.2fx\n", name, a * 1e3, b * 1e3, b / a, c * 1e3, d * 1e3, d / c }'
done

empty="$data/acadsharp/samples/sample_base/empty.dwg"
if [ -f "$empty" ]; then
  json="$results/empty.json"
  if ! hyperfine -N --warmup "$warmup" --runs "$runs" --export-json "$json" --style none \
    "$dwginfo --drawing $empty" >/dev/null 2>"$results/log"; then
    cat "$results/log" >&2
    exit 1
  fi
  awk -v t="$(mean "$json" 0)" 'BEGIN { printf "dwginfo --drawing of the empty drawing (loading the transfer): %.1f ms\n", t * 1e3 }'
fi
