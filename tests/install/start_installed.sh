#!/usr/bin/env bash
# Starts an installed program as the desktop does, from the Exec line of its desktop entry with the
# prefix's bin first on PATH, on a private X server under strace, with a fresh HOME and no session bus.
# Once its window is up it is stopped. Fails when no window comes up, when its WM_CLASS is not the
# desktop entry's StartupWMClass (the desktop would not match the window to its entry), or when the
# program wrote under HOME or started a bus.
# Usage: start_installed.sh PREFIX WORK_DIR
set -euo pipefail
prefix=$(realpath "$1") work=$2
. "$(dirname "$0")/checks.sh"
desktop=$prefix/share/applications/org.ventora.Ventora.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $exec_line ]] || { echo "no Exec line in $desktop" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
fresh_session "$work/home"
export PATH=$prefix/bin:$PATH VENTORA_EXEC=$exec_line VENTORA_TRACE=$work/trace VENTORA_WM_CLASS=$wm_class
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -u
    # shellcheck disable=SC2086 # the Exec line is split into words as the desktop splits it
    strace -f -qq -e trace=execve,%file -o "$VENTORA_TRACE" $VENTORA_EXEC &
    tracer=$!
    window=$(timeout 60 xdotool search --sync --name "^Ventora\$" | head -n1) || window=""
    # WM_CLASS(STRING) = "instance", "class". The first window found by name may still be without its
    # class, or be replaced by the one Qt maps, so every window of that name is asked, for a bounded while.
    class=""
    if [[ -n $window ]]; then
        for _ in $(seq 50); do
            for w in $(xdotool search --name "^Ventora\$" 2>/dev/null); do
                c=$(xprop -id "$w" WM_CLASS 2>/dev/null | sed -n "s/.*, \"\(.*\)\"\$/\1/p")
                [[ -n $c ]] && { window=$w class=$c; break; }
            done
            [[ -n $class ]] && break
            sleep 0.2
        done
    fi
    program=$(pgrep -P "$tracer" | head -n1)
    [[ -n $program ]] && kill "$program"
    wait "$tracer" || true
    [[ -n $window ]] || { echo "the window of the installed program did not come up" >&2; exit 1; }
    echo "the installed program is up: window $window"
    [[ $class == "$VENTORA_WM_CLASS" ]] ||
        { echo "the window'"'"'s WM_CLASS class is \"$class\", the desktop entry'"'"'s StartupWMClass \"$VENTORA_WM_CLASS\"" >&2; exit 1; }
    echo "WM_CLASS class $class matches StartupWMClass"
'
check_run "$work/trace" "$HOME" "the installed program"
