#!/usr/bin/env bash
# The whole game from the outside: from the title with the no-death option
# and Z held, stages 1 to 5 in order, the ending and back to the title, at
# level 1 and at level 3 on the 640×480 layout and at level 1 on the 800×600
# one. Every stage must open its piece on its first frame and stop it in its
# boss's defeat; the ending must play LUVA6.MID and show the run's score on
# its ranking board; at level 3 the final boss's level-3 rows (its heavy
# drops) must run, and at level 1 they must not.
. "$(dirname "$0")/scenario.sh"

run() { # layout, level key (112: F1, 113: F2), expected level
  local layout=$1 key=$2 want=$3 out="$tmp/out-$1-$2"
  game_start "$key" >"$tmp/play.txt"
  run_game "$out" --layout "$layout" --script "$tmp/play.txt" --frames 37000 --events --trace 250 \
    --print "sceneState level score scrollPos boss5HeavyDrop1Shots[0].volleyCounter rankingRows[0] rankingRows[1] rankingRows[2] rankingRows[3] rankingRows[4] rankingRows[5] rankingRows[6]"
  pass_of() { sed -n "s/^event pass=\([0-9]*\) $1\$/\1/p" "$out" | head -n 1; }

  # The scene changes in order, each after the one before.
  local prev=0 at scenes="1 11 2 3 5 6 8 10 1" from=0
  for to in $scenes; do
    at=$(sed -n "s/^event pass=\([0-9]*\) scene $from -> $to .*/\1/p" "$out" | awk -v p="$prev" '$1 >= p' | head -n 1)
    [ -n "$at" ] || fail "$layout/$want: no change from scene $from to $to after pass $prev"
    case $to in
      2 | 3 | 5 | 6 | 8 | 10)
        local piece=LUVA1
        case $to in 3) piece=LUVA2 ;; 5) piece=LUVA3 ;; 6) piece=LUVA4 ;; 8) piece=LUVA5 ;; 10) piece=LUVA6 ;; esac
        grep -q "^event pass=$((at + 1)) midi open MIDI/$piece.MID$" "$out" ||
          fail "$layout/$want: $piece.MID not opened on the first frame of scene $to ($((at + 1)))"
        grep -q "^event pass=$((at + 1)) midi play$" "$out" || fail "$layout/$want: scene $to's music did not start"
        ;;
    esac
    case $from in
      2 | 3 | 5 | 6 | 8 | 10)
        sed -n 's/^event pass=\([0-9]*\) midi stop$/\1/p' "$out" | awk -v a="$prev" -v b="$at" '$1 > a && $1 <= b' | grep -q . ||
          fail "$layout/$want: the music of scene $from was not stopped before pass $at"
        ;;
    esac
    prev=$at
    from=$to
  done
  local title=$prev

  # Every trace line of play holds the level chosen.
  grep '^pass=' "$out" | grep -v 'sceneState=1 \|sceneState=11 ' | grep -vq " level=$want " &&
    fail "$layout/$want: a trace line with another level"
  # The final boss's heavy drops run at level 3 only.
  local drops
  drops=$(grep '^pass=[0-9]* sceneState=8 ' "$out" | grep -vc 'boss5HeavyDrop1Shots\[0\]\.volleyCounter=0 ')
  if [ "$want" = 3 ]; then
    [ "$drops" -gt 0 ] || fail "$layout/3: the level-3 heavy drops never ran"
  else
    [ "$drops" -eq 0 ] || fail "$layout/1: heavy drops ran at level 1"
  fi
  # The ranking board in the ending shows the run's score.
  grep -E '^pass=[0-9]+ sceneState=10 ' "$out" |
    awk '{ score = ""; found = 0
           for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] == "score") score = kv[2] }
           for (i = 1; i <= NF; i++) { split($i, kv, "="); if (kv[1] ~ /^rankingRows/ && kv[2] == score && score > 0) found = 1 }
           if (found) { print; exit } }' | grep -q . || fail "$layout/$want: the ranking board never showed the run's score"
  echo "layout $layout level $want: title again at pass $title"
}

run 640 112 1
run 640 113 3
run 800 112 1
