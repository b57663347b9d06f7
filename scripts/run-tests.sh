#!/usr/bin/env bash
# Builds everything and runs the test suites through CTest.
#   --sanitize   build and test with AddressSanitizer + UBSan (own build folder)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build/debug"; extra=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) dir="$root/build/sanitize"; extra+=(-DQM_SANITIZE=ON) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
"$root/scripts/build.sh" "$dir" Debug -DQM_WERROR=ON "${extra[@]}"
cd "$dir"
ctest --output-on-failure --parallel "${QM_JOBS:-$(nproc)}" --timeout 300
