#!/usr/bin/env bash
# The scripted player: the client in its window under a virtual display, played by clicks and
# keys only, step by step as step files say (tests/app/*.steps: one step a line, the action,
# where, and what to check). Each step is checked on the screen (the capture after it differs
# from the one before where the step shows or hides something) and in the client's log (no error
# line, no message box answered but by a click or the back key the step gave it). It prints the
# frames a second the client drew where a step measures them. Captures are kept in WORK_DIR when
# a step fails.
#   scripted_player.sh QMCLIENT WORK_DIR STEPS_FILE...
# Exit status 0: passed; 1: failed; 77: skipped (the tools are missing and cannot be installed).
#
# Steps: ACTION WHERE CHECK [WHAT]
#   actions: click WIDGET (a button's name on the client's widget map: WINDOW/path, or a shell
#            pattern) | clickat X,Y (a point of the window: the field) | drag X,Y:X,Y[:X,Y...]
#            (pressed at the first point, moved through the others, released at the last; the
#            first may name a drag item on the widget map: a list's card) |
#            hold X,Y (pressed there a second and a half: a long touch) | key KEY (xdotool's key
#            name: Escape) |
#            type TEXT (typed into the selected input; "_" stands for a space) |
#            wait SECONDS | fps PLACE (measures, prints) | -
#   checks:  shows WINDOW | hides WINDOW | box SOURCE:ID (a message box opens) |
#            answer ANSWER (the open box closes with that answer) | status STATUS | quits |
#            drawn X,Y,W,H (the screen changes in that box of the window: a chat line) | -
set -uo pipefail
source "$(dirname "$0")/window_test_lib.sh"
wt_init "$1" "$2" 240
shift 2
step_files=("$@")
(( ${#step_files[@]} )) || { echo "usage: scripted_player.sh QMCLIENT WORK_DIR STEPS_FILE..."; exit 2; }
wt_need_tools
wt_start_display
wt_start_client
wt_find_window
log=$(wt_log_file)
check_seconds=25

# The frames a second the client drew over a few seconds, from its widget map's header (the
# frame counter and the client's clock). The one place that reads them.
frames_a_second() {
  local f0 s0 f1 s1
  read -r _ _ f0 _ s0 _ < <(head -n1 "$work/widgets.txt")
  sleep 3
  read -r _ _ f1 _ s1 _ < <(head -n1 "$work/widgets.txt")
  awk -v f0="$f0" -v s0="$s0" -v f1="$f1" -v s1="$s1" 'BEGIN { if (s1 > s0) printf "%.1f", (f1 - f0) / (s1 - s0); else print "?" }'
}

# The client's frame counter: the widget map's header, rewritten every fifth frame.
client_frame() {
  local f
  read -r _ _ f _ < <(head -n1 "$work/widgets.txt" 2>/dev/null)
  [[ "$f" =~ ^[0-9]+$ ]] && echo "$f" || echo 0
}
# Waits until the client has run N more frames (at most 5 seconds): on a slow machine a press,
# and the last move of a drag, are seen on a frame of their own before the next input comes.
wait_frames() {
  local until=$(( $(client_frame) + $1 )) start=$SECONDS
  while (( $(client_frame) < until && SECONDS - start < 5 )); do sleep 0.02; done
}

# Waits (at most 20 seconds) until the client waits for no server: a person touches the field
# again once the wait window has gone (the header's "waiting" is 1 while it shows; it takes the
# touches meant for what lies below, and buttons under it are not reachable on the map).
wait_server() {
  local waiting start=$SECONDS
  while (( SECONDS - start < 20 )); do
    read -r _ _ _ _ _ _ waiting _ < <(head -n1 "$work/widgets.txt" 2>/dev/null)
    [[ "$waiting" == 0 ]] && return 0
    sleep 0.05
  done
  return 1
}

log_lines() { [[ -f "$log" ]] && wc -l <"$log" || echo 0; }
log_since() { [[ -f "$log" ]] && tail -n +"$(($1 + 1))" "$log"; }

# The bounding box "X Y W H" of the buttons on a widget map whose names start with a prefix,
# widened a little; nothing when none is there.
widgets_box() {
  awk -F'\t' -v pat="$2" '
    $0 !~ /^#/ && index($1, pat) == 1 {
      if (!n++) { x0 = $2; y0 = $3; x1 = $2 + $4; y1 = $3 + $5 }
      if ($2 < x0) x0 = $2; if ($3 < y0) y0 = $3
      if ($2 + $4 > x1) x1 = $2 + $4; if ($3 + $5 > y1) y1 = $3 + $5
    }
    END {
      if (!n) exit 1
      x0 -= 24; y0 -= 24; x1 += 24; y1 += 24
      if (x0 < 0) x0 = 0; if (y0 < 0) y0 = 0; if (x1 > 1280) x1 = 1280; if (y1 > 720) y1 = 720
      print x0, y0, x1 - x0, y1 - y0
    }' "$1"
}

capture() {
  local i
  for i in 1 2 3; do import -window "$wid" "$1" 2>>"$work/import.log" && return 0; sleep 0.2; done
  return 1
}

# Whether two captures differ in a box: at least 2% of its pixels by more than a small fuzz.
differs_in() {
  local x y w h differing
  read -r x y w h <<<"$3"
  differing=$(compare -metric AE -fuzz 6% "$1[${w}x${h}+${x}+${y}]" "$2[${w}x${h}+${x}+${y}]" null: 2>&1 >/dev/null | cut -d' ' -f1)
  [[ "$differing" =~ ^[0-9]+$ ]] || return 1
  (( differing * 50 >= w * h ))
}

check_holds() {
  local check="$1" what="$2" from="$3"
  case "$check" in
    shows) wt_window_shown "$what" ;;
    hides) ! wt_window_shown "$what" ;;
    box) log_since "$from" | grep -q "message box shown: source=${what%%:*} id=${what#*:}\$" && wt_window_shown MessageBox ;;
    answer) log_since "$from" | grep -q "message box answered: .* answer=$what\$" && ! wt_window_shown MessageBox ;;
    status) grep -q "^status $what (frame" "$work/client.out" ;;
    quits) ! kill -0 "$client_pid" 2>/dev/null ;;
    # Drawn once the screen differs there from the capture before the step (a reply may come later).
    drawn) capture "$work/drawn.png" && differs_in "$before" "$work/drawn.png" "${what//,/ }" ;;
    -) true ;;
    *) wt_fail "unknown check '$check'" ;;
  esac
}

