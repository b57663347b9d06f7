#!/usr/bin/env bash
# Builds everything and runs the test suites through CTest; then the client's cases once more,
# all in one process and shuffled, in a Release build of their own (races between threads show
# in an optimised build).
#   --sanitize   build and test with AddressSanitizer + UBSan (own build folder)
#   --tsan       build with ThreadSanitizer and run the socket and session tests (own build folder)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/build/debug"; extra=(); label=(); release=yes
for arg in "$@"; do
  case "$arg" in
    --sanitize) dir="$root/build/sanitize"; extra+=(-DQM_SANITIZE=ON); release=no ;;
    --tsan) dir="$root/build/tsan"; extra+=(-DQM_TSAN=ON); label=(-L threads); release=no ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
jobs="${QM_JOBS:-$(nproc)}"
"$root/scripts/build.sh" "$dir" Debug -DQM_WERROR=ON "${extra[@]}"
(cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 300 "${label[@]}")
if [[ $release == yes ]]; then
  # Only the client's test program (and what it links): the rest was built and run above. The
  # Debug build holds the warnings to errors; the optimiser's string warnings of this compiler
  # version are false alarms, so this build does not. At -O2 races and undefined behaviour show
  # as in the shipped -O3 (registers, reordering, strict aliasing), in less compile time.
  QM_TARGETS="test_src qm_test_support" "$root/scripts/build.sh" "$root/build/release-tests" Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
  cd "$root/build/release-tests"
  ctest --output-on-failure -R '^test_src_in_one_process$'
fi
