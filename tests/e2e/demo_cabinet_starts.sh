#!/bin/sh
# The bundled demo cabinet starts without a message and ends with exit code 0.
set -u
nivora=$1
demo=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
NIVORA_HOME=$demo NIVORA_TRACE=stderr "$nivora" 2> "$out"
rc=$?
cat "$out"
[ "$rc" -eq 0 ] || { echo "exit code $rc, expected 0"; exit 1; }
if grep -q 'does not exist' "$out"; then echo "the demo reported a missing file"; exit 1; fi
grep -q 'Load:' "$out" || { echo "no configuration was activated"; exit 1; }
echo "1 passed, 0 failed"
