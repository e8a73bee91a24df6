#!/usr/bin/env bash
# Two network namespaces joined by a veth pair, the server in one, the players in the other. The traffic
# between them is dropped with nftables, first briefly (TCP carries the connections over it), then for
# longer than the server's ping timeout (the server lets the connections go, keeps the seats, the
# computer plays the timed-out turns, and the players rejoin once the network heals). Every match must
# end with no error. Needs root and `ip netns`; skips (77) otherwise.
#   partition.sh SERVER LOAD
set -uo pipefail
server=$1 load=$2
if [[ $(id -u) -ne 0 ]]; then echo "SKIP: the partition test needs root for ip netns and nft"; exit 77; fi
if ! command -v ip >/dev/null || ! command -v nft >/dev/null; then echo "SKIP: needs ip (iproute2) and nft (nftables)"; exit 77; fi
tag=vp$$
a=${tag}a b=${tag}b
if ! ip netns add "$a" 2>/dev/null; then echo "SKIP: network namespaces are not available here"; exit 77; fi
work=$(mktemp -d)
cleanup() {
  [[ -n ${spid:-} ]] && kill "$spid" 2>/dev/null
  ip netns del "$a" 2>/dev/null
  ip netns del "$b" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
ip netns add "$b"
# The veth pair's two ends live only in the two namespaces made above, and the addresses are given
# inside them: nothing of this link reaches the machine's own network. Stop if any step fails.
{ ip link add "${tag}x" type veth peer name "${tag}y" &&
  ip link set "${tag}x" netns "$a" &&
  ip link set "${tag}y" netns "$b" &&
  ip -n "$a" addr add 10.231.7.1/30 dev "${tag}x" &&
  ip -n "$b" addr add 10.231.7.2/30 dev "${tag}y"; } || { ip link del "${tag}x" 2>/dev/null; echo "FAIL: the test's link between its namespaces"; exit 1; }
for ns in "$a" "$b"; do ip -n "$ns" link set lo up; done
ip -n "$a" link set "${tag}x" up
ip -n "$b" link set "${tag}y" up

cut() { ip netns exec "$a" nft -f - <<NFT
table inet partition {
  chain input { type filter hook input priority 0; policy accept; iifname "${tag}x" drop; }
  chain output { type filter hook output priority 0; policy accept; oifname "${tag}x" drop; }
}
NFT
}
heal() { ip netns exec "$a" nft delete table inet partition; }

ip netns exec "$a" "$server" --listen 10.231.7.1 --port 0 --no-journal --ping 2 --max-per-address 1000 \
  --rate 1000 --burst 1000 >"$work/out" 2>"$work/err" &
spid=$!
for _ in $(seq 50); do grep -q listening "$work/out" && break; sleep 0.1; done
url=$(sed -n 's/^listening on //p' "$work/out")
[[ -n $url ]] || { echo "FAIL: the server did not start"; cat "$work/err"; exit 1; }

status=0
run() { # name, seconds before the cut, seconds cut, turn timeout
  local name=$1 before=$2 length=$3 timeout=$4
  ip netns exec "$b" "$load" --server "$url" --any-address --tables 4 --players 4 --people 2 --matches 1 \
    --human first --turn-timeout "$timeout" --time-limit 60 >"$work/$name" 2>&1 &
  local lpid=$!
  sleep "$before"; cut; sleep "$length"; heal
  if wait "$lpid"; then
    echo "ok: $name: $(grep -E '^(matches|errors|reconnects)' "$work/$name" | tr '\n' ' ')"
  else
    echo "FAIL: $name"; cat "$work/$name"; status=1
  fi
}
# Shorter than the server's ping timeout (4 s) and than a turn: nothing is noticed but a delay.
run "brief drop" 0.5 1.5 10
# Longer: the server drops the connections and its computer plays the persons' turns meanwhile.
run "long cut" 0.5 7 1
exit $status
