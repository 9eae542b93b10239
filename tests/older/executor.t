Program tests of the clause executor: every instruction, its errors and the cached
positions behind skipped code.

=== say, nop and assignment
/* x */
a = 'one'; nop
b.1 = a 'two'
say a; say b.1
--- args PROG
--- stdout
one
one two
--- rc 0

=== IF with ELSE on the same and on following lines
/* x */
do i = 1 to 3
  if i = 2 then say 'two'
  else say 'not' i
  if i > 1 then
    say 'big'
  else
    do
      say 'small'
    end
end
--- args PROG
--- stdout
not 1
small
two
big
not 3
big
--- rc 0

=== nested IF takes the nearest ELSE
/* x */
a = 1; b = 0
if a then if b then say 'ab'; else say 'a only'
if a = 0 then nop; else say 'else of nop' 
--- args PROG
--- stdout
a only
else of nop
--- rc 0

=== IF condition other than 0 or 1 fails
/* x */
x = 2
if x then say 1
--- args PROG
--- stdin nonl

--- stdout

JEV821 Logical value not 0 or 1 in top level of PROG.BAT
Instruction was: if x then say 1 
(Press any key)
--- rc 1

=== WHILE takes any whole number other than 0 as true
/* x */
n = 0
do while 2 - n
  n = n + 1
end
say n
--- args PROG
--- stdout
2
--- rc 0

=== missing THEN
/* x */
if 1; say 2
--- args PROG
--- stdin nonl

--- stdout

JEV823 Missing THEN after IF in top level of PROG.BAT
Instruction was: say 2 
(Press any key)
--- rc 1

=== SELECT with WHEN and OTHERWISE
/* x */
do x = 1 to 4
  select
    when x = 1 then say 'one'
    when x = 2 then do; say 'two'; say 'deux'; end
    when x = 3 then nop
    otherwise say 'other' x
  end
end
--- args PROG
--- stdout
one
two
deux
other 4
--- rc 0

=== SELECT with all WHENs false and no OTHERWISE fails
/* x */
select
  when 0 then say 1
end
--- args PROG
--- stdin nonl

--- stdout

JEV851 OTHERWISE expected in top level of PROG.BAT
Instruction was: end 
(Press any key)
--- rc 1

=== SELECT must begin with WHEN
/* x */
select
  say 1
end
--- args PROG
--- stdin nonl

--- stdout

JEV850 WHEN or OTHERWISE expected in top level of PROG.BAT
Instruction was: say 1 
(Press any key)
--- rc 1

=== simple DO group and DO FOREVER with LEAVE
/* x */
do
  say 'in group'
end
n = 0
do forever
  n = n + 1
  if n = 3 then leave
end
say n
--- args PROG
--- stdout
in group
3
--- rc 0

=== DO count with ITERATE runs the body three times
/* x */
k = 0
do 3
  k = k + 1
  iterate
  say 'never'
end
say k
--- args PROG
--- stdout
3
--- rc 0

=== controlled loops: TO, BY, FOR, WHILE and UNTIL
/* x */
do i = 1 to 10 by 3; say i; end
do i = 5 to 1 by -2; say 'down' i; end
do i = 1 for 2; say 'for' i; end
do i = 1 to 5 while i < 3; say 'while' i; end
do i = 1 to 5 until i = 2; say 'until' i; end
say 'after' i
--- args PROG
--- stdout
1
4
7
10
down 5
down 3
down 1
for 1
for 2
while 1
while 2
until 1
until 2
after 2
--- rc 0

=== a loop counting down without TO ends by its UNTIL
/* x */
do i=10 by -1 until i=5
  say i
end
--- args PROG
--- stdout
10
9
8
7
6
5
--- rc 0

=== assignments to the control variable count
/* x */
do i = 1 to 10
  say i
  i = i + 4
end
--- args PROG
--- stdout
1
6
--- rc 0

=== BY 0 never ends the loop through TO
/* x */
n = 0
do i = 1 to 2 by 0
  n = n + 1
  if n = 3 then leave
end
say i n
--- args PROG
--- stdout
1 3
--- rc 0

=== counts and NUMERIC values may be written in any whole-number form
/* x */
do 2.0; say 'x'; end
do i = 1 for 1E0; say i; end
numeric digits 5.0
say 2/3
--- args PROG
--- stdout
x
x
1
0.66667
--- rc 0

=== bad TO is JEV833
/* x */
do i = 1 to 'b'; end
--- args PROG
--- stdin nonl

