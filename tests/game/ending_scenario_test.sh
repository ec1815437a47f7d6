#!/usr/bin/env bash
# The ending from the outside: a game started from the title, then scene 10
# set directly in stage 1. The ending must start its music on its first frame, let the
# ship fly and fire, show the ranking board in its window, and hand over to
# the title after 1400 units of its clock (18 a second) with a type-3,
# 60-frame transition, leaving the game's words alone (lives); Space must do
# the same at once and start a new game (lives back to 999).
. "$(dirname "$0")/scenario.sh"

cat >"$tmp/timeout.txt" <<'S'
# Enter on the title, F1 (level 1) on the level screen, then the ending,
# with the frame counter cleared as the stage reset before it would.
5 press 13
40 press 112
100 set lives 5
100 set stageFrame 0
100 set sceneState 10
# Left and Z held for two seconds; the hit pass counts the live shots.
100 set liveNarrowCount 0
110 down 37
110 down 90
200 print liveNarrowCount
230 up 37
230 up 90
# Half-way through the board's window (s 301..800).
1900 print scrollPos rankingRows[0] rankingRows[6]
S
run_game "$tmp/out" --script "$tmp/timeout.txt" --frames 5000 --events --print "sceneState lives playerX"
grep -q '^event pass=100 midi open MIDI/LUVA6.MID$' "$tmp/out" || fail "LUVA6.MID not opened on the ending's first frame"
grep -q '^event pass=100 midi play$' "$tmp/out" || fail "the ending's music did not start"
grep -Eq '^pass=1900 scrollPos=5[0-9][0-9](\.[0-9]+)? rankingRows\[0\]=100000000 rankingRows\[6\]=50000$' "$tmp/out" ||
  fail "no ranking board at pass 1900: $(grep '^pass=1900' "$tmp/out")"
grep -Eq '^pass=200 liveNarrowCount=[1-9][0-9]*$' "$tmp/out" || fail "the ship did not fire"
left=$(sed -n 's/^event pass=\([0-9]*\) scene 10 -> 1 transition 3 length 60$/\1/p' "$tmp/out" | head -n 1)
[ -n "$left" ] || fail "the ending never handed over to the title"
# 1400 units at 18 a second are 77.8 s: about 4667 frames at 60 a second.
[ "$left" -ge 4700 ] && [ "$left" -le 4800 ] || fail "the title followed at pass $left"
grep -q "^event pass=$left midi stop$" "$tmp/out" || fail "the music was not stopped at the hand-over"
last=$(tail -n 1 "$tmp/out")
[[ $last =~ ^pass=5000\ sceneState=1\ lives=5\ playerX=140$ ]] || fail "unexpected final line: $last"

cat >"$tmp/space.txt" <<'S'
5 press 13
40 press 112
100 set lives 5
100 set stageFrame 0
100 set sceneState 10
500 press 32
S
run_game "$tmp/out2" --script "$tmp/space.txt" --frames 600 --events --print "sceneState lives"
grep -q '^event pass=500 scene 10 -> 1 transition 3 length 60$' "$tmp/out2" || fail "Space did not lead to the title"
last=$(tail -n 1 "$tmp/out2")
[[ $last =~ ^pass=600\ sceneState=1\ lives=999$ ]] || fail "unexpected final line after Space: $last"
echo "ending: title at pass $left after the timeline, at once on Space"
