#!/usr/bin/env bash
# docshow end to end in a real terminal: tmux runs the viewer with a fixture document in an
# 80x25 pane on a socket of its own; send-keys types, capture-pane reads the screen back.
#   terminal_test.sh <docshow> <docmake>
set -u
viewer=$1
docmake=$2
work=$(mktemp -d /tmp/docshow-tmux-XXXXXX)
base="docshow-test-$$-$RANDOM"
. "$(dirname "$0")/../harness/tmuxpane.sh"

for doc in manual plain badlzw badindex nosig; do
  "$docmake" "$doc" "$viewer" "$work/$doc" || { echo "docmake $doc failed"; exit 1; }
done

start() { start_pane "$*"; }

# The viewer ended with `rc` and left the terminal as it found it.
expect_exit() {
  expect_end "$1" || return
  if screen | grep -qF "Up Dn PgUp"; then fail "still on the viewer's screen"; fi
}

status="Up Dn PgUp PgDn Home End   F2-Print  F3-Search  F4-Page#  F/B-Colors   ESC-Exit"

# --- scrolling by line and page, Home and End
start "'$work/manual'"
wait_for "Page  1 of 6"
wait_row 2 "Welcome to the manual"
wait_row 25 " $status"
keys Down
wait_row 2 "p1.02 text of page 1 line 2"
keys Up
wait_row 2 "Welcome to the manual"
keys NPage
wait_row 3 "p2.01 text of page 2 line 1"
wait_for "Page  2 of 6"
keys PPage
wait_row 2 "Welcome to the manual"
keys End
wait_row 23 "last line of the manual"
wait_for "Page  6 of 6"
keys Down
wait_row 23 "last line of the manual"
keys Home
wait_row 2 "Welcome to the manual"

# --- horizontal scrolling with its marks
keys Right
wait_row 2 "«lcome to the manual"
keys Left
wait_row 2 "Welcome to the manual"

# --- jump to a page with F4
keys F4
wait_for "Enter Page Number:"
keys 3 Enter
wait_row 2 "p3.01 text of page 3 line 1"
wait_row 25 " $status"

# --- search forward across pages, continue with Space, run past the end
keys Home
wait_row 2 "Welcome to the manual"
keys F3
wait_for "Text to Search For:"
keys n e e d l e Enter
wait_for "SPACE BAR to Continue Search."
wait_row 3 "needle at column one"
keys Space
wait_row 3 "a raw page with a needle here"
keys Space
wait_row 5 "    needle indented"
keys Space
wait_for "Search found no match.  Press Return."
keys Enter
wait_row 25 " $status"
wait_row 5 "    needle indented"

# --- search backward (the field keeps the last text: clear it first)
keys S-F3
wait_for "Text to Search For: NEEDLE"
keys DC DC DC DC DC DC
keys n e e d l e Enter
wait_row 3 "a raw page with a needle here"
keys Space
wait_row 3 "needle at column one"
keys Escape
wait_row 25 " $status"
wait_row 3 "needle at column one"

# --- the case-blind flag: "rexx" finds "REXX"
keys F3
wait_for "Text to Search For: NEEDLE"
keys DC DC DC DC DC DC r e x x Enter
wait_row 3 "REXX is the language"
keys Escape
wait_row 25 " $status"

# --- recolouring: F and B change the text rows only
keys Home
wait_row 2 "Welcome to the manual"
# Waits until row n, with its colours, holds a text (SGR sequences as capture-pane writes them).
wait_colour() {
  local i
  for ((i = 0; i < 100; i++)); do
    tmux -L "$sock" capture-pane -p -e -t v | sed -n "${1}p" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "$3"
}
keys F
wait_colour 2 $'\e[97m\e[44mWelcome' "F did not brighten the text"
keys b
wait_colour 2 $'\e[97m\e[42mWelcome' "B did not change the background"
tmux -L "$sock" capture-pane -p -e -t v | sed -n 1p | grep -qF $'\e[30m\e[47m The Fixture' ||
  fail "the title row changed colour"

