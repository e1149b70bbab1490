#!/usr/bin/env bash
# The companions' road: the status menu in a system tray switches the firewall mode and opens Fenlock Q3, whose
# cleaning plug-ins empty a browser's cache and history; the screen saver draws the traffic and takes its order, the
# backup reminder asks again tomorrow, and the engine launcher says why it started nothing.

source "$(dirname "$0")/session.sh"

# A tray for the status menu, at the top right of the screen, and a browser with a cache and a history to clean.
sets_up_the_desktop() {
    mkdir -p "$XDG_DATA_HOME/applications" "$HOME/Library/Caches/Safari" "$HOME/Library/Safari"
    printf '[Desktop Entry]\nType=Application\nName=Safari\nExec=true\n' >"$XDG_DATA_HOME/applications/Safari.desktop"
    echo cached >"$HOME/Library/Caches/Safari/Cache.db"
    echo visited >"$HOME/Library/Safari/History.plist"
    trayer --edge top --align right --widthtype request --height 24 --SetDockType true --expand false 2>/dev/null &
    started+=($!)
    start_standin --demo
}

# The visible windows of a process that this session started, one id a line.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

# A click on the icon opens the menu, which is built once the daemon has answered; until then it holds one line that
# says it waits. A click that comes while a daemon event rebuilds the menu may open nothing.
open_status_menu() {
    local attempt popup
    for attempt in $(seq 20); do
        click_at "$icon" 5 5
        if wait_for "(( \$(windows_of $menu | wc -l) > 1 ))" 2; then
            popup=$(windows_of "$menu" | grep -vx "$icon" | head -1)
            (($(xdotool getwindowgeometry --shell "$popup" | sed -n 's/^HEIGHT=//p') > 100)) && return
            xdotool key Escape
        fi
        sleep 0.5
    done
    fail "a click on the icon opened no menu"
}

picture_of() { import -window "$1" "$screenshots/$2.png" && echo "$screenshots/$2.png"; }

status_menu_switches_the_mode() {
    "$PROGRAMS/FenlockMenu" &
    menu=$!
    started+=($menu)
    wait_for "[[ -n \$(windows_of $menu) ]]" 20 || fail "the status menu shows no icon in the tray"
    icon=$(windows_of "$menu" | head -1)
    open_status_menu
    screenshot status-menu
    local before
    before=$(picture_of "$icon" tray-icon-before)
    # Down reaches the configuration, then the first two modes: "No Network".
    xdotool key Down Down Down Return
    wait_for "! compare -metric AE '$before' \$(picture_of $icon tray-icon-after) null: 2>/dev/null" 10 ||
        fail "the icon did not change with the mode"
}

status_menu_opens_fenlock() {
    open_status_menu
    # From the bottom: "Open Fenlock Monitor…", then "Open Fenlock Q3…".
    xdotool key Up Up Return
    if is_administrator; then
        press "$(find_window "Setup Assistant" 0 100000 30)" Escape
    fi
    main=$(main_window 30)
    screenshot opened-by-the-status-menu
}

# From the Overview's link to the Cleaning pane, where each plug-in lists the browser under its kind.
cleaning_plugins_empty_a_cache_and_a_history() {
    local cache=(640 428) safari_cache=(180 143) safari_history=(180 191) # In the Overview; in the plug-in tree.
    click_at "$main" "${cache[@]}"
    local row path
    for row in safari_cache safari_history; do
        local -n point=$row
        click_at "$main" "${point[@]}"
        sleep 0.5
        # Past the size pop-up to "Clean...", and Clean in the sheet that asks.
        press "$main" Tab Tab space
        press "$(find_alert)" Return
        wait_for no_alert 5 || fail "the cleaning sheet stays open"
    done
    screenshot cleaned
    for path in "$HOME/Library/Caches/Safari" "$HOME/Library/Safari/History.plist"; do
        wait_for "[[ ! -e '$path' ]]" 10 || fail "$path was not cleaned"
    done
    press "$main" ctrl+q
    wait_for "no_window_named 'Fenlock Q3'" 10 || fail "Fenlock Q3 did not quit"
    kill "$menu"
}

saver_draws_the_traffic() {
    "$PROGRAMS/FenlockSaver" --window &
    local saver=$!
    started+=($saver)
    local window
    window=$(find_window "Fenlock Screen Saver")
    sleep 1
    screenshot screen-saver
    # The charts and their titles are drawn on black: a blank window would have a single colour.
    local spread
    spread=$(import -window "$window" png:- | convert - -format '%[fx:standard_deviation]' info:)
    awk -v spread="$spread" 'BEGIN { exit !(spread > 0.05) }' || fail "the screen saver drew nothing ($spread)"
    kill "$saver"
}

saver_takes_its_order() {
    "$PROGRAMS/FenlockSaver" --configure &
    local configure=$!
    started+=($configure)
    wait_for "[[ -n \$(windows_of $configure) ]]" 20 || fail "the screen saver's order did not open"
    screenshot screen-saver-order
    press "$(windows_of "$configure" | tail -1)" Escape
    wait_exit "$configure"
    ((exit_status == 0)) || fail "the screen saver's order ended with $exit_status"
}

reminder_asks_again_tomorrow() {
    local preferences=$root/Library/Preferences/Tolvane/Stowline/preferences.plist
    "$PROGRAMS/BackupReminder" &
    local reminder=$!
    started+=($reminder)
    local window
    window=$(find_window "Backup Reminder")
    screenshot backup-reminder
    press "$window" Escape
    wait_exit "$reminder"
    ((exit_status == 0)) || fail "the backup reminder ended with $exit_status"
    wait_for "grep -q ReminderDate '$preferences' 2>/dev/null" 10 || fail "Cancel asked for no reminder"
}

launcher_says_why() {
    local said
    said=$("$PROGRAMS/EngineLauncher" 2>&1) || fail "the engine launcher ended with $?"
    [[ $said == "EngineLauncher: the backup engine was not started: "* ]] || fail "the engine launcher said: $said"
}

steps=(
    sets_up_the_desktop
    status_menu_switches_the_mode
    status_menu_opens_fenlock
    cleaning_plugins_empty_a_cache_and_a_history
    saver_draws_the_traffic
    saver_takes_its_order
    reminder_asks_again_tomorrow
    launcher_says_why
)
start_display
for each in "${steps[@]}"; do
    step "${each//_/ }"
    "$each"
done
echo "The companions' road is clear."
