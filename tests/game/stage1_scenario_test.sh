#!/usr/bin/env bash
# A whole game into stage 1 and through it, from the outside: the title, the
# level screen with the no-death option, level 1, and the fire key held. The
# stage must hand over to scene 3 with some
# score, start its music on its first frame and stop it in the boss's defeat.
. "$(dirname "$0")/scenario.sh"

cat >"$tmp/play.txt" <<'S'
# Enter on the title, O (no death) and F1 (level 1) on the level screen.
5 press 13
40 press 79
50 press 112
# Z held for the rest of the run.
60 down 90
S
# With the fire held the boss falls at about pass 5400 (its time-out would
# come at about 30000); the game goes on into stage 2 after the hand-over,
# so the score is read on the hand-over pass.
run_game "$tmp/out" --script "$tmp/play.txt" --frames 8000 --events --trace 1 --print "sceneState score"

entered=$(sed -n 's/^event pass=\([0-9]*\) scene 11 -> 2 .*/\1/p' "$tmp/out" | head -n 1)
[ -n "$entered" ] || fail "the level screen never started stage 1"
first=$((entered + 1))
grep -q "^event pass=$first midi open MIDI/LUVA1.MID$" "$tmp/out" || fail "LUVA1.MID not opened on the stage's first frame ($first)"
grep -q "^event pass=$first midi play$" "$tmp/out" || fail "the music did not start on the stage's first frame ($first)"

left=$(sed -n 's/^event pass=\([0-9]*\) scene 2 -> 3 .*/\1/p' "$tmp/out" | head -n 1)
[ -n "$left" ] || fail "stage 1 never handed over to scene 3"
# The line of a pass shows the words as the pass before it left them.
next=$((left + 1))
handover=$(grep "^pass=$next " "$tmp/out")
[[ $handover =~ ^pass=$next\ sceneState=3\ score=([0-9]+)$ ]] || fail "unexpected hand-over line: $handover"
[ "${BASH_REMATCH[1]}" -gt 0 ] || fail "no score: $handover"
stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$tmp/out" | head -n 1)
[ -n "$stopped" ] && [ "$stopped" -gt "$first" ] && [ "$stopped" -lt "$left" ] ||
  fail "the music was not stopped during the defeat (stop at '${stopped:-none}', hand-over at $left)"
echo "stage 1: entered at pass $entered, music stopped at $stopped, scene 3 at $left with score ${BASH_REMATCH[1]}"
