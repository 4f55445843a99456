#!/usr/bin/env bash
# An installation whose temporary folder is named outside ASCII: the files must land there
# under their own names (wide file API), the shell must start the batch files there (wide
# ShellExecute), and cmd must read the folder's name in the extraction batch file (OEM code
# page).
source "$(dirname "$0")/lib.sh"
enter_scratch nonascii_temp

make_temp_folder 'Müller'
reset_installation
temp_win=$(probe_with_temp temp | strip_cr)
[ "$temp_win" = "$TEMP_WIN" ] || fail "the probe's temporary folder $temp_win is not $TEMP_WIN"

probe_with_temp install || fail "probe install failed"
wine_wait

listing=$(temp_folder_listing)
[ "$listing" = "temp_reedforge_0.bat temp_reedforge_1.bat temp_reedforge_Velvetorrent_2_DEMO.tar " ] ||
    fail "the temporary folder holds: $listing"
check_installation "$TEMP_WIN"
