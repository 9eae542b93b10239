Commands of a program that galres runs for a client: handed back to a DOS client as lines
ending in CR LF, with the exit code of what the client ran as RC; given to the callback in the
client's own environment; run through the command processor when galres runs a DOS command
itself; REXX programs found as commands, with the client's extension.

=== a DOS client gets the command line; the exit code of a child run meanwhile is RC
run galres
client block env=DOS ext=BAT
client start D
client run
client child 7
client run
client start D
client run
client run
--- file D.BAT
/* d */
'dir /w'; say rc
--- stdout
start: AX=0000 CF=0
run: "dir /w<0D><0A>"
7
run: end
start: AX=0000 CF=0
run: "dir /w<0D><0A>"
-1
run: end

=== without the block: environment DOS, extension BAT, and no callback of an earlier client
run galres
client block callback
client answer 2 0
client go T
client block none
client start T
client run
client run
--- file T.BAT
/* t */
say address()
'@cd'
say rc
--- stdout
start: AX=0000 CF=0
callback 2 "DOS" bx=1
DOS
run: "@cd<0D><0A>"
0
run: end
start: AX=0000 CF=0
DOS
run: "@cd<0D><0A>"
-1
run: end

=== a client's own environment: the callback runs its commands, and its answer is RC
run galres
client block env=EDIT ext=BAT callback
client answer 0 12
client answer 2 0
client start C
client run
--- file C.BAT
/* c */
say address()
'top of file'
say 'rc' rc
'SUB one two'
say 'sub rc' rc
address DOS 'echo from dos'
say 'dos rc' rc address()
address DOS
say address()
'SUB three'
say 'rc' rc
--- file SUB.BAT
/* s */
parse arg a
say 'sub got' a
exit 3
--- stdout
start: AX=0000 CF=0
callback 2 "EDIT" bx=1
EDIT
callback 0 "top of file<0D><0A>"
rc 12
callback 0 "SUB one two<0D><0A>"
sub rc 12
callback 1
from dos
dos rc 0 EDIT
DOS
sub got three
rc 3
run: end

=== the +6 flag: every command for the client's environment is first looked up as a program
run galres
client block env=EDIT ext=BAT callback any
client answer 0 12
client answer 2 0
client start C
client run
--- file C.BAT
/* c */
'SUB one two'
say 'sub rc' rc
'nosuch x'
say 'rc' rc
--- file SUB.BAT
/* s */
parse arg a
say 'sub got' a
exit 3
--- stdout
start: AX=0000 CF=0
callback 2 "sub got one two" bx=1
sub got one two
sub rc 3
callback 0 "nosuch x<0D><0A>"
rc 12
run: end

=== a client environment without a callback: its commands are handed back as lines
run galres
client block env=EDIT ext=BAT
client start C
client run
client run
--- file C.BAT
/* c */
'top of file'
say 'rc' rc
--- stdout
start: AX=0000 CF=0
run: "top of file<0D><0A>"
rc -1
run: end

=== the client's extension finds the program; a first command that is no program is JEV826
run galres
client block env=EDIT ext=MAC
client go PROG a b
client go NOSUCH a b
--- file PROG.MAC
/* m */
parse arg x
say 'mac' x
--- stdout
start: AX=0000 CF=0
mac a b
run: end
start: AX=0000 CF=0

JEV826 Program 'NOSUCH a b' not found
run: end

=== a REXX program run as a command: its result is RC, and a result that is no number fails
run galres
client block none
keys 'x'
client go C
--- file C.BAT
/* c */
'SUB 3'
say 'rc' rc
'SUB abc'
say 'not reached'
--- file SUB.BAT
/* s */
exit arg(1)
--- stdout
start: AX=0000 CF=0
rc 3

JEV827 Non-numeric value (abc) found during expression evaluation in top level of C.BAT
Instruction was: 'SUB abc' 
(Press any key)
run: end

=== every way a program ends through DOS leaves its exit code for the command handed back
run galres
client block none
client start R
client run
int 21 ax=4c09
client run
int 20
client run
int 21 ax=4c03
client run
int 27
client run
int 21 ax=4c04
client run
int 21 ax=0000
client run
int 21 ax=3105 dx=10
client run
--- file R.BAT
/* r */
'one'; say rc
'two'; say rc
'three'; say rc
'four'; say rc
'five'; say rc
'six'; say rc
'seven'; say rc
--- stdout
start: AX=0000 CF=0
run: "one<0D><0A>"
AX=4C09 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
9
run: "two<0D><0A>"
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
0
run: "three<0D><0A>"
AX=4C03 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
3
run: "four<0D><0A>"
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
0
run: "five<0D><0A>"
AX=4C04 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
4
run: "six<0D><0A>"
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
0
run: "seven<0D><0A>"
AX=3105 BX=0000 CX=0000 DX=0010 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
5
run: end

=== a DOS command that galres runs itself: a leading at sign is no part of the command
run galres
client block env=EDIT callback
client answer 2 0
client go AT
--- file AT.BAT
/* a */
address DOS '@echo hi'
say rc
address DOS 'echo there'
say rc
--- stdout
start: AX=0000 CF=0
callback 1
hi
callback 2 "0" bx=1
0
callback 1
there
0
run: end
