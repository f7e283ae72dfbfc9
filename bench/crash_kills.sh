#!/bin/sh
# Kills a writer 1000 times (or $1 times) at random points in each crash test (keyed records, read
# by a fresh opener and by readers kept open, and single keys) and checks the files
# after each kill; prints "N kills, M inconsistent afterwards ..." per run. Run from the source directory
# after a build into build/.
set -e
rounds=${1:-1000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
TMPDIR=$dir ACCESS_CRASH_ROUNDS=$rounds build/bin/access_tests --gtest_filter='JournalCrash.*' | grep -E 'kills|FAILED|PASSED'
