#!/usr/bin/env bash
# Runs clang-tidy over src/, tools/, tests/ and benchmarks/, or over the .cpp files given, and fails if it finds
# anything. A file takes about five seconds of one core, so tools/tidy.py passes over those that passed before; JOBS sets
# how many run at once.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/install-packages.sh clang-tidy-19
clang-tidy-19 --verify-config >/dev/null # A misspelt check would otherwise be passed over in silence.

# Only for its list of compile commands: clang cannot read the precompiled headers of g++.
cmake -S . -B build/tidy -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DORLAMUND_TESTS=ON >/dev/null

files=("$@")
((${#files[@]} > 0)) || mapfile -t files < <(find src tools tests benchmarks -name '*.cpp')
python3 -B tools/tidy.py build/tidy "${JOBS:-$(nproc)}" "${files[@]}"
