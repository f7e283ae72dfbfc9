#!/usr/bin/env bash
# The several-user session: the administrator's CREWDESK session (admin.txt) making a fresh site
# with Ann Lee and Bob Marsh under OUT/session; their corvan homes on it; a post office where Ann
# and Carol Cole, who is not on the site, have mailboxes; Ann's corvan session, in which she
# connects to Bob's schedule and sends "Review" through Create Group Appointment to him, his
# projector and, as a remote user, to Carol; Carol's mailbox with the meeting request; Bob's corvan
# session, whose poll finds the request, enters it into his schedule, shows "Group Appointment
# Added" and books the projector; Ann's second session, which moves "Review" to 11:00 through Edit
# Group Appointment; Bob's second, whose update moves it in his schedule and the booking; then the
# administrator's Rebuild Files and Purge Appointments, and the engine's checker over the site;
# then, with Bob's organiser open, Ann's session in which she mails Bob with Corvan Mail and drops
# "Review" on its list, and Bob's new-mail alert, mail window and reply. Each process is its own crewdesk, corvan, group_site_setup, postoffice_admin or access_check
# run; their transcripts are appended to OUT/transcript.txt and the pictures written to OUT.
# Builds nothing; fails when any step fails.
#
#   run_session.sh BUILD_DIR [OUT]      (OUT defaults to out/ at the top of the repository)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
if [ $# -lt 1 ] || [ ! -x "$1/bin/crewdesk" ] || [ ! -x "$1/bin/corvan" ] || [ ! -x "$1/bin/group_site_setup" ] ||
  [ ! -x "$1/bin/postoffice_admin" ] || [ ! -x "$1/bin/access_check" ]; then
  echo "usage: $0 BUILD_DIR [OUT]   (BUILD_DIR must hold bin/crewdesk, bin/corvan, bin/group_site_setup, bin/postoffice_admin and bin/access_check)" >&2
  exit 2
fi
bin=$(cd "$1/bin" && pwd)
out=${2:-$top/out}
mkdir -p "$out"
out=$(cd "$out" && pwd)
transcript=$out/transcript.txt
# Each run's session directory is made fresh under $TMPDIR (/tmp when unset), and OUT/session
# links to it. The run holds a lock on the directory's mark for as long as it (or a program it
# started) lives; the mark is locked before it gets its name, so no other run sees it unlocked.
tmp=${TMPDIR:-/tmp}
mark=.made-by-run_session
session=$(mktemp -d "$tmp/group-session.XXXXXX")
exec 9>"$session/.marking"
flock -x 9
mv "$session/.marking" "$session/$mark"
rm -rf "$out/session"
ln -s "$session" "$out/session"
# The older session directories go: only those this script made (they hold the mark, are this
# user's own and no symbolic link) and that no run still holds; this run's own stays.
for old in "$tmp"/group-session.*; do
  if [ "$old" != "$session" ] && [ -d "$old" ] && [ ! -L "$old" ] && [ -O "$old" ] && [ -f "$old/$mark" ] &&
    flock -n -x "$old/$mark" true; then
    rm -rf "$old"
  fi
done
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

# corvan for one user started in the background with the script SCRIPT.txt (USER.txt when not
# given) and any further options, run in OUT so that the script's pictures land there; its
# transcript goes to SESSION/SCRIPT.transcript until it is collected. A run that does not end
# within two minutes is stopped.
start_corvan() {
  local user=$1 script=${2:-$1}
  shift $(($# < 2 ? $# : 2))
  (cd "$out" && CORVAN_MAPI_POSTOFFICE="$session/postoffice" exec timeout 120 "$bin/corvan" --home "$session/$user" \
    --script "$here/$script.txt" "$@") >"$session/$script.transcript" 2>&1 &
}
# Waits for the corvan of the script and appends its transcript under a heading; its exit code.
collect_corvan() {
  local title=$1 script=$2 pid=$3 rc=0
  wait "$pid" || rc=$?
  {
    echo "=== group session: $title ==="
    cat "$session/$script.transcript"
    echo "=== $title: exit code $rc ==="
  } >>"$transcript"
  if [ "$rc" -ne 0 ]; then echo "group session: $title failed (exit code $rc); see $transcript" >&2; fi
  return "$rc"
}

# crewdesk runs in the empty site directory, where File New's directory chooser starts; its
# picture goes next to the site and is moved to OUT with the others.
mkdir "$session/site"
step "the administrator's CREWDESK, making the site" \
  bash -c 'cd "$1" && exec "$2" --script "$3"' crewdesk "$session/site" "$bin/crewdesk" "$here/admin.txt"
mv "$session/crewdesk.png" "$out/crewdesk.png"
step "homes" "$bin/group_site_setup" homes "$session"
# The post office: Ann's and Bob's mailboxes, whose log-ins their homes keep, and Carol's.
step "the post office" bash -c 'printf "%s\n" ann-mail-1 | "$1" "$2" add ann "Ann Lee" &&
  printf "%s\n" carol-mail-2 | "$1" "$2" add carol "Carol Cole" &&
  printf "%s\n" bob-mail-3 | "$1" "$2" add bob "Bob Marsh"' post "$bin/postoffice_admin" "$session/postoffice"
step "Ann Lee's mail log-in" bash -c 'printf "%s\n" ann-mail-1 | "$1" mail-login --home "$2" --mailbox ann' \
  login "$bin/group_site_setup" "$session/ann"
step "Bob Marsh's mail log-in" bash -c 'printf "%s\n" bob-mail-3 | "$1" mail-login --home "$2" --mailbox bob' \
  login "$bin/group_site_setup" "$session/bob"
# Bob's organiser starts once Ann's has sent, so that his first poll finds the request.
start_corvan ann
collect_corvan "Ann Lee's corvan, sending \"Review\" to Bob Marsh and Carol Cole" ann $!
step "Carol Cole's mailbox" "$bin/group_site_setup" mailbox --postoffice "$session/postoffice" --mailbox carol
start_corvan bob
collect_corvan "Bob Marsh's corvan" bob $!
step "Bob Marsh's schedule afterwards" "$bin/group_site_setup" schedule --home "$session/bob" --date "$day"
# Later Ann moves "Review" to 11:00 through Edit Group Appointment; Bob's next update applies it.
start_corvan ann ann_edit
collect_corvan "Ann Lee's corvan, moving \"Review\" to 11:00" ann_edit $!
start_corvan bob bob_moved
collect_corvan "Bob Marsh's corvan, after the change" bob_moved $!
step "Bob Marsh's schedule after the change" "$bin/group_site_setup" schedule --home "$session/bob" --date "$day"
# The administrator's upkeep: Rebuild Files, then Purge Appointments of what lies before 1 March
# 2025 (so "Review" stays); the engine's checker then finds the site whole, and Bob's schedule
# still holds "Review".
step "the administrator's CREWDESK, rebuilding and purging the site" \
  bash -c 'cd "$1" && exec "$2" --script "$3"' crewdesk "$session/site" "$bin/crewdesk" "$here/admin_upkeep.txt"
step "the site checked by the engine's checker" "$bin/access_check" "$session/site"
step "Bob Marsh's schedule after the purge" "$bin/group_site_setup" schedule --home "$session/bob" --date "$day"
# Bob's organiser, on real time, has its mail window open while Ann mails him and drops her
# "Review" on her mail list; its check at the end of its first minute finds the mail.
start_corvan bob bob_mail --real-clock
bob_mail=$!
for _ in $(seq 300); do
  grep -q 'line [0-9]*: advance 62000' "$session/bob_mail.transcript" 2>/dev/null && break
  sleep 0.1
done
start_corvan ann ann_mail
collect_corvan "Ann Lee's corvan, mailing Bob Marsh" ann_mail $!
collect_corvan "Bob Marsh's corvan, told of the new mail" bob_mail "$bob_mail"
step "Ann Lee's mailbox" "$bin/group_site_setup" mailbox --postoffice "$session/postoffice" --mailbox ann
pictures="crewdesk.png ann_module.png ann_menu.png ann_create.png ann_screen.png bob_added.png bob_screen.png
  bob_moved.png bob_mail_alert.png bob_mail.png"
for picture in $pictures; do
  if [ ! -s "$out/$picture" ]; then echo "group session: $out/$picture was not written" >&2; exit 1; fi
done
echo "group session: done; pictures" $pictures "in $out"
