#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display, sound card or camera.
# Arguments go to ctest (./test.sh -L engine); PRESET=asan runs the tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

preset=${PRESET:-dev}
scripts/install-packages
scripts/build "$preset"
ctest --preset "$preset" -j "$(nproc)" "$@"
