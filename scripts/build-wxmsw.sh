#!/usr/bin/env bash
# Builds wxWidgets 3.2 for Windows (wxMSW, static, 64-bit) with mingw-w64 from Debian's own
# source package, once per machine, and prints the folder it is installed in.
#
# The result lives outside the checkout, in a cache folder keyed by the source version and the
# build options, so ./test and CI on the same machine build it once. The source comes through
# apt-get with its usual signature checks, but from a private sources list and state folder, so
# the machine's own apt set-up is left as it was. The mirror is the one the machine already uses.
#
#   scripts/build-wxmsw.sh            build if needed; the prefix goes to standard output
#   SETUP_WX_CACHE=/some/folder ...   where the cache lives (default ~/.cache/reedforge-setup)
set -euo pipefail

source_package=wxwidgets3.2
source_version=3.2.2+dfsg-2
triplet=x86_64-w64-mingw32

# The program needs only wxWidgets' base and core libraries; everything else is switched off,
# which also keeps setup.exe small. The dfsg source has no bundled png, jpeg, tiff, zlib or expat.
# Sections per function let the program's link drop what it never calls. The standard library
# build (--enable-stl) lets the toolkit's report of an unhandled exception name the standard
# exception's type and message instead of "unknown exception".
configure_options=(
    --host=$triplet --disable-shared --with-msw
    --without-libpng --without-libjpeg --without-libtiff --without-expat --without-zlib
    --without-liblzma --with-regex=builtin --disable-svg
    --disable-html --disable-richtext --disable-stc --disable-propgrid --disable-ribbon
    --disable-aui --disable-xrc --disable-webview --disable-mediactrl --without-opengl
    --disable-debug_info --disable-precomp-headers
    --enable-stl
    "CC=$triplet-gcc-posix" "CXX=$triplet-g++-posix"
    "CFLAGS=-Os -ffunction-sections -fdata-sections"
    "CXXFLAGS=-Os -ffunction-sections -fdata-sections"
)

say() { echo "[wxMSW] $*" >&2; }

compiler_version=$("$triplet-g++-posix" -dumpfullversion 2>/dev/null || echo none)
key=$(printf '%s\n' "$source_version" "$compiler_version" "${configure_options[@]}" |
    sha256sum | cut -c1-12)
cache=${SETUP_WX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/reedforge-setup}
prefix="$cache/wxmsw-$source_version-$key"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# One build at a time: a second caller (./run beside ./test, say) waits for the first.
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
    say "waiting for another build of wxMSW on this machine"
    flock 9
fi
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-$source_version-$key"
log="$cache/wxmsw-$source_version-$key.log"
rm -rf "$work" "$prefix"
mkdir -p "$work"
: >"$log"

fail() {
    say "failed: $1; the build's own output is in $log"
    tail -n 30 "$log" >&2 || true
    exit 1
}

# A private apt: the machine's sources turned into deb-src entries, lists kept in the work folder.
apt_dir="$work/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" \
        >>"$apt_dir/sources.list.d/machine.list"
done
apt_options=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
)

say "fetching the $source_package $source_version source package (apt-get source)"
apt-get "${apt_options[@]}" update >>"$log" 2>&1 || fail "apt-get update of the source lists"
(cd "$work" && apt-get "${apt_options[@]}" source "$source_package=$source_version") \
    >>"$log" 2>&1 || fail "apt-get source"
src=$(find "$work" -maxdepth 1 -type d -name 'wxwidgets3.2-*' | head -n1)
[ -n "$src" ] || fail "the unpacked source folder is missing"

jobs=$(nproc)
say "configuring wxMSW for $triplet (a few minutes)"
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" --prefix="$prefix" "${configure_options[@]}") \
    >>"$log" 2>&1 || fail "configure"

say "compiling wxMSW with $jobs jobs (about 6 minutes on 8 cores, longer on fewer)"
make -C "$work/build" -j"$jobs" >>"$log" 2>&1 || fail "make"

say "installing wxMSW into $prefix"
make -C "$work/build" install >>"$log" 2>&1 || fail "make install"
touch "$prefix/.complete"
rm -rf "$work"
say "done"
echo "$prefix"
