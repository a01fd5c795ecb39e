#!/usr/bin/env bash
# two-games.sh BUILD: two games meet on one server. They join a tournament, one robs the other in a hack raid of three
# raid symbols, which the victim finds in the mail and the balance, one cannot take the other's name, neither can read
# the other's save, and the server is killed and has forgotten nothing.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
declare -A orders answers
processes=()
trap '{ kill -KILL "${processes[@]}"; wait; } 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    tail -n 5 "$scratch"/*.log >&2
    exit 1
}

# A tournament and a hack attack that last all week.
cat >"$scratch/rota.json" <<'ROTA'
{"weekMinutes": 10080,
 "events": [{"kinds": ["StrawberryTournament"], "startHour": 0, "hours": 168}],
 "weekdayEvents": [{"kinds": ["HackAttack"], "startHour": 0, "hours": 168}]}
ROTA
key=$(sed -n 's/.*"serverKey": "\(.*\)".*/\1/p' assets/settings.json)
mkfifo "$scratch/listening"

# start_server PORT
start_server() {
    "$build/hollyfen-server" --db "$scratch/server.db" --server-key "$key" --listen "127.0.0.1:$1" \
        --rota "$scratch/rota.json" >"$scratch/listening" 2>"$scratch/server.log" &
    server=$!
    processes+=("$server")
    read -r _ _ address <"$scratch/listening" || fail "the server did not start"
}

start_game() {
    mkfifo "$scratch/$1.in" "$scratch/$1.out"
    "$build/hollyfen-play" --data "$scratch/$1" --server "http://$address" --skip-intro --quiet \
        <"$scratch/$1.in" >"$scratch/$1.out" 2>"$scratch/$1.log" &
    processes+=($!)
    exec {to}>"$scratch/$1.in" {from}<"$scratch/$1.out"
    orders[$1]=$to answers[$1]=$from
}

# tell GAME COMMAND...
tell() {
    printf '%s\n' "${@:2}" >&"${orders[$1]}"
}

# ask GAME WHAT
ask() {
    tell "$1" "get $2"
    read -r -u "${answers[$1]}" answer || fail "$1 has stopped"
    echo "$answer"
}

# expect GAME WHAT VALUE: the server may need a moment.
expect() {
    for _ in $(seq 30); do
        answer=$(ask "$1" "$2")
        [[ $answer == "$3" ]] && return
        tell "$1" "wait 0.5"
    done
    fail "$1 has '$answer' for $2, and not '$3'"
}

start_server 0
for game in ann bea; do
    start_game $game
    # A purchase opens the events to a player who has not spun yet, and seven saves make a copy.
    tell $game "set data tEvent_Vip1 true"
    tell $game "start-pack AchievementPack0" "until open AchievementPackWindow" "tap AchievementPackWindow/buy" \
        "tap StoreSheet/confirm" "until visible energyOverlay" "relaunch" "set Money 4242"
    # The start asks for a name for the boards, and then shows the tournament, the hack attack and the mail.
    tell $game "until open ChangeNameWindow" "tap ChangeNameWindow/close" "until open StrawberryTournamentWindow" \
        "tap StrawberryTournamentWindow/close" "until open HackAttackIntroWindow" "tap HackAttackIntroWindow/next" \
        "tap HackAttackIntroWindow/next" "tap HackAttackIntroWindow/next" "until open HackAttackWindow" \
        "tap HackAttackWindow/close" "until open MailWindow" "tap MailWindow/close" "until closed MailWindow"
    for jewels in $(seq 8); do
        tell $game "set Jewelry $jewels" "wait 0.1"
    done
done
ann=$(ask ann "account id")
bea=$(ask bea "account id")

tell ann "score 12"
tell bea "score 30" "rob 40"
expect bea "score $bea" 30
expect ann "score $bea" 30
expect bea "score $ann" 12

# The server picks the victim of each raid, another player half of the time, so ann raids until it is bea. Raids
# come no faster than every five seconds after the first three.
victim=$(ask bea "account name")
for raid in $(seq 12); do
    tell ann "next-spin Raid Raid Raid" "until tappable SpinButton" "tap SpinButton" "until tappable spot1"
    title=$(ask ann "text raidTitle")
    tell ann "wait 1.5" "tap spot1" "wait 2" "tap spot2" "wait 2" "tap spot3" "until tappable raidWin/ok"
    stolen=$(ask ann "text raidWin/total" | sed 's/<[^>]*>//g')
    tell ann "tap raidWin/ok" "until idle" "until tappable SpinButton"
    [[ $title == *"$victim"* ]] && break
    ((raid < 12)) || fail "no raid of ann's found bea"
    sleep 5
done
((stolen > 0)) || fail "ann's raid on bea took nothing"
robbery="$stolen by $(ask ann "account name")"
expect bea robbery "$robbery"
tell bea "until tappable hackAttackButton" "tap hackAttackButton" "until open HackAttackWindow"
expect bea BitCoins $((40 - stolen))
tell bea "tap HackAttackWindow/close" "until closed HackAttackWindow"

# A name that the other player has is refused, the account keeps its own, and the avatar chosen with it still arrives.
own=$(ask ann "account name")
tell ann "open ChangeNameWindow" "tap ChangeNameWindow/rename"
for _ in $(seq 15); do
    tell ann "key Backspace"
done
tell ann "type $(ask bea "account name")" "key Return" "tap accept" "until closed ChangeNameWindow" "tap avatarButton" \
    "until open AvatarsWindow" "tap UI_profile_icon_03" "tap accept" "until closed AvatarsWindow"
expect ann "account avatar" UI_profile_icon_03
expect ann "account name" "$own"
expect ann "text nameField/label" "$own"

expect ann "server-copy $ann" read
expect bea "server-copy $bea" read
expect ann "server-copy $bea" none
expect bea "server-copy $ann" none

kill -KILL "$server"
wait "$server" 2>/dev/null || true
start_server "${address##*:}"

# One game finds its way back in mid-play, and the other has lost its device's save meanwhile.
tell bea reinstall
expect ann "score $bea" 30
expect bea Money 4242
expect bea robbery "$robbery"
expect bea BitCoins $((40 - stolen))
expect bea "score $ann" 12
echo "Two games met, and the server kept all that it had"
