#!/bin/sh
# Whole-process timings of the real nivora on fresh copies of the demo cabinet.
#
#   bench/process/run_demo_timings.sh [build folder] [runs] [games per run]
#
# Each run copies the built demo cabinet, points its Classics screen at a stand-in emulator that
# notes when it starts and ends (each game lasts NIVORA_TIMING_PLAY seconds, 1 by default), starts
# nivora on a private Xvfb server (SDL's X11 driver: a real window that keys can be pressed in;
# Xvfb gives no vertical sync) and presses Return to start a game a few times, then Escape to
# leave. NIVORA_PROGRAM=<file> times another nivora (an older build) on the same cabinet. The stamps come from nivora's trace
# (NIVORA_TRACE: "#FRAME FIRST" and "#FRAME AFTER GAME", wall clock), from the key sender (x_key,
# built beside this script) and from the stand-in emulator (date). Printed: the medians of
#   start-up to first frame      process start to the first presented frame
#   key to emulator start        the Return press to the emulator's first line
#   emulator end to next frame   the emulator's last line to the next presented frame
# and the share of one core nivora takes while it shows the list, idle, for 2 s, on Xvfb and under
# SDL's offscreen driver (neither gives vertical sync).
# Needs Xvfb (scripts/packages.txt). Run it from the source folder after a default build.
set -eu

build=${1:-build/default}
runs=${2:-5}
games=${3:-3}
play=${NIVORA_TIMING_PLAY:-1}  # seconds each game lasts
nivora=${NIVORA_PROGRAM:-$build/nivora}
demo=$build/demo
xkey=$build/bench/process/x_key
for need in "$nivora" "$xkey" "$demo/config.nivora"; do
    [ -e "$need" ] || { echo "missing $need (build the default preset first)" >&2; exit 1; }
done
command -v Xvfb > /dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/nivora-timings-XXXXXX")
xvfb_pid=
nivora_pid=
cleanup() {
    [ -n "$nivora_pid" ] && kill "$nivora_pid" 2> /dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
    [ -n "${KEEP_TIMINGS:-}" ] || rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A private X server on a display number of its own choosing.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
n=0
while [ ! -s "$work/display" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n + 1)); done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"

now() { date +%s.%N; }
# Waits up to 20 s until FILE has at least COUNT lines matching PATTERN.
wait_lines() {
    file=$1 pattern=$2 count=$3 n=0
    while [ $n -lt 2000 ]; do
        if [ -f "$file" ] && [ "$(grep -c -- "$pattern" "$file" 2> /dev/null || true)" -ge "$count" ]; then return 0; fi
        sleep 0.01
        n=$((n + 1))
    done
    echo "timed out waiting for '$pattern' x$count in $file" >&2
    return 1
}
# The stamp (last word) of the COUNT-th line of FILE matching PATTERN.
stamp() { grep -- "$2" "$1" | sed -n "$3p" | awk '{ print $NF }' | tr -d '\r'; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/startup.ms"
: > "$work/launch.ms"
: > "$work/return.ms"
: > "$work/idle.share"
hz=$(getconf CLK_TCK)
# The share of one core process PID takes over 2 s, after half a second to settle.
idle_share() {
    sleep 0.5
    before=$(cpu_ticks "$1")
    sleep 2
    after=$(cpu_ticks "$1")
    awk -v a="$before" -v b="$after" -v hz="$hz" 'BEGIN { printf "%.2f\n", (b - a) / hz / 2 }'
}

# Idle under the offscreen driver, once.
cab=$work/offscreen
cp -r "$demo" "$cab"
printf 'ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n' > "$cab/config.nivora"
NIVORA_HOME=$cab NIVORA_KEYTRAP=none SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$nivora" > /dev/null 2>&1 &
nivora_pid=$!
offscreen_share=$(idle_share "$nivora_pid")
kill "$nivora_pid"
wait "$nivora_pid" 2> /dev/null || true
nivora_pid=

run=1
while [ $run -le "$runs" ]; do
    cab=$work/cabinet$run
    cp -r "$demo" "$cab"
    printf 'ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n' > "$cab/config.nivora"
    cat > "$cab/Emulator/timing-emulator.sh" << 'EOF'
#!/bin/sh
here=$(dirname "$0")
echo "started $(date +%s.%N)" >> "$here/timing.log"
sleep PLAY_SECONDS
echo "ended $(date +%s.%N)" >> "$here/timing.log"
EOF
    sed -i "s/PLAY_SECONDS/$play/" "$cab/Emulator/timing-emulator.sh"
    chmod +x "$cab/Emulator/timing-emulator.sh"
    printf '\r\nMAMEEXE=Emulator\\timing-emulator.sh\r\n' >> "$cab/Projects/Demo/Classics.LIST.CFG"
    log=$cab/Emulator/timing.log
    trace=$cab/trace.log

    started=$(now)
    NIVORA_HOME=$cab NIVORA_TRACE=$trace NIVORA_KEYTRAP=none SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        DISPLAY=$display "$nivora" > "$cab/nivora.out" 2>&1 &
    nivora_pid=$!
    wait_lines "$trace" "#FRAME FIRST" 1
    ms "$started" "$(stamp "$trace" "#FRAME FIRST" 1)" >> "$work/startup.ms"

    idle_share "$nivora_pid" >> "$work/idle.share"

    game=1
    while [ $game -le "$games" ]; do
        pressed=$(DISPLAY=$display "$xkey" Return)
        wait_lines "$log" "^started" "$game"
        ms "$pressed" "$(stamp "$log" "^started" "$game")" >> "$work/launch.ms"
        wait_lines "$log" "^ended" "$game"
        wait_lines "$trace" "#FRAME AFTER GAME" "$game"
        ms "$(stamp "$log" "^ended" "$game")" "$(stamp "$trace" "#FRAME AFTER GAME" "$game")" >> "$work/return.ms"
        sleep 0.3
        game=$((game + 1))
    done

    DISPLAY=$display "$xkey" Escape > /dev/null
    n=0
    while kill -0 "$nivora_pid" 2> /dev/null && [ $n -lt 500 ]; do sleep 0.02; n=$((n + 1)); done
    if kill -0 "$nivora_pid" 2> /dev/null; then
        echo "nivora did not leave on Escape" >&2
        kill "$nivora_pid"
    fi
    wait "$nivora_pid" 2> /dev/null || true
    nivora_pid=
    run=$((run + 1))
done

echo "nivora on the demo cabinet: $runs runs, $games games each (milliseconds, medians)"
printf '  start-up to first frame      %s   (all: %s)\n' "$(median "$work/startup.ms")" "$(tr '\n' ' ' < "$work/startup.ms")"
printf '  key to emulator start        %s   (all: %s)\n' "$(median "$work/launch.ms")" "$(tr '\n' ' ' < "$work/launch.ms")"
printf '  emulator end to next frame   %s   (all: %s)\n' "$(median "$work/return.ms")" "$(tr '\n' ' ' < "$work/return.ms")"
printf '  idle browsing on Xvfb, share of one core     %s   (all: %s)\n' "$(median "$work/idle.share")" "$(tr '\n' ' ' < "$work/idle.share")"
printf '  idle browsing offscreen, share of one core   %s\n' "$offscreen_share"
