#!/usr/bin/env bash
# The main job: installs what is needed, builds, and runs the example sessions, writing their
# transcripts and pictures to out/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
mkdir -p "$top/out"
"$top/build/bin/dialog_demo" | tee "$top/out/transcript.txt"
"$top/build/bin/picture_demo" "$top/out" | tee "$top/out/pictures.txt"
# The several-user session (two corvan processes on one site), appended to the transcript.
"$top/examples/group_session/run_session.sh" "$top/build" "$top/out"
