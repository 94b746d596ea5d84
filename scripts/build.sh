#!/usr/bin/env bash
# Configures and builds one of the project's builds:
#   release  optimised, the main job's build        (build/release)
#   check    optimised with assertions, for tests   (build/check)
#   asan     clang with Address and UB sanitizers   (build/asan)
#   fuzz     clang libFuzzer targets                (build/fuzz)
# Further arguments are passed to ninja (targets).
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
shift || true

case "$kind" in
  release)
    args=(-DCMAKE_BUILD_TYPE=Release -DDWG_BUILD_TESTS=OFF) ;;
  check)
    args=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2" "-DCMAKE_C_FLAGS_RELEASE=-O2") ;;
  asan)
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DDWG_SANITIZE=ON
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  fuzz)
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DDWG_FUZZ=ON
          -DDWG_BUILD_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *)
    echo "unknown build: $kind" >&2; exit 2 ;;
esac

cmake -S . -B "build/$kind" -G Ninja "${args[@]}" >/dev/null
ninja -C "build/$kind" "$@"
