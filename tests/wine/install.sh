#!/usr/bin/env bash
# The whole road on Windows: the probe, elevated, installs where not even the VST3 folder
# exists yet; the batch files run tar and REG; then the uninstall script takes it all away
# again, and leaves the VST3 folder.
source "$(dirname "$0")/lib.sh"
enter_scratch install

[ "$(wine_run "$PROBE" elevated | strip_cr)" = yes ] || fail "the probe does not count as elevated"

reset_installation
# The routine creates the whole path, the VST3 folder too.
rm -rf "$VST3_FOLDER"
system=$(system_temp)
# mingw's library gives the folder with a closing backslash; the engine drops it, as it puts
# "/" before each name. A drive root keeps its backslash.
temp_win=$(wine_run "$PROBE" temp | strip_cr)
[ "$temp_win" = "$system" ] || fail "the probe's temporary folder $temp_win is not %TEMP% ($system)"
TEMP_WIN='C:\'
temp_win=$(probe_with_temp temp | strip_cr)
[ "$temp_win" = 'C:\' ] || fail "the drive root C:\\ came back as $temp_win"
temp_unix=$(winepath -u "$system")
rm -f "$temp_unix"/temp_reedforge_*

wine_run "$PROBE" install || fail "probe install failed"
wine_wait
check_installation "$system"

run_uninstall_script
if uninstall_key_values >/dev/null 2>&1; then
    fail "the uninstall key is still there"
fi
[ ! -e "$BUNDLE" ] || fail "the bundle folder is still there"
[ -d "$VST3_FOLDER" ] || fail "the VST3 folder went too"
