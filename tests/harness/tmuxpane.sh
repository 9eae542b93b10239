# Shared by the terminal tests: a program in an 80x25 tmux pane on a server of its own, keys sent
# with send-keys, the screen read back with capture-pane, bounded waits. Source it after setting
# `work` (a scratch folder, removed at exit) and `base` (a name for the servers).
sock=$base-0
sessions=0
failures=0

cleanup() {
  local n
  for ((n = 1; n <= sessions; n++)); do
    tmux -L "$base-$n" kill-server >/dev/null 2>&1
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$base-$n"
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  tmux -L "$sock" capture-pane -p -t v 2>/dev/null
  failures=$((failures + 1))
}

# Runs a shell command line in a fresh pane, on a server of its own; the shell around it records
# the terminal settings before and after and the exit code, and outlives a Ctrl-C meant for it.
start_pane() {
  tmux -L "$sock" kill-server >/dev/null 2>&1
  sessions=$((sessions + 1))
  sock=$base-$sessions
  rm -f "$work/stty.before" "$work/stty.after"
  tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s v \
    "trap '' INT; cd '$work' && stty -g >stty.before; $*; rc=\$?; stty -g >stty.after; echo \"[exit \$rc]\"; exec sleep 600"
}

keys() { tmux -L "$sock" send-keys -t v "$@"; }
screen() { tmux -L "$sock" capture-pane -p -t v; }
row() { screen | sed -n "${1}p"; }

# Waits (bounded) until the screen shows a text; the text is a fixed string.
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never showed: $1"
  return 1
}

# Waits until row n reads exactly `text` (capture-pane drops trailing blanks).
wait_row() {
  local i got
  for ((i = 0; i < 100; i++)); do
    got=$(row "$1")
    [[ "$got" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "row $1 is '$got', expected '$2'"
  return 1
}

# The program ended with `rc` and gave the terminal its settings back.
expect_end() {
  wait_for "[exit $1]" || return 1
  if ! cmp -s "$work/stty.before" "$work/stty.after"; then fail "terminal settings not restored"; fi
}
