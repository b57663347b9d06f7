# What the window tests share (sourced): the display tools (installed when missing, else the test
# is skipped with status 77), a virtual display of its own, the client in its window with a fresh
# data root, its output and log, the widget map it keeps (--widget-map) and clicks and keys on
# its window.
#   wt_init CLIENT WORK LIMIT_SECONDS; then the functions below.

wt_init() {
  client="$1"
  work="$2"
  limit_seconds="$3"
  started=$SECONDS
  pids=()
  trap wt_cleanup EXIT
  rm -rf "$work"
  mkdir -p "$work"
}

wt_cleanup() {
  local pid
  # A client stopped after its screenshot hears the TERM only once continued.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; kill -CONT "$pid" 2>/dev/null; done
  wait 2>/dev/null
}

wt_skip() { echo "SKIPPED: $*"; exit 77; }
wt_fail() {
  echo "FAILED: $*"
  local f
  for f in client.out client.err; do [[ -f "$work/$f" ]] && { echo "--- $f (last lines)"; tail -n 25 "$work/$f"; }; done
  [[ -f "$work/widgets.txt" ]] && { echo "--- windows on the widget map (their buttons and drag items)"
    grep -v '^#' "$work/widgets.txt" | cut -d/ -f1 | cut -f1 | uniq -c; }
  [[ -f "$(wt_log_file)" ]] && { echo "--- log (last lines)"; tail -n 25 "$(wt_log_file)"; }
  echo "(captures and files kept in $work)"
  exit 1
}
wt_left() { (( SECONDS - started < limit_seconds )); }

