#!/usr/bin/env bash
# Configures into build/ and builds everything (the targets named on the command line, if any).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
    targets=()
    for target in "$@"; do targets+=(--target "$target"); done
    cmake --build build -j"$(nproc)" "${targets[@]}"
else
    cmake --build build -j"$(nproc)"
fi
