#!/bin/sh
# tar.exe for the test prefix, where Wine has none: GNU tar, with every Windows path among the
# arguments turned into a Unix path. Wine runs this script as a Unix program.
for arg in "$@"; do
    shift
    case "$arg" in
    [A-Za-z]:[\\/]*) arg=$(winepath -u "$arg") || exit 2 ;;
    esac
    set -- "$@" "$arg"
done
exec tar "$@"
