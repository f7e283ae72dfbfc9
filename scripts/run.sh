#!/usr/bin/env bash
# The main job: installs what is needed, builds, and runs the example session, writing its
# transcript to out/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
mkdir -p "$top/out"
"$top/build/bin/dialog_demo" | tee "$top/out/transcript.txt"