step=0
answered=0  # the boxes the steps answered
capture "$work/step-000.png" || wt_fail "no capture of the window"
for file in "${step_files[@]}"; do
  while read -r action where check what; do
    [[ -z "$action" || "$action" == \#* ]] && continue
    step=$((step + 1))
    name="step $step ($action $where, $check ${what:-})"
    from=$(log_lines)
    before="$work/step-$(printf %03d $((step - 1))).png"
    after="$work/step-$(printf %03d "$step").png"
    cp "$work/widgets.txt" "$work/widgets-before.txt"
    box_open=no
    wt_window_shown MessageBox && box_open=yes
    answers_a_box=no
    case "$action" in clickat|drag|hold)
      wait_server || wt_fail "$name: the client waited for the server for 20 s" ;;
    esac
    case "$action" in
      click)
        # The click waits for the box's button, so it answers a box even one that opens later.
        [[ "$where" == MessageBox/* ]] && answers_a_box=yes
        wt_click "$where" || { wt_left || wt_fail "$name: the walk's $limit_seconds s ran out"
                               wt_fail "$name: $where is not on the screen"; }
        ;;
      key)
        [[ "$box_open" == yes && "$where" == Escape ]] && answers_a_box=yes
        wt_key "$where"
        ;;
      clickat) xdotool mousemove --window "$wid" "${where%,*}" "${where#*,}" click 1 ;;
      drag)
        # Pressed at the first point, moved through the others as a finger does, in small steps
        # (a list tells a drag out of it from a scroll by the first steps), released at the last.
        IFS=: read -ra points <<<"$where"
        if [[ "${points[0]}" =~ ^[0-9]+,[0-9]+$ ]]; then
          px=${points[0]%,*} py=${points[0]#*,}
        else
          # From a drag item on the map: pressed at its centre once it is there, uncovered.
          at=$(wt_spot "${points[0]}") || { wt_left || wt_fail "$name: the walk's $limit_seconds s ran out"
                                             wt_fail "$name: ${points[0]} is not on the screen"; }
          px=${at% *} py=${at#* }
        fi
        xdotool mousemove --window "$wid" "$px" "$py" mousedown 1
        sleep 0.3
        wait_frames 5
        for point in "${points[@]:1}"; do
          nx=${point%,*} ny=${point#*,}
          # A step about every 20 pixels, 20 steps a second.
          steps=$(( (nx > px ? nx - px : px - nx) + (ny > py ? ny - py : py - ny) ))
          steps=$(( steps / 20 + 1 ))
          for ((i = 1; i <= steps; i++)); do
            xdotool mousemove --window "$wid" $((px + (nx - px) * i / steps)) $((py + (ny - py) * i / steps))
            sleep 0.05
          done
          px=$nx py=$ny
          sleep 0.2  # a finger's pause at each turn of the path
        done
        sleep 0.3
        wait_frames 5
        xdotool mouseup 1
        ;;
      hold)
        xdotool mousemove --window "$wid" "${where%,*}" "${where#*,}" mousedown 1
        sleep 1.6
        xdotool mouseup 1
        ;;
      type) xdotool type --window "$wid" --delay 40 "${where//_/ }" ;;
      wait) sleep "$where" ;;
      fps) echo "frames a second in the $where: $(frames_a_second)" ;;
      -) ;;
      *) wt_fail "$name: unknown action '$action'" ;;
    esac
    [[ "$answers_a_box" == yes ]] && answered=$((answered + 1))
    waited=$SECONDS
    until check_holds "$check" "${what:-}" "$from"; do
      wt_left || wt_fail "$name: the walk's $limit_seconds s ran out"
      (( SECONDS - waited < check_seconds )) || wt_fail "$name: did not happen"
      # A first click on the guest button may land while its tween still holds it.
      [[ "$action" == click && "$check" == status ]] && wt_widget "$where" >/dev/null && (( (SECONDS - waited) % 3 == 2 )) &&
        { wt_click "$where"; sleep 1; }
      [[ "$check" != quits ]] && ! kill -0 "$client_pid" 2>/dev/null && wt_fail "$name: the client ended"
      sleep 0.1
    done
    if [[ "$check" == quits ]]; then
      wait "$client_pid"
      status=$?
      (( status == 0 )) || wt_fail "$name: the client ended with status $status"
      grep -q '^last status ' "$work/client.out" || wt_fail "$name: the client did not go through its quit path"
    else
      # On the screen: what the step shows or hides is drawn (its tweens have ended by now).
      sleep 0.6
      capture "$after" || wt_fail "$name: no capture of the window"
      # Where: a window or box that shows is where it now is, one that goes where it was.
      case "$check" in
        shows) region=$(widgets_box "$work/widgets.txt" "$what/") ;;
        box) region=$(widgets_box "$work/widgets.txt" "MessageBox/") ;;
        hides) region=$(widgets_box "$work/widgets-before.txt" "$what/") ;;
        answer) region=$(widgets_box "$work/widgets-before.txt" "MessageBox/") ;;
        drawn) region=${what//,/ } ;;
        *) region="" ;;
      esac
      if [[ -n "$region" ]]; then
        differs_in "$before" "$after" "$region" || wt_fail "$name: the screen did not change where the step acts ($region)"
      fi
    fi
    # In the log: no error line, no box answered but by the steps.
    errors=$(log_since "$from" | grep -E '^\[(Error|Exception|Assert)\]' | head -n5)
    [[ -z "$errors" ]] || wt_fail "$name: the log has errors: $errors"
    unseen=$(grep -c 'QmUiServices MsgBox' "$log" 2>/dev/null)
    (( unseen == 0 )) || wt_fail "$name: a message box was answered unseen"
    answers=$(grep -c 'message box answered: ' "$log" 2>/dev/null)
    (( answers == answered )) || wt_fail "$name: $answers boxes were answered, $answered of them by the steps"
    echo "ok $step: $action $where -> $check ${what:-}"
  done <"$file"
done
kill -0 "$client_pid" 2>/dev/null && wt_fail "the steps ended but the client is still running (the last step quits it)"
rm -f "$work"/step-*.png "$work/drawn.png"
echo "PASSED: $step steps played by clicks and keys, each seen on the screen and in the log"
