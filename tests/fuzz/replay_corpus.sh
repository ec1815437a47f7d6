#!/usr/bin/env bash
# Replays a target's committed corpus through its libFuzzer binary (built in
# the sanitizer build, with Clang). Given files, libFuzzer runs each once,
# naming it first, and makes up no input. The run must end with status 0
# having run every file of the folder, and the folder must hold at least
# one: an empty corpus does not pass.
#
#   tests/fuzz/replay_corpus.sh FUZZ_BINARY CORPUS_FOLDER
set -u
bin=$1
corpus=$2
fail() {
  echo "FAIL: $*"
  exit 1
}
inputs=()
for f in "$corpus"/*; do
  [ -f "$f" ] && inputs+=("$(cd "$(dirname "$f")" && pwd)/${f##*/}")
done
[ ${#inputs[@]} -gt 0 ] || fail "no inputs in $corpus"
# The target's work folder, and libFuzzer's copy of an input that crashes,
# go in a folder removed however the run ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
TMPDIR="$work" "$bin" -artifact_prefix="$work/" "${inputs[@]}" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" -eq 0 ] || fail "${bin##*/} ended with status $status"
ran=$(grep -c '^Executed ' "$work/out")
[ "$ran" -eq ${#inputs[@]} ] || fail "${bin##*/} ran $ran of the ${#inputs[@]} inputs in $corpus"
echo "replay: ${#inputs[@]} inputs read"
