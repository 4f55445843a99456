#!/usr/bin/env bash
# Builds the program and runs every benchmark; each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --target bench
