#!/usr/bin/env bash
# Runs a command of the program's Wine tests (setup_wine.py) with the Wine plumbing of lib.sh
# and the X server this script is started under (xvfb-run): setup.exe has windows to show.
# When the command ends, so does everything Wine still runs for it.
export WINE_DISPLAY="${DISPLAY:?with-display.sh needs an X server}"
export WINE_LIB
WINE_LIB="$(cd "$(dirname "$0")" && pwd)/lib.sh"
source "$WINE_LIB"
enter_scratch "program-$(basename "${!#}")"
# Wine binds its desktop to the X server of the first program that starts; one left over from
# a test without a display would keep the windows from this one.
timeout 60 wineserver -k >/dev/null 2>&1 || true

status=0
"$@" || status=$?
timeout 60 wineserver -k >/dev/null 2>&1 || true
exit $status
