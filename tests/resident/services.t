galres's INT 7Ch services in each state of a run (installed and idle, busy, ended), with the
extension stand-in in front of galres's previous-handler pointer, so that every request passed
on shows as a "galext:" line; and the services without anything behind galres.

=== idle: every request, what it answers and which go on
install galext
run galres
poke 3000:0000 10 00 00 00 00 00
poke 3000:0010 4E 4F 4E 45 00
int 7c ax=1
int 7c ax=2 ds=3000 si=10
int 7c ax=3 ds=3000 si=10
int 7c ax=4 ds=3000 si=10 es=3000 bx=10
int 7c ax=5 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=6 ds=3000 si=10
int 7c ax=7 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=8 bx=0
int 7c ax=8 bx=1
int 7c ax=8 bx=2
int 7c ax=9
int 7c ax=a bx=1
int 7c ax=b bx=5
int 7c ax=ffff
--- stdout
galext: AX=0008 BX=0001
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=02E9 ES=0000 CF=0 ZF=0
AX=0002 BX=0000 CX=0000 DX=0000 SI=0010 DI=0000 DS=3000 ES=0000 CF=1 ZF=0
AX=0003 BX=0000 CX=0000 DX=0000 SI=0010 DI=0000 DS=3000 ES=0000 CF=1 ZF=0
AX=0004 BX=0010 CX=0000 DX=0000 SI=0010 DI=0000 DS=3000 ES=3000 CF=1 ZF=0
galext: AX=0005 NONE passed on
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
AX=0001 BX=0000 CX=0000 DX=0000 SI=0010 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
galext: AX=0007 NONE passed on
AX=FFFF BX=0000 CX=0000 DX=0000 SI=00F4 DI=0000 DS=0293 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
AX=0008 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
galext: AX=0008 BX=0001
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
galext: AX=0008 BX=0002
AX=FFFF BX=0002 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=4752 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
galext: AX=000B BX=0005
AX=FFFF BX=0005 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
galext: AX=FFFF BX=0000
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== busy: suspended at a command handed back
install galext
run galres
client block none
client start D
client run
client start D
client fetch X
client store Y 'new'
client fetch Y
client queue 'line'
int 7c ax=8 bx=1
int 7c ax=9
client run
--- file D.BAT
/* d */
x = 'set'
'dir /w'
say y queued()
--- stdout
galext: AX=0008 BX=0001
start: AX=0000 CF=0
run: "dir /w<0D><0A>"
start: AX=0001 CF=1
fetch: CF=0 "set"
store: CF=0
fetch: CF=0 "new"
queue: AX=0000 IF=1
galext: AX=0008 BX=0001
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=4752 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
new 1
run: end

=== busy before the program's first clause: variables do not exist yet
run galres
client block none
client start D
client fetch X
client store X 'early'
client queue 'early line'
client run
client run
--- file D.BAT
/* d */
say queued() symbol('X')
--- stdout
start: AX=0000 CF=0
fetch: CF=0 DX=0000
store: CF=1
queue: AX=0000 IF=1
1 LIT
run: end
run: end

=== ended: the end marker on every run request until the next start
run galres
client block none
client go D
client run
client run
client fetch X
client store X 'late'
client queue 'late'
client stop 'late'
client go D
--- file D.BAT
/* d */
x = 1
say 'ran'
--- stdout
start: AX=0000 CF=0
ran
run: end
run: end
run: end
fetch: CF=1 AX=0003
store: CF=1
queue: AX=0001 IF=1
stop: CF=1
start: AX=0000 CF=0
ran
run: end

=== a run request before any start gives the end marker
run galres
client run
client fetch X
--- stdout
run: end
fetch: CF=1 AX=0003

=== dropping the busy mark lets a new start in; the run left behind is unwound
run galres
client block none
client start D
client run
client start D
client drop
client start E
client run
client run
--- file D.BAT
/* d */
'dir /w'
say 'not reached'
--- file E.BAT
/* e */
say 'second'
--- stdout
start: AX=0000 CF=0
run: "dir /w<0D><0A>"
start: AX=0001 CF=1
drop: AX=0008 CF=0
start: AX=0000 CF=0
second
run: end
run: end

=== galres at the end of the chain answers for 5 and 7 itself
run galres
poke 3000:0000 10 00 00 00 00 00
poke 3000:0010 4E 4F 4E 45 00
int 7c ax=5 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=7 ss=3000 sp=100 bp=0 ds=3000
peek 02C8:0002 2
int 7c ax=8 bx=1
int 7c ax=c
--- stdout
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0002 DI=0000 DS=02C8 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
30 00
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== the queue service: kinds, queues, answer codes, and the interrupt flag as it came
run galres
client block none
client start Q
client queue 'first'
client queue 'second'
client queue 'top' lifo
client queue 'other' bh=1
client queue 'bad kind' bl=2
client queue 'bad queue' bh=2
client queue 'with interrupts off' cli
client run
--- file Q.BAT
/* q */
do while queued() > 0
  pull x
  say x
