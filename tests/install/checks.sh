# Shared by the install and session checks: what a run of the program must not have done, read from
# the strace log of the run and from its fresh HOME.
# Usage: check_run TRACE HOME WHAT
check_run() {
    local trace=$1 home=$2 what=$3 failed=0
    if grep -E 'execve\("[^"]*dbus-launch"' "$trace" >/dev/null; then
        echo "$what: started a session bus:" >&2
        grep -E 'execve\("[^"]*dbus-launch"' "$trace" | head -3 >&2
        failed=1
    fi
    # Opened for writing, created, made or renamed anything under HOME, even if it is gone again.
    if grep -E "\"$home[/\"]" "$trace" |
        grep -E 'O_WRONLY|O_RDWR|O_CREAT|mkdir|rename|unlink|creat\(|truncate|symlink|link\(' >/dev/null; then
        echo "$what: wrote under HOME:" >&2
        grep -E "\"$home[/\"]" "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|mkdir|rename|unlink|creat\(|truncate|symlink|link\(' |
            head -5 >&2
        failed=1
    fi
    if [[ -n $(find "$home" -mindepth 1 -print -quit) ]]; then
        echo "$what: left files under HOME:" >&2
        find "$home" -mindepth 1 | head -5 >&2
        failed=1
    fi
    return $failed
}

# A fresh HOME and no session bus, as a desktop session without one would start the program.
fresh_session() {
    local home=$1
    rm -rf "$home"
    mkdir -p "$home"
    export HOME=$home
    unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    unset QT_QPA_PLATFORM
    # The sanitizer build's leak check cannot run under strace; the other tests run it.
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
}
