#!/usr/bin/env bash
# A temporary folder named "x%OS%y": cmd expands "%OS%" both in a batch file's text and in the
# path the shell hands it to run, which would lead the elevated cmd into "xWindows_NTy" beside
# it. Decoys wait there: two batch files of the engine's names that leave a mark, and an
# archive. Neither may be used: the extraction batch file carries the name with "%%", and since
# a batch file's own path cannot be handed over literally, no batch file is started at all.
source "$(dirname "$0")/lib.sh"
enter_scratch percent_temp

make_temp_folder 'x%OS%y'
system=$(system_temp)
decoy_win="$system\\xWindows_NTy"
decoy_unix="$(dirname "$TEMP_UNIX")/xWindows_NTy"
rm -rf "$decoy_unix"
mkdir -p "$decoy_unix"
cp "$WINE_PAYLOAD_ARCHIVE" "$decoy_unix/temp_reedforge_Velvetorrent_2_DEMO.tar"
for n in 0 1; do
    printf 'echo decoy>"%s\\decoy_%s_ran.txt"\r\n' "$decoy_win" "$n" >"$decoy_unix/temp_reedforge_$n.bat"
done
decoys=$(cd "$decoy_unix" && ls -A | LC_ALL=C sort | tr '\n' ' ')

reset_installation
temp_win=$(probe_with_literal_temp temp | strip_cr)
[ "$temp_win" = "$TEMP_WIN" ] || fail "the probe's temporary folder $temp_win is not $TEMP_WIN"

probe_with_literal_temp install || fail "probe install failed"
wine_wait

listing=$(temp_folder_listing)
[ "$listing" = "temp_reedforge_0.bat temp_reedforge_1.bat temp_reedforge_Velvetorrent_2_DEMO.tar " ] ||
    fail "the temporary folder holds: $listing"
cmp "$WINE_PAYLOAD_ARCHIVE" "$TEMP_UNIX/temp_reedforge_Velvetorrent_2_DEMO.tar" ||
    fail "the archive in the temporary folder differs from the embedded one"
printf '%s' "tar -xf \"$system\\x%%OS%%y/temp_reedforge_Velvetorrent_2_DEMO.tar\" -C \"C:\\Program Files\\Common Files\\VST3\\Velvetorrent_2_DEMO.vst3\"" >expected_extract.bat
cmp expected_extract.bat "$TEMP_UNIX/temp_reedforge_0.bat" || fail "batch file 0 differs"
cmp "$WINE_EXPECTED/register.bat" "$TEMP_UNIX/temp_reedforge_1.bat" || fail "batch file 1 differs"

listing=$(cd "$decoy_unix" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "$decoys" ] || fail "a decoy batch file ran: the decoy folder holds $listing"
listing=$(ls -A "$BUNDLE")
[ "$listing" = uninstall.bat ] || fail "the bundle folder holds: $listing"
if uninstall_key_values >/dev/null 2>&1; then
    fail "the registration ran"
fi
