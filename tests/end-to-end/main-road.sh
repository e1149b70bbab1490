#!/usr/bin/env bash
# The main road: Fenlock Q3 waits for its daemon, refuses a second start, switches tabs, keeps its windows in place,
# exports and imports the settings, outlives a daemon that is killed, stopped or answers junk, hands over to a small
# window, and quits.
# Each step is a function, and the list at the end runs them in order: a new pane adds its own.

source "$(dirname "$0")/session.sh"

answers_help_and_version() {
    env -u DISPLAY "$PROGRAMS/fenlock" --version | grep -qx 'fenlock [0-9.]*' || fail "--version"
    env -u DISPLAY "$PROGRAMS/fenlock" --help | grep -q '^Usage: .*fenlock \[options\] \[file...\]$' || fail "--help"
}

waits_for_the_daemon() {
    start_application
    wait_window >/dev/null
    screenshot wait
    ! is_showing_main_window || fail "the main window showed before the daemon"
    start_standin --demo
    # A first start asks the setup questions before anything else; Cancel leaves everything as it is.
    if is_administrator; then
        local assistant
        assistant=$(find_window "Setup Assistant" 0 100000 30)
        screenshot setup-assistant
        press "$assistant" Escape
    fi
    main=$(main_window 30)
    wait_for "! is_waiting" 10 || fail "the wait window stays"
    wait_for "[[ \$(logged_kinds) == *0002 ]]" 10 || fail "the start was not logged: $(logged_kinds)"
    screenshot main
}

refuses_a_second_start() {
    local pid_file=$root/tmp/.flq3pid
    [[ $(cat "$pid_file") == "$application" ]] || fail "the pid file does not name the application"
    "$PROGRAMS/fenlock" &
    local second=$!
    local alert
    alert=$(find_alert)
    press "$alert" Return
    wait_exit "$second"
    ((exit_status == 1)) || fail "the second start ended with $exit_status"
    [[ $(cat "$pid_file") == "$application" ]] || fail "the second start changed the pid file"
    kill -0 "$application" || fail "the first instance has gone"
}

