#!/usr/bin/env bash
# Configures and builds one configuration. Usage: build.sh <build-dir> <Debug|Release> [extra cmake args...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; type="$2"; shift 2
"$root/scripts/ensure-packages.sh"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ -f "$dir/CMakeCache.txt" ]] && ! grep -q "CMAKE_HOME_DIRECTORY:INTERNAL=$root\$" "$dir/CMakeCache.txt"; then
  rm -rf "$dir"   # a cache made from another checkout cannot be reused
fi
cmake -S "$root" -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$type" "$@"
# QM_JOBS limits the jobs on a shared machine; QM_TARGETS (space-separated) builds those alone.
targets=()
[[ -n "${QM_TARGETS:-}" ]] && targets=(--target ${QM_TARGETS})
cmake --build "$dir" --parallel "${QM_JOBS:-$(nproc)}" "${targets[@]}"
