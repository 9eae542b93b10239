#!/usr/bin/env bash
# After an error galliard waits for one key on a terminal: "d" lists the variables at once,
# without Enter and without showing the "d", and the terminal keeps its normal mode after.
#   presskey_test.sh <galliard>
set -euo pipefail
galliard=$1
sock="galliard-key-$$"
dir=$(mktemp -d)
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
printf '/* */\nabc = 5\nsay 1 +\n' > "$dir/E.BAT"

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 20 -c "$dir" \
  "$galliard E; stty -a > modes.txt; echo ended > done.txt; sleep 30"
for _ in $(seq 50); do
  tmux -L "$sock" capture-pane -p | grep -q 'Press any key' && break
  sleep 0.1
done
tmux -L "$sock" send-keys d
for _ in $(seq 50); do
  [ -f "$dir/done.txt" ] && break
  sleep 0.1
done
screen=$(tmux -L "$sock" capture-pane -p)
fail() { echo "$1" >&2; echo "$screen" >&2; exit 1; }
[ -f "$dir/done.txt" ] || fail "one key did not end the wait"
grep -q "ABC *'5'" <<<"$screen" || fail "the variables were not listed"
grep -q '^d' <<<"$screen" && fail "the key was shown"
grep -qw -- '-icanon' "$dir/modes.txt" && fail "the terminal was left without line editing"
grep -qw -- '-echo' "$dir/modes.txt" && fail "the terminal was left without echo"
exit 0
