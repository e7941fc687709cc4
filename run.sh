#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given (try --help).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages.sh"
(
    cd "$root"
    if [[ ! -f build/release/build.ninja ]]; then
        echo "Building the game. The first time takes a few minutes."
        cmake --preset release >/dev/null
    fi
    # Progress is for a person who is watching; anyone else hears only of a failure.
    if [[ -t 1 ]]; then
        cmake --build --preset release --target orlamund
    elif ! output=$(cmake --build --preset release --target orlamund 2>&1); then
        echo "$output"
        exit 1
    fi
) >&2
exec "$root/build/release/bin/orlamund" "$@"
