#!/bin/bash
# Installs whatever is missing of tools/packages.txt. Elsewhere than on Debian 12 it only says what is needed.
set -euo pipefail

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")

if command -v dpkg-query >/dev/null; then
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  mapfile -t packages < <(printf '%s\n' "${packages[@]}" | grep -Fxv -f <(echo "$installed"))
fi
((${#packages[@]} > 0)) || exit 0

system=$(. /etc/os-release 2>/dev/null && echo "$ID ${VERSION_ID:-}") || true
if [[ $system != "debian 12" ]]; then
  echo "This is not Debian 12, so nothing is installed. Pelora needs these packages, or their like:" >&2
  echo "  ${packages[*]}" >&2
  exit 0
fi

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Please run, as root: apt-get install ${packages[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing ${packages[*]}" >&2
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
# One unreachable source fails the update, though the others may have all that is needed.
"${apt[@]}" update >&2 || true
"${apt[@]}" install --no-install-recommends "${packages[@]}" >&2
