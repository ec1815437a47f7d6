#!/usr/bin/env bash
# Starts the real program with SDL's offscreen video and dummy audio, lets its
# loop run, then asks it to end with SIGTERM: it must exit cleanly and leave
# the high score in SCORE/score.dat. A second copy started meanwhile must
# refuse to run, say why and exit with 1; a folder planted where the lock
# lives is said and does not stop the game; a copy of the program without
# its pictures says so once and exits with 1. Then Ctrl+C (SIGINT) and a closed
# terminal (SIGHUP) end it cleanly too, and so does SIGTERM where
# MOKSELA_SOUNDFONT names a soundfont that cannot be used. Every run is left
# on the title, before any game has read the high-score file, and the record
# stored there beforehand must survive each ending. Last, a save that cannot
# be made on the way out is told, with no box tried for it.
set -u
bin=$1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The system's video and audio libraries keep allocations past exit that are
# not ours; our own code is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
# The single-instance lock lives in the runtime folder: give this run its own,
# so that other copies of the game on the machine do not count.
export XDG_RUNTIME_DIR="$tmp"
fail() { echo "FAIL: $*"; exit 1; }
# A high score from an earlier game, in a shorter file than the game writes:
# only a save on the way out rewrites the file whole.
mkdir -p SCORE
echo 123456 >SCORE/score.dat

# Sends the signal and waits, ten seconds at most, for the program to end;
# its exit status is in `status`. One that does not end is killed, with
# whatever it forked (a message box's child), and fails the test.
end_with() { # signal pid
  kill -"$1" "$2"
  for _ in $(seq 1 50); do
    kill -0 "$2" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$2" 2>/dev/null; then
    pkill -KILL -P "$2"
    kill -KILL "$2"
    fail "no exit after SIG$1: $(cat "$tmp/err")"
  fi
  wait "$2"
  status=$?
}

# Sends the signal to the program, which must exit with status 0 within ten
# seconds, having saved the stored record whole.
stop_with() { # signal pid
  end_with "$1" "$2"
  [ "$status" = 0 ] || fail "exit status $status after SIG$1: $(cat "$tmp/err")"
  local size held
  size=$(stat -c %s SCORE/score.dat)
  [ "$size" = 255 ] || fail "SCORE/score.dat was not saved on SIG$1 (size $size)"
  held=$(tr -d '\0' <SCORE/score.dat)
  [ "$held" = 123456 ] || fail "SCORE/score.dat holds '$held' after SIG$1, not the high score 123456"
  [ ! -e SCORE/score.dat.tmp ] || fail "SIG$1 left a temporary file behind"
}

# Waits, 30 seconds at most, until the program's error stream holds a line
# matching the pattern or the program has ended. What is said after the
# first frame (the soundfont loads then) comes late on a loaded machine.
await_line() { # pattern pid
  for _ in $(seq 1 150); do
    grep -q "$1" "$tmp/err" 2>/dev/null && return
    kill -0 "$2" 2>/dev/null || return
    sleep 0.2
  done
}

"$bin" >"$tmp/out" 2>"$tmp/err" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$tmp/err")"

# A second copy that hangs is killed after a minute and fails the test
# instead of holding it. SIGKILL, since a copy held somewhere could take a
# SIGTERM as a close request and end with 1 as if it had refused to run.
timeout -s KILL 60 "$bin" >"$tmp/out2" 2>"$tmp/err2"
status=$?
[ "$status" != 137 ] || fail "second instance did not end within a minute: $(cat "$tmp/err2")"
# Exactly 1, the status of a program that could not start: a crash would
# end with another.
[ "$status" = 1 ] || fail "second instance exited $status, not 1: $(cat "$tmp/err2")"
grep -q 'already running' "$tmp/err2" || fail "second instance said nothing"

stop_with TERM "$pid"

# A folder planted at the lock's name does not switch the guard off
# silently: it is said in one line, and the game runs on.
lock="$XDG_RUNTIME_DIR/Mok Sela:ZuMutex.lock"
rm -f "$lock"
mkdir "$lock"
"$bin" >"$tmp/out" 2>"$tmp/err" &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || fail "with a folder at the lock's name the program ended by itself: $(cat "$tmp/err")"
stop_with TERM "$pid"
[ "$(grep -c 'single-copy lock' "$tmp/err")" = 1 ] &&
  grep -qF "single-copy lock: cannot use $lock (Is a directory); running without it" "$tmp/err" ||
  fail "a folder at the lock's name was not said once: $(cat "$tmp/err")"
rmdir "$lock"

