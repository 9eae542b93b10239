The client's callback: output lines offered as request 2 until the client chooses, then as
request 3; keyboard lines as request 4 with the count kept within the buffer; variables
fetched and stored from inside a callback, NOVALUE and a stop taking effect only once the
callback has returned.

=== output: -1 to request 2 switches to request 3, and 0 there means handled
run galres
client block callback
client answer 2 -1
client answer 3 0
client go H
--- file H.BAT
/* h */
say 'hi'
--- stdout
start: AX=0000 CF=0
callback 2 "hi" bx=1
callback 3 "hi" bx=1
run: end

=== output: 0 to request 2 ends the requests; another answer prints and asks again
run galres
client block callback
client answer 2 5
client go H
client answer 2 0
client go H
--- file H.BAT
/* h */
say 'one'
say 'two'
--- stdout
start: AX=0000 CF=0
callback 2 "one" bx=1
one
callback 2 "two" bx=1
two
run: end
start: AX=0000 CF=0
callback 2 "one" bx=1
one
two
run: end

=== output after the switch: -1 leaves the line to galres, which prints it
run galres
client block callback
client answer 2 -1
client answer 3 -1
client go H
--- file H.BAT
/* h */
say 'printed by galres'
--- stdout
start: AX=0000 CF=0
callback 2 "printed by galres" bx=1
callback 3 "printed by galres" bx=1
printed by galres
run: end

=== input after the switch: the client's line, its own count clamped, or galres reads keys
run galres
client block callback
client answer 2 -1
client answer 3 0
client answer 4 'line one'
client go P
client answer 4 'abc' count=-5
client go P
client answer 4 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' count=1000
client go P
client answer 4 -1
keys 'typed'||'0d'x||'keys'||'0d'x
client go P
--- file P.BAT
/* p */
parse pull a
say length(a) a
--- stdout
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "?" bx=1
callback 3 "" bx=1
callback 4 bx=1 cx=130
callback 3 "8 line one" bx=1
run: end
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "?" bx=1
callback 3 "" bx=1
callback 4 bx=1 cx=130
callback 3 "0 " bx=1
run: end
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "?" bx=1
callback 3 "" bx=1
callback 4 bx=1 cx=130
callback 3 "129 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" bx=1
run: end
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "?" bx=1
callback 3 "" bx=1
callback 4 bx=1 cx=130
callback 3 "5 typed" bx=1
run: end

=== fetch and store from inside a callback: set, unset, and a new value the program sees
run galres
client block env=EDIT ext=BAT callback
client answer 0 0
client answer 2 0
client during 0 fetch A
client during 0 fetch NOSUCH
client during 0 fetch S.2
client during 0 store B 'from the client'
client during 0 store S.I 'tail'
client go V
--- file V.BAT
/* v */
a = 'set'; i = 2
'cmd'
say b s.2
--- stdout
start: AX=0000 CF=0
callback 0 "cmd<0D><0A>"
fetch: CF=0 "set"
fetch: CF=0 DX=0000
fetch: CF=0 DX=0000
store: CF=0
store: CF=0
callback 2 "from the client tail" bx=1
from the client tail
run: end

=== a fetch of an unset variable under SIGNAL ON NOVALUE: the condition once the callback returns
run galres
client block env=EDIT ext=BAT callback
client answer 0 0
client answer 2 0
client during 0 fetch NOSUCH
client during 0 store C 'still stored'
client go N
--- file N.BAT
/* n */
signal on novalue
'cmd'
say 'not reached'
exit
novalue: say 'novalue' c
--- stdout
start: AX=0000 CF=0
callback 0 "cmd<0D><0A>"
fetch: CF=0 DX=0000
store: CF=0
callback 2 "novalue still stored" bx=1
novalue still stored
run: end

=== a store keeps the program's trace and traps out of it
run galres
client block env=EDIT ext=BAT callback
client answer 0 0
client answer 2 0
client during 0 store X 'quiet'
client go R
--- file R.BAT
/* r */
trace r
'cmd'
say x
--- stdout
start: AX=0000 CF=0
callback 2 "*-*     " bx=0
*-*     'cmd' 
>>>     [command = 'cmd']
callback 0 "cmd<0D><0A>"
store: CF=0
>>>       [RC = '0']
*-*     say x 
quiet
>>>       [result = 'NIL']
run: end

