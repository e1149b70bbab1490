#!/usr/bin/env bash
# Fenlock Q3 beside an empty Qt Widgets window, on an X server of their own: the time from the start to the window,
# the resident memory on the Overview, and the processor that they use when idle there, the stand-in running with
# the demo's content on a network that carries no traffic. $PROGRAMS holds the programs, $EMPTY the empty window;
# $RUNS starts (default 5) give the median.

source "$(dirname "$0")/../end-to-end/session.sh"
: "${EMPTY:?names the empty window program}"
runs=${RUNS:-5} idle_seconds=${IDLE_SECONDS:-20}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

median() { sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'; }

# Sets $took to the milliseconds from the start of "$@" to its visible window named $1 at least $2 wide, and
# $launched to its process.
launch() {
    local title=$1 width=$2
    shift 2
    local begin
    begin=$(now_ms)
    "$@" >/dev/null 2>&1 &
    launched=$!
    started+=($launched)
    local deadline=$((SECONDS + 30))
    until window_matching "$title" "$width" >/dev/null; do
        ((SECONDS < deadline)) || fail "no window \"$title\" appeared"
        sleep 0.005
    done
    took=$(($(now_ms) - begin))
}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Clock ticks of user and system time.
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of a core over $idle_seconds, to two decimals.
idle_load() {
    local before
    before=$(processor_ticks "$1")
    sleep "$idle_seconds"
    awk -v used=$(($(processor_ticks "$1") - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$idle_seconds" \
        'BEGIN { printf "%.2f", used / hz / seconds * 100 }'
}

quit() {
    kill "$1"
    wait_exit "$1"
}

# Sets $measured to "launch memory load" for one program: the median launch, and the memory and load of the last
# start.
measure() {
    local title=$1 width=$2 times=() run
    shift 2
    for ((run = 1; run <= runs; ++run)); do
        launch "$title" "$width" "$@"
        times+=("$took")
        if ((run < runs)); then
            quit "$launched"
        fi
    done
    sleep 3 # Let the start's timers and lazy loading pass.
    local memory load
    memory=$(resident_kib "$launched")
    load=$(idle_load "$launched")
    quit "$launched"
    measured="$(printf '%s\n' "${times[@]}" | median) $memory $load"
}

start_display
mkdir -p "$root/Library/Tolvane"
echo "Configuration done" >"$root/Library/Tolvane/.flconfigured"
# No traffic: the stand-in meters a network of its own, whose one interface carries nothing, so that what the
# computer sends and receives meanwhile does not move the gauges.
offline=(unshare --map-current-user --net)
if ! "${offline[@]}" true 2>/dev/null; then
    echo "No network of its own can be made here: the idle load includes the gauges following this computer's traffic"
    offline=()
fi
"${offline[@]}" "$PROGRAMS/fenlock-standin" --demo >/dev/null &
started+=($!)
wait_for "[[ -S '$XDG_RUNTIME_DIR/fenlock/Fenlock Daemon' ]]" 20 || fail "the stand-in did not start"

measure "Empty window" 0 "$EMPTY"
read -r empty_launch empty_memory empty_load <<<"$measured"
measure "Fenlock Q3" 800 "$PROGRAMS/fenlock"
read -r launch_ms memory load <<<"$measured"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
printf '%-40s %14s %12s %8s %s\n' "" "empty window" "Fenlock Q3" "ratio" "at most"
printf '%-40s %14s %12s %8s %s\n' "launch to the window (ms, median of $runs)" "$empty_launch" "$launch_ms" \
    "$(ratio "$launch_ms" "$empty_launch")" "3 (aim: 2)"
printf '%-40s %14s %12s %8s %s\n' "resident memory on the Overview (MiB)" "$((empty_memory / 1024))" \
    "$((memory / 1024))" "$(ratio "$memory" "$empty_memory")" "2 (aim: 1.5)"
printf '%-40s %14s %12s %8s %s\n' "processor when idle (% of a core)" "$empty_load" "$load" "" "0.5 (aim: 0.2)"
