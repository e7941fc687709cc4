#!/usr/bin/env bash
# Installs what is missing of packages.txt and of any packages given. Asks for root only if there is something.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
    exit 0
fi

missing=()
while read -r package; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done < <(printf '%s\n' "$@" | grep -hvE '^\s*(#|$)' packages.txt -)
((${#missing[@]} > 0)) || exit 0

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
((EUID == 0)) || apt=(sudo "${apt[@]}")

echo "Installing ${missing[*]}" >&2
"${apt[@]}" update >&2 || echo "Some package lists could not be refreshed; trying with what there is." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" >&2
