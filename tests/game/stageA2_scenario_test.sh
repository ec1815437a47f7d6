#!/usr/bin/env bash
# The alternative stage 2 from the outside, on both layouts: a game started
# from the title with the no-death option and Z held, then scene 4 set
# directly with the stage clock just short of the boss zone. The pass the
# main loop marks as entered must open and play PIMO3.MID; the flank wings
# of the last wave window must fly in; the boss must appear above the
# screen (x 100, or 180 on the 800×600 layout) on the first pass past 1050;
# with its hit points set to 0 its defeat must stop the music and hand over
# to stage 3 with a 30-frame type-3 transition, which starts LUVA3.MID.
. "$(dirname "$0")/scenario.sh"

{
  game_start
  cat <<'S'
# Scene 4 from stage 1, 10 units before the boss zone opens: the first pass
# runs the scene, the next is the one marked as entered.
100 set scrollPos 1040
100 set sceneState 4
130 print flankWingLTable[0].active flankWingRTable[0].active
# The boss has appeared by now; its defeat starts on this pass.
135 set bossA2.hp 0
S
} >"$tmp/play.txt"

for layout in 640 800; do
  out="$tmp/out$layout"
  run_game "$out" --layout "$layout" --script "$tmp/play.txt" --frames 650 --events --trace 1 \
    --print "sceneState scrollPos bossA2.x bossA2.y bossA2.moveTimer"
  grep -q '^event pass=101 midi open MIDI/PIMO3.MID$' "$out" || fail "layout $layout: PIMO3.MID not opened on the entered pass"
  grep -q '^event pass=101 midi play$' "$out" || fail "layout $layout: the stage's music did not start"
  [ "$(grep -c 'midi open MIDI/PIMO3.MID' "$out")" = 1 ] || fail "layout $layout: PIMO3.MID opened more than once"
  grep -q '^pass=130 flankWingLTable\[0\]\.active=1 flankWingRTable\[0\]\.active=1$' "$out" ||
    fail "layout $layout: the flank wings did not fly in: $(grep '^pass=130 flank' "$out")"

  # The first traced pass with the boss's clock running: the clock passed
  # 1050 on it and not before, and the boss stands above the screen.
  x=100
  [ "$layout" = 800 ] && x=180
  # Each traced line reads pass, sceneState, scrollPos, x, y, moveTimer.
  zone=$(awk -F'[ =]' '$1 == "pass" && $3 == "sceneState" && $4 == 4 { if ($12 + 0 > 0) { print $2, prev, $6, $8, $10; exit } prev = $6 }' "$out")
  read -r open before after bx by <<<"$zone"
  [ -n "$open" ] || fail "layout $layout: the boss zone never opened"
  [ "$bx $by" = "$x -380" ] || fail "layout $layout: the boss did not appear above the screen at x $x: $zone"
  awk -v a="$before" -v b="$after" 'BEGIN { exit !(a <= 1050 && b > 1050) }' ||
    fail "layout $layout: the zone did not open on the first pass past 1050: $zone"

  stage3=$(sed -n 's/^event pass=\([0-9]*\) scene 4 -> 5 transition 3 length 30$/\1/p' "$out" | head -n 1)
  [ -n "$stage3" ] || fail "layout $layout: the boss's defeat never led to stage 3"
  stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$out" | awk -v a=135 -v b="$stage3" '$1 > a && $1 < b' | head -n 1)
  [ -n "$stopped" ] || fail "layout $layout: the music was not stopped in the defeat"
  grep -q "^event pass=$((stage3 + 1)) midi open MIDI/LUVA3.MID$" "$out" || fail "layout $layout: stage 3 did not start its music"
  last=$(tail -n 1 "$out")
  [[ $last =~ ^pass=650\ sceneState=5\ scrollPos=[0-9.]+\ bossA2\.x=-500\ bossA2\.y=2550\ bossA2\.moveTimer=0$ ]] ||
    fail "layout $layout: unexpected final line: $last"
  echo "layout $layout: music at 101, boss zone at pass $open, music stopped at $stopped, stage 3 at $stage3"
done