# The tools, installed when missing (as root with apt-get), else the test is skipped.
wt_need_tools() {
  declare -A package_of=([Xvfb]=xvfb [xdotool]=xdotool [import]=imagemagick [compare]=imagemagick)
  local missing=() tool
  for tool in "${!package_of[@]}" "$@"; do
    [[ -n "${package_of[$tool]:-}" ]] || continue
    command -v "$tool" >/dev/null 2>&1 || missing+=("${package_of[$tool]}")
  done
  (( ${#missing[@]} )) || return 0
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  if [[ $(id -u) -ne 0 ]] || ! command -v apt-get >/dev/null 2>&1; then
    wt_skip "needs ${missing[*]} (not root or no apt-get to install them)"
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    apt-get update -qq >/dev/null 2>&1
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
      wt_skip "apt-get could not install ${missing[*]}"
  fi
}

# A virtual display on a free number; DISPLAY points at it, xvfb_pid is its server. The server
# picks the number itself (-displayfd), so window tests started side by side never race for one.
wt_start_display() {
  local display=""
  : >"$work/display-number"
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display-number" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  until [[ -n "$display" ]]; do
    wt_left && kill -0 "$xvfb_pid" 2>/dev/null || wt_fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
    display=$(head -n 1 "$work/display-number")
  done
  until [[ -e /tmp/.X11-unix/X$display ]]; do
    wt_left && kill -0 "$xvfb_pid" 2>/dev/null || wt_fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  export DISPLAY=":$display"
}

# The client in its window (a player with every tutorial done, so the home's tutorial does not
# hold the play start), with its widget map; client_pid is its process.
wt_start_client() {
  "$client" --window --mute --data-root "$work/data" --widget-map "$work/widgets.txt" \
    --loopback-replies "$(dirname "$client")/Assets/loopback/tutorials_done.json" "$@" \
    >"$work/client.out" 2>"$work/client.err" &
  client_pid=$!
  pids+=("$client_pid")
}

wt_log_file() { echo "$work/data/PersistentData/Logs/qmclient.log"; }

# Waits (polling) until the client's output has a line matching $1; prints that line.
wt_wait_line() {
  local pattern="$1" line
  while wt_left; do
    line=$(grep -m1 -E "$pattern" "$work/client.out" 2>/dev/null) && { echo "$line"; return 0; }
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits (polling) until the client's process is stopped (its state T, after --pause-after-screenshot).
wt_wait_stopped() {
  while wt_left; do
    [[ "$(awk '{print $3}' "/proc/$client_pid/stat" 2>/dev/null)" == T ]] && return 0
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The client's window (wid), 1280 x 720.
wt_find_window() {
  wt_wait_line '^window open 1280x720$' >/dev/null || wt_fail "the client opened no 1280x720 window"
  wid=""
  while wt_left && [[ -z "$wid" ]]; do
    wid=$(xdotool search --name '^Quenmar$' 2>/dev/null | head -n1)
    [[ -n "$wid" ]] || sleep 0.1
  done
  [[ -n "$wid" ]] || wt_fail "no window titled Quenmar"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [[ "$WIDTH" == 1280 && "$HEIGHT" == 720 ]] || wt_fail "the window is ${WIDTH}x${HEIGHT}, not 1280x720"
}

# The widget map's line of a button (exact name, or a shell pattern); empty when it is not shown.
wt_widget() {
  local name line
  [[ -f "$work/widgets.txt" ]] || return 1
  while IFS= read -r line; do
    [[ "$line" == \#* ]] && continue
    name=${line%%$'\t'*}
    # shellcheck disable=SC2053
    if [[ "$name" == $1 ]]; then echo "$line"; return 0; fi
  done <"$work/widgets.txt"
  return 1
}
# Whether a window has a button on the map.
wt_window_shown() { wt_widget "$1/*" >/dev/null; }

# The centre "X Y" of a button or drag item on the map, once it is there and nothing covers it
# (waiting at most 20 seconds).
wt_spot() {
  local line x y w h reachable since=$SECONDS
  while wt_left && (( SECONDS - since < 20 )); do
    line=$(wt_widget "$1") && {
      IFS=$'\t' read -r _ x y w h reachable <<<"$line"
      (( reachable )) && { echo "$((x + w / 2)) $((y + h / 2))"; return 0; }
    }
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Clicks the centre of a button on the map (as wt_spot finds it).
wt_click() {
  local at
  at=$(wt_spot "$1") || return 1
  xdotool mousemove --window "$wid" ${at% *} ${at#* } click 1
}

wt_key() { xdotool key --window "$wid" "$1"; }

# Answers the info desk's notice (shown once for a data root, before the login window offers its
# buttons) by its OK, until the login window's guest button is offered.
wt_answer_notice() {
  local since=$SECONDS
  while wt_left && (( SECONDS - since < 60 )); do
    grep -q '^login input: guest button at ' "$work/client.out" 2>/dev/null && return 0
    if wt_widget "MessageBox/Frame/ButtonOk1" >/dev/null; then wt_click "MessageBox/Frame/ButtonOk1"; sleep 0.5; fi
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Signs in as a guest by clicking the login window's guest button (again after a pause while the
# button's tween may still have held it), answers the download box the version check shows and
# waits for Playing.
wt_sign_in() {
  local button wx wy attempt signed_in=""
  wt_answer_notice || wt_fail "the login window never offered the guest button"
  button=$(wt_wait_line '^login input: guest button at ') || wt_fail "the login window never offered the guest button"
  read -r wx wy <<<"$(sed -E 's/.* at ([0-9]+),([0-9]+)$/\1 \2/' <<<"$button")"
  grep -q '^status VersionCheck' "$work/client.out" && wt_fail "signed in before any click"
  for attempt in 1 2 3 4 5; do
    xdotool mousemove --window "$wid" "$wx" "$wy" click 1
    for _ in $(seq 1 20); do
      if grep -q '^status VersionCheck' "$work/client.out"; then signed_in=yes; break 2; fi
      sleep 0.1
    done
  done
  [[ -n "$signed_in" ]] || wt_fail "clicking the guest button at $wx,$wy did not sign in"
  wt_click "MessageBox/Frame/ButtonOk1" || wt_fail "the version check's box never came"
  wt_wait_line '^status Playing \(frame' >/dev/null || wt_fail "the game did not reach Playing"
}
