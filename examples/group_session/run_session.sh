#!/usr/bin/env bash
# The several-user session: a fresh site with Ann Lee and Bob Marsh under OUT/session, Ann's
# corvan session, Ann's module sending "Review" to Bob, and Bob's corvan session, whose poll finds
# the request, enters it into his schedule and shows "Group Appointment Added". Each process is its
# own corvan (or group_site_setup) run; their transcripts are appended to OUT/transcript.txt and
# the pictures written to OUT. Builds nothing; fails when any step fails.
#
#   run_session.sh BUILD_DIR [OUT]      (OUT defaults to out/ at the top of the repository)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
if [ $# -lt 1 ] || [ ! -x "$1/bin/corvan" ] || [ ! -x "$1/bin/group_site_setup" ]; then
  echo "usage: $0 BUILD_DIR [OUT]   (BUILD_DIR must hold bin/corvan and bin/group_site_setup)" >&2
  exit 2
fi
bin=$(cd "$1/bin" && pwd)
out=${2:-$top/out}
mkdir -p "$out"
out=$(cd "$out" && pwd)
transcript=$out/transcript.txt
# The previous run's session directory goes with its link.
if [ -L "$out/session" ]; then
  old=$(readlink "$out/session")
  case "$old" in /tmp/group-session.*) rm -rf "$old" ;; esac
fi
rm -rf "$out/session"
session=$(mktemp -d /tmp/group-session.XXXXXX)
ln -s "$session" "$out/session"
day=2025-03-14

# Runs one step with its output appended to the transcript under a heading; the step's exit code.
step() {
  local title=$1
  shift
  echo "=== group session: $title ===" >>"$transcript"
  local rc=0
  "$@" >>"$transcript" 2>&1 || rc=$?
  echo "=== $title: exit code $rc ===" >>"$transcript"
  if [ "$rc" -ne 0 ]; then echo "group session: $title failed (exit code $rc); see $transcript" >&2; fi
  return "$rc"
}

# corvan for one user started in the background, run in OUT so that the script's pictures land
# there; its transcript goes to SESSION/USER.transcript until it is collected.
start_corvan() {
  (cd "$out" && exec "$bin/corvan" --home "$session/$1" --script "$here/$1.txt") >"$session/$1.transcript" 2>&1 &
}
# Waits for the user's corvan and appends its transcript under a heading; its exit code.
collect_corvan() {
  local title=$1 user=$2 pid=$3 rc=0
  wait "$pid" || rc=$?
  {
    echo "=== group session: $title ==="
    cat "$session/$user.transcript"
    echo "=== $title: exit code $rc ==="
  } >>"$transcript"
  if [ "$rc" -ne 0 ]; then echo "group session: $title failed (exit code $rc); see $transcript" >&2; fi
  return "$rc"
}
# Waits until the file holds the text (at most 60 seconds) while the process runs; false when it
# never does.
wait_for_text() {
  local file=$1 text=$2 pid=$3
  for _ in $(seq 600); do
    if grep -qF "$text" "$file" 2>/dev/null; then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then grep -qF "$text" "$file" 2>/dev/null; return; fi
    sleep 0.1
  done
  return 1
}

step "site and homes" "$bin/group_site_setup" "$session"
# Ann's organiser runs while her module sends; Bob's is started once the request is on the site,
# so that his first poll finds it, and may run beside Ann's.
start_corvan ann
ann=$!
if ! wait_for_text "$session/ann.transcript" 'TEAMCAL.DLL loaded' "$ann"; then
  collect_corvan "Ann Lee's corvan, started before the send" ann "$ann" || true
  echo "group session: Ann Lee's corvan never loaded TEAMCAL; see $transcript" >&2
  exit 1
fi
step "Ann Lee's module sends \"Review\" to Bob Marsh" "$bin/group_site_setup" send --home "$session/ann" --date "$day"
start_corvan bob
bob=$!
ann_rc=0
collect_corvan "Ann Lee's corvan, started before the send" ann "$ann" || ann_rc=$?
collect_corvan "Bob Marsh's corvan" bob "$bob"
[ "$ann_rc" -eq 0 ]
step "Bob Marsh's schedule afterwards" "$bin/group_site_setup" schedule --home "$session/bob" --date "$day"
for picture in ann_module.png bob_added.png bob_screen.png; do
  if [ ! -s "$out/$picture" ]; then echo "group session: $out/$picture was not written" >&2; exit 1; fi
done
echo "group session: done; pictures ann_module.png, bob_added.png, bob_screen.png in $out"
