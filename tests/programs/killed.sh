#!/usr/bin/env bash
# killed.sh BUILD [TIMES]: kills the game at random moments while it saves on every frame. Each next start must find a
# whole save, and never one older than it found before.
set -euo pipefail
play=$1/hollyfen-play
times=${2:-200}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/answers"

fail() {
    echo "FAILED after $round kills: $*" >&2
    exit 1
}

# Coins only ever rise, from round to round and within one.
script() {
    echo "get Money"
    for ((coins = round * 100000; coins < (round + 1) * 100000; ++coins)); do
        printf 'set Money %d\nwait 0.02\n' "$coins" || return 0
    done
}

echo "wait 0.1" | "$play" --data "$scratch/data" --server none --skip-intro --quiet 2>"$scratch/log"
previous=0
for ((round = 1; round <= times + 1; ++round)); do
    "$play" --data "$scratch/data" --server none --skip-intro --quiet < <(script) >"$scratch/answers" 2>"$scratch/log" &
    game=$!
    read -r coins <"$scratch/answers" || fail "the game did not start: $(cat "$scratch/log")"
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true

    [[ ! -e $scratch/data/save.dat.unreadable-1 ]] || fail "the save was damaged"
    ((coins >= previous)) || fail "the coins went back from $previous to $coins"
    previous=$coins
done
((previous > 100000)) || fail "nothing was ever saved"
echo "The save came through $times kills"