--- stdout

JEV833 DO n=x TO y BY z; y must evaluate to a number in top level of PROG.BAT
Instruction was: do i = 1 to 'b' 
(Press any key)
--- rc 1

=== bad BY is JEV810
/* x */
do i = 1 by 'z'; end
--- args PROG
--- stdin nonl

--- stdout

JEV810 DO n=x TO y BY z; z must evaluate to a number in top level of PROG.BAT
Instruction was: do i = 1 by 'z' 
(Press any key)
--- rc 1

=== bad FOR is JEV811
/* x */
do i = 1 for 'z'; end
--- args PROG
--- stdin nonl

--- stdout

JEV811 DO n=x TO y BY z FOR w; w must evaluate to a whole number in top level of PROG.BAT
Instruction was: do i = 1 for 'z' 
(Press any key)
--- rc 1

=== bad count is JEV820
/* x */
do -1; end
--- args PROG
--- stdin nonl

--- stdout

JEV820 DO n; n must evaluate to a whole number in top level of PROG.BAT
Instruction was: do - 1 
(Press any key)
--- rc 1

=== bad start is JEV815
/* x */
do i = 'q'; end
--- args PROG
--- stdin nonl

--- stdout

JEV815 DO n=x TO y BY z; x must evaluate to a number in top level of PROG.BAT
Instruction was: do i = 'q' 
(Press any key)
--- rc 1

=== a control variable changed by the body is checked again: a number goes on, else JEV822
/* x */
do i = 1 to 5
  if i = 2 then i = 4
  say i
end
do i = 1 to 3; i = 'x'; end
--- args PROG
--- stdin nonl

--- stdout
1
4
5

JEV822 DO n=x TO y BY z; n must evaluate to a number in top level of PROG.BAT
Instruction was: end 
(Press any key)
--- rc 1

=== END naming another variable fails
/* x */
do i = 1 to 3
end j
--- args PROG
--- stdin nonl

--- stdout

JEV841 Variable name expected in top level of PROG.BAT
Instruction was: end j 
(Press any key)
--- rc 1

=== END naming the control variable
/* x */
do i = 1 to 2
  say i
end i
--- args PROG
--- stdout
1
2
--- rc 0

=== LEAVE and ITERATE by name reach an outer loop
/* x */
do i = 1 to 3
  do j = 1 to 3
    if j = 2 then iterate i
    if i = 3 then leave i
    say i j
  end
end
say 'done' i
--- args PROG
--- stdout
1 1
2 1
done 3
--- rc 0

=== LEAVE with no loop fails
/* x */
leave
--- args PROG
--- stdin nonl

--- stdout

JEV824 No active loop in top level of PROG.BAT
Instruction was: leave 
(Press any key)
--- rc 1

=== LEAVE in a routine called from a loop fails
/* x */
do 2
  call r
end
exit
r: leave
--- args PROG
--- stdin nonl

--- stdout

JEV824 No active loop in R of PROG.BAT
Instruction was: leave 
(Press any key)
--- rc 1

=== LEAVE naming no running loop fails
/* x */
do i = 1 to 2
  leave k
end
--- args PROG
--- stdin nonl

--- stdout

JEV847 Control variable name for "LEAVE k" not found in top level of PROG.BAT
Instruction was: leave k 
(Press any key)
--- rc 1

=== ITERATE naming no running loop fails
/* x */
do i = 1 to 2
  iterate k
end
--- args PROG
--- stdin nonl

--- stdout

JEV847 Control variable name for "ITERATE k" not found in top level of PROG.BAT
Instruction was: iterate k 
(Press any key)
--- rc 1

=== a loop run twice gives the same output through its cached skips
/* x */
do pass = 1 to 2
  do i = 1 to 3
    if i // 2 = 0 then do; say 'even' i; end
    else if i = 3 then say 'three'
    else say 'odd' i
    select
      when i = 1 then do; say 'w1'; end
      otherwise do; say 'o' i; end
    end
  end
  do 0
    say 'never'
  end
end
--- args PROG
--- stdout
odd 1
w1
even 2
o 2
three
o 3
odd 1
w1
even 2
o 2
three
o 3
--- rc 0

=== stray END
/* x */
end
--- args PROG
--- stdin nonl

--- stdout

JEV816 Unexpected keyword (end) in top level of PROG.BAT
Instruction was: end 
(Press any key)
--- rc 1

=== stray ELSE
/* x */
else say 1
--- args PROG
--- stdin nonl

--- stdout

