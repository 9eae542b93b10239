#!/usr/bin/env bash
# pcsim on a terminal: tmux runs it in an 80x25 pane on a socket of its own; send-keys types at
# its prompt, capture-pane reads the screen back.
#   terminal_test.sh <pcsim>
set -u
pcsim=$(realpath "$1")
work=$(mktemp -d /tmp/pcsim-tmux-XXXXXX)
base="pcsim-test-$$-$RANDOM"
. "$(dirname "$0")/../harness/tmuxpane.sh"

# --- a command at the prompt, then the end of input: what follows starts a line of its own
start_pane "'$pcsim'"
wait_row 1 "pcsim>"
keys 'echo hello' Enter
wait_row 2 "hello"
wait_row 3 "pcsim>"
keys C-d
expect_end 0
wait_row 4 "[exit 0]"

# --- the end of input at once, on a session whose command failed: exit code 1
start_pane "'$pcsim'"
wait_row 1 "pcsim>"
keys 'nosuchcommand' Enter
wait_for "pcsim: line 1:"
keys C-d
expect_end 1
wait_row 4 "[exit 1]"

# --- a signal that ends pcsim while a program waits for a key: the terminal gets its settings back
start_pane "'$pcsim'"
wait_row 1 "pcsim>"
keys 'int 16 ax=0000' Enter
tty=$(tmux -L "$sock" display -p -t v '#{pane_tty}')
for ((i = 0; i < 100; i++)); do
  stty -F "$tty" -a 2>/dev/null | grep -qw -- -icanon && break
  sleep 0.1
done
shell=$(tmux -L "$sock" display -p -t v '#{pane_pid}')
pid=$(ps -o pid= --ppid "$shell" | head -1 | tr -d ' ')
if [[ -n "$pid" ]]; then kill -TERM "$pid"; else fail "no pcsim process"; fi
expect_end 143

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all terminal checks passed"
