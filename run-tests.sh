#!/usr/bin/env bash
# Builds one preset (default: "default"; "asan" for the sanitizer build) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
