#!/usr/bin/env bash
# The elevated restart: the probe, started from a folder whose name no ANSI code page holds,
# asks the shell for its own executable "runas"; the copy that starts sees no arguments and
# leaves its marker, with the path it was started from.
source "$(dirname "$0")/lib.sh"
enter_scratch restart

folder_unix="$WINEPREFIX/drive_c/Łódź"
rm -rf "$folder_unix"
mkdir -p "$folder_unix"
cp "$WINE_PROBE" "$folder_unix/probe.exe"

system=$(system_temp)
marker="$(winepath -u "$system")/probe_restarted.txt"
rm -f "$marker"

wine_run 'C:\Łódź\probe.exe' restart || fail "probe restart failed"
wine_wait

[ -f "$marker" ] || fail "no copy started without arguments"
[ "$(strip_cr <"$marker")" = 'C:\Łódź\probe.exe' ] ||
    fail "the restarted copy came from $(cat "$marker")"
