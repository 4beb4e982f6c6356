#!/bin/sh
# Stands in for an emulator: writes its arguments and folder to launches.log beside it, then ends.
here=$(dirname "$0")
printf '%s | %s\n' "$(pwd)" "$*" >> "$here/launches.log"
sleep 1
