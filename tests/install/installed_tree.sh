#!/usr/bin/env bash
# Installs a build into a scratch prefix with cmake --install, checks that the desktop entry, the
# AppStream metadata and the icons are where a desktop looks for them and pass their validators, and
# starts the installed program from its desktop entry.
# Usage: installed_tree.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
here=$(dirname "$0")
rm -rf "$work"
cmake --install "$build" --prefix "$work/usr" >/dev/null
"$here/validate_tree.sh" "$work/usr"
"$here/start_installed.sh" "$work/usr" "$work/run"
