#!/usr/bin/env bash
# Checks an installed tree under PREFIX: the program, the desktop entry (desktop-file-validate), the
# AppStream metadata (appstreamcli validate --no-net) with its licence, address and screenshot, the
# copyright file and the hicolor icons.
# Usage: validate_tree.sh PREFIX
set -euo pipefail
prefix=$1 id=org.ventora.Ventora
[[ -x $prefix/bin/ventora ]] || { echo "no program in $prefix/bin" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "desktop-file-validate: $id.desktop is valid"
grep -q '^StartupWMClass=Ventora$' "$prefix/share/applications/$id.desktop" ||
    { echo "the desktop entry names no StartupWMClass" >&2; exit 1; }
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
for element in '<project_license>MIT</project_license>' '<url type="homepage">https://' '<screenshot type="default">' \
    '<image>https://'; do
    grep -qF "$element" "$metainfo" || { echo "the AppStream metadata lacks $element" >&2; exit 1; }
done
copyright=$prefix/share/doc/ventora/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
    grep -q '^License: Expat' "$copyright" && grep -q 'Permission is hereby granted' "$copyright" ||
    { echo "missing or incomplete copyright file: $copyright" >&2; exit 1; }
echo "copyright: $copyright, the MIT (Expat) licence"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$icon" | grep -q "PNG image data, $size x $size" || { echo "missing or wrong icon: $icon" >&2; exit 1; }
done
echo "icons: hicolor 16 to 256 pixels"
