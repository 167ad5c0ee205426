#!/usr/bin/env bash
# The real program in its SDL window, on a private Xvfb display (xvfb-run)
# with the openbox window manager, driven by real X input (xdotool through XTEST):
#   1. the tour: Enter on the title and the notice, arrows through the menu,
#      two clicks on a menu item (screen pixel to window pixel through the
#      window's geometry), Enter on its level box, the presentation screen
#      and back with Esc, Esc, the arrows down to " Bilan intermédiaire. ",
#      the report, Esc. The window's pictures of the menu, the presentation
#      screen and the report are compared with the headless pictures of the
#      same events (compare_shots: a 4:3 picture filling the 1152×864 window,
#      the same pixels once sampled back to 640×350), and so are the texts
#      drawn;
#   2. F11: full screen (the picture letterboxed in 1280×1024) and back,
#      the same picture each time;
#   3. idle on the menu for 5 s: under 0.1 s of CPU time (/proc/PID/stat);
#   4. a French keyboard (setxkbmap fr): '+', '-', '/', the digits, 'x' and
#      'y' typed on the menu reach the program as those characters, and the
#      keys of the Q, 1 and 2 positions as 'a', '&' and 'é': the --record
#      file, which lists every key the program received, must be exactly the
#      events sent;
#   5. the window manager's close request (wmctrl -c: _NET_CLOSE_WINDOW, so
#      WM_DELETE_WINDOW) ends the program with status 0 within 1 s: from the
#      menu, from a presentation screen, and from the first topic's exercise,
#      after + + - typed on the French keyboard have moved its line as they
#      do headless.
# Every window starts at the largest 4:3 size within 90% of the desktop
# (1152×864 on the 1280×1024 screen) and carries the program's 64×64 icon.
# Prints the comparison figures, the idle CPU time and the close-to-exit
# times. Exits 77 (skipped) when a tool it needs is missing.
# Usage: window_test.sh PROGRAM COMPARE_SHOTS OUTPUT_FOLDER
set -u
program=$1 compare=$2 out=$3

# A display of our own: xvfb-run starts Xvfb on a free display number (-a)
# and runs this script again under it, then stops it.
if [ -z "${VR_WINDOW_TEST_DISPLAY:-}" ]; then
  for tool in xvfb-run Xvfb xauth openbox xdotool xwd xwininfo xprop setxkbmap wmctrl; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (tools/deps test installs it)"; exit 77; }
  done
  rm -rf "$out" && mkdir -p "$out" || exit 1
  VR_WINDOW_TEST_DISPLAY=1 xvfb-run -a -e "$out/xvfb.log" -s "-screen 0 1280x1024x24 -noreset" \
    bash "$0" "$@"
  status=$?
  [ $status = 0 ] || [ $status = 77 ] || echo "(the X server's messages: $out/xvfb.log)"
  exit $status
fi

cd "$out" || exit 1
fail=0
failed() { echo "FAIL $*"; fail=1; }

# Every process started here is stopped on the way out, whatever happens.
wm_pid="" prog_pid=""
stop() {
  local p=$1
  [ -n "$p" ] || return 0
  kill "$p" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$p" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$p/stat" 2>/dev/null)" != Z ] || break
    sleep 0.1
  done
  kill -9 "$p" 2>/dev/null
  wait "$p" 2>/dev/null
}
cleanup() {
  stop "$prog_pid"
  stop "$wm_pid"
}
trap cleanup EXIT
trap 'exit 143' INT TERM HUP

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
# openbox keeps its cache and settings here, not in the home folder.
export XDG_CACHE_HOME="$out/xdg/cache" XDG_CONFIG_HOME="$out/xdg/config" XDG_DATA_HOME="$out/xdg/data"
setxkbmap -layout us || { echo "FAIL: setxkbmap"; exit 1; }

openbox >openbox.log 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start"; cat openbox.log; exit 1; }

# ---- the run under test -------------------------------------------------------------

# Built with AddressSanitizer, the program in a window leaks at its exit
# what Mesa's GL driver and libdbus keep for good; the driver is unloaded by
# then, so no suppression can name it. Leaks are looked for in the headless
# runs; here memory errors and undefined behaviour still end the run.
window_env=()
if ldd "$program" 2>/dev/null | grep -q libasan; then
  window_env=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
