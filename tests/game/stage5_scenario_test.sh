#!/usr/bin/env bash
# The final stage from the outside, on both layouts: a game started from the
# title with the no-death option and Z held, then scene 8 set directly. The
# stage must start LUVA5.MID on its first frame; the boss must descend and
# rest at its place (x 90, or 170 on the 800×600 layout) and pour its
# streams; its defeat must stop the music and hand over to the ending with
# a 30-frame type-3 transition, and the ending back to the title.
. "$(dirname "$0")/scenario.sh"

{
  game_start
  cat <<'S'
# Scene 8 with the stage clock and frame counter as the stage reset leaves them.
100 set stageFrame 0
100 set scrollPos 0
100 set sceneState 8
# Resting, 13 s into the boss zone (1260 units at 20 a second, then 7.5 s).
4400 print boss5.x boss5.y boss5.moveTimer boss5EmitterCounters[10] boss5EmitterCounters[17]
S
} >"$tmp/play.txt"

for layout in 640 800; do
  out="$tmp/out$layout"
  run_game "$out" --layout "$layout" --script "$tmp/play.txt" --frames 14000 --events --print "sceneState"
  grep -q '^event pass=100 midi open MIDI/LUVA5.MID$' "$out" || fail "layout $layout: LUVA5.MID not opened on entry"
  grep -q '^event pass=100 midi play$' "$out" || fail "layout $layout: the stage's music did not start"
  x=90
  [ "$layout" = 800 ] && x=170
  rest=$(grep '^pass=4400 ' "$out")
  [[ $rest =~ ^pass=4400\ boss5\.x=$x\ boss5\.y=0\ boss5\.moveTimer=([0-9.]+)\ boss5EmitterCounters\[10\]=([0-9]+)\ boss5EmitterCounters\[17\]=([0-9]+)$ ]] ||
    fail "layout $layout: the boss is not at rest at ($x, 0): $rest"
  [ "${BASH_REMATCH[2]}" -gt 0 ] && [ "${BASH_REMATCH[3]}" -gt 0 ] || fail "layout $layout: no streams poured: $rest"
  ending=$(sed -n 's/^event pass=\([0-9]*\) scene 8 -> 10 transition 3 length 30$/\1/p' "$out" | head -n 1)
  [ -n "$ending" ] || fail "layout $layout: the boss's defeat never led to the ending"
  stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$out" | sed -n 2p)
  [ -n "$stopped" ] && [ "$stopped" -gt 4400 ] && [ "$stopped" -lt "$ending" ] ||
    fail "layout $layout: the music was not stopped in the defeat (stop '${stopped:-none}', ending $ending)"
  grep -q "^event pass=$((ending + 1)) midi open MIDI/LUVA6.MID$" "$out" || fail "layout $layout: LUVA6.MID not opened"
  grep -Eq '^event pass=[0-9]+ scene 10 -> 1 transition 3 length 60$' "$out" ||
    fail "layout $layout: the ending never handed over to the title"
  last=$(tail -n 1 "$out")
  [ "$last" = "pass=14000 sceneState=1" ] || fail "layout $layout: unexpected final line: $last"
  echo "layout $layout: ending at pass $ending"
done
