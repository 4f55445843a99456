#!/usr/bin/env bash
# The whole road on Windows: the probe, elevated, installs; the batch files run tar and REG;
# then the uninstall script takes it all away again.
source "$(dirname "$0")/lib.sh"
enter_scratch install

[ "$(wine_run "$PROBE" elevated | strip_cr)" = yes ] || fail "the probe does not count as elevated"

reset_installation
temp_win=$(wine_run "$PROBE" temp | strip_cr)
system=$(system_temp)
# mingw's library gives the folder with a closing backslash; the engine keeps it.
[ "$temp_win" = "$system" ] || [ "$temp_win" = "$system\\" ] ||
    fail "the probe's temporary folder $temp_win is not %TEMP% ($system)"
temp_unix=$(winepath -u "$temp_win")
rm -f "$temp_unix"/temp_reedforge_*

wine_run "$PROBE" install || fail "probe install failed"
wine_wait
check_installation "$temp_win"

run_uninstall_script
if uninstall_key_values >/dev/null 2>&1; then
    fail "the uninstall key is still there"
fi
[ ! -e "$BUNDLE" ] || fail "the bundle folder is still there"
[ -d "$VST3_FOLDER" ] || fail "the VST3 folder went too"