JEV816 Unexpected keyword (else) in top level of PROG.BAT
Instruction was: else say 1 
(Press any key)
--- rc 1

=== stray WHEN
/* x */
when 1 then nop
--- args PROG
--- stdin nonl

--- stdout

JEV816 Unexpected keyword (when) in top level of PROG.BAT
Instruction was: when 1 then nop 
(Press any key)
--- rc 1

=== the last DO lacks its END while it is walked
/* x */
if 0 then do
  say 1
--- args PROG
--- stdin nonl

--- stdout

JEV839 Incomplete DO or IF block in top level of PROG.BAT
Instruction was: say 1 
(Press any key)
--- rc 1

=== a group without END while executing is an incomplete block, not the end of the program
/* x */
do
  say 'open' 
--- args PROG
--- stdin nonl

--- stdout
open

JEV839 Incomplete DO or IF block in top level of PROG.BAT
Instruction was: say 'open' 
(Press any key)
--- rc 1

=== a loop without END runs its body once and stops with the same message
/* x */
do i = 1 to 3
  say i
--- args PROG
--- stdin nonl

--- stdout
1

JEV839 Incomplete DO or IF block in top level of PROG.BAT
Instruction was: say i 
(Press any key)
--- rc 1

=== an IF whose THEN has no instruction at the end of the program
/* x */
if 1 then
--- args PROG
--- stdin nonl

--- stdout

JEV839 Incomplete DO or IF block in top level of PROG.BAT
Instruction was: if 1 then 
(Press any key)
--- rc 1

=== a routine that runs off the end of the program inside a loop ends the run
/* x */
do i = 1 to 2
  call f i
end
exit
f: say arg(1)
--- args PROG
--- stdout
1

=== semicolon expected after NOP
/* x */
nop 1
--- args PROG
--- stdin nonl

--- stdout

JEV832 Semicolon expected following NOP in top level of PROG.BAT
Instruction was: nop 1 
(Press any key)
--- rc 1

=== CALL needs a name
/* x */
call ;
--- args PROG
--- stdin nonl

--- stdout

JEV829 Procedure name expected in top level of PROG.BAT
Instruction was: call 
(Press any key)
--- rc 1

=== CALL sets and drops RESULT
/* x */
call r 1
say result
call s
say result
exit
r: return 'got' arg(1)
s: return
--- args PROG
--- stdout
got 1
RESULT
--- rc 0

=== EXIT ends the program with its value
/* x */
call r
say 'not here'
r: exit 7
--- args PROG
--- stdin nonl

--- rc 7

=== RETURN at the top ends the program
/* x */
return 3
say 'no' 
--- args PROG
--- rc 3

=== SIGNAL to a label, by VALUE and to a missing label
/* x */
signal there
say 'skipped'
there: say 'there'
l = 'ELSEWHERE'
signal value l
say 'skipped'
elsewhere: say 'elsewhere'
signal nowhere
--- args PROG
--- stdin nonl

--- stdout
there
elsewhere

JEV849 Label nowhere could not be found in top level of PROG.BAT
Instruction was: signal nowhere 
(Press any key)
--- rc 1

=== SIGNAL ends the running loops
/* x */
do i = 1 to 5
  if i = 2 then signal out
end
out: say 'out at' i
do j = 1 to 2
  say 'j' j
end
--- args PROG
--- stdout
out at 2
j 1
j 2
--- rc 0

=== SIGNAL needs a label name
/* x */
signal ;
--- args PROG
--- stdin nonl

--- stdout

JEV848 Label name expected in top level of PROG.BAT
Instruction was: signal 
(Press any key)
--- rc 1

=== SIGNAL ON with an unknown condition
/* x */
signal on error
--- args PROG
--- stdin nonl

--- stdout

JEV848 Label name expected in top level of PROG.BAT
Instruction was: signal on error 
(Press any key)
--- rc 1

=== SIGNAL OFF removes a trap
/* x */
signal on syntax
signal off syntax
x = 1 + 'a' 
--- args PROG
--- stdin nonl

--- stdout

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG.BAT
Instruction was: x = 1 + 'a' 
(Press any key)
--- rc 1

=== PROCEDURE hides and EXPOSE shares variables
/* x */
a = 1; b = 2; s.1 = 'one'
call r
say a b s.1 c
exit
r: procedure expose a s.
say a b s.1
a = 'A'; b = 'B'; s.1 = 'ONE'; c = 'C'
return
--- args PROG
--- stdout
1 B one
A 2 ONE C
--- rc 0

