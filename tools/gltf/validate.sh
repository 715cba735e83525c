#!/bin/bash
# Checks every exported model with the glTF validator. It is installed from the lock file beside this
# script into build/tools/gltf, which takes the npm registry the first time and after the lock changes.
# tools/gltf/validate.sh [FILE_OR_FOLDER...]
set -euo pipefail
places=()
for place in "$@"; do places+=("$(readlink -f "$place")"); done
cd "$(dirname "$(readlink -f "$0")")/../.."
((${#places[@]} > 0)) || places=(assets)
source=tools/gltf
target=build/tools/gltf

if ! cmp -s "$source/package-lock.json" "$target/installed.json"; then
  if ! command -v npm >/dev/null; then
    echo "Checking the models takes npm, which this nodejs lacks: apt-get install npm" >&2
    exit 1
  fi
  mkdir -p "$target"
  rm -f "$target/installed.json"
  cp "$source/package.json" "$source/package-lock.json" "$target/"
  npm ci --prefix "$target" --no-audit --no-fund --loglevel=error
  cp "$source/package-lock.json" "$target/installed.json"
fi
node "$source/validate.mjs" "$target" "${places[@]}"
