#!/usr/bin/env bash
# The main job: installs what is needed, builds, and runs the several-user session (CREWDESK
# making the site, then two corvan processes on it), writing its transcript and pictures to out/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build"
mkdir -p "$top/out"
# The session appends to the transcript: each run starts it afresh.
: >"$top/out/transcript.txt"
"$top/examples/group_session/run_session.sh" "$top/build" "$top/out"
