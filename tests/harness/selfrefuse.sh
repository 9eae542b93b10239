#!/usr/bin/env bash
# A table whose exit code or time bound is no whole number in range is refused (exit 2, with
# the table line), neither crashing the driver nor running a case with a bound that cannot hold.
#   selfrefuse.sh <progtest>
set -u
progtest=$1
work=$(mktemp -d /tmp/progtest-refuse-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

# section line | the message after "<table>:3: "
while IFS='|' read -r section message; do
  printf '=== a case\necho 1\n%s\n--- stdout\n1\n' "$section" >"$work/t.t"
  err=$("$progtest" --exe /bin/sh "$work/t.t" 2>&1 >/dev/null)
  rc=$?
  if [[ $rc != 2 || $err != "$work/t.t:3: $message" ]]; then
    echo "FAIL: '$section': rc $rc, stderr '$err'"
    failures=$((failures + 1))
  fi
done <<'CASES'
--- rc zz|rc needs a whole number from 0 to 255, not 'zz'
--- rc|rc needs a whole number from 0 to 255, not ''
--- rc -1|rc needs a whole number from 0 to 255, not '-1'
--- rc 256|rc needs a whole number from 0 to 255, not '256'
--- rc 3 4|rc needs a whole number from 0 to 255, not '3 4'
--- timeout -5|timeout needs a whole number from 1 to 3600, not '-5'
--- timeout 0|timeout needs a whole number from 1 to 3600, not '0'
--- timeout 10x|timeout needs a whole number from 1 to 3600, not '10x'
CASES

# The ends of the ranges are taken.
printf '=== a case\nexit 255\n--- rc 255\n--- timeout 3600\n' >"$work/t.t"
"$progtest" --exe /bin/sh "$work/t.t" >/dev/null 2>&1 || { echo "FAIL: rc 255, timeout 3600"; failures=$((failures + 1)); }

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all refusals checked"