# The program copied away from its folder finds no pictures beside it: it
# says so once, a line and a box naming the folder it looked for, and ends
# with 1 instead of a box for every picture (D25). No display, so that no
# box waits for a click, and the box that could not be shown is told.
away="$(pwd -P)/away" # as the program finds itself, links resolved
mkdir "$away"
cp "$bin" "$away/"
env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$away/$(basename "$bin")" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" = 1 ] || fail "without pictures the program exited $status, not 1: $(cat "$tmp/err")"
[ "$(grep -c '^picture: ' "$tmp/err")" = 1 ] &&
  grep -qxF "picture: cannot find the folder of pictures $away/IMAGE (in any letter case): No such file or directory" "$tmp/err" &&
  [ "$(grep -c 'エラー発生' "$tmp/err")" = 1 ] &&
  grep -qF "AssetsLoad : 画像フォルダが見つかりません: $away/IMAGE" "$tmp/err" ||
  fail "without pictures the program did not say so once: $(cat "$tmp/err")"
grep -q '^(the message box could not be shown: .*)$' "$tmp/err" ||
  fail "without a display the missing box was not told: $(cat "$tmp/err")"
rm -r "$away"
for sig in INT HUP; do
  "$bin" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$tmp/err")"
  stop_with "$sig" "$pid"
done

# A soundfont named by MOKSELA_SOUNDFONT that cannot be used is said in one
# line with the reason, and the installed one is loaded instead (the line
# names it only once it has loaded): a pipe (which the synth would wait on
# for ever, holding the game past every signal), a folder, a mistyped name,
# and two files that begin as soundfonts but do not load, a real one cut
# short and a bare head, about which nothing of the synth's own or of its
# libraries may reach the terminal. The line comes once the soundfont has
# loaded, after the first frame.
mkfifo "$tmp/pipe.sf2"
mkdir "$tmp/folder.sf2"
printf 'RIFF\014\0\0\0sfbkLIST\0\0\0\0' >"$tmp/head.sf2"
installed=
for font in "$tmp/pipe.sf2" "$tmp/folder.sf2" "$tmp/missing.sf2" "$tmp/cut.sf2" "$tmp/head.sf2"; do
  [ "$font" != "$tmp/cut.sf2" ] || head -c 4096 "$installed" >"$font"
  MOKSELA_SOUNDFONT=$font "$bin" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  await_line '^music: ' "$pid"
  kill -0 "$pid" 2>/dev/null || fail "with MOKSELA_SOUNDFONT=$font the program ended by itself: $(cat "$tmp/err")"
  stop_with TERM "$pid"
  said=$(cat "$tmp/err")
  case $said in
    "music: MOKSELA_SOUNDFONT names $font, which cannot be used ("?*"); using the installed soundfont /"*) ;;
    *) fail "MOKSELA_SOUNDFONT=$font was not said to be unusable, with the installed soundfont loaded: $said" ;;
  esac
  [ "$(wc -l <"$tmp/err")" = 1 ] || fail "MOKSELA_SOUNDFONT=$font was said in more than one line: $said"
  installed=${said##*; using the installed soundfont }
done

# Without an audio device the game plays silently and says so in one line;
# the sound library's own account of the failed open stays off the terminal.
# A device name that stands for nothing fails on any machine.
SDL_AUDIODRIVER=alsa AUDIODEV=moksela-no-such-device "$bin" >"$tmp/out" 2>"$tmp/err" &
pid=$!
await_line 'playing silently' "$pid"
sleep 1 # time for anything else to be said
kill -0 "$pid" 2>/dev/null || fail "without an audio device the program ended by itself: $(cat "$tmp/err")"
stop_with TERM "$pid"
[ "$(wc -l <"$tmp/err")" = 1 ] && grep -q '^sound: .*; playing silently$' "$tmp/err" ||
  fail "without an audio device the terminal did not get just the one line: $(cat "$tmp/err")"

# A save that fails on the way out is told on the terminal, naming the file
# it failed on, and no box is tried for it: it comes after a close request,
# when nobody may be left to click one (there is no display here either).
# The soundfont has finished loading first (an unusable MOKSELA_SOUNDFONT
# makes its end said): were a box tried, SDL would try it in a forked child,
# and under the sanitizers' allocator a child forked while another thread
# allocates can wait for ever, where the system's allocator is safe.
mkdir SCORE/score.dat.tmp
MOKSELA_SOUNDFONT="$tmp/missing.sf2" env -u DISPLAY -u WAYLAND_DISPLAY "$bin" >"$tmp/out" 2>"$tmp/err" &
pid=$!
await_line '^music: ' "$pid"
end_with TERM "$pid"
grep -qF "could not be saved: cannot create $(pwd -P)/SCORE/score.dat.tmp" "$tmp/err" || fail "a failed save was not told: $(cat "$tmp/err")"
! grep -q 'message box' "$tmp/err" || fail "a box was tried for the failed save after SIGTERM: $(cat "$tmp/err")"
[ "$(tr -d '\0' <SCORE/score.dat)" = 123456 ] || fail "a failed save changed the record"
echo ok
