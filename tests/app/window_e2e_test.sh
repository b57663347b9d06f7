#!/usr/bin/env bash
# The client in a real window under a virtual display (Xvfb), played by real pointer events
# (xdotool): the window opens, a click on the login window's guest button signs in, a click
# answers the download box the version check shows, the game reaches Playing, and a capture of
# the window (ImageMagick's import) matches the client's own screenshot of that frame within a
# small tolerance.
#   window_e2e_test.sh QMCLIENT WORK_DIR
# Exit status 0: passed; 1: failed; 77: skipped (the tools are missing and cannot be installed).
set -uo pipefail
source "$(dirname "$0")/window_test_lib.sh"
wt_init "$1" "$2" 180
wt_need_tools
wt_start_display

# The client's own screenshot of frame 600 (10 s at 60 frames a second), well after Playing; the
# client then stops itself, so the window keeps that very frame however late the capture comes.
shot="$work/client-frame.png"
wt_start_client --frames 4000 --screenshot "$shot" --screenshot-frame 600 --pause-after-screenshot
wt_find_window

# A click on the guest button (in the window's own points) and one on the download box.
wt_sign_in
wt_wait_line "^screenshot $shot\$" >/dev/null || wt_fail "the client wrote no screenshot of frame 600"
playing_line=$(grep -n '^status Playing (frame' "$work/client.out" | cut -d: -f1)
shot_line=$(grep -n "^screenshot $shot\$" "$work/client.out" | cut -d: -f1)
(( shot_line > playing_line )) || wt_fail "frame 600 came before Playing"

# The window as the display shows it, against the client's screenshot, once the client has stopped.
wt_wait_stopped || wt_fail "the client did not stop after its screenshot"
total=$((WIDTH * HEIGHT))
best=$total
for i in 1 2 3; do
  import -window "$wid" "$work/window-$i.png" 2>>"$work/import.log" || continue
  differing=$(compare -metric AE -fuzz 2% "$shot" "$work/window-$i.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
  [[ "$differing" =~ ^[0-9]+$ ]] || differing=$total
  echo "capture $i: $differing of $total pixels differ"
  (( differing < best )) && { best=$differing; cp "$work/window-$i.png" "$work/window.png"; }
  (( best * 200 <= total )) && break
done
kill -CONT "$client_pid" 2>/dev/null
(( best * 200 <= total )) || wt_fail "the window differs from the screenshot in $best of $total pixels (more than 0.5%)"
echo "PASSED: window played to Playing by real clicks; capture matches the screenshot ($best of $total pixels differ)"
