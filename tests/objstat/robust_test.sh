#!/usr/bin/env bash
# objstat on inputs a table cannot make: a named pipe with no writer, a device, a file id
# far longer than the old 82-byte buffer.
#   robust_test.sh <objstat>
set -u
objstat=$1
work=$(mktemp -d /tmp/objstat-robust-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

check() {  # check <name> <expected rc> <expected stderr> -- objstat arguments
  local name=$1 rc=$2 err=$3
  shift 4
  local got_err got_rc
  # The bound only keeps a broken build from stalling the suite.
  got_err=$(timeout 60 "$objstat" "$@" 2>&1 >/dev/null </dev/null)
  got_rc=$?
  if [[ $got_rc != "$rc" || $got_err != "$err" ]]; then
    echo "FAIL: $name: rc $got_rc, stderr '$got_err'"
    failures=$((failures + 1))
  fi
}

mkfifo PIPE.REX
check "a named pipe with no writer" 255 \
  "OBJSTAT Error 171: File 'PIPE.REX' has no appended REXX object code" -- PIPE.REX
ln -s /dev/null EMPTY.DEV
check "a device with nothing to read" 255 \
  "OBJSTAT Error 171: File 'EMPTY.DEV' has no appended REXX object code" -- EMPTY.DEV
long=$(printf 'x%.0s' {1..300})
check "a missing file with a long id" 255 \
  "OBJSTAT Error 136: Error opening input file '$long.rex'" -- "$long"
exit $((failures > 0))
