#!/usr/bin/env bash
# Stage 4 from the outside, on the headless runner, in two games.
#
# 1. A whole game from the title through stages 1, 2 and 3 into stage 4 and
#    on to scene 8, at level 3 with the no-death option and the fire key
#    held. Stage 3 must hand over to stage 4, whose music starts on its
#    first frame; the boss's picture rises before the boss enters; the boss
#    comes to rest at (130, 0); the arm strikes flash; the defeat stops the
#    music and leads to scene 8.
# 2. Stage 4 without a shot fired, entered directly: the boss is never hurt,
#    so the time-out ends the stage and leads to scene 8 before the stage
#    clock reaches 11100.
. "$(dirname "$0")/scenario.sh"
# The pass of the first event line matching a pattern.
event_pass() { sed -n "s/^event pass=\([0-9]*\) $1\$/\1/p" "$2" | head -n 1; }

words="sceneState scrollPos boss4.x boss4.y boss4IntroPicture.y boss4ArmStrike1State.running boss4ArmStrike2State.running"

game_start 113 >"$tmp/through.txt"
# With the fire held the four bosses fall within some 30000 passes.
run_game "$tmp/through" --script "$tmp/through.txt" --frames 32000 --trace 5 --events --print "$words"

into4=$(event_pass 'scene 5 -> 6 transition 3 length 30' "$tmp/through")
[ -n "$into4" ] || fail "stage 3 never handed over to stage 4"
first=$((into4 + 1))
grep -q "^event pass=$first midi open MIDI/LUVA4.MID$" "$tmp/through" || fail "LUVA4.MID not opened on stage 4's first frame ($first)"
grep -q "^event pass=$first midi play$" "$tmp/through" || fail "the stage-4 music did not start on its first frame ($first)"
out8=$(event_pass 'scene 6 -> 8 transition 3 length 30' "$tmp/through")
[ -n "$out8" ] || fail "stage 4 never handed over to scene 8"
stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$tmp/through" | awk -v a="$first" -v b="$out8" '$1 > a && $1 < b' | head -n 1)
[ -n "$stopped" ] || fail "the music was not stopped during boss 4's defeat"

# The trace lines of stage 4, in order: the picture on screen while the boss
# still waits parked, then the boss above the screen, at rest, and striking.
awk -v a="$first" -v b="$out8" '
  function word(name,   i, kv) { for (i = 2; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == name) return kv[2] } }
  /^pass=/ {
    split($1, p, "="); if (p[2] < a || p[2] >= b) next
    bx = word("boss4.x"); by = word("boss4.y"); py = word("boss4IntroPicture.y")
    if (by == 2550 && py > -480 && py < 480 && !entered) rising = 1
    if (by == -460) { entered = 1; if (!rising) { print "the boss entered before the picture rose"; exit 1 } }
    if (bx == 130 && by == 0) rested = 1
    if (word("boss4ArmStrike1State.running") == 1 || word("boss4ArmStrike2State.running") == 1) struck = 1
  }
  END {
    if (!rising) { print "the picture never rose"; exit 1 }
    if (!entered) { print "the boss never entered"; exit 1 }
    if (!rested) { print "the boss never rested at (130, 0)"; exit 1 }
    if (!struck) { print "no arm strike at level 3"; exit 1 }
  }' "$tmp/through" >"$tmp/why" || fail "$(cat "$tmp/why")"
echo "stage 3 to 4 at pass $into4, music stopped at $stopped, scene 8 at pass $out8"

cat >"$tmp/timeout.txt" <<'S'
5 press 13
30 press 79
40 press 112
41 set sceneState 6
S
# 11000 units of stage clock at 14 a second are about 47150 passes.
run_game "$tmp/timeout" --script "$tmp/timeout.txt" --frames 48000 --trace 10 --events --print "sceneState scrollPos boss4.hp"
grep -q "^event pass=41 midi open MIDI/LUVA4.MID$" "$tmp/timeout" || fail "LUVA4.MID not opened on the stage's first frame"
out8=$(event_pass 'scene 6 -> 8 transition 3 length 30' "$tmp/timeout")
[ -n "$out8" ] || fail "the time-out did not lead to scene 8"
last=$(awk -v b="$out8" '/^pass=/ { split($1, p, "="); if (p[2] < b) l = $0 } END { print l }' "$tmp/timeout")
[[ $last =~ sceneState=6\ scrollPos=(110[0-9][0-9](\.[0-9]+)?)\ boss4.hp=0$ ]] ||
  fail "the stage did not end in its time-out window with the boss killed: $last"
if awk '/^pass=/ && /sceneState=6/ { split($NF, h, "="); if (h[2] + 0 > 0 && h[2] + 0 < 1000) bad = 1 } END { exit !bad }' "$tmp/timeout"; then
  fail "the boss lost hit points without a shot fired"
fi
echo "time-out: scene 8 at pass $out8 ($last)"
