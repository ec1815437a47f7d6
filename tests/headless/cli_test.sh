#!/usr/bin/env bash
# moksela-headless from the outside: exit codes, messages and repeatability.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The runner's own working folders (without --workdir) go in here too.
export TMPDIR="$tmp"
fail() { echo "FAIL: $*"; exit 1; }

expect_status() { # status, then the command
  local want=$1; shift
  "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  [ "$got" = "$want" ] || fail "$* exited $got, expected $want: $(cat "$tmp/err")"
}

# Bad options and scripts: exit 2 with a message naming the fault.
expect_status 2 "$bin" --layout 1024
grep -q -- '--layout takes 640 or 800' "$tmp/err" || fail "no message for a bad layout"
expect_status 2 "$bin" --print "sceneState noSuchWord"
grep -q 'unknown word: noSuchWord' "$tmp/err" || fail "no message for an unknown word"
printf '0 warp 3\n' >"$tmp/bad.txt"
expect_status 2 "$bin" --script "$tmp/bad.txt"
grep -q 'line 1: unknown command: warp' "$tmp/err" || fail "no message for an unknown command"
expect_status 2 "$bin" --script "$tmp/none.txt"
printf '3 set score many\n' >"$tmp/set.txt"
expect_status 2 "$bin" --script "$tmp/set.txt" --frames 10
# A value within the limit that its word does not take is refused as the
# script is read, the script and its line named, before the first pass: not
# when its pass comes, 300000 passes later.
printf '# the score is a whole number\n300000 set score 1e9\n' >"$tmp/late.txt"
expect_status 2 timeout 20 "$bin" --script "$tmp/late.txt" --frames 300001
grep -qxF "moksela-headless: $tmp/late.txt: line 2: set score takes a whole number: 1e9" "$tmp/err" ||
  fail "no message naming the script for set score 1e9: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "passes ran before set score 1e9 was refused: $(cat "$tmp/out")"

# A script that is no regular file within 16 MB is refused before the run,
# naming it and why; nothing waits on a pipe or reads a device for ever.
mkdir "$tmp/folder"
mkfifo "$tmp/pipe"
truncate -s 17M "$tmp/huge.txt"
printf '0 quit\n' >"$tmp/locked.txt"
chmod 000 "$tmp/locked.txt"
while IFS='|' read -r path why; do
  [ "$path" = "$tmp/locked.txt" ] && [ "$(id -u)" = 0 ] && continue # the superuser reads it regardless
  expect_status 2 timeout 20 "$bin" --script "$path" --frames 5
  grep -qF "moksela-headless: cannot read script $path: $why" "$tmp/err" || fail "no message for $path: $(cat "$tmp/err")"
done <<CASES
$tmp/folder|not a regular file
$tmp/pipe|not a regular file
/dev/zero|not a regular file
$tmp/huge.txt|file too large (17825792 bytes, at most 16777216)
$tmp/none.txt|cannot open the file (No such file or directory)
$tmp/locked.txt|cannot open the file (Permission denied)
CASES

# set takes numbers within -1000000000..1000000000 only: beyond them a
# counter of the game could overflow. The line is named.
for value in 2147483647 1000000001 -1000000001 1e10 inf nan; do
  printf '# stage frame\n100 set stageFrame %s\n' "$value" >"$tmp/range.txt"
  expect_status 2 "$bin" --script "$tmp/range.txt" --frames 5
  grep -qF "line 2: set takes a number within -1000000000..1000000000: $value" "$tmp/err" ||
    fail "no message for set $value: $(cat "$tmp/err")"
done
# At the limits the game plays on in flight, these counters counting from
# there without overflowing (the sanitizer build stops at any overflow).
# Not every word is so: `set` forces a value, and one play never reaches
# can overflow the game's arithmetic (tools/headless/script.h).
cat >"$tmp/limits.txt" <<'S'
5 press 13
30 press 79
40 press 112
100 set stageFrame 1000000000
100 set bombStock 1000000000
100 set score 1000000000
100 set hiScore 1000000000
100 set lives 1000000000
100 down 90
S
expect_status 0 "$bin" --script "$tmp/limits.txt" --frames 400 --print "stageFrame score"
grep -Eq '^pass=400 stageFrame=[0-9]+ score=[0-9]+$' "$tmp/out" || fail "the run did not end in flight: $(cat "$tmp/out")"

