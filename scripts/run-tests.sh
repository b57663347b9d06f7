#!/usr/bin/env bash
# Builds everything and runs the test suites through CTest; then the client's cases once more,
# shuffled, in shards side by side, in a Release build of their own (races between threads show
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
if [[ $release == yes ]]; then
  # Only the client's test program (and what it links): the rest was built and run above. The
  # Debug build holds the warnings to errors; the optimiser's string warnings of this compiler
  # version are false alarms, so this build does not. At -O2 races and undefined behaviour show
  # as in the shipped -O3 (registers, reordering, strict aliasing), in less compile time; the
  # test cases' own code, which only drives the client's, is compiled at -O1.
  # It needs nothing of the Debug run, so it compiles while the Debug suites run (their longest
  # process leaves most cores idle), at a lower priority so that the tests keep their processors.
  release_log="$root/build/release-tests.log"
  mkdir -p "$root/build"
  echo "Building the Release test program beside the Debug tests (log: $release_log)"
  QM_TARGETS="test_src qm_test_support" setsid nice -n 10 "$root/scripts/build.sh" "$root/build/release-tests" \
    Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DQM_TEST_CODE_OPTIMIZE=-O1 -DQM_TEST_SHARDS="$jobs" >"$release_log" 2>&1 &
  release_build=$!
  # A failed Debug run ends the command, and the Release build (its own process group) with it.
  trap 'kill -- -"$release_build" 2>/dev/null || true' EXIT
fi
(cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 300 "${label[@]}")
if [[ $release == yes ]]; then
  if ! wait "$release_build"; then
    trap - EXIT
    echo "error: the Release test build failed; the end of its log:" >&2
    tail -n 60 "$release_log" >&2
    exit 1
  fi
  trap - EXIT
  tail -n 1 "$release_log"
  cd "$root/build/release-tests"
  ctest --output-on-failure --no-tests=error --parallel "$jobs" -R '^test_src_shuffled_shard_'
fi