end
say linein('exque')
say lines('exque')
--- stdout
start: AX=0000 CF=0
queue: AX=0000 IF=1
queue: AX=0000 IF=1
queue: AX=0000 IF=1
queue: AX=0000 IF=1
queue: AX=0003 IF=1
queue: AX=0003 IF=1
queue: AX=0000 IF=0
TOP
FIRST
SECOND
WITH INTERRUPTS OFF
other
0
run: end

=== a line queued as if from a hardware interrupt between two clauses
run galres
client block none
client start T
irq 7c ax=6 bx=0100 ds=3000 si=0 put 3000:0000 'hello'||'00'x
client run
--- file T.BAT
/* t */
say 'before'
say linein('exque')
--- stdout
start: AX=0000 CF=0
irq 7C: AX=0000 BX=0100 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
before
hello
run: end

=== a line for queue 1 before the program reads it, without the "REXX" block
run galres
client queue 'hello' bh=1
client block none
client start T
client queue 'hello' bh=1
client queue 'hello' bl=2 bh=1
client run
client run
--- file T.BAT
/* */
say linein('exque')
--- stdout
queue: AX=0001 IF=1
start: AX=0000 CF=0
queue: AX=0000 IF=1
queue: AX=0003 IF=1
hello
run: end
run: end

=== no storage: a line or a value the heap cannot hold leaves the run as it was
run galres
client block env=EDIT callback
client answer 0 0
client answer 2 0
client during 0 queue size=30000
client during 0 store X size=30000
client during 0 fetch X
keys 'x'
client go Q
--- file Q.BAT
/* q */
x = 'kept'
'cmd'
say 'not reached'
--- stdout
start: AX=0000 CF=0
callback 0 "cmd<0D><0A>"
queue: AX=0002 IF=1
store: CF=1
fetch: CF=0 "kept"
callback 2 "" bx=1

JEV825 Not enough storage Store Variable in top level of Q.BAT
Instruction was: 'cmd' 
(Press any key)
run: end

=== busy: the requests for extensions and the unknown ones still go on, the run stays
install galext
run galres
galext func f 'ok'
poke 3000:0000 10 00 00 00 00 00
poke 3000:0010 46 00
client block none
client start W
client run
int 7c ax=5 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=7 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=8 bx=2
int 7c ax=a bx=1
int 7c ax=b
client check
client run
--- file W.BAT
/* w */
'cd'
say 'resumed'
--- stdout
galext: AX=0008 BX=0001
start: AX=0000 CF=0
run: "cd<0D><0A>"
galext: call F()
AX=0005 BX=0000 CX=0000 DX=0000 SI=0100 DI=0000 DS=0293 ES=0000 SS=3000 SP=0100 CF=0 ZF=0
galext: query F
AX=0007 BX=0000 CX=0000 DX=0000 SI=00F0 DI=0000 DS=0293 ES=0000 SS=3000 SP=0100 CF=0 ZF=0
galext: AX=0008 BX=0002
AX=FFFF BX=0002 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
galext: AX=000B BX=0000
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
check: AX=4752 CF=0
resumed
run: end

=== external functions and EXTLOADED of a program ask the extensions in front of galres
run galres
install galext
galext func myfunc 'the answer'
client block none
keys 'x'
client go E
--- file E.BAT
/* e */
say extloaded('MYFUNC') extloaded('other')
say myfunc('a', 'b c')
say 'call' myfunc()
call myfunc 1,2,3,4,5,6,7,8,9,10
say result
say nosuch(1)
--- stdout
galext: AX=0000 BX=0162
start: AX=0000 CF=0
galext: AX=0001 BX=0000
galext: query MYFUNC
galext: AX=0007 OTHER passed on
1 0
galext: call MYFUNC("a", "b c")
the answer
galext: call MYFUNC()
call the answer
galext: call MYFUNC("1", "2", "3", "4", "5", "6", "7", "8", "9", "10")
the answer
galext: AX=0005 NOSUCH passed on

JEV838 Undefined routine (NOSUCH) in top level of E.BAT
Instruction was: say nosuch ( 1 ) 
(Press any key)
run: end

=== ended: the requests that need no run answer as when idle, and the rest go on
install galext
run galres
poke 3000:0000 10 00 00 00 00 00
poke 3000:0010 4E 4F 4E 45 00
client block none
client go W
client run
int 7c ax=5 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=7 ss=3000 sp=100 bp=0 ds=3000
int 7c ax=8 bx=0
int 7c ax=8 bx=1
int 7c ax=9
int 7c ax=a bx=1
int 7c ax=d
--- file W.BAT
/* w */
'cd'
say 'resumed'
--- stdout
galext: AX=0008 BX=0001
start: AX=0000 CF=0
run: "cd<0D><0A>"
resumed
run: end
run: end
galext: AX=0005 NONE passed on
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
galext: AX=0007 NONE passed on
AX=FFFF BX=0000 CX=0000 DX=0000 SI=00F4 DI=0000 DS=0293 ES=0000 SS=3000 SP=0100 CF=1 ZF=0
AX=0008 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
galext: AX=0008 BX=0001
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=4752 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=FFFF BX=0001 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
galext: AX=000D BX=0000
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
