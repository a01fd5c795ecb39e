#!/usr/bin/env bash
# package.sh BUILD: makes the Debian package, installs it into a scratch root, starts the game as the desktop's menu
# would, plays a spin with a real click on a virtual display, and quits. Without a server, the terminal stays quiet.
set -euo pipefail
build=$(readlink -f "$1")

# The log's last lines but the sound device's complaints and the tries to reach the server, which fill it.
fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/terminal" >&2 2>/dev/null
    grep -v 'ALSA\|server cannot be reached\|connect exc\|reconnect\|Server Null' "$scratch/data/hollyfen.log" 2>/dev/null |
        tail -n 30 >&2
    exit 1
}

# await WHAT COMMAND...: up to four minutes, as a sanitised game on a machine busy with the other tests draws slowly.
await() {
    for _ in $(seq 960); do
        "${@:2}" && return
        sleep 0.25
    done
    fail "still waiting for $1"
}

if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
    ON_VIRTUAL_DISPLAY=1 exec env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-num=$((100 + $$ % 800)) \
        -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null 2>&1 || fail "cpack failed"
package=$(echo "$scratch"/package/hollyfen_*.deb)
[[ -f $package ]] || fail "cpack made no package"

# Every package that it depends on is one that Debian has: here, each is installed.
dependencies=$(dpkg-deb --field "$package" Depends)
for dependency in ${dependencies//,/ }; do
    [[ $dependency == *[a-z]* && $dependency != *'('* && $dependency != *')'* ]] || continue
    dpkg-query -W -f '${db:Status-Status}\n' "$dependency" 2>/dev/null | grep -qx installed ||
        fail "the package depends on $dependency, which is not installed here"
done
[[ $dependencies == *libsdl2-2.0-0* && $dependencies == *fonts-lato* ]] || fail "the dependencies miss the libraries"

root=$scratch/root
mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers}
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-script-chrootless --force-depends --log=/dev/null -i "$package" \
    >/dev/null 2>&1 || fail "the package did not install"

entry=$root/usr/share/applications/hollyfen.desktop
[[ -f $entry ]] || fail "there is no desktop entry"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the desktop entry's icon $icon is missing"
[[ -x $root/usr/bin/$command ]] || fail "the desktop entry starts $command, which the package lacks"

# A player who has seen the opening, on the main screen from the start.
before=$(printf 'get Energy\nget Money\n' |
    "$build/hollyfen-play" --data "$scratch/data" --server none --skip-intro --quiet 2>/dev/null | tr '\n' ' ')
cd /
"$root/usr/bin/$command" --data "$scratch/data" --server none 2>"$scratch/terminal" &
game=$!
await "the window to open" eval "xdotool search --name '^Hollyfen$' >/dev/null"

# A spin locks the main screen's buttons until its reels stop. What it lands on is chance: coins, nothing, or a game
# of its own such as a raid, so the check waits for the reels alone.
log=$scratch/data/hollyfen.log
spun() {
    grep -qs 'BlockInteractableButtons\]interactable = False' "$log" && return
    xdotool mousemove 705 635 click 1
    return 1
}
stopped() {
    awk '/BlockInteractableButtons\]interactable = False/ { spun = 1 }
         spun && /BlockInteractableButtons\]interactable = True/ { stopped = 1 }
         END { exit !stopped }' "$log"
}
await "a spin" spun
await "the reels to stop" stopped

kill -TERM "$game"
await "the game to quit" eval '! kill -0 "$game" 2>/dev/null'
wait "$game" || fail "the game ended with status $?"
# A spin takes energy.
after=$(printf 'until scene Main\nget Energy\nget Money\n' |
    "$build/hollyfen-play" --data "$scratch/data" --server none --quiet 2>/dev/null | tr '\n' ' ')
[[ $after != "$before" ]] || fail "the spin changed neither the energy nor the coins: $after"
! grep -q '^\(warning\|error\):' "$scratch/terminal" || fail "the game warned on the terminal without a server"
