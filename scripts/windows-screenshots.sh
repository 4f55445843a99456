#!/usr/bin/env bash
# Builds, then saves the four states of the wizard as the Windows build shows them under Wine
# (page 1, page 1 with its warning, page 2, page 3) in build/screenshots/windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
ctest -R '^wine\.prefix$' --output-on-failure >/dev/null
source tests/wine/environment.sh
out="$PWD/screenshots/windows"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash ../tests/wine/with-display.sh python3 "$PWD/../tests/wine/setup_wine.py" --screenshots "$out"
