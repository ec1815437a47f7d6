#!/usr/bin/env bash
# A close request while a message box is really up, on an X server of the
# test's own, ends the box and the program as Escape does: SIGTERM (a
# session ending) and SIGHUP (the terminal closed) each end it within
# seconds, with status 0 and the stored record saved whole. A box that would
# come after the request (here a save that fails) is not shown, since nobody
# may be left to click it: its text goes to the error stream only. The box
# comes from a copy of the program's folder with one picture missing, which
# is said in a line and a box, and the game goes on.
bin=$1
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# Less one picture loaded at the start.
rm "$game/IMAGE/HAHEN.BMP" || fail "no IMAGE/HAHEN.BMP beside $bin to leave out"

# Starts the program with the record 123456 stored and waits until its box
# is up: its line on the error stream and the child SDL shows it in (30
# seconds at most, for a slow start under the sanitizers).
start_with_box() {
  rm -rf SCORE
  mkdir SCORE
  echo 123456 >SCORE/score.dat
  start_program
  local _
  for _ in $(seq 1 150); do
    grep -q '^\[エラー発生\] ' "$tmp/err" && pgrep -P "$pid" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its box came: $(cat "$tmp/err")"
    sleep 0.2
  done
  pgrep -P "$pid" >/dev/null || fail "no box came up: $(cat "$tmp/err")"
  sleep 0.5 # time for the box to be drawn
}

# Sends the signal; the program must end within five seconds (its status in
# `status`), having said once that its box was closed (no box is tried after
# that one) and nothing of a box that could not be shown.
end_with() { # signal
  kill -"$1" "$pid"
  local _
  for _ in $(seq 1 25); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && fail "SIG$1 did not end the program with its box up: $(cat "$tmp/err")"
  wait "$pid"
  status=$?
  pid=
  [ "$(grep -cxF '(the message box was closed: the program was asked to end)' "$tmp/err")" = 1 ] ||
    fail "the box ended by SIG$1 was not said once: $(cat "$tmp/err")"
  ! grep -q 'message box could not be shown' "$tmp/err" ||
    fail "SIG$1 was told as a box that could not be shown: $(cat "$tmp/err")"
}

for sig in TERM HUP; do
  start_with_box
  end_with "$sig"
  [ "$status" = 0 ] || fail "exit status $status after SIG$sig with a box up: $(cat "$tmp/err")"
  size=$(stat -c %s SCORE/score.dat)
  [ "$size" = 255 ] || fail "SCORE/score.dat was not saved on SIG$sig with a box up (size $size)"
  held=$(tr -d '\0' <SCORE/score.dat)
  [ "$held" = 123456 ] || fail "SCORE/score.dat holds '$held' after SIG$sig, not the high score 123456"
done

# The save on the way out fails: it is said on the error stream, and the
# program ends without a box for it.
start_with_box
mkdir SCORE/score.dat.tmp
end_with TERM
grep -qF "could not be saved: cannot create $(pwd -P)/SCORE/score.dat.tmp" "$tmp/err" ||
  fail "a failed save after SIGTERM was not told: $(cat "$tmp/err")"
[ "$(tr -d '\0' <SCORE/score.dat)" = 123456 ] || fail "a failed save changed the record"
echo ok
