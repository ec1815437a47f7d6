#!/usr/bin/env bash
# A message box shown while the game confines the pointer to its window is
# answered with the mouse, on an X server of the test's own with no window
# manager (where a pointer grab would send every click to the game): a click
# on its OK button ends it. While it is up no client holds the pointer grab,
# and after it the game's confinement is back. Two boxes: a high-score file
# refused when a game is started on the title (the game goes on), and a save
# that fails on Escape (the program then ends, status 0). The grab is told
# from outside by x_grab_probe.
bin=$1
probe=$2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"
command -v xdotool >/dev/null || fail "no xdotool to press keys and click (scripts/setup installs it)"
# No sound device (a driver SDL does not have): the game plays silently,
# and the music's soundfont is not read. It would be read in a thread of its
# own beside the title, just when these boxes come, and a box is shown from
# a forked child: under the sanitizers, whose allocator is not made safe
# across a fork, a child forked while that thread allocated was seen to
# wait on the allocator's lock for ever and never put its box up.
export SDL_AUDIODRIVER=none

# A case's failure is said and the case ends; the next case still runs.
miss() {
  echo "FAIL ($case): $*"
  return 1
}

now() { echo "${EPOCHREALTIME/[.,]/}"; }

# Runs a command every tenth of a second until it succeeds (true), until
# `tenths` tenths of a second have passed or the command gives up with
# status 2 (false).
within() { # tenths command...
  local end=$(($(now) + $1 * 100000)) status
  shift
  while :; do
    "$@"
    status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" != 2 ] && [ "$(now)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }

# Whether the probe says a client holds the pointer grab ("held") or not
# ("free"), as `want` says; gives up once the program has ended.
grab_is() { # want
  local state
  state=$("$probe") || state="no answer"
  [ "$state" = "$1" ] && return 0
  running || return 2
  return 1
}

# The box: a viewable window at the top narrower than the screen (which the
# game's own window covers), named as the game. Sets box_* to its place and
# size. (xdotool's search by name misses the box, whose name SDL gives as
# UTF-8 text: every window at the top is listed and the name read apart.)
find_box() {
  local found
  found=$(xdotool search --onlyvisible --maxdepth 1 '' getwindowgeometry --shell %@ 2>/dev/null |
    awk -F= '{v[$1] = $2} $1 == "SCREEN" && v["WIDTH"] < 1024 {print v["WINDOW"], v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]; exit}')
  [ -n "$found" ] || return 1
  read -r box box_x box_y box_w box_h <<<"$found"
  [ "$(xdotool getwindowname "$box" 2>/dev/null)" = "Mok Sela" ]
}
no_box() { ! find_box; }

# The program has said its box's text, which it does just before it shows
# the box.
box_said() { grep -q '^\[Mok Sela\] ' "$tmp/err"; }

# Presses `key` once, held a few frames (one pressed and let go before the
# game's loop runs is dropped, its release clearing it before a frame reads
# it) for 0.3 seconds, which never repeats; then waits a second for the
# box's text, so that no second box is asked for. Gives up once the program
# has ended.
press_once() { # key
  xdotool keydown "$1"
  within 3 box_said
  xdotool keyup "$1"
  within 10 box_said && return 0
  running || return 2
  return 1
}

# Its one button, OK, is centred at its foot (its middle some 26 pixels
# above the box's lower edge in the X server's fixed font).
click_ok() {
  xdotool mousemove "$((box_x + box_w / 2))" "$((box_y + box_h - 26))" click 1
}

# Starts the program and waits until it has confined the pointer (a minute
# at most, for a slow start under the sanitizers on a busy machine; the
# pictures then load and the title comes), then presses `key` there until
# the box is said, and waits for the box (half a minute at most each). A
# click then ends it within five seconds, nobody having held the pointer
# grab while it was up.
box_from_key() { # key
  start_program
  within 600 grab_is held || miss "the program did not confine the pointer: $(cat "$tmp/err")" || return
  within 300 press_once "$1" || miss "$1 brought no box: $(cat "$tmp/err")" || return
  within 300 find_box || miss "the box was said but did not come up: $(cat "$tmp/err")" || return
  local during
  during=$("$probe") || during="not told (the probe failed)"
  click_ok
  within 50 no_box ||
    miss "a click on OK did not end the box in five seconds (the pointer grab was $during while it was up)" || return
  [ "$during" = free ] || miss "the pointer grab was $during while the box was up" || return
}

# A high-score file that cannot be read (SCORE/score.dat under two
# spellings, Score/ and score/, and none exact) is said in a box when a game
# is started with Enter on the title. After OK the game goes on, the pointer
# confined again.
refused_score_at_start() {
  rm -rf SCORE Score score
  mkdir Score score
  echo 123456 >Score/score.dat
  echo 123456 >score/score.dat
  box_from_key Return || return
  within 100 grab_is held || miss "the pointer was not confined again after the box" || return
  running || miss "the game ended after the box: $(cat "$tmp/err")" || return
}

# A save that fails on Escape (a folder in the way of its temporary file)
# is said in a box; after OK the program ends as Escape ends it.
failed_save_at_escape() {
  rm -rf SCORE Score score
  mkdir -p SCORE/score.dat.tmp
  echo 123456 >SCORE/score.dat
  box_from_key Escape || return
  within 100 ended || miss "the program did not end after the box" || return
  wait "$pid"
  local status=$?
  pid=
  [ "$status" = 0 ] || miss "exit status $status after the box: $(cat "$tmp/err")" || return
  grep 'could not be saved' "$tmp/err" | grep -q SCORE || miss "the failed save was not told: $(cat "$tmp/err")" ||
    return
}

failed=0
for case in refused_score_at_start failed_save_at_escape; do
  "$case" || failed=1
  stop_program
done
[ "$failed" = 0 ] || exit 1
echo ok