=== a stop while the program waits in a callback: SIGNAL ON SYNTAX catches it
run galres
client block callback
client during 2 stop 'Halted by the client'
client go S
--- file S.BAT
/* s */
signal on syntax
say 'one'
say 'two'
exit
syntax: say 'trapped'
--- stdout
start: AX=0000 CF=0
callback 2 "one" bx=1
stop: CF=0
callback 2 "trapped" bx=1
callback 3 "trapped" bx=1
trapped
run: end

=== a stop without a trap while the program waits for a keyboard line: the report, and the end
run galres
client block callback
client answer 2 -1
client answer 3 -1
client during 4 stop 'Halted by the client'
client answer 4 'ignored'
keys 'x'
client go S
--- file S.BAT
/* s */
say 'one'
pull a
say 'not reached'
--- stdout
start: AX=0000 CF=0
callback 2 "one" bx=1
callback 3 "one" bx=1
one
callback 3 "" bx=1

callback 3 "?" bx=1
?
callback 3 "" bx=1

callback 4 bx=1 cx=130
stop: CF=0
callback 3 "" bx=1

callback 3 "Halted by the client" bx=0
Halted by the clientcallback 3 " in top level of S.BAT" bx=1
 in top level of S.BAT
callback 3 "Instruction was: " bx=0
Instruction was: callback 3 "pull a " bx=1
pull a 
callback 3 "(Press any key)" bx=0
(Press any key)callback 3 "" bx=1

run: end

=== a stop between two run requests, and one before the program began
run galres
client block none
client start D
client run
client stop 'Stopped'
keys 'x'
client run
client start D
client stop 'Stopped early'
client run
--- file D.BAT
/* d */
'cd'
say 'not reached'
--- stdout
start: AX=0000 CF=0
run: "cd<0D><0A>"
stop: CF=0

Stopped in top level of D.BAT
Instruction was: 'cd' 
(Press any key)
run: end
start: AX=0000 CF=0
stop: CF=0

Stopped early
run: end

=== a line the heap cannot hold for the client: galres prints it, and the kind of request stays
run galres
client block callback
client answer 2 5
client go L
client answer 2 -1
client answer 3 0
client go L
--- file L.BAT
/* l */
say 'short'
say copies('x' || '0a'x, 15000)
say 'after'
--- stdout
start: AX=0000 CF=0
callback 2 "short" bx=1
short
--- repeat 15000 x

callback 2 "after" bx=1
after
run: end
start: AX=0000 CF=0
callback 2 "short" bx=1
callback 3 "short" bx=1
--- repeat 15000 x

callback 3 "after" bx=1
run: end

=== a run request from inside a callback is refused, and the run goes on from where it is
run galres
client block callback
client answer 2 5
client during 2 run
client during 2 loop
client go H
--- file H.BAT
/* h */
say 'one'
say 'two'
--- stdout
start: AX=0000 CF=0
callback 2 "one" bx=1
run: AX=0001 CF=1
run: AX=0001 CF=1
one
callback 2 "two" bx=1
two
run: end

=== a message from outside any program goes to the callback as the program's lines do
run galres
client block env=EDIT callback
client answer 2 -1
client answer 3 0
client go NOSUCH x
client go A 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
client block env=EDIT callback
client answer 2 5
client go NOSUCH y
--- stdout
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "JEV826 Program 'NOSUCH x' not found" bx=0
callback 3 "" bx=1
run: end
start: AX=0000 CF=0
callback 2 "" bx=1
callback 3 "" bx=1
callback 3 "JEV801 Input line can't exceed 125 characters" bx=0
callback 3 "" bx=1
run: end
start: AX=0000 CF=0
callback 2 "" bx=1

callback 2 "JEV826 Program 'NOSUCH y' not found" bx=0
JEV826 Program 'NOSUCH y' not foundcallback 2 "" bx=1

run: end
