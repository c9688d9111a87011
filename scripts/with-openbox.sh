#!/usr/bin/env bash
# Runs a command with openbox managing the current X display, then stops openbox.
set -uo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Wait until the window manager has claimed the display.
for _ in $(seq 1 50); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
