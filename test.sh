#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds under the sanitizers and runs every test. Needs no display.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh

find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

cmake --preset test
cmake --build --preset test
ctest --preset test --parallel "$(nproc)"
