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
