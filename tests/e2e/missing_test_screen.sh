#!/bin/sh
# A test screen that does not exist: the message goes to standard error, no window opens and the
# program ends with exit code 0.
set -u
nivora=$1
cabinet=$(mktemp -d)
trap 'rm -rf "$cabinet"' EXIT
printf 'ConfigName=Main.cfg\r\n' > "$cabinet/config.nivora"
unset DISPLAY WAYLAND_DISPLAY
NIVORA_HOME=$cabinet "$nivora" "-testscreen:Projects\\Gone.LIST.CFG" 2> "$cabinet/stderr.txt"
rc=$?
cat "$cabinet/stderr.txt"
[ "$rc" -eq 0 ] || { echo "exit code $rc, expected 0"; exit 1; }
grep -q 'Projects\\Gone.LIST.CFG does not exist.' "$cabinet/stderr.txt" || { echo "message missing"; exit 1; }
grep -q 'Use NivoraManager.exe.' "$cabinet/stderr.txt" || { echo "message incomplete"; exit 1; }
echo "1 passed, 0 failed"
