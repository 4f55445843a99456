# Sourced by every Wine test. Expects from ctest: WINE_TEST_ROOT (this folder in the build
# tree), WINE_PROBE (probe.exe of the Windows build), WINE_PAYLOAD_ARCHIVE (the archive that
# build embedded), WINE_PAYLOAD_DIR (payload/) and WINE_EXPECTED (tests/wine/expected).
set -euo pipefail

: "${WINE_TEST_ROOT:?}" "${WINE_PROBE:?}" "${WINE_PAYLOAD_ARCHIVE:?}" "${WINE_PAYLOAD_DIR:?}"
: "${WINE_EXPECTED:?}"

export WINEPREFIX="$WINE_TEST_ROOT/prefix"
export WINEDEBUG=-all
# No Mono or Gecko installer, and no menu entries or file associations written for the user.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes its code pages from the locale and converts command lines with it: en-US gives
# ANSI 1252 and OEM 437, and UTF-8 carries the non-ASCII names from here into Wine.
export LC_ALL=C.UTF-8
# The engine's tests need no window: the same run with or without an X server, and nothing on
# a developer's screen. The program's tests bring an X server of their own (with-display.sh)
# and name it in WINE_DISPLAY. HOME inside the build tree keeps Wine's links to the user's
# folders out of the real home.
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
if [ -n "${WINE_DISPLAY:-}" ]; then
    export DISPLAY="$WINE_DISPLAY"
else
    unset DISPLAY
fi
export HOME="$WINE_TEST_ROOT/home"
mkdir -p "$HOME"

readonly WINE_TIMEOUT=120
readonly UNINSTALL_KEY='HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Reed Forge Velvetorrent DEMO 2'
readonly VST3_FOLDER="$WINEPREFIX/drive_c/Program Files/Common Files/VST3"
readonly BUNDLE="$VST3_FOLDER/Velvetorrent_2_DEMO.vst3"
# Where the prefix set-up puts the probe: a plain Windows path that cmd needs no quotes for.
readonly PROBE='C:\probe\probe.exe'

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

wine_run()
{
    timeout "$WINE_TIMEOUT" wine "$@"
}

# Waits until every process of the prefix has ended, the batch files started by the probe
# included.
wine_wait()
{
    timeout "$WINE_TIMEOUT" wineserver -w
}

# A scratch folder of the test's own as working folder and TMPDIR.
enter_scratch()
{
    local scratch="$WINE_TEST_ROOT/scratch/$1"
    rm -rf "$scratch"
    mkdir -p "$scratch"
    cd "$scratch"
    export TMPDIR="$scratch"
}

# Windows console output, one line, without its carriage return.
strip_cr()
{
    tr -d '\r'
}

# The temporary folder as the system sets it (Windows path, no closing backslash).
system_temp()
{
    wine_run cmd /c echo %TEMP% | strip_cr
}

# Makes an empty folder of that name inside the system's temporary folder and names it in
# TEMP_WIN and TEMP_UNIX, for probe_with_temp.
make_temp_folder()
{
    local system
    system=$(system_temp)
    TEMP_WIN="$system\\$1"
    TEMP_UNIX="$(winepath -u "$system")/$1"
    rm -rf "$TEMP_UNIX"
    mkdir -p "$TEMP_UNIX"
}

# Runs the probe with TEMP and TMP set to TEMP_WIN. Wine sets both from the registry whatever
# the Unix environment says, so cmd sets them for the probe.
probe_with_temp()
{
    wine_run cmd /c "set TEMP=$TEMP_WIN&& set TMP=$TEMP_WIN&& $PROBE $1"
}

