#!/usr/bin/env bash
# A short ventora-load run against a fresh server: two- and four-seat tables, strong computer seats with
# a small search, every policy of the scripted persons. Every match must end with no error.
#   load.sh SERVER LOAD
set -uo pipefail
server=$1 load=$2
work=$(mktemp -d)
"$server" --port 0 --journal "$work/journal.sqlite" --max-per-address 1000 --rate 1000 --burst 1000 \
  --strong rollouts=48,worlds=8 >"$work/out" 2>"$work/err" &
spid=$!
trap 'kill $spid 2>/dev/null; wait $spid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do grep -q listening "$work/out" && break; sleep 0.1; done
url=$(sed -n 's/^listening on //p' "$work/out")
[[ -n $url ]] || { echo "FAIL: the server did not start"; cat "$work/err"; exit 1; }
status=0
for args in "--tables 6 --players 2 --matches 2 --human random" \
            "--tables 4 --players 4 --people 2 --computer mixed --human ai" \
            "--tables 4 --players 4 --people 1 --computer strong --human first"; do
  # shellcheck disable=SC2086
  if "$load" --server "$url" $args --time-limit 100 >"$work/load" 2>&1; then
    echo "ok: $args: $(grep -E '^(matches|errors)' "$work/load" | tr '\n' ' ')"
  else
    echo "FAIL: $args"; cat "$work/load"; status=1
  fi
done
kill -TERM $spid; wait $spid || { echo "FAIL: the server did not end cleanly on SIGTERM"; status=1; }
spid=
exit $status
