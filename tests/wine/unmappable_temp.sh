#!/usr/bin/env bash
# A temporary folder whose name the OEM code page cannot hold ("Ł" and "ź" are not in 437):
# the files still land there, but the extraction batch file must carry "?" for those
# characters, never a look-alike that names another folder ("Lódz"), so the elevated tar finds
# nothing to unpack; the rest of the installation goes on.
source "$(dirname "$0")/lib.sh"
enter_scratch unmappable_temp

make_temp_folder 'Łódź'
# A folder of the look-alike name with an archive in it: a best-fit conversion would unpack it.
decoy_unix="$(dirname "$TEMP_UNIX")/Lódz"
rm -rf "$decoy_unix"
mkdir -p "$decoy_unix"
cp "$WINE_PAYLOAD_ARCHIVE" "$decoy_unix/temp_reedforge_Velvetorrent_2_DEMO.tar"

reset_installation
temp_win=$(probe_with_temp temp | strip_cr)
probe_with_temp install || fail "probe install failed"
wine_wait

listing=$(temp_folder_listing)
[ "$listing" = "temp_reedforge_0.bat temp_reedforge_1.bat temp_reedforge_Velvetorrent_2_DEMO.tar " ] ||
    fail "the temporary folder holds: $listing"

extract="tar -xf \"$temp_win/temp_reedforge_Velvetorrent_2_DEMO.tar\" -C \"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\""
printf '%s' "$extract" | sed 's/[Łź]/?/g' | iconv -f UTF-8 -t CP437 >expected_extract.bat
cmp expected_extract.bat "$TEMP_UNIX/temp_reedforge_0.bat" || fail "batch file 0 differs"

listing=$(ls -A "$BUNDLE")
[ "$listing" = uninstall.bat ] || fail "the bundle folder holds: $listing"
uninstall_key_values >/dev/null || fail "the registration did not run"