# --- printing: every page to a file, markup kept, CR LF and form feeds
keys F2
wait_for "Device or File Name: NUL"
keys DC DC DC o u t . t x t Enter
wait_row 25 " $status"
wait_row 2 "Welcome to the manual"
if [[ -f "$work/out.txt" ]]; then
  [[ $(grep -c $'\r$' "$work/out.txt") == 113 ]] || fail "out.txt lines: $(grep -c $'\r$' "$work/out.txt")"
  # One form feed after each of the 6 pages, one in a colour markup that is written as it is.
  [[ $(tr -cd '\f' <"$work/out.txt" | wc -c) == 7 ]] || fail "out.txt form feeds"
  head -c 23 "$work/out.txt" | cmp -s - <(printf 'Welcome to the manual\r\n') || fail "out.txt start"
else
  fail "out.txt was not written"
fi
# A device that refuses writes: retry, then cancel.
keys F2
wait_for "Device or File Name: NUL"
keys DC DC DC / d e v / f u l l Enter
wait_for "Error writing to output device.  Press RETURN to Retry.  ESC to Cancel."
keys Enter
wait_for "Error writing to output device."
keys Escape
wait_row 25 " $status"

# --- leaving with Esc restores the terminal
keys Escape
expect_exit 0

# --- the start option, F10, and an uncompressed document with a centred title
start "'$work/manual' /page:5"
wait_row 2 "p5.01 text of page 5 line 1"
keys F10
expect_exit 0
start "'$work/plain'"
wait_row 1 "                                     Plain"
wait_row 3 "p1.02 text of page 1 line 2"
keys End
wait_row 23 "the very last line"
wait_row 24 ""
keys Escape
expect_exit 0

# --- a signal ends the viewer and still restores the terminal
start "'$work/manual'"
wait_for "Page  1 of 6"
shell=$(tmux -L "$sock" display -p -t v '#{pane_pid}')
pid=$(ps -o pid= --ppid "$shell" | head -1 | tr -d ' ')
if [[ -n "$pid" ]]; then kill -TERM "$pid"; else fail "no viewer process"; fi
expect_exit 143
start "'$work/plain'"
wait_row 3 "p1.02 text of page 1 line 2"
keys C-z
keys C-c
expect_exit 130

# --- a signal ends the viewer while input that holds no keys keeps coming
"$work/manual" </dev/zero >/dev/null 2>&1 &
pid=$!
sleep 0.5
kill -TERM "$pid"
for ((i = 0; i < 100; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  fail "a stream of NUL bytes kept the viewer from ending on SIGTERM"
  kill -KILL "$pid"
fi
wait "$pid"; rc=$?
[[ $rc == 143 ]] || fail "SIGTERM under a stream of NUL bytes: rc $rc"

# --- keys from a pipe: when they run out the viewer ends as on Esc
out=$(printf 'F\033[B' | timeout 20 "$work/manual" 2>&1); rc=$?
[[ $rc == 0 ]] || fail "piped keys: rc $rc"
[[ "$out" == *"p1.02 text of page 1 line 2"* ]] || fail "piped keys: no scrolled screen"
timeout 20 "$work/manual" </dev/null >/dev/null 2>&1; rc=$?
[[ $rc == 0 ]] || fail "no keyboard: rc $rc"
# --- a screen that cannot be written is a failure, with its reason
if [[ -w /dev/full ]]; then
  err=$(timeout 20 "$work/manual" </dev/null 2>&1 >/dev/full); rc=$?
  [[ $rc == 1 && "$err" == "docshow: standard output: "* ]] || fail "full output: '$err' rc $rc"
fi

# --- documents that cannot be shown: a message and exit code 1, the screen untouched
check_refused() {
  local out rc
  out=$("$work/$1" 2>&1 </dev/null)
  rc=$?
  [[ "$out" == "$2" && $rc == 1 ]] || fail "$1: '$out' rc $rc"
}
check_refused nosig "Unable to open document."
check_refused badlzw "Unable to open document.  File may have been modified."
check_refused badindex "Unable to open document.  File may have been modified."
out=$("$viewer" 2>&1); rc=$?
[[ "$out" == "Unable to open document." && $rc == 1 ]] || fail "bare viewer: '$out' rc $rc"

if ((failures)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "all terminal checks passed"
