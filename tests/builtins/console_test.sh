#!/usr/bin/env bash
# The console functions on a real terminal: tmux runs small full-screen REXX programs in an
# 80x25 pane on a socket of its own; send-keys types, capture-pane reads the screen back, and
# the shell around the program records the terminal settings before and after.
#   console_test.sh <quill>
set -u
quill=$(realpath "$1")
work=$(mktemp -d /tmp/conio-tmux-XXXXXX)
base="conio-test-$$-$RANDOM"
. "$(dirname "$0")/../harness/tmuxpane.sh"

start() { start_pane "'$quill' $1"; }

# The program ended with `rc`, the terminal is in its line mode as before, the cursor shows.
expect_exit() {
  expect_end "$1" || return
  [[ $(tmux -L "$sock" display -p -t v '#{cursor_flag}') == 1 ]] || fail "the cursor stays hidden"
}

cat >"$work/screen.rex" <<'EOF'
/* clear, position, colours, keys and the cursor position */
call cls
call ansigoto 5, 3
call ansicolor 'YELLOW', 'BLUE'
call charout , 'Hello in colour'
call ansicolor 'LIGHTGRAY', 'BLACK'
call ansigoto 1, 5
say 'before a key:' kbhit()
say 'press a key'
k = getch()
say 'getch:' c2x(k) 'then' kbhit()
say 'press another key'
do until kbhit(); end
say 'after a key:' kbhit()
say 'second:' c2x(getch())
call ansigoto 20, 12
x = wherex(); y = wherey()
call ansigoto 1, 14
say 'where:' x y
say 'type a line'
parse pull line
say 'line: ['line']'
say 'press Enter to end'
say 'enter:' c2x(getch())
EOF

cat >"$work/wait.rex" <<'EOF'
/* waits for a key with the cursor hidden and the text in colour */
call setcursor 'OFF'
call ansicolor 'RED'
say 'waiting'
k = getch()
say 'not reached'
EOF

cat >"$work/loop.rex" <<'EOF'
/* polls for a key */
say 'polling'
do until kbhit(); end
say 'not reached'
EOF

# --- the full-screen program, step by step
start screen.rex
wait_row 3 "    Hello in colour"
tmux -L "$sock" capture-pane -p -e -t v | sed -n 3p | grep -qF $'\e[93m\e[44mHello in colour' ||
  fail "the text is not yellow on blue"
wait_row 5 "before a key: 0"
wait_row 6 "press a key"
keys a
wait_row 7 "getch: 61 then 0"
wait_row 8 "press another key"
keys b
wait_row 9 "after a key: 1"
wait_row 10 "second: 62"
# A key typed while the program is busy is not echoed: nothing shows between row 10 and 14.
wait_row 14 "where: 20 12"
for r in 11 12 13; do [[ -z "$(row $r)" ]] || fail "row $r shows '$(row $r)'"; done
wait_row 15 "type a line"
keys 'hello world' Enter
wait_row 16 "hello world"
wait_row 17 "line: [hello world]"
wait_row 18 "press Enter to end"
keys Enter
wait_row 19 "enter: 0D"
expect_exit 0

# --- Ctrl-C while GETCH waits: error 4, line mode, the cursor and colours back
start wait.rex
wait_for "waiting"
keys C-c
wait_for "Program interrupted"
expect_exit 4
tmux -L "$sock" capture-pane -p -e -t v | grep -F '[exit 4]' | grep -qF $'\e[31m' &&
  fail "the colour outlives the program"

# --- Ctrl-C while KBHIT polls
start loop.rex
wait_for "polling"
keys C-c
wait_for "Program interrupted"
expect_exit 4

# --- a signal that ends the process while GETCH waits
start wait.rex
wait_for "waiting"
shell=$(tmux -L "$sock" display -p -t v '#{pane_pid}')
pid=$(ps -o pid= --ppid "$shell" | head -1 | tr -d ' ')
if [[ -n "$pid" ]]; then kill -TERM "$pid"; else fail "no quill process"; fi
expect_exit 143

# --- keys from a pipe and from nothing at all: the program never waits, and ended input holds no key
out=$(printf 'ab' | timeout 20 "$quill" - "say kbhit() c2x(getch()) c2x(getch()) '['getch()']'" 2>&1)
[[ "$out" == "1 61 62 []" ]] || fail "piped keys: '$out'"
out=$(timeout 20 "$quill" - "do while kbhit(); call getch; end; say kbhit() '['getch()']'" </dev/null 2>&1)
[[ "$out" == "0 []" ]] || fail "no keys: '$out'"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all terminal checks passed"
