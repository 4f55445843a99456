#!/usr/bin/env bash
# An installation whose temporary folder is named outside ASCII: the files must land there
# under their own names (wide file API), the shell must start the batch files there (wide
# ShellExecute), and cmd must read the folder's name in the extraction batch file (OEM code
# page).
source "$(dirname "$0")/lib.sh"
enter_scratch nonascii_temp

system_temp=$(wine_run cmd /c echo %TEMP% | strip_cr)
folder_win="$system_temp\\Müller"
folder_unix="$(winepath -u "$system_temp")/Müller"
rm -rf "$folder_unix"
mkdir -p "$folder_unix"

# Wine sets TEMP and TMP from the registry, so they are changed in cmd for the probe.
with_temp()
{
    wine_run cmd /c "set TEMP=$folder_win&& set TMP=$folder_win&& $PROBE $1"
}

reset_installation
temp_win=$(with_temp temp | strip_cr)
[ "$temp_win" = "$folder_win" ] || [ "$temp_win" = "$folder_win\\" ] ||
    fail "the probe's temporary folder $temp_win is not $folder_win"

with_temp install || fail "probe install failed"
wine_wait

listing=$(cd "$folder_unix" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "temp_reedforge_0.bat temp_reedforge_1.bat temp_reedforge_Velvetorrent_2_DEMO.tar " ] ||
    fail "the temporary folder holds: $listing"
check_installation "$temp_win"
