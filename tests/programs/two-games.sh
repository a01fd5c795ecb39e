#!/usr/bin/env bash
# two-games.sh BUILD: two games meet on one server. They join a tournament, rob each other in hack raids of three raid
# symbols, one cannot take the other's name, neither can read the other's save, and the server is killed and has
# forgotten nothing.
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

# expect_bitcoins GAME VALUE: the balance as the hack attack's window reads it from the server.
expect_bitcoins() {
    tell "$1" "until tappable hackAttackButton" "tap hackAttackButton" "until open HackAttackWindow"
    expect "$1" BitCoins "$2"
    tell "$1" "tap HackAttackWindow/close" "until closed HackAttackWindow"
}

# raid ROBBER VICTIM: three raid symbols, until the server names the victim, whom the robber's picks then rob; prints
# what they took from the victim and from everyone, bots included. The server picks another player half of the time,
# and raids come no faster than every five seconds after the first three.
raid() {
    local name title stolen total=0
    name=$(ask "$2" "account name")
    for _ in $(seq 16); do
        tell "$1" "next-spin Raid Raid Raid" "until tappable SpinButton" "tap SpinButton" "until tappable spot1"
        title=$(ask "$1" "text raidTitle")
        tell "$1" "wait 1.5" "tap spot1" "wait 2" "tap spot2" "wait 2" "tap spot3" "until tappable raidWin/ok"
        stolen=$(ask "$1" "text raidWin/total" | sed 's/<[^>]*>//g')
        tell "$1" "tap raidWin/ok" "until idle" "until tappable SpinButton"
        total=$((total + stolen))
        if [[ $title == *"$name"* ]]; then
            ((stolen > 0)) || fail "$1's raid on $2 took nothing"
            echo "$stolen $total"
            return
        fi
        sleep 5
    done
    fail "no raid of $1's found $2"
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
tell bea "score 30" "rob 39"
expect bea "score $bea" 30
expect ann "score $bea" 30
expect bea "score $ann" 12

# One robs the other, and the other robs back, each by raids; each victim finds the robber in the mail and the loss in
# the hack attack's balance.
raided=$(raid ann bea)
read -r stolen ann_took <<<"$raided"
robbery="$stolen by $(ask ann "account name")"
expect bea robbery "$robbery"
expect_bitcoins bea $((39 - stolen))
raided=$(raid bea ann)
read -r back bea_took <<<"$raided"
expect ann robbery "$back by $(ask bea "account name")"
expect_bitcoins ann $((ann_took - back))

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
expect bea BitCoins $((39 - stolen + bea_took))
expect bea "score $ann" 12
echo "Two games met, and the server kept all that it had"
