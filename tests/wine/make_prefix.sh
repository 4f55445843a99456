#!/usr/bin/env bash
# A fresh Wine prefix for this run of the Wine tests, with tar.exe, setup.exe and the tests'
# console helpers put in.
source "$(dirname "$0")/lib.sh"
enter_scratch prefix

if [ -e "$WINEPREFIX" ]; then
    # A server left running on the old prefix must not serve the new one.
    timeout 60 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
fi
wine_run wineboot -i >wineboot.log 2>&1 || {
    cat wineboot.log >&2
    fail "wineboot could not create the prefix"
}
wine_wait

install -m 755 "$(dirname "$0")/tar.sh" "$WINEPREFIX/drive_c/windows/system32/tar.exe"
mkdir -p "$WINEPREFIX/drive_c/probe" "$WINEPREFIX/drive_c/setup"
cp "$WINE_PROBE" "$WINEPREFIX/drive_c/probe/probe.exe"
cp "$WINE_SPY" "$WINEPREFIX/drive_c/probe/spy.exe"
cp "$WINE_SETUP" "$WINEPREFIX/drive_c/setup/setup.exe"

# Windows-metric fonts and Windows-like window frames for the program's tests.
cp "$(dirname "$0")/prefix.reg" prefix.reg
wine_run regedit /S prefix.reg || fail "regedit could not import prefix.reg"
wine_wait

# cmd must find the stand-in the way the extraction batch file asks for it.
wine_run cmd /c tar --version | grep -q 'GNU tar' || fail "cmd does not find tar.exe"
wine_wait
