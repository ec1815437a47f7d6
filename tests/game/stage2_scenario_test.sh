#!/usr/bin/env bash
# A whole game from the title through stage 1 and stage 2, from the outside:
# the level screen with the no-death option, level 1, and the fire key held.
# Stage 1 must hand over to stage 2, which starts LUVA2.MID on its first
# frame; the stage-2 boss must fall (or time out), stopping the music in its
# defeat, and the game must go on to scene 5 (stage 3) with a 60-frame
# transition. Both layouts.
. "$(dirname "$0")/scenario.sh"

cat >"$tmp/play.txt" <<'EOF'
# Enter on the title, O (no death) and F1 (level 1) on the level screen.
5 press 13
40 press 79
50 press 112
# Z held for the rest of the run.
60 down 90
EOF
pass_of() { # pattern: the pass of the first event line that matches
  sed -n "s/^event pass=\([0-9]*\) $1\$/\1/p" "$tmp/out" | head -n 1
}
for layout in 640 800; do
  # With the fire held both bosses fall within the first 13000 passes (the
  # time-outs would come far later: 10000 units at 20 a second, then 11000
  # at 18 a second).
  run_game "$tmp/out" --layout $layout --script "$tmp/play.txt" --frames 14000 --events --print "sceneState score boss2.hp"

  second=$(pass_of 'scene 2 -> 3 transition 3 length 30')
  [ -n "$second" ] || fail "$layout: stage 1 never handed over to stage 2"
  first=$((second + 1))
  [ "$(pass_of 'midi open MIDI\/LUVA2.MID')" = "$first" ] || fail "$layout: LUVA2.MID not opened on stage 2's first frame ($first)"
  grep -q "^event pass=$first midi play$" "$tmp/out" || fail "$layout: the music did not start on stage 2's first frame"

  third=$(pass_of 'scene 3 -> 5 transition 3 length 60')
  [ -n "$third" ] || fail "$layout: stage 2 never handed over to scene 5 with its 60-frame transition"
  stopped=$(sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$tmp/out" | awk -v a="$first" -v b="$third" '$1 > a && $1 < b' | head -n 1)
  [ -n "$stopped" ] || fail "$layout: the music was not stopped during the stage-2 boss's defeat"

  last=$(tail -n 1 "$tmp/out")
  [[ $last =~ ^pass=14000\ sceneState=5\ score=([0-9]+)\ boss2.hp=1000$ ]] || fail "$layout: unexpected final line: $last"
  echo "layout $layout: stage 2 from pass $first, music stopped at $stopped, scene 5 at $third, score ${BASH_REMATCH[1]}"
done
