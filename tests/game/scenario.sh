# The common start of the headless scenario scripts, sourced by each:
#   . "$(dirname "$0")/scenario.sh"
# The runner's path is the script's first argument. Everything a run writes
# goes into a temporary folder removed on exit, the runner's own working
# folders too (they follow TMPDIR).
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR="$tmp"
fail() {
  echo "FAIL: $*"
  exit 1
}

# The script lines that start a game from the title: Enter, O (no death
# sequence), the level key (112, F1: level 1, the default; 113, F2: level 3)
# and Z held from pass 60 on.
game_start() {
  printf '5 press 13\n30 press 79\n40 press %s\n60 down 90\n' "${1:-112}"
}

# Runs the game: `run_game OUT [runner options...]` writes the runner's
# output to OUT and fails the scenario, with what the runner printed on its
# error output, when it exits with an error.
run_game() {
  local out=$1
  shift
  local status=0
  "$bin" "$@" >"$out" 2>"$tmp/err" || status=$?
  [ "$status" = 0 ] || fail "the run into $(basename "$out") ($*) exited $status: $(cat "$tmp/err")"
}
