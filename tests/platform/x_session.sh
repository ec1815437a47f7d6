# Sourced by the tests that put the real program's message boxes up on an X
# server of their own (Xvfb, no window manager), with the program's path in
# $bin (and a probe's in $probe, where it has one). Afterwards the current
# folder is $tmp (removed on exit), DISPLAY names the server, $game holds a
# copy of the program's folder and $prog the program in it. `start_program`
# starts it there (its pid in $pid, its streams in $tmp/out and $tmp/err);
# whatever is left running on exit is ended: the program, its box's child,
# the X server.
set -u
fail() { echo "FAIL: $*"; exit 1; }
command -v Xvfb >/dev/null || fail "no Xvfb to show a box on (scripts/setup installs it)"
bin=$(realpath "$bin")
[ -x "$bin" ] || fail "no program at $bin"
# A test that reads the X server through a probe of its own names it in
# $probe, taken here before the folder changes.
if [ -n "${probe:-}" ]; then
  probe=$(realpath "$probe")
  [ -x "$probe" ] || fail "no probe at $probe"
fi
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# The system's video and audio libraries keep allocations past exit that are
# not ours; our own code is leak-checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
xserver=
pid=
# Ends the program if it still runs, with its box's child.
stop_program() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    pkill -KILL -P "$pid"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
  fi
  pid=
}
cleanup() {
  stop_program
  [ -z "$xserver" ] || kill "$xserver" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$tmp" || exit 1
export XDG_RUNTIME_DIR="$tmp"

# The server takes a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xerr" &
xserver=$!
for _ in $(seq 1 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
[ -s "$tmp/display" ] || fail "the X server did not start: $(cat "$tmp/xerr")"
DISPLAY=":$(cat "$tmp/display")"
export DISPLAY

# The program's folder: the program and all it reads (every folder and
# every file that is not a program).
dir=$(dirname "$bin")
game="$tmp/game"
mkdir "$game"
cp "$bin" "$game/"
for f in "$dir"/*; do
  if [ -d "$f" ] || [ ! -x "$f" ]; then cp -RL "$f" "$game/"; fi
done
prog="$game/$(basename "$bin")"

start_program() {
  "$prog" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
}
