#!/usr/bin/env bash
# "quill -" reading its program from a terminal: one Ctrl-D ends the program text and runs it.
#   stdin_terminal_test.sh <quill>
set -euo pipefail
quill=$1
sock="quill-stdin-$$"
out=$(mktemp)
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -f "$out"' EXIT

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 10 \
  "$quill - > '$out' 2>&1; echo \"ended \$?\" >> '$out'; sleep 30"
sleep 0.3
tmux -L "$sock" send-keys "say 'from the terminal'" Enter
sleep 0.2
tmux -L "$sock" send-keys C-d
for _ in $(seq 50); do
  grep -q '^ended' "$out" && break
  sleep 0.1
done
expected=$'from the terminal\nended 0'
if [ "$(cat "$out")" != "$expected" ]; then
  echo "after one Ctrl-D the run gave:" >&2
  cat "$out" >&2
  exit 1
fi
