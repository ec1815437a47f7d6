#!/usr/bin/env bash
# Alternative stage 5 from the outside, on both layouts: a game started from
# the title with the no-death option and Z held, then scene 9 set directly
# with the stage clock just short of the boss zone. The stage must start no
# music of its own (stage 1's piece plays on); the boss must wait above the
# screen at x 80 (160 on the 800×600 layout), rest at y 0 after its descent
# and attack once it is below 1200 hit points; its defeat must stop the
# music and hand over to the ending with a 60-frame type-3 transition.
. "$(dirname "$0")/scenario.sh"

{
  game_start
  cat <<'S'
# Scene 9 a quarter of a second before its boss zone opens at 1800.
100 set scrollPos 1795
100 set sceneState 9
150 print sceneState
# Waiting above the screen; then on to the end of its descent.
200 print bossA5.x bossA5.y
200 set bossA5.moveTimer 74
# Resting; worn down to its attack gate, then nearly spent.
260 print bossA5.x bossA5.y
260 set bossA5.hp 1100
320 print bossA5.attackCounter bossA5FallingSpread4Shots[0].volleyCounter
320 set bossA5.hp 20
S
} >"$tmp/play.txt"

for layout in 640 800; do
  out="$tmp/out$layout"
  run_game "$out" --layout "$layout" --script "$tmp/play.txt" --frames 900 --events --print "sceneState"
  grep -q '^event pass=41 midi open MIDI/LUVA1.MID$' "$out" || fail "layout $layout: stage 1's music did not start"
  grep -q '^pass=150 sceneState=9$' "$out" || fail "layout $layout: scene 9 was not entered"
  x=80
  [ "$layout" = 800 ] && x=160
  grep -q "^pass=200 bossA5.x=$x bossA5.y=-400$" "$out" || fail "layout $layout: the boss is not waiting at ($x, -400)"
  grep -q "^pass=260 bossA5.x=$x bossA5.y=0$" "$out" || fail "layout $layout: the boss is not at rest at ($x, 0)"
  attack=$(grep '^pass=320 ' "$out")
  [[ $attack =~ ^pass=320\ bossA5\.attackCounter=([0-9]+)\ bossA5FallingSpread4Shots\[0\]\.volleyCounter=([0-9]+)$ ]] ||
    fail "layout $layout: unexpected line: $attack"
  [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[2]}" -gt 0 ] || fail "layout $layout: the boss did not attack: $attack"
  ending=$(sed -n 's/^event pass=\([0-9]*\) scene 9 -> 10 transition 3 length 60$/\1/p' "$out" | head -n 1)
  [ -n "$ending" ] || fail "layout $layout: the boss's defeat never led to the ending"
  opened=$(sed -n 's/^event pass=\([0-9]*\) midi open .*$/\1/p' "$out" | tr '\n' ' ')
  [ "$opened" = "41 $((ending + 1)) " ] || fail "layout $layout: a piece was opened in scene 9 (opens at: $opened)"
  stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$out" | head -n 1)
  [ -n "$stopped" ] && [ "$stopped" -gt 320 ] && [ "$stopped" -lt "$ending" ] ||
    fail "layout $layout: the music was not stopped in the defeat (stop '${stopped:-none}', ending $ending)"
  grep -q "^event pass=$((ending + 1)) midi open MIDI/LUVA6.MID$" "$out" || fail "layout $layout: LUVA6.MID not opened"
  last=$(tail -n 1 "$out")
  [ "$last" = "pass=900 sceneState=10" ] || fail "layout $layout: unexpected final line: $last"
  echo "layout $layout: ending at pass $ending"
done
