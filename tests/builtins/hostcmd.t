Host commands through the command processor: RC, the trace line, the ERROR condition, the
environments, the data queue as a command's input and output, and external functions run as
commands with their output as value.

=== return codes in RC, and the trace line of a failing command under the default setting
'exit 0'
say 'rc' rc
'exit 3'
say 'rc' rc
'echo out; echo err >&2'
say 'rc' rc
--- stdout
rc 0
rc 3
out
rc 0
--- stderr
     3 *-* 'exit 3'
       +++ RC(3) +++
err

=== TRACE E and N print the clause and the return code; TRACE O prints nothing
trace e
'exit 1'
trace n
'exit 2'
trace o
'exit 3'
say rc
'true'
say rc
--- stdout
3
0
--- stderr
     2 *-* 'exit 1'
       +++ RC(1) +++
     4 *-* 'exit 2'
       +++ RC(2) +++

=== SIGNAL ON ERROR takes a failing command under TRACE O and N
signal on error
trace o
'exit 5'
say 'not reached'
error:
say 'error' rc 'at' sigl
signal on error name again
trace n
'exit 6'
exit
again: say 'again' rc 'at' sigl
--- stdout
error 5 at 3
again 6 at 9
--- stderr
     9 *-* 'exit 6'
       +++ RC(6) +++

=== a command that succeeds raises no ERROR
signal on error
'exit 0'
say 'fine' rc
--- stdout
fine 0

=== environments: DOS, CMS, COMMAND and SYSTEM run, EXEC keeps RC, others give -3
'exit 4'
address exec 'exit 9'
say rc
address dos 'exit 1'
say rc
address cms 'exit 0'
say rc
address command 'exit 2'
say rc
address system 'exit 0'
say rc
trace o
address other 'echo never'
say rc
address exec
'exit 8'
say rc
--- stdout
4
1
0
2
0
-3
-3
--- stderr
     1 *-* 'exit 4'
       +++ RC(4) +++
     2 *-* address exec 'exit 9'
       +++ RC(4) +++
     4 *-* address dos 'exit 1'
       +++ RC(1) +++
     8 *-* address command 'exit 2'
       +++ RC(2) +++

=== command output queued FIFO, LIFO and as a stack
'printf "a\nb\n" (fifo'
'printf "c\nd\n" >LIFO'
'printf "e\n" (STACK'
'STACK>cat'
say 'rc' rc
'STACK>wc -l'
--- stdout
d
c
a
b
e
rc 0
0

=== the queue as a command's input, and its output queued again
queue 'b'
queue 'a'
queue 'c'
'STACK>sort (FIFO'
'STACK>cat'
--- stdout
a
b
c

=== an empty output queues nothing, a last line without a line feed is queued
'true (fifo'
'STACK>wc -l'
'printf "x\n\ny" (fifo'
'STACK>cat'
'STACK>cat'
say 'empty input' rc
--- stdout
0
x

y
empty input 0

=== markers are found case-blind and only in commands of 7 characters or more
'echo hi (Fifo'
'echo >lifo'
'STACK>cat'
--- stdout

hi

=== the command processor gets the whole clause, with shell syntax
x = 'wor' || 'ld'
'echo hello' x '| tr a-z A-Z'
'test -d . && echo dir'
--- stdout
HELLO WORLD
dir

=== external functions: the output less its final line feed, arguments in order, omitted ones left out
'chmod +x args.sh'
x = './args.sh'(1, , 'a b', "it's $(echo no)", '"')
say '<' || x || '>'
say '<' || './args.sh'() || '>'
call './args.sh' 'by call'
say result
--- file args.sh
#!/bin/sh
for a in "$@"; do echo "[$a]"; done
echo end
--- stdout
<[1]
[a b]
[it's $(echo no)]
["]
end>
<end>
[by call]
end

=== an external function whose command fails gives its output
'chmod +x fail.sh'
'exit 7'
say '<' || './fail.sh'('x') || '>' rc
--- file fail.sh
#!/bin/sh
printf "partial"
exit 3
--- stdout
<partial> 7
--- stderr
     2 *-* 'exit 7'
       +++ RC(7) +++

=== LINES and LINEIN over a pipe read every line
'printf "a\nb\nc\n" | /proc/$PPID/exe sub.rex'
--- file sub.rex
do while lines('') > 0
  say '>' linein('')
end
say chars('')
--- stdout
> a
> b
> c
0

=== output redirection without a place for its file leaves the queue alone
'echo shown (fifo'
'STACK>wc -l'
--- env TEMP=/nonexistent-directory
--- stdout
shown
0
