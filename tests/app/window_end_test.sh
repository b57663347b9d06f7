#!/usr/bin/env bash
# Whatever ends the client's window, the game quits through its quit path, as on SIGTERM: the
# window manager's close (WM_DELETE_WINDOW), the window destroyed by another program (xdotool
# windowclose), the connection to the display cut (xdotool windowkill) and the display itself
# gone (its server killed). Each way the client, played to Playing by clicks, exits with status
# 0 and writes what it saves at a quit (the options, the preferences, the notification store)
# after the window ended.
#   window_end_test.sh QMCLIENT WORK_DIR
# Exit status 0: passed; 1: failed; 77: skipped (the tools are missing and cannot be installed).
set -uo pipefail
source "$(dirname "$0")/window_test_lib.sh"
wt_init "$1" "$2" 280
wt_need_tools
base="$work"
command -v python3 >/dev/null 2>&1 || wt_skip "needs python3 to send the window manager's close"

# The window manager's close: WM_PROTOCOLS / WM_DELETE_WINDOW sent to the window, through the X
# library (Xvfb runs no window manager).
wm_close() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
window = int(sys.argv[1])
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = window
e.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(e))
x.XFlush(display)
PY
}

# The files a quit writes, relative to the data root.
saved=(LocalGameOption.json PersistentData/preferences.json LocalNotification.json)

end_one() {
  local way="$1"
  work="$base/$way"
  mkdir -p "$work"
  wt_start_display
  wt_start_client
  wt_find_window
  wt_sign_in
  sleep 1
  touch "$work/window-ends"
  sleep 1  # the files' times must be able to come after the mark
  case "$way" in
    wm-close) wm_close "$wid" || wt_fail "$way: could not send the close" ;;
    destroyed) xdotool windowclose "$wid" ;;
    connection-cut) xdotool windowkill "$wid" ;;
    display-gone) kill "$xvfb_pid" ;;
  esac
  local status=""
  for _ in $(seq 1 300); do
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$client_pid" 2>/dev/null && wt_fail "$way: the client did not quit"
  wait "$client_pid"
  status=$?
  (( status == 0 )) || wt_fail "$way: the client ended with status $status"
  grep -q '^last status ' "$work/client.out" || wt_fail "$way: the client did not go through its quit path"
  local file
  for file in "${saved[@]}"; do
    [[ "$work/data/$file" -nt "$work/window-ends" ]] || wt_fail "$way: $file was not saved at the quit"
  done
  kill "$xvfb_pid" 2>/dev/null
  echo "$way: quit with status 0, saved ${saved[*]}"
}

for way in wm-close destroyed connection-cut display-gone; do end_one "$way"; done
echo "PASSED: every way of ending the window quits through the quit path and saves"
