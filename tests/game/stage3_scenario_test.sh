#!/usr/bin/env bash
# A whole game from the title through stages 1, 2 and 3, from the outside:
# the level screen with the no-death option, level 1, and the fire key held.
# Each stage starts its music (LUVA1, 2, 3) on its first frame and stops it
# in its boss's defeat; the stage-3 boss arrives past 1470 on the stage clock,
# comes to rest and falls (or times out), and the game goes on to scene 6
# (stage 4) with a 30-frame transition. Both layouts.
. "$(dirname "$0")/scenario.sh"

cat >"$tmp/play.txt" <<'S'
# Enter on the title, O (no death) and F1 (level 1) on the level screen.
5 press 13
40 press 79
50 press 112
# Z held for the rest of the run.
60 down 90
S
pass_of() { # pattern: the pass of the first event line that matches
  sed -n "s/^event pass=\([0-9]*\) $1\$/\1/p" "$tmp/out" | head -n 1
}
for layout in 640 800; do
  # With the fire held the three bosses fall within the first 24000 passes
  # (stage 3's time-out alone would come 41000 passes after its start).
  run_game "$tmp/out" --layout $layout --script "$tmp/play.txt" --frames 26000 --events --trace 20 \
    --print "sceneState scrollPos boss3.x boss3.y boss3.hp"

  # Each stage starts its music on its first frame and stops it in its
  # boss's defeat, before it hands over: stage n entered by its "from"
  # event and left by its "to" event. Sets begin, stop and left.
  music() { # n from to
    local entered
    entered=$(pass_of "$2")
    left=$(pass_of "$3")
    [ -n "$entered" ] && [ -n "$left" ] || fail "$layout: stage $1 not entered ('$2') or not left ('$3')"
    begin=$((entered + 1))
    [ "$(pass_of "midi open MIDI\/LUVA$1.MID")" = "$begin" ] || fail "$layout: LUVA$1.MID not opened on stage $1's first frame ($begin)"
    grep -q "^event pass=$begin midi play$" "$tmp/out" || fail "$layout: the music did not start on stage $1's first frame"
    stop=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$tmp/out" | awk -v a="$begin" -v b="$left" '$1 > a && $1 < b' | head -n 1)
    [ -n "$stop" ] || fail "$layout: the music of stage $1 was not stopped during its boss's defeat"
  }
  music 1 'scene 11 -> 2 transition 3 length 26' 'scene 2 -> 3 transition 3 length 30'
  music 2 'scene 2 -> 3 transition 3 length 30' 'scene 3 -> 5 transition 3 length 60'
  music 3 'scene 3 -> 5 transition 3 length 60' 'scene 5 -> 6 transition 3 length 30'
  first=$begin stopped=$stop fourth=$left

  # The boss enters above the screen once the clock has passed 1470, and
  # rests at x 100 (180 in the larger layout), y 0.
  rest=$([ $layout = 640 ] && echo 100 || echo 180)
  arrived=$(sed -n "s/^pass=\([0-9]*\) sceneState=5 scrollPos=\([0-9.]*\) boss3.x=$rest boss3.y=-480 .*/\1 \2/p" "$tmp/out" | head -n 1)
  [ -n "$arrived" ] || fail "$layout: boss 3 never appeared above the screen"
  read -r arrivedPass arrivedClock <<<"$arrived"
  awk -v c="$arrivedClock" 'BEGIN { exit !(c > 1470 && c < 1480) }' || fail "$layout: boss 3 appeared at clock $arrivedClock"
  grep -q "^pass=[0-9]* sceneState=5 scrollPos=[0-9.]* boss3.x=$rest boss3.y=0 " "$tmp/out" ||
    fail "$layout: boss 3 never came to rest at ($rest, 0)"

  last=$(tail -n 1 "$tmp/out")
  [[ $last =~ ^pass=26000\  ]] || fail "$layout: unexpected final line: $last"
  # Stage 4 starts on the reset: its first trace line shows boss 3 parked
  # at full strength. (Stage 4 itself may end before the run does.)
  after=$(awk -v b="$fourth" '/^pass=/ { split($1, p, "="); if (p[2] > b) { print; exit } }' "$tmp/out")
  [[ $after =~ sceneState=6\ scrollPos=[0-9.]+\ boss3.x=-500\ boss3.y=2550\ boss3.hp=800$ ]] ||
    fail "$layout: boss 3 not reset in stage 4: $after"
  echo "layout $layout: stage 3 from pass $first, boss 3 above the screen at $arrivedPass, music stopped at $stopped, scene 6 at $fourth"
done
