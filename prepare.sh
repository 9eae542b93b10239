#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing: cmake, ninja-build and g++
# to build the programs; with "tests", also libgtest-dev and tmux for the test suite. Any other
# words name further packages. Uses apt-get as root, or through sudo when that is available.
set -euo pipefail
pkgs=(cmake ninja-build g++)
for word in "$@"; do
  case "$word" in
    tests) pkgs+=(libgtest-dev tmux) ;;
    *) pkgs+=("$word") ;;
  esac
done

need=()
for pkg in "${pkgs[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
[ ${#need[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "prepare.sh: missing ${need[*]}; this machine has no apt-get: install them by hand" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "prepare.sh: missing ${need[*]}; run as root or install sudo to let this script install them" >&2
  exit 1
fi
echo "prepare.sh: installing ${need[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q >&2
"${as_root[@]}" apt-get install -y -q "${need[@]}" >&2
