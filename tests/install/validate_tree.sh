#!/usr/bin/env bash
# Checks an installed tree under PREFIX: the program, the desktop entry (desktop-file-validate), the
# AppStream metadata (appstreamcli validate --no-net) and the hicolor icons.
# Usage: validate_tree.sh PREFIX
set -euo pipefail
prefix=$1 id=org.ventora.Ventora
[[ -x $prefix/bin/ventora ]] || { echo "no program in $prefix/bin" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "desktop-file-validate: $id.desktop is valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$icon" | grep -q "PNG image data, $size x $size" || { echo "missing or wrong icon: $icon" >&2; exit 1; }
done
echo "icons: hicolor 16 to 256 pixels"