# Without the folder of pictures beside the program, start-up says so once,
# one line and one box naming the folder it looked for, and the run ends
# with 1 before its first pass, not with a box for every picture (D25).
expect_status 1 "$bin" --assets /nonexistent --frames 5 --events
[ "$(grep -c . "$tmp/err")" = 2 ] &&
  grep -qxF 'picture: cannot find the folder of pictures /nonexistent/IMAGE (in any letter case): No such file or directory' "$tmp/err" &&
  grep -qxF '[エラー発生] AssetsLoad : 画像フォルダが見つかりません: /nonexistent/IMAGE' "$tmp/err" ||
  fail "no pictures was not said once: $(cat "$tmp/err")"
[ "$(grep -c '^event ' "$tmp/out")" = 1 ] && grep -q '^event pass=0 error AssetsLoad : ' "$tmp/out" ||
  fail "no pictures was not one error event: $(cat "$tmp/out")"
# The folder is found in any letter case, as every picture is.
assets=$(cd "$(dirname "$bin")" && pwd)
mkdir "$tmp/lower"
ln -s "$assets/IMAGE" "$tmp/lower/image"
ln -s "$assets/SOUND" "$assets/MIDI" "$tmp/lower/"
expect_status 0 "$bin" --assets "$tmp/lower" --frames 5
[ ! -s "$tmp/err" ] || fail "the folder image/ was not taken for IMAGE/: $(cat "$tmp/err")"
# The folder is found by the rule each picture is found by: a stray file
# named like it in another case is no folder, and a dangling link at the
# exact name stands for nothing.
for layout in stray dangling; do
  mkdir "$tmp/$layout"
  ln -s "$assets/SOUND" "$assets/MIDI" "$tmp/$layout/"
done
ln -s "$assets/IMAGE" "$tmp/stray/Image"
echo 'a stray file' >"$tmp/stray/image"
ln -s "$assets/IMAGE" "$tmp/dangling/image"
ln -s gone "$tmp/dangling/IMAGE"
for layout in stray dangling; do
  expect_status 0 "$bin" --assets "$tmp/$layout" --frames 5
  [ ! -s "$tmp/err" ] || fail "the folder of pictures beside a $layout IMAGE was not taken: $(cat "$tmp/err")"
done
# A folder of pictures that cannot be listed (000) or entered (644) fails
# every picture alike: said once, and the run ends with 1 (D25). As root the
# run drops to another user, whom the modes shut out.
as_other=()
[ "$(id -u)" != 0 ] || as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
shut="$tmp/shut"
mkdir -p "$shut/IMAGE" "$shut/work"
ln -s "$assets/SOUND" "$assets/MIDI" "$shut/"
chmod 755 "$tmp"
[ "$(id -u)" != 0 ] || chown 65534 "$shut/work"
for mode in 000 644; do
  chmod "$mode" "$shut/IMAGE"
  expect_status 1 "${as_other[@]}" "$bin" --assets "$shut" --workdir "$shut/work" --frames 5
  [ "$(grep -c . "$tmp/err")" = 2 ] &&
    grep -q "^picture: cannot find the folder of pictures $shut/IMAGE (in any letter case): the folder $shut/IMAGE could not be .*: Permission denied$" "$tmp/err" ||
    fail "a folder of pictures of mode $mode was not said once: $(cat "$tmp/err")"
done
chmod 755 "$shut/IMAGE"
# One picture missing from the folder keeps its own line and box, and the
# game runs on without it.
mkdir -p "$tmp/one/IMAGE"
ln -s "$assets/IMAGE/"* "$tmp/one/IMAGE/"
rm "$tmp/one/IMAGE/SUJI09.BMP"
ln -s "$assets/SOUND" "$assets/MIDI" "$tmp/one/"
expect_status 0 "$bin" --assets "$tmp/one" --frames 5
[ "$(grep -c . "$tmp/err")" = 2 ] && grep -q "^picture: cannot load $tmp/one/IMAGE/SUJI09.BMP: " "$tmp/err" &&
  grep -qxF '[エラー発生] zuDraw::LoadObject : BMPファイルを読み込めません' "$tmp/err" ||
  fail "one missing picture was not said by itself: $(cat "$tmp/err")"

# A normal run completes with 0 and prints the default words at the end.
expect_status 0 "$bin" --frames 30
grep -q '^pass=30 sceneState=1 score=0 hiScore=' "$tmp/out" || fail "unexpected final line: $(cat "$tmp/out")"

