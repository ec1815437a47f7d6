#!/usr/bin/env bash
# scripts/setup run by a user who is not root and has no sudo, with packages
# missing: it must say in one line on its error output which packages are
# missing and the command that installs them as root, and exit with 1
# before it configures anything. No package is installed: the test's
# dpkg-query reports xdotool and clang missing, and its PATH has neither sudo
# nor apt-get. Under root the script runs as nobody, from a copy in a folder
# nobody can read.
set -u
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() {
  echo "FAIL: $*"
  exit 1
}

# A PATH of every command the machine has, less sudo and apt, with a
# dpkg-query of the test's own.
mkdir "$tmp/bin" "$tmp/scripts"
declare -A seen=([sudo]=1 [apt-get]=1 [apt]=1 [dpkg-query]=1)
commands=()
IFS=: read -ra dirs <<<"$PATH"
for d in "${dirs[@]}"; do
  for f in "$d"/*; do
    name=${f##*/}
    [ -z "${seen[$name]:-}" ] && [ -x "$f" ] || continue
    seen[$name]=1
    commands+=("$f")
  done
done
ln -s -t "$tmp/bin" "${commands[@]}" || fail "cannot link the commands"
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
for p; do :; done
case $p in
  xdotool | clang) echo "dpkg-query: no packages found matching $p" >&2; exit 1 ;;
esac
printf 'install ok installed'
STUB
cp "$src/scripts/setup" "$tmp/scripts/setup"
chmod 755 "$tmp/bin/dpkg-query" "$tmp/scripts/setup"

as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
status=0
"${as_user[@]}" env -i PATH="$tmp/bin" HOME="$tmp" MOKSELA_SETUP_SANITIZE=1 \
  "$tmp/scripts/setup" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
echo "--- output:"
cat "$tmp/out"
echo "--- error output:"
cat "$tmp/err"
echo "--- status $status"

[ "$status" -eq 1 ] || fail "status $status, not 1"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "the error output is not one line"
line=$(cat "$tmp/err")
case $line in
  *"missing packages: xdotool clang;"*"as root"*": apt-get install xdotool clang") ;;
  *) fail "the line does not name the missing packages and the root command: $line" ;;
esac
[ ! -s "$tmp/out" ] || fail "setup printed on its output"
[ ! -e "$tmp/build" ] && [ ! -e "$tmp/build-asan" ] || fail "setup configured a build folder"
echo "setup_test: ok"
