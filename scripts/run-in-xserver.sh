#!/bin/sh
# Runs a command in a private X server: Xvfb on a display it picks itself,
# with openbox as window manager (keyboard focus, frames, close key), and Qt
# on that display. Both end with the command, whatever its outcome; the
# command's exit code is kept.
#   sh scripts/run-in-xserver.sh build/tests/journeys/tst_journeys completeUndoAndRedo
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/journey-x.XXXXXX") || exit 1
xvfb_pid=""
wm_pid=""

stop() {
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The screen's size, WIDTHxHEIGHT: a journey on a small screen asks for its own.
screen_size="${QUORVANE_JOURNEY_SCREEN:-1600x1000}"

# Xvfb writes the number of the display it took to the descriptor, once ready.
# Without -noreset it resets whenever its last client leaves: the first
# xprop below can come and go while openbox is still connecting, and the
# reset drops openbox's half-made connection ("Failed to open the display").
Xvfb -noreset -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM

# The system's configuration, not the user's.
config=/etc/xdg/openbox/rc.xml
if [ -f "$config" ]; then
    openbox --config-file "$config" >"$work/openbox.log" 2>&1 &
else
    openbox >"$work/openbox.log" 2>&1 &
fi
wm_pid=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "openbox did not start:" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done

"$@"
exit $?
