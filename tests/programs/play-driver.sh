#!/usr/bin/env bash
# play-driver.sh BUILD: hollyfen-play tells a mistyped option wherever it runs, keeps a data folder to one run as the
# game does, and refuses a script line without end rather than growing without bound.
set -euo pipefail
play=$(realpath "$1/hollyfen-play")
assets=$(realpath assets)
scratch=$(mktemp -d)
first=
trap '{ [[ -n $first ]] && kill "$first"; wait; } 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Away from the asset folder, the option is still what is reported.
mkdir "$scratch/bin"
cp "$play" "$scratch/bin/"
if "$scratch/bin/hollyfen-play" --bogus </dev/null >/dev/null 2>"$scratch/bogus.log"; then
    fail "--bogus was accepted"
fi
grep -q -- '"--bogus"' "$scratch/bogus.log" || fail "--bogus was not named: $(cat "$scratch/bogus.log")"

# A second run on a folder in use stops before it touches anything.
mkfifo "$scratch/hold"
"$play" --quiet --bare --assets "$assets" --data "$scratch/data" <"$scratch/hold" >/dev/null 2>&1 &
first=$!
exec 3>"$scratch/hold"
sleep 2
if echo 'wait 1' | "$play" --quiet --bare --assets "$assets" --data "$scratch/data" >/dev/null 2>"$scratch/second.log"; then
    fail "a second run shared the data folder"
fi
grep -q "already running" "$scratch/second.log" || fail "the second run said: $(cat "$scratch/second.log")"
exec 3>&-
wait "$first"
first=

# A line with no end is cut off at a bound, and named.
if head -c 200000 /dev/zero | tr '\0' 'x' | "$play" --quiet --bare --assets "$assets" >/dev/null 2>"$scratch/long.log"; then
    fail "an endless line was taken"
fi
grep -q "input:1: the line is longer than" "$scratch/long.log" || fail "the long line said: $(cat "$scratch/long.log")"
# A folder given as the script is refused, not run as an empty one.
mkdir "$scratch/folder"
if "$play" --quiet --skip-intro --assets "$assets" --data "$scratch/d-folder" "$scratch/folder" >/dev/null \
    2>"$scratch/folder.log"; then
    fail "a folder was run as a script"
fi
grep -q "it is a folder" "$scratch/folder.log" || fail "the folder said: $(cat "$scratch/folder.log")"

# stack-chests on a collection without card data is an error of the script, not a crash.
cp -r "$assets" "$scratch/assets"
python3 - "$scratch/assets/configs/collectionConfig.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1])); d["cardData"] = []; json.dump(d, open(sys.argv[1], "w"))
PY
status=0
printf 'unlock-collection\nstack-chests 16\n' |
    "$play" --quiet --skip-intro --assets "$scratch/assets" --data "$scratch/d-cards" >/dev/null 2>"$scratch/cards.log" ||
    status=$?
[[ $status == 1 ]] || fail "stack-chests with no card data ended with $status: $(tail -3 "$scratch/cards.log")"
grep -q "lists no card data" "$scratch/cards.log" || fail "stack-chests said: $(tail -3 "$scratch/cards.log")"
echo "passed"