fi

win="" run=""
# start NAME: the program in a window, recording into NAME.rec and tracing
# into NAME.trace; waits for its window and gives it the keyboard.
start() {
  run=$1
  : >"$run.script"
  env "${window_env[@]}" "$program" --seed 1 --record "$run.rec" --trace "$run.trace" \
      >"$run.out" 2>"$run.err" &
  prog_pid=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name "Tamik Zidu" | head -n 1)
  [ -n "$win" ] || { echo "FAIL $run: no window"; cat "$run.err"; exit 1; }
  local title
  title=$(LC_ALL=C.UTF-8 xprop -id "$win" _NET_WM_NAME WM_NAME)
  printf '%s\n' "$title" | grep -q '^_NET_WM_NAME(UTF8_STRING) = "Tamik Zidu — Vuridi Rezuruz"$' &&
    printf '%s\n' "$title" | grep -q '^WM_NAME(UTF8_STRING) = "Tamik Zidu — Vuridi Rezuruz"$' ||
    failed "$run: window title: $title"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
  # The title screen drops keys typed while it is drawn, as every wait does:
  # the first key waits for the program to sit waiting (slow under the
  # sanitizers, on a small machine).
  caught_up
  geometry
  [ "$ww" = 1152 ] && [ "$wh" = 864 ] || failed "$run: the window opened at ${ww}×${wh}, not 1152×864"
  xprop -id "$win" _NET_WM_ICON | head -n 1 | grep -qF 'Icon (64 x 64)' || failed "$run: the window has no icon of its own"
}

# The events the program has recorded, one a line (a burst of keys read
# together comes apart into its keys).
recorded() {
  grep -v '^#' "$run.rec" 2>/dev/null | while IFS= read -r line; do
    case "$line" in
      "burst "*) for k in ${line#burst }; do printf 'key %s\n' "$k"; done ;;
      *) printf '%s\n' "$line" ;;
    esac
  done
}
sent() { grep -v '^shot ' "$run.script"; }

# The state of the program's main thread, the CPU time of all its threads
# (the GL driver draws in threads of its own) and the texts drawn so far.
activity() {
  printf '%s %s %s\n' "$(awk '{print $3}' "/proc/$prog_pid/task/$prog_pid/stat" 2>/dev/null)" \
    "$(awk '{print $14 + $15}' "/proc/$prog_pid/stat" 2>/dev/null)" "$(stat -c %s "$run.trace" 2>/dev/null)"
}

# Waits until the program has received every event sent so far and has
# gone back to waiting: asleep, using no CPU time and drawing no text for
# 0.5 s. (The menu throws away keys typed while it redraws, as a pupil's
# would; so the next key must wait.) The run is pointless past a lost event.
caught_up() {
  local want last now quiet=0
  want=$(sent | wc -l)
  for _ in $(seq 200); do
    [ "$(recorded | wc -l)" -ge "$want" ] && break
    kill -0 "$prog_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$(recorded | wc -l)" -lt "$want" ]; then
    failed "$run: the program received $(recorded | wc -l) of the $want events sent"
    diff <(sent) <(recorded)
    cat "$run.err"
    exit 1
  fi
  last=$(activity)
  for _ in $(seq 100); do
    sleep 0.1
    now=$(activity)
    if [ "$now" = "$last" ] && [ "${now%% *}" = S ]; then
      quiet=$((quiet + 1))
      [ $quiet -ge 5 ] && return 0
    else
      quiet=0
    fi
    last=$now
  done
  failed "$run: the program does not settle down to wait after: $(sent | tail -n 1)"
  exit 1
}

# The record must hold exactly the events sent, in their order.
exact_record() {
  if diff <(sent) <(recorded) >"$run.record.diff"; then
    echo "$run: the record is exactly the $(sent | wc -l) events sent"
  else
    failed "$run: the record differs from what was sent (< sent, > recorded):"
    cat "$run.record.diff"
  fi
}

# key XDOTOOL_NAME SCRIPT_NAME...: presses keys, one at a time.
key() {
  local x=$1
  shift
  xdotool key "$x"
  printf 'key %s\n' "$@" >>"$run.script"
  caught_up
}

