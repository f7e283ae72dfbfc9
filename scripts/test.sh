#!/usr/bin/env bash
# Runs every test of the build tree made by scripts/run.sh (builds it first if needed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
"$top/scripts/build.sh" "$dir"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
