#!/usr/bin/env bash
# floors.sh: the game's folders include only what stands below them or beside them as docs/architecture.md draws it.
# Prints every include that climbs a floor or joins two features, and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/../../src/game"
features=(collection competition events locations minigames secretroom shop slot tutorial)
found=0

# climbs FOLDER TARGET...: the includes of FOLDER into any of the TARGET folders.
climbs() {
    local folder=$1 target
    shift
    for target; do
        if grep -rnE "#include \"game/$target/" "$folder"; then
            found=1
        fi
    done
}

for feature in "${features[@]}"; do
    others=()
    for other in "${features[@]}"; do
        [[ $other == "$feature" ]] || others+=("$other")
    done
    climbs "$feature" "${others[@]}" startup debug
done
climbs server "${features[@]}" startup debug
climbs common server "${features[@]}" startup debug
climbs framework common server cast "${features[@]}" startup debug
climbs cast common server "${features[@]}" startup debug

if ((found)); then
    echo "FAILED: the includes above climb a floor or join two features (docs/architecture.md)" >&2
    exit 1
fi