geometry() {
  local info
  info=$(xwininfo -id "$win")
  wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  ww=$(sed -n 's/.*Width: *//p' <<<"$info")
  wh=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# click SX SY: a left click on screen pixel SX, SY, at the centre of that
# pixel in the window's 4:3 picture.
click() {
  local sx=$1 sy=$2 rw rh rx ry
  geometry
  if [ $((ww * 3)) -gt $((wh * 4)) ]; then rh=$wh rw=$(((wh * 4 + 1) / 3)); else rw=$ww rh=$(((ww * 3 + 2) / 4)); fi
  rx=$(((ww - rw) / 2)) ry=$(((wh - rh) / 2))
  xdotool mousemove --sync $((wx + rx + (2 * sx + 1) * rw / 1280)) $((wy + ry + (2 * sy + 1) * rh / 700))
  xdotool click 1
  printf 'click %s %s\n' "$sx" "$sy" >>"$run.script"
  caught_up
}

# shot NAME: a window dump RUN-NAME.xwd once the picture has stopped
# changing; the headless replay takes RUN-NAME.png at the same point.
shot() {
  local name=$run-$1
  sleep 0.2
  xwd -silent -id "$win" >"$name.xwd" || { failed "xwd $name"; return 1; }
  for _ in $(seq 40); do
    sleep 0.25
    xwd -silent -id "$win" >"$name.next" || break
    if cmp -s "$name.next" "$name.xwd"; then
      rm -f "$name.next"
      printf 'shot %s.png\n' "$name" >>"$run.script"
      return 0
    fi
    mv "$name.next" "$name.xwd"
  done
  failed "the picture $name does not settle"
}

# close: the window manager's close request; the program must end with
# status 0 within a second.
close() {
  local t0 t1 state status
  t0=$(now_ms)
  wmctrl -i -c "$win"
  for _ in $(seq 300); do
    state=$(awk '{print $3}' "/proc/$prog_pid/stat" 2>/dev/null)
    [ -z "$state" ] || [ "$state" = Z ] && break
    sleep 0.01
  done
  t1=$(now_ms)
  if [ -n "$state" ] && [ "$state" != Z ]; then
    failed "$run: still running 3 s after the close request"
    stop "$prog_pid"
    prog_pid=""
    return 1
  fi
  wait "$prog_pid"
  status=$?
  prog_pid=""
  echo "$run: close request to exit: $((t1 - t0)) ms, status $status"
  [ "$status" = 0 ] || failed "$run: exit status $status after the close request"
  [ $((t1 - t0)) -le 1000 ] || failed "$run: $((t1 - t0)) ms from the close request to the exit"
  [ -s "$run.err" ] && { echo "$run: its standard error:"; cat "$run.err"; }
  return 0
}

# same LABEL compare_shots ARGS...: runs the comparison and reports it.
same() {
  local label=$1
  shift
  echo "-- $label"
  "$compare" "$@" || failed "$run: $label"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$prog_pid/stat"; }

started=$(now_ms)

# ---- 1. the tour ----------------------------------------------------------------
start tour
key Return Enter       # title
key Return Enter       # notice
key Down Down
key Down Down
key Up Up              # " Rechercher l'équation réduite d'une droite tracée."
shot menu
click 300 152          # " Droites parallèles. " highlighted
click 300 152          # ... and chosen: its level box
key Return Enter       # the presentation screen, level 1
shot intro
key Escape Esc         # back to the level box
key Escape Esc         # back to the topic list
for _ in 1 2 3 4; do key Down Down; done
key Return Enter       # " Bilan intermédiaire. "
shot report
key Escape Esc         # back to the menu
shot menu_back

# ---- 2. full screen and back ----------------------------------------------------
xdotool key F11        # the program never sees F11
for _ in $(seq 40); do geometry; [ "$ww" = 1280 ] && break; sleep 0.1; done
shot full
xdotool key F11
for _ in $(seq 40); do geometry; [ "$ww" = 1152 ] && break; sleep 0.1; done
shot windowed

# ---- 3. idle --------------------------------------------------------------------
sleep 0.5
t0=$(cpu_ticks)
sleep 5
t1=$(cpu_ticks)
hz=$(getconf CLK_TCK)
idle_ms=$(((t1 - t0) * 1000 / hz))
echo "tour: CPU time while waiting 5 s on the menu: $idle_ms ms ($((t1 - t0)) ticks of 1/$hz s)"
[ "$idle_ms" -lt 100 ] || failed "tour: $idle_ms ms of CPU time in 5 s of waiting"

# ---- 4. a French keyboard -------------------------------------------------------
setxkbmap -layout fr || failed "setxkbmap fr"
setxkbmap -query | grep -q '^layout: *fr$' || failed "the layout is not fr"
typed='+-/0123456789xy'
xdotool type --delay 60 "$typed"
for ((i = 0; i < ${#typed}; ++i)); do printf 'key %s\n' "${typed:i:1}" >>"$run.script"; done
caught_up
for keycode in 24 10 11; do  # the Q, 1 and 2 positions of the keyboard
  xdotool key "$keycode"
done
printf 'key a\nkey &\nkey é\n' >>"$run.script"
caught_up
exact_record
echo "tour: typed on the French keyboard, received: $(recorded | tail -n 18 | cut -c5- | tr -d '\n')"
# ---- 5. closing from the menu ---------------------------------------------------
close

# replay: the same events, headless, with the pictures taken at the same
# points, in headless/; then the texts drawn must be the window's.
replay() {
  local status
  mkdir -p headless
  (cd headless && "$program" --headless --seed 1 --clock "2026-12-22 09:05" --script "../$run.script" \
      --trace "$run.trace" >"$run.out" 2>"$run.err")
  status=$?
  [ "$status" = 3 ] || { failed "$run: headless replay: status $status, expected 3 (script used up)"; cat "headless/$run.err"; }
  if cmp -s "$run.trace" "headless/$run.trace"; then
    echo "$run: the window drew the same $(wc -l <"$run.trace") texts as the headless replay"
  else
    failed "$run: the texts drawn differ from the headless replay's (< window, > headless):"
    diff "$run.trace" "headless/$run.trace" | head -n 20
  fi
}
replay

same "menu: window against headless" --no-bars tour-menu.xwd headless/tour-menu.png
same "presentation screen: window against headless" --no-bars tour-intro.xwd headless/tour-intro.png
same "report: window against headless" --no-bars tour-report.xwd headless/tour-report.png
same "menu again: window against headless" --no-bars tour-menu_back.xwd headless/tour-menu_back.png
same "full screen: window against headless" tour-full.xwd headless/tour-full.png
same "back from full screen: window before against window after" --no-bars tour-menu_back.xwd tour-windowed.xwd
same "the comparison tells pictures apart: menu against presentation screen" --differ tour-menu.xwd headless/tour-intro.png
grep -qF 'Taux global :' tour.trace || failed "tour: the report of \" Bilan intermédiaire. \" was not drawn"
grep -qF 'DROITES  PARALLELES       Niveau 1.' tour.trace || failed "tour: the clicked topic's presentation screen was not drawn"

# ---- 6. closing from a presentation screen --------------------------------------
# to_presentation NAME: the program started as NAME, through the title, the
# notice and the first topic's level box to its presentation screen, level 1.
to_presentation() {
  start "$1"
  key Return Enter     # title
  key Return Enter     # notice
  key Return Enter     # the first topic's level box
  key Return Enter     # its presentation screen, level 1
}
setxkbmap -layout us
to_presentation presentation
shot intro
grep -qF 'EQUATION REDUITE   y = m x + p   Niveau 1' presentation.trace ||
  failed "presentation: the presentation screen was not drawn"
exact_record
close
replay
same "presentation screen: window against headless" --no-bars presentation-intro.xwd headless/presentation-intro.png

# ---- 7. closing from an exercise ------------------------------------------------
setxkbmap -layout fr
to_presentation exercise
key Return Enter       # the exercise
shot start
# + and - move the line, typed on the French keyboard.
key plus +
key plus +
key minus -
shot moved
exact_record
close
replay
same "exercise: window against headless" --no-bars exercise-start.xwd headless/exercise-start.png
same "exercise after + + -: window against headless" --no-bars exercise-moved.xwd headless/exercise-moved.png
same "exercise: + + - changed the picture" --differ --max-mismatch 0 exercise-start.xwd exercise-moved.xwd

echo "total time: $(( ($(now_ms) - started) / 1000 )) s"
[ $fail = 0 ] && echo "ok: the program in a window"
exit $fail
