#!/usr/bin/env bash
# A message box shows its whole text whatever the player's locale, on an X
# server of the test's own: the box shown with no locale at all (the
# program started as `env -i` starts it), with LC_ALL=C over a UTF-8 LANG,
# and with a LANG naming a locale that is not installed shows, pixel for
# pixel, what the same box shows with LANG=C.UTF-8. Each box is read back
# from the X server by x_box_probe. Two boxes, both with Japanese ahead of
# ASCII: a picture that does not load (its Japanese reason), and a copy of
# the program without its IMAGE folder (the Japanese reason, then the folder
# it looked for).
bin=$1
probe=$2
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

# A locale name nobody installs; the test needs it missing.
missing_locale=zz_ZZ.UTF-8
[ "$(LC_ALL=$missing_locale locale charmap 2>/dev/null)" != UTF-8 ] ||
  fail "$missing_locale is installed here; the test needs a locale that is not"

# Starts the program with nothing in its environment but the display and
# what the test sets for every run, plus the given assignments, as a
# launcher that clears the environment (`env -i`) does.
start_bare() { # NAME=VALUE...
  local keep=() v
  for v in DISPLAY XDG_RUNTIME_DIR SDL_AUDIODRIVER ASAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!v+set}" ] && keep+=("$v=${!v}")
  done
  env -i "${keep[@]}" "$@" "$prog" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
}

# Starts the program in the environment given and waits until its first box
# is up (half a minute at most, for a slow start under the sanitizers),
# its pixels then in $tmp/$1.ppm. False when the program said that the box
# could not be shown.
box_up() { # name NAME=VALUE...
  local name=$1 _
  shift
  start_bare "$@"
  for _ in $(seq 1 150); do
    "$probe" "$tmp/$name.ppm" >/dev/null 2>&1 && return 0
    grep -q 'message box could not be shown' "$tmp/err" && return 1
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its box came ($*): $(cat "$tmp/err")"
    sleep 0.2
  done
  fail "no box came up ($*): $(cat "$tmp/err")"
}

# Shows the program's first box in the environment given and writes what
# the box shows into $tmp/$1.ppm, its size into `size`: once the box is up
# it is read until two readings a third of a second apart agree, the box
# being drawn by then. The program is then ended. A box that could not be
# shown is tried once more: on a busy machine the X server now and then
# refuses a connection for a moment (EAGAIN), in every locale; when SDL's
# own was refused, the game ran on SDL's offscreen video, whose window
# SDL 2.26's X11 box crashes on, and said the box could not be shown.
read_box() { # name NAME=VALUE...
  local name=$1 _ first second
  shift
  if ! box_up "$name" "$@"; then
    echo "note: the box could not be shown ($*), tried again: $(grep -F 'could not be shown' "$tmp/err")"
    stop_program
    box_up "$name" "$@" || fail "the box could not be shown, twice ($*): $(cat "$tmp/err")"
  fi
  second=
  for _ in $(seq 1 30); do
    sleep 0.3
    first=$second
    second=$("$probe" "$tmp/$name.ppm" && md5sum <"$tmp/$name.ppm") || fail "the box could not be read ($*)"
    [ "$second" = "$first" ] && break
  done
  [ "$second" = "$first" ] || fail "the box did not stay still for a reading ($*)"
  read -r _ w h _ <<<"$second"
  size="${w}x$h"
  stop_program
}

# The box said on the error stream (caption and text) shows in every locale
# what it shows with LANG=C.UTF-8; each locale that shows other is said, and
# the test fails after the last.
same_in_every_locale() { # what the box is about
  read_box utf8 LANG=C.UTF-8
  local want=$size said
  said=$(grep -m1 '^\[' "$tmp/err")
  local case
  for case in "no locale" "LC_ALL=C" "uninstalled LANG"; do
    case $case in
      "no locale") read_box other ;;
      LC_ALL=C) read_box other LANG=C.UTF-8 LC_ALL=C ;;
      "uninstalled LANG") read_box other LANG=$missing_locale ;;
    esac
    cmp -s "$tmp/utf8.ppm" "$tmp/other.ppm" || {
      echo "FAIL ($1): the box shows other than with LANG=C.UTF-8 with $case ($size, not $want): $said"
      failed=1
    }
  done
}

failed=0

# A picture that does not load: the game goes on without it.
rm "$game/IMAGE/HAHEN.BMP" || fail "no IMAGE/HAHEN.BMP beside $bin to leave out"
same_in_every_locale "a picture that does not load"

# No IMAGE folder at all.
rm -r "$game/IMAGE" || fail "no IMAGE folder beside $bin to leave out"
same_in_every_locale "no IMAGE folder"
[ "$failed" = 0 ] || exit 1
echo ok
