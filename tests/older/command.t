Program tests of commands: the command processor for internal names and redirection,
REXX batch programs in-process, other batch files through the command processor, and
executable files along PATH, with their return codes in RC.

=== an executable along PATH runs with its arguments and its exit code becomes RC
/* x */
'chmod +x bin/stub'
'stub 3 "two words" c'
say 'rc' rc
'STUB' 0
say 'rc' rc
--- env PATH=bin:/usr/bin:/bin
--- file bin/stub
#!/bin/sh
echo "stub $#: $*"
exit $1
--- args PROG
--- stdout
stub 3: 3 two words c
rc 3
rc -2

=== a word with a directory is looked up only there
/* x */
'chmod +x tools/only'
'tools/only'
say rc
'only'
say rc
--- env PATH=/usr/bin:/bin
--- file tools/only
#!/bin/sh
echo here
exit 7
--- args PROG
--- stdout
here
7
-2

=== a command that is found nowhere sets RC to -2 and the program goes on
/* x */
'nosuchcommand a b'
say rc
--- args PROG
--- stdout
-2

=== galliard has no ERROR condition: a failing command only sets RC
/* x */
signal on error
--- args PROG
--- stdout

JEV848 Label name expected in top level of PROG.BAT
Instruction was: signal on error 
(Press any key)
--- rc 1

=== internal command names go to the command processor, an at sign is dropped
/* x */
'echo one  two'
say rc
'@echo quiet'
'cd /'
say rc
--- args PROG
--- stdout
one two
0
quiet
0

=== redirection anywhere in the command goes to the command processor
/* x */
'nosuchcommand 2>/dev/null'
say rc
'printf abc>out.txt'
'printf def|tr d D>>out.txt'
say rc
--- args PROG
--- stdout
127
0
--- expect out.txt nonl
abcDef

=== the command processor is COMSPEC when it is set
/* x */
'echo via comspec'
--- env COMSPEC=/no/such/shell
--- args PROG
--- stdout

JEV805 Command shell /no/such/shell not found in top level of PROG.BAT
Instruction was: 'echo via comspec' 
(Press any key)
--- rc 1

=== a REXX batch program runs in-process with its arguments as one string
/* x */
'sub  first second'
say 'rc' rc
'sub'
say 'rc' rc
call sub 'as', 'call'
say 'result' result
--- file SUB.BAT
:/* a REXX program that begins with a colon */
parse source . kind .
say kind arg() '['arg(1)']'
if arg() = 0 then exit
return 3
--- args PROG
--- stdout
COMMAND 1 [first second]
rc 3
COMMAND 0 []
rc 0
SUBROUTINE 2 [as]
result 3

=== a REXX program whose result is not a whole number fails with JEV827
/* x */
'sub'
--- file SUB.BAT
/* x */
exit 'abc'
--- args PROG
--- stdout

JEV827 Non-numeric value (abc) found during expression evaluation in top level of PROG.BAT
Instruction was: 'sub' 
(Press any key)
--- rc 1

=== another batch file is run by the command processor
/* x */
'batch one two'
say 'rc' rc
--- file BATCH.BAT
echo batch "$1" "$2"
exit 5
--- args PROG
--- stdout
batch one two
rc 5

=== a word with another extension is not a batch file
/* x */
'sub.exe'
say rc
--- file SUB.BAT
/* x */
say 'not this'
--- args PROG
--- stdout
-2

=== files of the program are closed before a command runs
/* x */
call write 'data.txt', 'line one' || '0a'x
'cat data.txt'
say rc
--- args PROG
--- stdout
line one
0
