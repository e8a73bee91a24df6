#!/usr/bin/env bash
# Plays a session (tests/ui/session_test.cpp) on a private X server under strace, with a fresh HOME and
# no session bus, and fails if the program wrote anything under HOME or started a bus.
# Usage: session_writes_nothing.sh SESSION_TEST_PROGRAM WORK_DIR
set -euo pipefail
program=$1 work=$2
. "$(dirname "$0")/checks.sh"
rm -rf "$work"
mkdir -p "$work"
fresh_session "$work/home"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    strace -f -qq -e trace=execve,%file -o "$work/trace" "$program"
check_run "$work/trace" "$HOME" "a session of play"
echo "a session of play wrote nothing under HOME and started no session bus"
