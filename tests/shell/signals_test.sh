#!/usr/bin/env bash
# The real program, ended by a signal while it shows the title (before any
# game has read the high-score file): Ctrl+C, a session ending and the
# terminal being closed each save the high score as closing the window does,
# and a record stored earlier survives. SDL's offscreen video and dummy audio
# need no window system.
set -u
bin=$1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp"  # an instance lock of its own
fail() { echo "FAIL: $*"; exit 1; }

for sig in INT TERM HUP; do
  dir="$tmp/$sig"
  mkdir -p "$dir/SCORE"
  { printf 546150; head -c 249 /dev/zero; } >"$dir/SCORE/score.dat"
  cp "$dir/SCORE/score.dat" "$tmp/record"
  (cd "$dir" && exec "$bin") >"$dir/out" 2>"$dir/err" &
  pid=$!
  # Wait until the title is up: the loop is running once the program sleeps
  # between frames; give it a generous margin on a loaded machine.
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "SIG$sig: the program ended by itself: $(cat "$dir/err")"
  kill -"$sig" "$pid"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "SIG$sig: no exit"
  fi
  wait "$pid"
  status=$?
  [ "$status" = 0 ] || fail "SIG$sig: exit status $status: $(cat "$dir/err")"
  cmp -s "$dir/SCORE/score.dat" "$tmp/record" || fail "SIG$sig: the stored record was not kept: $(head -c 20 "$dir/SCORE/score.dat" | tr -d '\0')"
  [ ! -e "$dir/SCORE/score.dat.tmp" ] || fail "SIG$sig: temporary file left behind"
done
echo ok
