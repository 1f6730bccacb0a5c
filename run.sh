#!/usr/bin/env bash
# Installs what is missing, builds, starts the sandbox and opens the game. Closing the window stops both.
# Arguments go to the game (./run.sh --data-dir /tmp/second-player).
set -euo pipefail
cd "$(dirname "$0")"

preset=${PRESET:-release}
http_port=${HTTP_PORT:-8640}
bin=build/$preset/bin

fail() {
    echo "run.sh: $1" >&2
    exit 1
}

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]] || fail "there is no display to open the game on (DISPLAY is not set)"
if (: </dev/tcp/127.0.0.1/"$http_port") 2>/dev/null; then
    fail "port $http_port is busy; stop what uses it, or choose another with HTTP_PORT=N ./run.sh"
fi

scripts/install-packages
scripts/build "$preset" bingo bingo-sandbox

coproc SANDBOX { exec "$bin/bingo-sandbox" --http-port "$http_port" --game-port 0 --media-port 0; }
sandbox_pid=$SANDBOX_PID
trap 'kill "$sandbox_pid" 2>/dev/null || true' EXIT
read -r -t 30 _ <&"${SANDBOX[0]}" || fail "the sandbox did not start"

"$bin/bingo" --api-url "http://127.0.0.1:$http_port/" "$@"
