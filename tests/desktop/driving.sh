# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that drive the real program with xdotool share (tests/desktop, tests/windows), under Wine or on
# Linux: finding a window by its title, clicks and keys that reach it without a window manager, answering a message
# box, screenshots, and which window owns a window (xprop); fail and step are tests/support/checks.sh's, and a
# failure leaves a screenshot. Sourced by a script that has set shots (a folder, or empty for none) and work (its
# scratch folder), and names itself in its messages through script_name.
# shellcheck shell=bash

# shellcheck source=tests/support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
on_failure() { shot failure; }

shot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png" 2>/dev/null || true
}

# The id of the visible window whose title is exactly title, waiting up to 30 s for it.
window() {
    local title=$1 id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[.[\*^$]/\\&/g')\$" 2>/dev/null |
            tail -n 1 || true)
        [ -z "$id" ] || { echo "$id"; return 0; }
        sleep 0.2
    done
    fail "no window \"$title\""
}

gone() {
    local title=$1
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the window \"$title\" stayed open"
}

# A click at x,y of window id. Without a window manager the first click on an inactive Wine window only activates
# it, so a click on a spot of the window that does nothing (its caption panel, in neutral[id]) comes first.
declare -A neutral
click() {
    local id=$1 x=$2 y=$3
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    if [ -n "${neutral[$id]:-}" ]; then
        # shellcheck disable=SC2086
        xdotool mousemove --window "$id" ${neutral[$id]} sleep 0.2 click 1
        sleep 0.4
    fi
    xdotool mousemove --window "$id" "$x" "$y" sleep 0.2 click 1
    sleep 0.7
}

keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --delay 60 "$@"
    sleep 0.7
}

type_text() {
    local id=$1 text=$2
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool type --delay 60 "$text"
    sleep 0.3
}

# Answers the message box titled title (its default button, Yes or OK) with Enter; a key that reaches the box
# before Wine has made it active is lost, so Enter is pressed again while the box stays.
answer() {
    local id
    id=$(window "$1")
    sleep 1
    shot "${2:-$1}"
    for _ in 1 2 3; do
        keys "$id" Return
        for _ in $(seq 20); do
            xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
            sleep 0.2
        done
    done
    fail "the box \"$1\" did not take Enter"
}

# The X window id (in decimal) that window id is transient for, or nothing.
transient_for() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -z "$id" ] || echo $((id))
}
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_SKIP_TASKBAR'; }

# window id, called what, is owned by the window owner: transient for it, and under Wine (on_wine, unless a script
# says false) also out of the taskbar, as Wine marks a window that has a Windows owner.
owned_by() {
    local id=$1 owner=$2 what=$3 transient
    transient=$(transient_for "$id")
    [ "$transient" = "$((owner))" ] ||
        fail "$what is transient for '${transient:-nothing}', not for its window $((owner))
$(xprop -id "$id" WM_TRANSIENT_FOR _NET_WM_STATE WM_NAME)"
    if [ "${on_wine:-true}" = true ]; then
        skips_taskbar "$id" || fail "$what has a taskbar entry of its own
$(xprop -id "$id" _NET_WM_STATE)"
    fi
    echo "$script_name: $what is owned by its window"
}
