#!/bin/bash
# Runs a test program (the arguments) with its whole output kept in a file beside the build, and
# prints what says how it ended first: a long run's failure is then read from the first lines of
# what it printed, not searched for in thousands of log lines. Exits with the program's status.
#   failures_first.sh LOG PROGRAM [ARGS...]
set -u
log=$1
shift
"$@" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  tail -n 3 "$log"
  exit 0
fi
echo "$(basename "$1") ended with status $status; the whole output is in $log"
grep -E '^\*\*\* the test program died|^\[  FAILED  \]' "$log" | head -n 40
echo "the last case begun: $(grep -E '^\[ RUN      \]' "$log" | tail -n 1)"
# The fault report's frames in the program itself, as functions and lines.
offsets=$(sed -n '/^\*\*\* the test program died/,$p' "$log" | grep -oE "^[^ ]*$(basename "$1")\(\+0x[0-9a-f]+\)" |
  grep -oE '0x[0-9a-f]+' | head -n 40)
if [ -n "$offsets" ] && command -v addr2line >/dev/null; then
  echo "--- the faulting thread's calls:"
  # shellcheck disable=SC2086
  addr2line -f -C -i -p -e "$1" $offsets 2>/dev/null
fi
echo "--- the output's last lines:"
tail -n 80 "$log"
exit "$status"