# probe_with_temp for a TEMP_WIN that holds "%": cmd expands %NAME% on its own command line,
# and Wine's cmd honours no escape there, so a batch file sets the name with every "%"
# doubled. ASCII names only, since cmd reads the batch file in the OEM code page.
probe_with_literal_temp()
{
    local name=${TEMP_WIN//\%/%%}
    printf '@set TEMP=%s\r\n@set TMP=%s\r\n@%s %%1\r\n' "$name" "$name" "$PROBE" >literal_temp.bat
    wine_run cmd /c "$(winepath -w "$PWD/literal_temp.bat")" "$1"
}

# The names in TEMP_UNIX, blank-separated, sorted.
temp_folder_listing()
{
    (cd "$TEMP_UNIX" && ls -A | LC_ALL=C sort | tr '\n' ' ')
}

# Removes what an earlier installation left, so that nothing checked afterwards can be a
# leftover: the uninstall key and the bundle folder; a stale file is put into the bundle
# folder, which the installation must remove.
reset_installation()
{
    wine_run reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1 || true
    rm -rf "$BUNDLE"
    mkdir -p "$BUNDLE/Contents"
    echo stale >"$BUNDLE/Contents/stale.dll"
}

# The uninstall key's values, one "name<TAB>type<TAB>data" line each, sorted; fails when the
# key is missing.
uninstall_key_values()
{
    local output
    output=$(wine_run reg query "$UNINSTALL_KEY" | strip_cr) || return 1
    # reg query prints the key's name, then each value indented by four blanks, with four
    # blanks between name, type and data; a subkey would show as a line of its own.
    printf '%s\n' "$output" |
        KEY="$UNINSTALL_KEY" awk '$0 == "" || $0 == ENVIRON["KEY"] { next }
                                  { sub(/^    /, ""); gsub(/    /, "\t"); print }' |
        LC_ALL=C sort
}

# Everything an installation leaves behind, checked against the temporary folder the probe
# reported (a Windows path, UTF-8).
check_installation()
{
    local temp_win="$1"
    local temp_unix
    temp_unix=$(winepath -u "$temp_win")

    [ -d "$BUNDLE" ] || fail "no bundle folder"
    diff -r -x uninstall.bat "$WINE_PAYLOAD_DIR" "$BUNDLE" >&2 ||
        fail "the bundle folder does not hold exactly the archive's tree"
    cmp "$WINE_EXPECTED/uninstall.bat" "$BUNDLE/uninstall.bat" || fail "uninstall.bat differs"

    cmp "$WINE_PAYLOAD_ARCHIVE" "$temp_unix/temp_reedforge_Velvetorrent_2_DEMO.tar" ||
        fail "the archive in the temporary folder differs from the embedded one"

    # cmd reads a batch file in the OEM code page (437 here); the engine's text is UTF-8.
    local extract="tar -xf \"$temp_win/temp_reedforge_Velvetorrent_2_DEMO.tar\" -C \"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\""
    printf '%s' "$extract" | iconv -f UTF-8 -t CP437 >expected_extract.bat
    cmp expected_extract.bat "$temp_unix/temp_reedforge_0.bat" || fail "batch file 0 differs"
    # One byte per character in that code page: 114 plus the temporary folder's length.
    [ "$(stat -c %s "$temp_unix/temp_reedforge_0.bat")" -eq $((114 + ${#temp_win})) ] ||
        fail "batch file 0 is not 114 characters plus the temporary folder's length"
    cmp "$WINE_EXPECTED/register.bat" "$temp_unix/temp_reedforge_1.bat" ||
        fail "batch file 1 differs"

    uninstall_key_values >key.txt || fail "no uninstall key"
    diff "$WINE_EXPECTED/uninstall-key.txt" key.txt >&2 || fail "the uninstall key's values differ"
    local uninstall_string
    uninstall_string=$(sed -n 's/^UninstallString\tREG_SZ\t//p' key.txt)
    [ "${#uninstall_string}" -eq 75 ] || fail "UninstallString is not the quoted 75-character path"
}

# Runs the installed uninstall script elevated, as the list of installed programs would, and
# waits for it. Wine's cmd keeps a running batch file open, so it cannot remove the folder that
# holds it (Windows's cmd can); the script runs from a copy outside the bundle.
run_uninstall_script()
{
    local system
    system=$(system_temp)
    cp "$BUNDLE/uninstall.bat" "$(winepath -u "$system")/uninstall_copy.bat"
    wine_run cmd /c "${system}\\uninstall_copy.bat" >uninstall.log 2>&1 ||
        fail "cmd could not run uninstall.bat: $(cat uninstall.log)"
    wine_wait
}

# Sets the user's TEMP and TMP where Windows keeps them; Wine gives both to every program it
# starts from there. Without a folder, the prefix's own come back.
set_user_temp()
{
    local name
    for name in TEMP TMP; do
        if [ -n "${1:-}" ]; then
            wine_run reg add 'HKCU\Environment' /v "$name" /t REG_SZ /d "$1" /f >/dev/null
        else
            wine_run reg add 'HKCU\Environment' /v "$name" /t REG_EXPAND_SZ \
                /d '%USERPROFILE%\Temp' /f >/dev/null
        fi
    done
}
