# Sourced by each road: a scratch session with an X server, a window manager and the real programs, and the actions
# and waits that drive them. Every wait gives up in the end, and everything started here is ended by its id.

set -euo pipefail
: "${PROGRAMS:?names the folder of the programs; scripts/end-to-end sets it}"

scratch=$(mktemp -d)
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/run XDG_CACHE_HOME=$scratch/home/.cache
unset FENLOCK_ROOT WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
root=$XDG_DATA_HOME/fenlock
screenshots=${SCREENSHOTS:-$PWD}
mkdir -p "$screenshots"

started=()
end_session() {
    local pid
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap end_session EXIT

step() { echo "--- $*"; }

fail() {
    echo "FAIL: $*" >&2
    import -window root "$screenshots/failure.png" 2>/dev/null && echo "The screen is in $screenshots/failure.png" >&2
    exit 1
}

# Evaluates a condition until it holds, for at most $2 seconds.
wait_for() {
    local deadline=$((SECONDS + ${2:-20}))
    until eval "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# An X server on a display number that nobody uses, and a window manager, which maximizing and activating need.
start_display() {
    local number
    for number in $(shuf -i 100-899 -n 40); do
        [[ -e /tmp/.X$number-lock ]] && continue
        Xvfb ":$number" -screen 0 1366x768x24 -nolisten tcp 2>/dev/null &
        started+=($!)
        if wait_for "[[ -S /tmp/.X11-unix/X$number ]] || ! kill -0 $! 2>/dev/null" 10 && kill -0 $! 2>/dev/null; then
            export DISPLAY=:$number
            openbox --sm-disable 2>/dev/null &
            started+=($!)
            wait_for "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" 10 ||
                fail "the window manager did not start"
            return
        fi
    done
    fail "no X server could be started"
}

# The programs, in the background; their ids are in $standin and $application.
start_standin() {
    "$PROGRAMS/fenlock-standin" "$@" &
    standin=$!
    started+=($standin)
}
start_application() {
    "$PROGRAMS/fenlock" "$@" &
    application=$!
    started+=($application)
}

# Waits for a process that this session started to end; its status is in $exit_status.
wait_exit() {
    wait_for "! kill -0 $1 2>/dev/null" "${2:-20}" || fail "process $1 did not end"
    exit_status=0
    wait "$1" || exit_status=$?
}

# The visible windows with exactly this title, one id a line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# Where the inside of a window is on the screen, within the window manager's frame: "x,y".
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
                             /Absolute upper-left Y/ { y = $NF }
                             END { print x "," y }'
}

# Whether the window manager stacks window $1 above window $2.
is_above() {
    local order upper lower
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
        while read -r id; do printf '%d\n' "$id"; done) # Lowest first, in decimal as xdotool gives ids.
    upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [[ -n $upper && -n $lower ]] && ((upper > lower))
}

width_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p'; }
size_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd x; }

# Prints the first visible window with this title whose width is at least $2 and below $3; false when there is none.
window_matching() {
    local id width
    for id in $(windows_named "$1"); do
        width=$(width_of "$id" 2>/dev/null) || continue
        if ((width >= ${2:-0} && width < ${3:-100000})); then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The same, once there is one; $4 is how many seconds to wait.
find_window() {
    wait_for "window_matching '$1' ${2:-0} ${3:-100000} >/dev/null" "${4:-20}" || fail "no window \"$1\" appeared"
    window_matching "$1" "${2:-0}" "${3:-100000}"
}

# Main window and wait window share the title; the wait window is the narrow one.
main_window() { find_window "Fenlock Q3" 800 100000 "${1:-20}"; }
wait_window() { find_window "Fenlock Q3" 0 800 "${1:-20}"; }
is_waiting() { window_matching "Fenlock Q3" 0 800 >/dev/null; }
is_showing_main_window() { window_matching "Fenlock Q3" 800 >/dev/null; }

no_window_named() { [[ -z $(windows_named "$1") ]]; }

# Alerts and sheets carry the application's title too, and are narrower than the main window.
find_alert() { find_window "Fenlock Q3" 0 800 "${1:-20}"; }
alerts() { window_matching "Fenlock Q3" 0 800 || true; }
no_alert() { [[ -z $(alerts) ]]; }

# Keys as xdotool names them ("ctrl+s", "Return"), pressed in a window that is first made the active one.
press() {
    local window=$1
    shift
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null ||
        timeout 5 xdotool windowfocus --sync "$window" || fail "window $window cannot be made the active one"
    xdotool key --clearmodifiers "$@"
}

type_text() { xdotool type --delay 15 "$1"; }

# A click at a point of a window, measured from its top left corner.
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# A double click on a window's title bar: the window manager maximizes the window.
maximize() { xdotool mousemove --window "$1" 300 -10 click --repeat 2 --delay 80 1; }

screenshot() { import -window root "$screenshots/$1.png"; }

# Answers a file chooser with a path. Return may first close the path's completion list.
choose_file() {
    local window
    window=$(find_window "$1")
    type_text "$2"
    sleep 0.3
    press "$window" Return
    if ! wait_for "no_window_named '$1'" 2; then
        press "$window" Return
        wait_for "no_window_named '$1'" 5 || fail "the chooser \"$1\" stays open"
    fi
}

# The kinds of the records in the firewall log, as hexadecimal text: "0002 0003".
logged_kinds() {
    local log=$root/Library/Preferences/Tolvane/Fenlock/Log
    [[ -f $log ]] || return 0
    local size
    size=$(stat -c %s "$log")
    od -An -tx1 -v -j $((size % 124)) -w124 "$log" | awk '{printf "%s%s%s", (NR > 1 ? " " : ""), $1, $2}'
}

# Whether this user starts unlocked, as the application decides it.
is_administrator() {
    [[ $(id -u) == 0 ]] || id -Gn | tr ' ' '\n' | grep -qxE 'admin|sudo|wheel'
}
