Start-up of quill16: its usage and version texts, a missing program file, and the label that
every compiled file defines at its first clause from its file name (upper-cased, cut before
its first "."), so that a program can call itself by its name.

=== no words: the usage, the version and the bug-report line
--- args
--- stdout esc nonl
\nsyntax: rexx [-[trace]|-F] <filename> <args>...\n\trexx -\tto use stdin\n\trexx -F\tloop over standard input\n\t\t'linein' contains each line from stdin.\n\nquill 2.1.0 Mar 11 2003\nPlease report bugs, errors or comments to the above address.\n\n

=== a missing program file
--- args nosuch.rex a b
--- stderr
Error 58 running "nosuch.rex": File not found
--- rc 1

=== PARSE VERSION and PARSE AUTHOR
parse version v
say v
parse author a
say a
--- stdout
quill 2.1.0 Mar 11 2003
quill16 REXX interpreter, the quill developers <quill-bugs@example.org>

=== TEST.REX calls TEST and so runs itself from its first clause
say 'start['arg(1)']'
if arg(1) = '' then call test 'again'
say 'end['arg(1)']'
--- name TEST.REX
--- args TEST.REX
--- stdout
start[]
start[again]
end[again]

=== the label comes from the file-name part: directories are not part of it
--- file sub/dir/prog.rex
say 'in['arg(1)']'
if arg(1) = '' then call prog 'again'
--- args sub/dir/prog.rex
--- stdout
in[]
in[again]

=== a "." only in a directory part: v1.0/prog has the label V1
--- file v1.0/prog
say 'in['arg(1)']'
if arg(1) = '' then call v1 'again'
--- args v1.0/prog
--- stdout
in[]
in[again]

=== a name without "." has the label of its last part
--- file bin/runme
say 'in['arg(1)']'
if arg(1) = '' then call runme 'again'
--- args bin/runme
--- stdout
in[]
in[again]

=== SIGNAL to the file's label starts the program again
if symbol('n') = 'LIT' then n = 0
n = n + 1
say 'pass' n
if n < 3 then signal prog
--- stdout
pass 1
pass 2
pass 3

=== a label of the file's name inside it is not the one calls reach: the file's label is first
say 'top['arg(1)']'
if arg(1) = '' then call prog 'again'
exit
prog:
  say 'inner label'
  return
--- stdout
top[]
top[again]

=== the exit code is the return code's low 8 bits
exit 260
--- rc 4

=== the console built-ins are not part of quill16: CLS is an unknown routine, run as a command
x = 'CLS'()
say 'rc' rc 'value' x
--- env COMSPEC=/bin/true
--- stdout
rc RC value 

=== the frame's settings are 16-bit: NUMERIC DIGITS above 32767 is error 33.2
numeric digits 32767
say digits()
numeric digits 32768
--- stdout
32767
--- stderr
     3 *-* numeric digits 32768
Error 33.2 running prog.rex, line 3: Value of NUMERIC DIGITS must not exceed LIMIT_DIGITS
--- rc 33

=== a program text over 64 KB is error 5
do 2
  call charout 'big.rex', copies('say 1;', 6000)
end
call charout 'big.rex'
'"$EXE" big.rex'
say rc
--- stdout
5
--- stderr
Error 5 running "big.rex": System resources exhausted
     5 *-* '"$EXE" big.rex'
       +++ RC(5) +++

=== the code buffer holds 64 KB of 32-bit words: 1200 clauses of x = x + 1 fit
x = 0
--- repeat 1200 x = x + 1
say x
--- stdout
1200

=== a program whose code outgrows the code buffer is error 5 at the clause that does
x = 0
--- repeat 1300 x = x + 1
say x
--- stderr
  1262 *-* x = x + 1
Error 5 running prog.rex, line 1262: System resources exhausted
--- rc 5
