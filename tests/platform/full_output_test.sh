#!/usr/bin/env bash
# Standard output that cannot be written (a full disk) is a failure with a message, for a pcsim
# session and for a machine program run alone, even when everything else went well.
#   full_output_test.sh <pcsim> <mapprobe>
set -u
pcsim=$1
mapprobe=$2
failures=0

check() {  # check <name> <expected rc> <expected stderr> -- command...
  local name=$1 rc=$2 err=$3
  shift 4
  local got_err got_rc
  # The bound only keeps a broken build from stalling the suite.
  got_err=$(echo 'echo hello' | timeout 60 "$@" 2>&1 >/dev/full)
  got_rc=$?
  if [[ $got_rc != "$rc" || $got_err != "$err" ]]; then
    echo "FAIL: $name: rc $got_rc, stderr '$got_err'"
    failures=$((failures + 1))
  fi
}

check "a pcsim session whose echo is lost" 1 \
  "pcsim: standard output: No space left on device" -- "$pcsim" -
check "a machine program that ends well" 255 \
  "mapprobe: standard output: No space left on device" -- "$mapprobe"
check "a machine program that fails keeps its code" 1 \
  "mapprobe: standard output: No space left on device" -- "$mapprobe" x y
check "a session that writes nothing is fine" 0 "" -- "$pcsim" /dev/null

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all full-output checks passed"
