#!/usr/bin/env bash
# Alternative stage 4 from the outside, on both layouts: a game started from
# the title with the no-death option and Z held, then scene 7 set directly,
# which nothing in the game does. The scene must open and play MKS.MID on
# its entered frame and spawn both spinner trios in their first window; the
# boss must enter, rest at its place (x 90, or 170 on the 800×600 layout)
# and, once the ship's shots have worn it below 1380 hit points, run its
# attack timetable, which opens with a pair of lightning chains; worn down
# to a few hit points it must be destroyed by the shots, stop the music and
# hand over to stage 5 with a 30-frame type-3 transition.
. "$(dirname "$0")/scenario.sh"

{
  game_start
  cat <<'S'
# Scene 7 from stage 1, 10 units before the first spinner window.
100 set scrollPos 590
100 set sceneState 7
160 print scrollPos spinnerLTable[0].active spinnerLTable[2].active spinnerRTable[0].active spinnerRTable[2].active
# Just before the boss zone; then the entry cut short, 1 unit above its end.
170 set scrollPos 1249
250 set bossA4.moveTimer 134
300 print bossA4.x bossA4.y
# The ship's shots have opened the attack gate: the first pair of lightning
# chains is in flight, the wider ones are not fired yet.
340 print bossA4.attackCounter bossA4LightningChain1Shots[0].active bossA4LightningChain2Shots[0].active bossA4LightningChain3Shots[0].active
400 print bossA4.attackCounter
400 set bossA4.hp 5
S
} >"$tmp/play.txt"

for layout in 640 800; do
  out="$tmp/out$layout"
  run_game "$out" --layout "$layout" --script "$tmp/play.txt" --frames 900 --events --print "sceneState"
  grep -q '^event pass=101 midi open MIDI/MKS.MID$' "$out" || fail "layout $layout: MKS.MID not opened on entry"
  [ "$(grep -c '^event pass=101 midi play$' "$out")" = 1 ] || fail "layout $layout: MKS.MID did not start on entry"
  [ "$(grep -c 'midi open MIDI/MKS.MID$' "$out")" = 1 ] || fail "layout $layout: MKS.MID opened more than once"
  spin=$(grep '^pass=160 ' "$out")
  [[ $spin =~ ^pass=160\ scrollPos=6[0-7][0-9.]*\ spinnerLTable\[0\]\.active=1\ spinnerLTable\[2\]\.active=1\ spinnerRTable\[0\]\.active=1\ spinnerRTable\[2\]\.active=1$ ]] ||
    fail "layout $layout: the spinners were not spawned in (600, 680): $spin"
  x=90
  [ "$layout" = 800 ] && x=170
  rest=$(grep '^pass=300 ' "$out")
  [ "$rest" = "pass=300 bossA4.x=$x bossA4.y=0" ] || fail "layout $layout: the boss is not at rest at ($x, 0): $rest"
  chains=$(grep '^pass=340 ' "$out")
  [[ $chains =~ ^pass=340\ bossA4\.attackCounter=([0-9]+)\ bossA4LightningChain1Shots\[0\]\.active=1\ bossA4LightningChain2Shots\[0\]\.active=1\ bossA4LightningChain3Shots\[0\]\.active=0$ ]] &&
    [ "${BASH_REMATCH[1]}" -ge 30 ] && [ "${BASH_REMATCH[1]}" -le 100 ] ||
    fail "layout $layout: the first lightning chains are not in flight: $chains"
  counter=$(sed -n 's/^pass=400 bossA4.attackCounter=\([0-9]*\)$/\1/p' "$out")
  [ -n "$counter" ] && [ "$counter" -gt 0 ] || fail "layout $layout: the attack timetable never ran (counter '$counter')"
  next=$(sed -n 's/^event pass=\([0-9]*\) scene 7 -> 8 transition 3 length 30$/\1/p' "$out")
  [ -n "$next" ] || fail "layout $layout: the boss's defeat never led to stage 5"
  stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$out" | sed -n 2p)
  [ -n "$stopped" ] && [ "$stopped" -gt 400 ] && [ "$stopped" -lt "$next" ] ||
    fail "layout $layout: the music was not stopped in the defeat (stop '${stopped:-none}', stage 5 at $next)"
  grep -q "^event pass=$((next + 1)) midi open MIDI/LUVA5.MID$" "$out" || fail "layout $layout: stage 5's music not opened"
  last=$(tail -n 1 "$out")
  [ "$last" = "pass=900 sceneState=8" ] || fail "layout $layout: unexpected final line: $last"
  echo "layout $layout: attack counter $counter at pass 400, stage 5 at pass $next"
done
