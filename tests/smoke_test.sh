#!/usr/bin/env bash
# Starts the real program with SDL's offscreen video and dummy audio, lets its
# loop run, then asks it to end with SIGTERM: it must exit cleanly and leave
# the high score in SCORE/score.dat. A second copy started meanwhile must
# refuse to run and say why.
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
# A high score from an earlier game, in a shorter file than the game writes:
# the game loads it, and only a save on the way out rewrites the file whole.
mkdir -p SCORE
echo 123456 >SCORE/score.dat

"$bin" >"$tmp/out" 2>"$tmp/err" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended by itself"; cat "$tmp/err"; exit 1; }

"$bin" >"$tmp/out2" 2>"$tmp/err2"
status=$?
[ "$status" = 0 ] || { echo "FAIL: second instance exited $status"; exit 1; }
grep -q 'already running' "$tmp/err2" || { echo "FAIL: second instance said nothing"; exit 1; }

kill -TERM "$pid"
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "FAIL: no exit after SIGTERM"
  exit 1
fi
wait "$pid"
status=$?
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; cat "$tmp/err"; exit 1; }
size=$(stat -c %s SCORE/score.dat)
[ "$size" = 255 ] || { echo "FAIL: SCORE/score.dat was not saved on SIGTERM (size $size)"; exit 1; }
held=$(tr -d '\0' <SCORE/score.dat)
[ "$held" = 123456 ] || { echo "FAIL: SCORE/score.dat holds '$held', not the high score 123456"; exit 1; }
echo ok
