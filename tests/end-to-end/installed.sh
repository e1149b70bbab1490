#!/usr/bin/env bash
# What a package installed: the programs start from $PROGRAMS alone, find their plug-ins beside them, and nothing
# starts the stand-in by itself. scripts/package runs this with the build folder out of sight.

source "$(dirname "$0")/session.sh"

answer_version() {
    local program
    for program in fenlock fenlock-standin FenlockSaver FenlockMenu BackupReminder; do
        env -u DISPLAY "$PROGRAMS/$program" --version | grep -qx "$program [0-9.]*" || fail "$program --version"
    done
}

waits_for_a_daemon_that_nobody_starts() {
    start_application
    wait_window >/dev/null
    sleep 3
    is_waiting || fail "the wait window has gone"
    [[ ! -e $XDG_RUNTIME_DIR/fenlock/Fenlock\ Daemon ]] || fail "something started a daemon"
}

shows_the_main_window_once_the_standin_runs() {
    start_standin --demo
    # A first start asks the setup questions before anything else; Cancel leaves everything as it is.
    if is_administrator; then
        local assistant
        assistant=$(find_window "Setup Assistant" 0 100000 30)
        press "$assistant" Escape
    fi
    main_window 30 >/dev/null
    wait_for "! is_waiting" 10 || fail "the wait window stays"
    screenshot installed
}

# The stand-in links the shipped plug-ins into the daemon's bundle, and the application loads them from there.
finds_the_plugins_beside_the_programs() {
    local folder=$root/Library/Tolvane/fenlockd.bundle/Contents/Resources/Plug-ins bundle
    for bundle in Cleaning/CacheCleaning Cleaning/HistoryCleaning "Log Export/TextExport"; do
        [[ $(readlink -f "$folder/$bundle.bundle") == $(readlink -f "$PROGRAMS/../lib/fenlock/Plug-ins")/* ]] ||
            fail "$bundle.bundle does not lead to the installed one"
    done
}

steps=(answer_version start_display waits_for_a_daemon_that_nobody_starts shows_the_main_window_once_the_standin_runs
    finds_the_plugins_beside_the_programs)
for step_name in "${steps[@]}"; do
    step "$step_name"
    "$step_name"
done
echo "installed programs: all steps passed"
