#!/usr/bin/env bash
# The main job: installs what is missing, builds the release build and runs
# dwginfo on the files given (by default the master sample drawing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" release dwginfo >/dev/null
if [ $# -eq 0 ]; then
  set -- "$root/../shared/dwg/acadsharp/samples/sample_AC1032.dwg"
fi
exec "$root/build/release/DWG/tools/dwginfo/dwginfo" "$@"