=== PROCEDURE EXPOSE needs names
/* x */
call r
exit
r: procedure expose 'a' 
--- args PROG
--- stdin nonl

--- stdout

JEV841 Variable name expected in R of PROG.BAT
Instruction was: procedure expose 'a' 
(Press any key)
--- rc 1

=== DROP makes variables unset
/* x */
a = 1; b = 2
drop a b
say a b
--- args PROG
--- stdout
A B
--- rc 0

=== DROP needs names
/* x */
drop 1
--- args PROG
--- stdin nonl

--- stdout

JEV841 Variable name expected in top level of PROG.BAT
Instruction was: drop 1 
(Press any key)
--- rc 1

=== PUSH, QUEUE and PULL use the data queue
/* x */
push 'a'; push 'b'; pull x; say x
queue 'c'; queue 'd'; pull y; say y
pull z; say z
pull w; say w
--- args PROG
--- stdout
B
A
C
D
--- rc 0

=== PULL with an empty queue reads the keyboard
/* x */
pull a b
say a '/' b
--- args PROG
--- stdin
first second third
--- stdout

?

FIRST / SECOND THIRD
--- rc 0

=== ARG splits the arguments into words
/* x */
arg first rest
say first '/' rest
call r 'one two', 'x'
exit
r: arg a b, c, d
say a '/' b '/' c '/' d '.' 
--- args PROG hello big world
--- stdout
HELLO / BIG WORLD
ONE / TWO / X /  .
--- rc 0

=== INTERPRET runs a string
/* x */
interpret 'say 1; say 2'
x = 'say' "'hi'"
interpret x
--- args PROG
--- stdout
1
2
hi
--- rc 0

=== NUMERIC DIGITS, FUZZ and FORM
/* x */
numeric digits 4
say 2/3
numeric digits
say 2/3
numeric fuzz 1
say 1.00000001 = 1
numeric fuzz
numeric form engineering
say 1.2e10 * 1
numeric form
say 1.2e10 * 1
numeric form value 'Engineering'
say 1.2e10 * 1
--- args PROG
--- stdout
0.6667
0.666666667
1
12E+9
1.2E+10
12E+9
--- rc 0

=== NUMERIC DIGITS 10 fails
/* x */
numeric digits 10
--- args PROG
--- stdin nonl

--- stdout

JEV855 Invalid value for NUMERIC DIGITS 10 in top level of PROG.BAT
Instruction was: numeric digits 10 
(Press any key)
--- rc 1

=== NUMERIC FUZZ 9 fails
/* x */
numeric fuzz 9
--- args PROG
--- stdin nonl

--- stdout

JEV856 Invalid value for NUMERIC FUZZ 9 in top level of PROG.BAT
Instruction was: numeric fuzz 9 
(Press any key)
--- rc 1

=== NUMERIC DIGITS not a number
/* x */
numeric digits 'a' 
--- args PROG
--- stdin nonl

--- stdout

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG.BAT
Instruction was: numeric digits 'a' 
(Press any key)
--- rc 1

=== NUMERIC FORM with a bad value
/* x */
numeric form value 'x' 
--- args PROG
--- stdin nonl

--- stdout

JEV857 Invalid expression for NUMERIC FORM x in top level of PROG.BAT
Instruction was: numeric form value 'x' 
(Press any key)
--- rc 1

=== ADDRESS with an unknown environment
/* x */
address DOS
address
address 'CMS' 
--- args PROG
--- stdin nonl

--- stdout

JEV837 Unknown environment name CMS in top level of PROG.BAT
Instruction was: address 'CMS' 
(Press any key)
--- rc 1

=== ADDRESS needs a name
/* x */
address 'DOS'(1)
--- args PROG
--- stdin nonl

--- stdout

JEV840 Unexpected token in ADDRESS instruction in top level of PROG.BAT
Instruction was: address 'DOS' ( 1 ) 
(Press any key)
--- rc 1

=== TRACE alone and TRACE with a setting run on
/* x */
trace
trace 'r'
trace value 'o'
say 'traced'
--- args PROG
--- stdout
*-*     trace value 'o' 
traced
--- rc 0

=== a command that is not found sets RC
/* x */
'nosuchcommand a b'
say rc
--- args PROG
--- stdout
-2
--- rc 0

=== a REXX program runs as a command and sets RC
/* x */
'PROG2 x y'
say rc
'prog2'
say rc
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say 'in prog2 [' || arg(1) || ']' arg()
exit 12
--- stdout
in prog2 [x y] 1
12
in prog2 [] 0
12
--- rc 0

