#!/usr/bin/env bash
# Installs the game, starts it in a real window on a virtual display, accepts the privacy notice with a real click, and
# ends it with a termination, an interrupt and a request to close its window, each of which must save.
set -euo pipefail
build=$(readlink -f "$1")

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/log" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    for _ in $(seq 240); do
        "${@:2}" && return
        sleep 0.25
    done
    fail "still waiting for $1"
}

# The search for a free display number races with another run of this test that starts at the same moment, so each
# starts its search somewhere else.
if [[ -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
    ON_VIRTUAL_DISPLAY=1 exec env -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-num=$((100 + $$ % 800)) \
        -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill -KILL "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch" >/dev/null
cd /
hollyfen=$scratch/bin/hollyfen

# ends TERM|INT|close: stops the game with that signal or by closing its window, and fails unless it quits within the
# wait, with status 0.
ends() {
    if [[ $1 == close ]]; then
        "$build/close-window" Hollyfen || fail "the window could not be asked to close"
    else
        kill -"$1" "$game"
    fi
    await "$1 to end the game" eval '! kill -0 "$game" 2>/dev/null'
    wait "$game" || fail "$1 ended the game with status $?"
}

# The one line, and nothing else from the libraries below. Under the sanitizers the leak checker would add a table of
# the known leaks that it passed over.
refuses() {
    ! env LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" "$@" 2>"$scratch/log" && [[ $(wc -l <"$scratch/log") == 1 ]] && grep -q '^hollyfen: ' "$scratch/log"
}
refuses "$hollyfen" --nonsense || fail "a bad option was not refused in one line"
refuses "$hollyfen" --data "$scratch/data" --server ftp://example || fail "a bad server was not refused in one line"
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$hollyfen" --data "$scratch/data" || fail "the lack of a display was not reported in one line"
refuses env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:65000 "$hollyfen" --data "$scratch/data" ||
    fail "a display that cannot be reached was not reported in one line"
[[ $("$hollyfen" --version) == "Hollyfen "[0-9]* ]] || fail "--version did not give the version"
"$hollyfen" --help | grep -q -- '--data DIR' || fail "--help did not list the options"

# An interrupt while the game is still being made ends it as cleanly as one later.
"$hollyfen" --data "$scratch/early" 2>"$scratch/log" &
game=$!
await "the window to open" xdotool search --name '^Hollyfen$'
ends INT

"$hollyfen" --data "$scratch/data" 2>"$scratch/log" &
game=$!

accept_privacy() {
    xdotool mousemove 763 560 click 1
    grep -qs PrivacyPolicyKey "$scratch"/data/*.json
}
await "the click to be taken" accept_privacy
await "the first save" test -s "$scratch/data/save.dat"

second=$(timeout 20 "$hollyfen" --data "$scratch/data" 2>&1) || true
[[ $second == *"already running"* ]] || fail "a second game was let at the same save"

for ending in TERM INT close; do
    if [[ $ending != TERM ]]; then
        touch "$scratch/restarted"
        "$hollyfen" --data "$scratch/data" 2>>"$scratch/log" &
        game=$!
        await "a save after the restart" test "$scratch/data/save.dat" -nt "$scratch/restarted"
    fi
    rm "$scratch/data/save.dat"
    ends "$ending"
    [[ -s $scratch/data/save.dat ]] || fail "the game did not save when $ending ended it"
done
! grep -q '^error' "$scratch/log" || fail "the game logged an error"
