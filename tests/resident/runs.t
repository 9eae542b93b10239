One run of galres for a client: its command tail and arguments, the client's environment,
the options that stay for later runs, the stack check against the resident heap, Ctrl-Break
under the client's and the interpreter's vectors, and two copies of galres each with its own
run.

=== arguments reach the program as written, "((" with them when it holds no options
run galres
client block none
client go A 'x ((f2'
client go A 'one   two'
--- file A.BAT
/* a */
parse arg a; say a
--- stdout
start: AX=0000 CF=0
x ((f2
run: end
start: AX=0000 CF=0
one two
run: end

=== GETENV reads the client's environment, not galres's; a long value comes whole
run galres
client env PATH=C:\CLIENT
client env LONG=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
client block none
client go G
--- file G.BAT
/* g */
say getenv('PATH') getenv('path')
say length(getenv('LONG'))
say '['getenv('NOSUCH')']'
say galres()
--- stdout
start: AX=0000 CF=0
C:\CLIENT C:\CLIENT
156
[]
1
run: end

=== a client without an environment: GETENV, the program search and COMSPEC read galres's own
run galres
env PATH=C:\LIB
client env none
client block env=EDIT
client go G
client env X=1
--- file LIB/G.BAT
/* g */
say getenv('PATH') '['getenv('X')']'
address DOS 'echo hi'
say 'rc' rc
--- stdout
start: AX=0000 CF=0
C:\LIB []
hi
rc 0
run: end
--- stderr
pcsim: line 6: client env: the client has no environment
--- rc 1

=== the program is looked up along the client's PATH, also a PATH longer than a command line
run galres
client env PATH=C:\LIB
client block none
client go PROG
client env PATH=C:\NOWHERE00;C:\NOWHERE01;C:\NOWHERE02;C:\NOWHERE03;C:\NOWHERE04;C:\NOWHERE05;C:\NOWHERE06;C:\NOWHERE07;C:\NOWHERE08;C:\NOWHERE09;C:\LIB
client go PROG
--- file LIB/PROG.BAT
/* p */
say 'found along the path'
--- stdout
start: AX=0000 CF=0
found along the path
run: end
start: AX=0000 CF=0
found along the path
run: end

=== options of the loaded copy stay for every later run; a client's own options too
run galres ((2f40k
mem
client block none
keys 'x'
client go F
client go F ((3f
client go F
--- file F.BAT
/* f */
call write 'A.TMP', 'a'
call write 'B.TMP', 'b'
call write 'C.TMP', 'c'
say 'three files'
--- stdout
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M free 0004
0297 M 0298 0A30 GALRES
0CC8 Z free 9337
start: AX=0000 CF=0

JEV836 Can't use more than 2 files in top level of F.BAT
Instruction was: call write 'C.TMP' , 'c' 
(Press any key)
run: end
start: AX=0000 CF=0
three files
run: end
start: AX=0000 CF=0
three files
run: end

=== the stack meets the heap before the call levels run out in a small copy
run galres ((1k
client block none
keys 'x'
client go DEEP
--- file DEEP.BAT
/* d */
call f 1
exit
f: procedure
  arg n
  if n // 20 = 0 then say n
  call f n + 1
  return
--- stdout
start: AX=0000 CF=0
20
40
60

JEV825 Not enough storage Stack Overflow in F of DEEP.BAT
Instruction was: call f n + 1 
(Press any key)
run: end

=== a divide error in the run ends it as a stack overflow does, one more meanwhile changes nothing; idle, it goes to the handler of before
galext hook 00 shared log
run galres
irq 00 ax=1234
client check
client block callback
client answer 2 -1
client answer 3 0
client during 2 irq 00
client during 2 irq 00
keys 'x'
client go D
client block none
client go D
--- file D.BAT
/* d */
say 'one'
say 'two'
--- stdout
hook 00: AX=1234
irq 00: AX=1234 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
check: AX=4752 CF=0
start: AX=0000 CF=0
callback 2 "one" bx=1
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "JEV825 Not enough storage Stack Overflow" bx=0
callback 3 " in top level of D.BAT" bx=1
callback 3 "Instruction was: " bx=0
callback 3 "say 'one' " bx=1
callback 3 "(Press any key)" bx=0
callback 3 "" bx=1
run: end
start: AX=0000 CF=0
one
two
run: end
--- stderr esc
Divide error\r

=== a name and arguments that the command tail cannot hold are refused
run galres
client block none
client go A 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
client go A 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
peek 0298:0080 1
--- file A.BAT
/* a */
parse arg a; say length(a)
--- stdout
start: AX=0000 CF=0
124
run: end
start: AX=0000 CF=0

JEV801 Input line can't exceed 125 characters
run: end
7E

=== a DOS command too long for the command processor's tail is refused
run galres
client block env=EDIT callback
client answer 2 0
keys 'x'
client go L
--- file L.BAT
/* l */
address DOS 'echo' copies('x', 130)
--- stdout
start: AX=0000 CF=0
callback 2 "" bx=1

JEV801 Input line can't exceed 123 characters in top level of L.BAT
Instruction was: address DOS 'echo' copies ( 'x' , 130 ) 
(Press any key)
run: end

=== Ctrl-Break between two run requests reaches the program; during a callback it is the client's
run galres
client block none
client start B
client run
break
client run
client block callback
client answer 2 5
client during 2 break
client go C
--- file B.BAT
/* b */
signal on halt
'cd'
say 'not reached'
exit
halt: say 'halted'
--- file C.BAT
/* c */
say 'one'
say 'two'
--- stdout
start: AX=0000 CF=0
run: "cd<0D><0A>"
halted
run: end
start: AX=0000 CF=0
callback 2 "one" bx=1
one
callback 2 "two" bx=1
two
run: end

=== two copies: each keeps its own run while the other serves
run galres
client block none
client start A
client run
run galres
client go B
run galres ((/u
rc
client fetch X
client run
client run
--- file A.BAT
/* a */
x = 'copy a'
'cd'
say x
--- file B.BAT
/* b */
x = 'copy b'
say x
--- stdout
start: AX=0000 CF=0
run: "cd<0D><0A>"
start: AX=0000 CF=0
copy b
run: end
rc 255
fetch: CF=0 "copy a"
copy a
run: end
run: end

=== a client's "((c" tokenizes the program without running it
run galres
client block none
client go TC ((c
client go TC
--- file TC.BAT
/* t */
say 'ran'
--- stdout
start: AX=0000 CF=0
run: end
start: AX=0000 CF=0
ran
run: end

=== a copy loaded, or asked to remove itself, from inside a run: that run keeps its own state
run galres
client block env=EDIT callback
client answer 0 5
client answer 2 0
client go A
client check
run galres ((/u
run galres ((/u
rc
int 7c ax=9
--- file A.BAT
/* a */
x = 'mine'; i = 3
address DOS 'galres ((/u'
say 'after' rc x i
address DOS 'galres'
say 'after' rc x i
'cmd'
say 'end' rc x i
--- stdout
start: AX=0000 CF=0
callback 1
JEV998 Can't uninstall resident version
callback 2 "after 255 mine 3" bx=1
after 255 mine 3
callback 1
after 0 mine 3
callback 0 "cmd<0D><0A>"
end 5 mine 3
run: end
check: AX=4752 CF=0
rc 255
AX=0009 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== the copy in front runs a whole program inside a callback of the copy behind it
run galres
client block env=EDIT callback
client answer 0 5
client answer 2 0
client during 0 start X
client during 0 loop
client go A
client check
--- file A.BAT
/* a */
x = 'mine'; i = 3
address DOS 'galres'
'cmd'
say 'end' rc x i
--- file X.BAT
/* x */
x = 'theirs'
say 'X runs' x
'inner'
say 'X ends' rc
--- stdout
start: AX=0000 CF=0
callback 1
callback 0 "cmd<0D><0A>"
start: AX=0000 CF=0
callback 2 "X runs theirs" bx=1
X runs theirs
callback 0 "inner<0D><0A>"
X ends 5
run: end
callback 2 "end 5 mine 3" bx=1
end 5 mine 3
run: end
check: AX=4752 CF=0
