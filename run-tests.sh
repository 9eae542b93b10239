#!/usr/bin/env bash
# Builds one preset (default: "default"; "asan" for the sanitizer build) and runs every test,
# after installing the packages the build and the tests need when they are missing.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-default}"
bash prepare.sh tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