=== nested groups too deep for the executor
/* x */
--- repeat 800 if 1 then do
say 1
--- repeat 800 end
--- args PROG
--- stdin nonl

--- stdout

JEV807 Input line too complicated; please simplify in top level of PROG.BAT
Instruction was: do 
(Press any key)
--- rc 1

=== a variable read and set at one clause follows every level, EXPOSE, DROP and INTERPRET
/* x */
v = 'main'
do k = 1 to 2
  call show
  say v k
end
call hide
say v
drop v
say v
v = 'again'; say v
interpret 'say v; v = 5'
say v
say twice(3) twice(4)
exit
show: procedure
  say v
  v = 'inner'
  return
hide: procedure expose v
  v = 'exposed'
  return
twice: procedure
  parse arg n
  if n > 3 then return n + n
  m = n * 2
  return m
--- args PROG
--- stdout
V
main 1
V
main 2
exposed
V
again
again
5
6 8
--- rc 0

=== compound symbols read their tails' current values at every pass
/* x */
i = 1; a.i = 'one'; i = 2; a.i = 'two'
do i = 1 to 2; say a.i; end
j = 'x'; a.j = 'ex'; say a.x; drop j; say a.j
a. = 'def'; say a.1 a.zz
call sub
say a.1 a.2
k = ''; a.k = 'empty'; say a.
call fill 3
say f.1 f.2 f.3
exit
sub: procedure expose a.
  a.1 = 'sub'; i = 2; a.i = 'two again'; say a.1
  return
fill: procedure expose f.
  parse arg n
  if n = 0 then return
  f.n = n * 10
  call fill n - 1
  g.n = 'local'
  say n g.n g.1
  return
--- args PROG
--- stdout
one
two
A.X
A.J
def def
sub
sub two again
def
1 local local
2 local G.1
3 local G.1
10 20 30
--- rc 0

=== a number tail read through an exposed, a dropped and a reassigned tail variable
/* x */
do i = 1 to 3; a.i = i * 11; end
n = 2
call peek
say a.n
drop n
a.2 = 'two'
say a.n
n = 3; say a.n; n = 'N'; say a.n
exit
peek: procedure expose n a.
  say a.n
  n = 1; say a.n
  drop n; say a.n
  n = 3
  return
--- args PROG
--- stdout
22
11
A.N
33
A.N
33
A.N
--- rc 0

=== labels named like a stem and like a compound are found by CALL and SIGNAL
/* x */
call a.
call a.b
x = 'A.'
signal value x
say 'not here'
a.:
say 'at a.'
if x = 'done' then exit
x = 'done'
return
a.b:
say 'at a.b'
return
--- args PROG
--- stdout
at a.
at a.b
at a.
--- rc 0

=== compounds whose tails are whole numbers: leading zeros, blanks, drops, stem assignments, far tails and exposed stems
/* x */
a. = 'dflt'
do i = 1 to 5; a.i = i * i; end
k = '01'; say a.k a.1
k = 0; say a.k
k = 3; say a.k a.3 a.6
k = '3.0'; say a.k
k = ' 3'; say a.k
a.k = 'blank'; say a.3 a.k
k = 3; a.k = 'x'; say a.3 a.k
drop a.3; say a.3 a.k
a. = 'new'; say a.2 a.5 a.k
a.7 = 7; say a.7 a.2
drop a.; say a.2 a.7
n = 999999999; a.n = 'far'; say a.n
m = 5000; a.m = 'near'; say a.m a.n a.4999
b.4000 = 'b'; j = 4000; say b.j
do j = 1 to 3; b.j = j; end; say b.1 b.3 b.4000
call sub; say a.1 a.4 a.5
call sub2; say a.1
call sub3; say a.2 a.3
exit
sub: procedure expose a.
do i = 1 to 4; a.i = 'p'i; end; say a.4 a.6; return
sub2: procedure
do i = 1 to 2; a.i = 'local'; end; say a.1 a.3; return
sub3: procedure expose a.2
do i = 2 to 3; a.i = 'e'i; end; say a.2 a.3; return
--- args PROG
--- stdout
dflt 1
dflt
9 9 dflt
dflt
dflt
9 blank
x x
A.3 A.3
new new new
7 new
A.2 A.7
far
near far A.4999
b
1 3 b
p4 A.6
p1 p4 A.5
local A.3
p1
e2 e3
e2 p3
--- rc 0
