#!/usr/bin/env bash
# The Windows build under Wine: the whole "setup.exe -s" process beside a bare wxMSW program
# that creates and closes a hidden frame (bench_hidden_frame.exe), wall time over several runs
# each; then setup.exe's stripped size beside the payload archive it carries. Prints figures
# and the team's targets beside them; it fails on none of them.
#
# bench/wine_bench.sh [runs] [Windows build folder], after a build; the folder defaults to
# build/windows. The prefix is a fresh one of its own in a scratch folder, made as the Wine
# tests make theirs (tests/wine), and removed afterwards. Without a display it runs under Xvfb.
# One wineserver, started persistent, serves every run, so no run pays for starting it.
# setup.exe's time ends when it does: the batch files it starts run on detached, and are waited
# for between runs only so that they do not compete with the next one.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
windows=$(realpath "${2:-$repo/build/windows}")
setup_exe=$windows/bin/setup.exe
hidden_exe=$windows/bin/bench_hidden_frame.exe
payload=$windows/src/install/payload.tar
for file in "$setup_exe" "$hidden_exe" "$windows/bin/probe.exe" "$windows/bin/spy.exe" \
    "$payload"; do
    [ -f "$file" ] || { echo "build first: $file is missing" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$runs" "$windows"
fi

# --- Sizes -------------------------------------------------------------------------------------

mib()
{
    awk -v bytes="$1" 'BEGIN { printf "%.2f MiB", bytes / 1048576 }'
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/wine-bench.XXXXXX")
cleanup()
{
    # The server of this prefix, and every program still running in it: all started here.
    WINEPREFIX="$scratch/prefix" timeout 60 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$scratch"
}
trap cleanup EXIT
stripped_size()
{
    x86_64-w64-mingw32-strip -o "$scratch/stripped.exe" "$1"
    stat -c %s "$scratch/stripped.exe"
}
setup_size=$(stripped_size "$setup_exe")
hidden_size=$(stripped_size "$hidden_exe")
payload_size=$(stat -c %s "$payload")
rm -f "$scratch/stripped.exe"

# --- The prefix --------------------------------------------------------------------------------

export WINE_TEST_ROOT=$scratch WINE_PROBE=$windows/bin/probe.exe WINE_SPY=$windows/bin/spy.exe
export WINE_SETUP=$setup_exe WINE_PAYLOAD_ARCHIVE=$payload WINE_PAYLOAD_DIR=$repo/payload
export WINE_EXPECTED=$repo/tests/wine/expected WINE_DISPLAY=$DISPLAY
echo "making a fresh Wine prefix in $scratch/prefix"
bash "$repo/tests/wine/make_prefix.sh" >/dev/null
source "$repo/tests/wine/lib.sh"
cp "$hidden_exe" "$WINEPREFIX/drive_c/setup/bench_hidden_frame.exe"
enter_scratch bench

wineserver -p
# Brings up the prefix's own services and desktop, which stay up with the server.
wine_run cmd /c exit
temp_win=$(system_temp)
temp_unix=$(winepath -u "$temp_win")

# Process ids of the programs that setup.exe starts, while any of them runs in this prefix
# (those of other prefixes on the machine are not counted).
installation_processes()
{
    local pid
    for pid in $(pgrep -x 'setup\.exe|cmd\.exe|reg\.exe|tar'); do
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid"
    done
}

# Waits until the batch files that setup.exe started have ended and the installation they
# complete is all there; fails after a minute.
wait_for_installation()
{
    local deadline=$((SECONDS + 60))
    until [ -z "$(installation_processes)" ] &&
        (check_installation "$temp_win" >/dev/null 2>&1); do
        [ $SECONDS -lt $deadline ] ||
            fail "setup.exe -s left no complete installation: $(check_installation "$temp_win" 2>&1)"
        sleep 0.05
    done
}

# Wall time of one start, in microseconds, from start until the process ends.
time_run()
{
    local start end
    start=${EPOCHREALTIME/./}
    wine_run "$@" >/dev/null 2>&1 || fail "$* ended with $?"
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}

setup_times=()
hidden_times=()
for ((round = 0; round <= runs; round++)); do # round 0 only warms the caches
    reset_installation
    rm -f "$temp_unix"/temp_reedforge_*
    setup_time=$(time_run 'C:\setup\setup.exe' -s)
    wait_for_installation
    hidden_time=$(time_run 'C:\setup\bench_hidden_frame.exe')
    if [ "$round" -gt 0 ]; then
        setup_times+=("$setup_time")
        hidden_times+=("$hidden_time")
    fi
done

# --- Figures -----------------------------------------------------------------------------------

# "min median max" in milliseconds of the microsecond times given.
summary()
{
    printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 / 1000 }
        END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f\n", t[1], m, t[NR] }'
}

read -r setup_min setup_median setup_max <<<"$(summary "${setup_times[@]}")"
read -r hidden_min hidden_median hidden_max <<<"$(summary "${hidden_times[@]}")"

# "met" or "not met" for a figure against its target, both numbers.
against()
{
    awk -v value="$1" -v target="$2" 'BEGIN { print (value <= target ? "met" : "not met") }'
}

ratio=$(awk -v a="$setup_median" -v b="$hidden_median" 'BEGIN { printf "%.2f", a / b }')
echo
echo "$(wine --version), whole process under one running wineserver,"
echo "$runs runs each after one warm-up round"
printf '%-24s %12s %8s %8s\n' program 'wall ms min' median max
printf '%-24s %12s %8s %8s\n' 'setup.exe -s' "$setup_min" "$setup_median" "$setup_max"
printf '%-24s %12s %8s %8s\n' bench_hidden_frame.exe "$hidden_min" "$hidden_median" \
    "$hidden_max"
echo "median ratio setup/hidden: $ratio (target <= 1.3: $(against "$ratio" 1.3))"

difference=$((setup_size - payload_size))
echo
echo "stripped sizes"
printf '%-24s %10s (%d bytes)\n' setup.exe "$(mib "$setup_size")" "$setup_size"
printf '%-24s %10s (%d bytes)\n' payload.tar "$(mib "$payload_size")" "$payload_size"
printf '%-24s %10s (target <= 5 MiB: %s)\n' 'setup.exe - payload' "$(mib "$difference")" \
    "$(against "$difference" $((5 * 1048576)))"
printf '%-24s %10s (%d bytes)\n' bench_hidden_frame.exe "$(mib "$hidden_size")" "$hidden_size"
