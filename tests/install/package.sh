#!/usr/bin/env bash
# Builds the Debian package of a build with CPack, checks that its dependencies were worked out from the
# program, unpacks it into a scratch root, validates the tree and starts the program from it.
# Usage: package.sh BUILD_DIR WORK_DIR   (prints the package's path last)
set -euo pipefail
build=$(realpath "$1") work=$2
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    { echo "the package's dependencies were not worked out from the program: '$depends'" >&2; exit 1; }
echo "Depends: $depends"
dpkg-deb -x "$deb" "$work/root"
"$here/validate_tree.sh" "$work/root/usr"
"$here/start_installed.sh" "$work/root/usr" "$work/run"
echo "$deb"
