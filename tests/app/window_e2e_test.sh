#!/usr/bin/env bash
# The client in a real window under a virtual display (Xvfb), played by real pointer events
# (xdotool): the window opens, a click on the login window's guest button signs in, the game
# reaches Playing, and a capture of the window (ImageMagick's import) matches the client's own
# screenshot of that frame within a small tolerance.
#   window_e2e_test.sh QMCLIENT WORK_DIR
# Exit status 0: passed; 1: failed; 77: skipped (the tools are missing and cannot be installed).
set -uo pipefail
client="$1"
work="$2"
limit_seconds=150
started=$SECONDS

skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
  echo "FAILED: $*"
  for f in client.out client.err; do [[ -f "$work/$f" ]] && { echo "--- $f (last lines)"; tail -n 25 "$work/$f"; }; done
  exit 1
}
left() { (( SECONDS - started < limit_seconds )); }

# The tools, installed when missing (as root with apt-get), else the test is skipped.
declare -A package_of=([Xvfb]=xvfb [xdotool]=xdotool [import]=imagemagick [compare]=imagemagick)
missing=()
for tool in "${!package_of[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("${package_of[$tool]}")
done
if (( ${#missing[@]} )); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  if [[ $(id -u) -ne 0 ]] || ! command -v apt-get >/dev/null 2>&1; then
    skip "needs ${missing[*]} (not root or no apt-get to install them)"
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    apt-get update -qq >/dev/null 2>&1
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
      skip "apt-get could not install ${missing[*]}"
  fi
fi

rm -rf "$work"
mkdir -p "$work"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# A free display number.
display=""
for n in $(seq 91 140); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=$n; break; fi
done
[[ -n "$display" ]] || fail "no free display number"
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
until [[ -e /tmp/.X11-unix/X$display ]]; do
  left && kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
export DISPLAY=":$display"

# Waits (polling) until the client's output has a line matching $1; prints that line.
wait_line() {
  local pattern="$1" line
  while left; do
    line=$(grep -m1 -E "$pattern" "$work/client.out" 2>/dev/null) && { echo "$line"; return 0; }
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The client's own screenshot of frame 600 (10 s at 60 frames a second), well after Playing.
shot="$work/client-frame.png"
# A player with every tutorial done, so the home's tutorial does not hold the play start.
"$client" --window --mute --data-root "$work/data" --frames 4000 --screenshot "$shot" --screenshot-frame 600 \
  --loopback-replies "$(dirname "$client")/Assets/loopback/tutorials_done.json" \
  >"$work/client.out" 2>"$work/client.err" &
client_pid=$!
pids+=($client_pid)

wait_line '^window open 1280x720$' >/dev/null || fail "the client opened no 1280x720 window"
wid=""
while left && [[ -z "$wid" ]]; do
  wid=$(xdotool search --name '^Quenmar$' 2>/dev/null | head -n1)
  [[ -n "$wid" ]] || sleep 0.1
done
[[ -n "$wid" ]] || fail "no window titled Quenmar"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ "$WIDTH" == 1280 && "$HEIGHT" == 720 ]] || fail "the window is ${WIDTH}x${HEIGHT}, not 1280x720"

# The guest button, in screen pixels from the bottom left: the window's point is flipped.
button=$(wait_line '^login input: guest button at ') || fail "the login window never offered the guest button"
read -r bx by <<<"$(sed -E 's/.* at ([0-9]+),([0-9]+)$/\1 \2/' <<<"$button")"
wx=$bx
wy=$((HEIGHT - by))
echo "guest button at window point $wx,$wy"
grep -q '^status VersionCheck' "$work/client.out" && fail "signed in before any click"

# A real click; again after a pause while the button's tween may still have held it.
signed_in=""
for attempt in 1 2 3 4 5; do
  xdotool mousemove --window "$wid" "$wx" "$wy" click 1
  for _ in $(seq 1 20); do
    if grep -q '^status VersionCheck' "$work/client.out"; then signed_in=yes; break 2; fi
    sleep 0.1
  done
done
[[ -n "$signed_in" ]] || fail "clicking the guest button did not sign in"
wait_line '^status Playing \(frame' >/dev/null || fail "the game did not reach Playing"
wait_line "^screenshot $shot\$" >/dev/null || fail "the client wrote no screenshot of frame 600"
playing_line=$(grep -n '^status Playing (frame' "$work/client.out" | cut -d: -f1)
shot_line=$(grep -n "^screenshot $shot\$" "$work/client.out" | cut -d: -f1)
(( shot_line > playing_line )) || fail "frame 600 came before Playing"

# The window as the display shows it, against the client's screenshot: the fewest differing
# pixels of a few captures (a shine sweep may cross a button between the two).
total=$((WIDTH * HEIGHT))
best=$total
for i in 1 2 3 4 5; do
  import -window "$wid" "$work/window-$i.png" 2>>"$work/import.log" || continue
  differing=$(compare -metric AE -fuzz 2% "$shot" "$work/window-$i.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
  [[ "$differing" =~ ^[0-9]+$ ]] || differing=$total
  echo "capture $i: $differing of $total pixels differ"
  (( differing < best )) && { best=$differing; cp "$work/window-$i.png" "$work/window.png"; }
  sleep 0.3
done
(( best * 200 <= total )) || fail "the window differs from the screenshot in $best of $total pixels (more than 0.5%)"
echo "PASSED: window played to Playing by a real click; capture matches the screenshot ($best of $total pixels differ)"