# The resizable tabs share one size; the Overview holds the window at its smallest.
switches_tabs_by_clicks() {
    local overview=(46 46) firewall=(46 121) # In the column of tab buttons, below the menu bar.
    click_at "$main" "${firewall[@]}"
    local smallest
    smallest=$(size_of "$main")
    local width=${smallest%x*} height=${smallest#*x}
    xdotool windowsize "$main" $((width + 100)) $((height + 50))
    wait_for "[[ \$(size_of $main) == $((width + 100))x$((height + 50)) ]]" 5 || fail "the window cannot grow"
    click_at "$main" "${overview[@]}"
    wait_for "[[ \$(size_of $main) == $smallest ]]" 5 || fail "the Overview is $(size_of "$main"), not $smallest"
    click_at "$main" "${firewall[@]}"
    wait_for "[[ \$(size_of $main) == $((width + 100))x$((height + 50)) ]]" 5 ||
        fail "the Firewall tab came back at $(size_of "$main")"
}

export_settings() {
    press "$main" ctrl+s
    choose_file Export "$HOME/$1"
    wait_for "[[ -s '$HOME/$1.fenl' ]]" 10 || fail "$1.fenl was not written"
}

import_settings() {
    press "$main" ctrl+o
    choose_file Import "$HOME/$1.fenl"
}

# What the daemon holds goes out to a file and comes back from it. Steps that change a setting in between prove more.
exports_and_imports() {
    if ! is_administrator; then
        echo "(skipped: the interface starts locked for this user)"
        return
    fi
    export_settings first
    # A pane that changes a setting does so here, and proves the import by an export that differs from first.fenl.
    changes_the_firewall_mode
    import_settings first

    "$PROGRAMS/fenlock" "$HOME/first.fenl" # As a file manager opens one: the running instance asks.
    press "$(find_alert)" Return
    wait_for no_alert 5 || fail "the question about first.fenl stays"
    sleep 1
    export_settings second
    cmp -s "$HOME/first.fenl" "$HOME/second.fenl" || fail "an import of the export changed the settings"
    kill -0 "$application" || fail "the application has gone"
}

# The rule list is the Firewall tab's first pane, which the tab shows since the tabs were switched.
changes_the_firewall_mode() {
    local client_only=(131 206)
    click_at "$main" "${client_only[@]}"
    screenshot rules
    export_settings changed
    ! cmp -s "$HOME/first.fenl" "$HOME/changed.fenl" || fail "the new mode did not reach the daemon"
}

# What depends on the window manager's frame: a sheet opens where it opened before, the preferences stay above the
# main window, the log window first opens over it, and Ctrl+W closes the secondary windows.
keeps_windows_in_place() {
    if ! is_administrator; then
        echo "(skipped: the interface starts locked for this user)"
        return
    fi
    local origin editor places=()
    origin=$(place_of "$main")
    local first_rule=($((${origin%,*} + 217)) $((${origin#*,} + 339))) # The first rule's name in the rule list.
    for round in 1 2 3; do
        xdotool mousemove "${first_rule[@]}" click --repeat 2 --delay 80 1
        editor=$(find_window Rule)
        sleep 0.5
        places+=("$(place_of "$editor")")
        press "$editor" Escape
        wait_for "no_window_named Rule" 5 || fail "the rule editor stays open"
    done
    [[ ${places[0]} == "${places[1]}" && ${places[1]} == "${places[2]}" ]] ||
        fail "the rule editor opened at ${places[*]}"

    press "$main" ctrl+comma
    local preferences
    preferences=$(find_window "Fenlock Preferences")
    xdotool mousemove $((${origin%,*} + 900)) $((${origin#*,} + 45)) click 1 # Beside the sub-tabs.
    sleep 0.5
    is_above "$preferences" "$main" || fail "the preferences went behind the main window"
    press "$preferences" ctrl+w
    wait_for "no_window_named 'Fenlock Preferences'" 5 || fail "Ctrl+W left the preferences open"
    press "$main" ctrl+shift+g
    local log
    log=$(find_window "Firewall Log")
    sleep 0.5
    local at middle
    at=$(place_of "$log")
    middle=$((${at%,*} + $(width_of "$log") / 2 - ${origin%,*} - $(width_of "$main") / 2))
    ((middle * middle <= 4)) || fail "the log window opened at $at, not over the main window at $origin"
    press "$log" ctrl+w
    wait_for "no_window_named 'Firewall Log'" 5 || fail "Ctrl+W left the log window open"
}

# The daemon is killed, stopped, replaced by a program that answers junk: the application stays and comes back.
outlives_the_daemon() {
    kill -KILL "$standin"
    wait "$standin" 2>/dev/null || true
    if is_administrator; then
        press "$main" ctrl+s
        choose_file Export "$HOME/lost"
        press "$(find_alert)" Return # "Daemon not running"
        [[ ! -e $HOME/lost.fenl ]] || fail "a daemon that was killed wrote a file"
    fi
    kill -0 "$application" || fail "the application ended with the daemon"

    local port=$XDG_RUNTIME_DIR/fenlock/"Fenlock Daemon"
    rm -f "$port"
    python3 - "$port" <<'PYTHON' &
import os, socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(8)
while True:
    connection, _ = server.accept()
    connection.settimeout(2)
    try:
        connection.recv(65536)
        connection.sendall(os.urandom(97))
    except OSError:
        pass
    connection.close()
PYTHON
    local junk=$!
    started+=($junk)
    sleep 3
    kill -0 "$application" || fail "the application ended on junk"
    kill "$junk"
    wait "$junk" 2>/dev/null || true
    rm -f "$port"

    start_standin
    sleep 2
    kill -STOP "$standin"
    (sleep 3 && kill -CONT "$standin") &
    local resumer=$!
    if is_administrator; then # The request waits for the daemon, and the settings are still those of first.fenl.
        press "$main" ctrl+s
        choose_file Export "$HOME/paused"
        wait_for "[[ -s '$HOME/paused.fenl' ]]" 20 || fail "an export sent to a stopped daemon was lost"
        cmp -s "$HOME/first.fenl" "$HOME/paused.fenl" || fail "the settings changed while the daemon was away"
    fi
    wait "$resumer"
    kill -0 "$application" || fail "the application ended while the daemon was stopped"
    local alerts=0
    while [[ -n $(alerts) ]] && ((alerts++ < 10)); do
        press "$(alerts)" Escape
        sleep 0.3
    done
}

# Locking asks nothing of an administrator; unlocking would, so this comes late on the road.
locks_the_interface() {
    if ! is_administrator; then
        echo "(skipped: the interface started locked for this user)"
        return
    fi
    press "$main" ctrl+shift+l
    sleep 0.5
    press "$main" ctrl+s
    press "$main" ctrl+o
    ! wait_for "[[ -n \$(windows_named Export)\$(windows_named Import) ]]" 2 || fail "a locked interface chooses files"
}

# The main window comes back where it was, also from a zoom soon after a move.
shows_a_small_window_for_a_maximize() {
    local before
    before=$(place_of "$main")
    maximize "$main"
    local small
    small=$(find_window "Fenlock Monitoring")
    no_window_named "Fenlock Q3" || fail "the main window stays beside the small window"
    screenshot small-window
    local size
    size=$(size_of "$small")
    click_at "$small" $((${size%x*} - 50)) $((${size#*x} - 22))
    main=$(main_window)
    no_window_named "Fenlock Monitoring" || fail "the small window stays"
    sleep 1
    [[ $(place_of "$main") == "$before" ]] || fail "the main window came back at $(place_of "$main"), not $before"

    xdotool windowmove "$main" 300 200
    wait_for "[[ \$(place_of $main) != $before ]]" 5 || fail "the main window does not move"
    local moved
    moved=$(place_of "$main")
    press "$main" F11
    press "$(find_window "Fenlock Monitoring")" F11
    main=$(main_window)
    sleep 1
    [[ $(place_of "$main") == "$moved" ]] || fail "the main window came back at $(place_of "$main"), not $moved"
}

quits() {
    press "$main" ctrl+q
    wait_exit "$application"
    ((exit_status == 0)) || fail "the application ended with $exit_status"
    [[ ! -e $root/tmp/.flq3pid ]] || fail "the pid file was left behind"
    wait_for "[[ \$(logged_kinds) == *0003 ]]" 10 || fail "the quit was not logged: $(logged_kinds)"
}

steps=(
    answers_help_and_version
    waits_for_the_daemon
    refuses_a_second_start
    switches_tabs_by_clicks
    keeps_windows_in_place
    exports_and_imports
    outlives_the_daemon
    locks_the_interface
    shows_a_small_window_for_a_maximize
    quits
)
start_display
for each in "${steps[@]}"; do
    step "${each//_/ }"
    "$each"
done
echo "The main road is clear."