# Script commands act, print and trace.
cat >"$tmp/s.txt" <<'S'
2 set score 1234
3 print score
5 quit
S
expect_status 0 "$bin" --script "$tmp/s.txt" --trace 2 --print "score sceneState" --events
grep -q '^pass=3 score=1234$' "$tmp/out" || fail "print did not show the set value"
grep -q '^pass=2 score=0 sceneState=1$' "$tmp/out" || fail "no trace line"
grep -q '^event pass=0 scene 0 -> 1 direct$' "$tmp/out" || fail "no scene event: $(cat "$tmp/out")"

# Closed while another program holds the lock on SCORE and never lets go:
# the save waits only so long, then writes nothing, as a database refuses a
# write it cannot lock, and says so in one line (the box's, in the runner)
# naming the folder in full; the stored record is left as it was, byte for
# byte. The program ends (status 1, as any quit of the game's own does in
# the runner) instead of waiting for ever. The lock is the shell's own, on
# its descriptor 9, which the runner does not get.
mkdir -p "$tmp/held/SCORE"
held=$(cd "$tmp/held" && pwd -P)
{ printf 700; head -c 252 /dev/zero; } >"$held/SCORE/score.dat"
cp "$held/SCORE/score.dat" "$tmp/record"
printf '2 set hiScore 4321\n3 close\n' >"$tmp/close.txt"
exec 9<"$held/SCORE"
flock -x -n 9 || fail "the test could not lock $held/SCORE"
start=$(date +%s)
expect_status 1 timeout 20 "$bin" --workdir "$held" --script "$tmp/close.txt" --frames 10 9<&-
took=$(($(date +%s) - start))
exec 9<&-
# The 3-second wait itself is timed by the score file's unit test; here the
# bound only tells a wait that ends from one that does not, with room for
# the runner's start-up under the sanitizers on a loaded machine.
[ "$took" -le 12 ] || fail "the close with the folder locked took $took s"
[ "$(cat "$tmp/err")" = "[Mok Sela] The high score could not be saved: the folder $held/SCORE is still locked by another program after 3 seconds." ] ||
  fail "the lock held by another program was not said in one line: $(cat "$tmp/err")"
cmp -s "$held/SCORE/score.dat" "$tmp/record" || fail "the record was touched past the held lock: $(tr -d '\0' <"$held/SCORE/score.dat")"
[ "$(ls -A "$held/SCORE")" = score.dat ] || fail "the save left something beside the record: $(ls -A "$held/SCORE")"

# Same options and script: the same bytes.
"$bin" --script "$tmp/s.txt" --trace 1 --events >"$tmp/a" 2>&1
"$bin" --script "$tmp/s.txt" --trace 1 --events >"$tmp/b" 2>&1
cmp -s "$tmp/a" "$tmp/b" || fail "two identical runs differ"

# The runner's own word: the back buffer's hash, 16 hex digits, the same
# for the same frame; it can be printed but not set.
printf '20 print hash\n21 print hash\n' >"$tmp/h.txt"
expect_status 0 "$bin" --script "$tmp/h.txt" --frames 22 --trace 11 --print "sceneState hash"
grep -Eq '^pass=11 sceneState=1 hash=[0-9a-f]{16}$' "$tmp/out" || fail "no hash in the trace: $(cat "$tmp/out")"
[ "$(grep -c '^pass=2[01] hash=' "$tmp/out")" = 2 ] || fail "print hash did not print"
[ "$(grep '^pass=2[01] hash=' "$tmp/out" | cut -d' ' -f2 | sort -u | wc -l)" = 1 ] ||
  fail "the title's still frame hashes differently: $(cat "$tmp/out")"
printf '3 set hash 0\n' >"$tmp/sethash.txt"
expect_status 2 "$bin" --script "$tmp/sethash.txt"
grep -q 'line 1: hash cannot be set' "$tmp/err" || fail "no message for setting hash"

# A silent sound device: the effects' plays show as events, the shot (sound
# 0) while Z is held and the explosion (sound 1) when something is shot down.
printf '5 press 13\n40 press 112\n60 down 90\n' >"$tmp/fire.txt"
expect_status 0 "$bin" --script "$tmp/fire.txt" --frames 700 --events --print zuSound::available
grep -q '^event pass=[0-9]* sound play 0$' "$tmp/out" || fail "no shot sound after Z"
grep -q '^event pass=[0-9]* sound play 1$' "$tmp/out" || fail "no explosion sound"
grep -q '^pass=700 zuSound::available=1$' "$tmp/out" || fail "the runner has no sound device"

# While the program is in the background no pass runs, so the frames
# counted end earlier in game time; the run still completes.
printf '4 active 0\n6 active 1\n' >"$tmp/act.txt"
expect_status 0 "$bin" --script "$tmp/act.txt" --frames 8 --print sceneState
echo ok
