Program tests of TRACE: the setting letters, the trace lines of clauses, results,
intermediate values, commands and labels, and the interactive pause.

=== TRACE() reads the setting and TRACE(x) sets it
/* x */
say trace()
x = trace('C')
say trace()
x = trace('?E')
say trace()
trace ''
say trace()
x = trace('Off')
say trace()
--- args PROG
--- stdout
o
C
?E
?o
o

=== a bad trace letter is JEV844 with the letter
/* x */
call trace 'x'
--- args PROG
--- stdout

JEV844 Invalid trace flag (x) in top level of PROG.BAT
Instruction was: call trace 'x' 
(Press any key)
--- rc 1

=== only the first letter after question marks counts
/* x */
trace 'LR'
say trace()
trace '??c'
say trace()
trace off
say trace()
--- args PROG
--- stdout
L
C
o

=== TRACE R shows clauses and assignments, the period as >.>
/* x */
trace r
a = 1
parse value 'x y' with . c
trace o
say a c
--- args PROG
--- stdout
*-*     a = 1 
>>>       [a = '1']
*-*     parse value 'x y' with . c 
>.>       [. = 'x']
>>>       [c = 'y']
*-*     trace o 
1 y

=== a branch not taken is traced as a skip
/* x */
trace a
if 0 then say 'no'
else say 'yes'
trace o
--- args PROG
--- stdout
*-*     if 0 then say 'no' 
+++     [skip]
*-*     say 'yes' 
yes
*-*     trace o 

=== an assignment in a group is indented two columns deeper
/* x */
trace r
a = 1
do 1
  b = 2
end
trace o
--- args PROG
--- stdout
*-*     a = 1 
>>>       [a = '1']
*-*     do 1 
*-*       b = 2 
>>>         [b = '2']
*-*       end 
*-*       do 1 
*-*     trace o 

=== TRACE I shows every value and operator result
/* x */
b = 3
trace i
d = b * 2 + 1
trace o
--- args PROG
--- stdout
*-*     d = b * 2 + 1 
>V>       "3"
>L>       "2"
>O>       "6"
>L>       "1"
>O>       "7"
>>>       [d = '7']
*-*     trace o 

=== TRACE R shows function results as result
/* x */
trace r
n = f(2)
trace o
exit
f: return arg(1) * 5
--- args PROG
--- stdout
*-*     n = f ( 2 ) 
*-*       f : 
*-*       return arg ( 1 ) * 5 
>>>           [result = '2']
>>>         [result = '10']
>>>       [n = '10']
*-*     trace o 

=== TRACE C shows the command and TRACE E a negative return code
/* x */
trace c
'echo hi'
trace e
'echo quiet'
'nosuchcommand x'
trace o
--- args PROG
--- stdout
*-*     'echo hi' 
>>>     [command = 'echo hi']
hi
quiet
>>>     [command = 'nosuchcommand x']
+++     [rc = -2]

=== TRACE L shows the labels passed
/* x */
trace l
call sub
signal there
say 'skipped'
there:
exit
sub: return
--- args PROG
--- stdout
*-*       sub : 
*-*       there : 

=== interactive: an empty line continues, a typed clause runs and prompts again
/* x */
trace ?a
x = 1
y = 2
say 'end' x y
--- stdin
say 'typed' x

x = 5
--- args PROG
--- stdout
*-*     x = 1 
typed X
*-*     y = 2 
*-*     say 'end' x y 
end 5 2

=== interactive: TRACE R keeps the pause, TRACE ?R leaves it
/* x */
trace ?a
x = 1
y = 2
z = 3
say 'end'
--- stdin
trace r

trace ?r
say 'not read'
--- args PROG
--- stdout
*-*     x = 1 
>>>       [x = '1']
*-*     y = 2 
>>>       [y = '2']
*-*     z = 3 
>>>       [z = '3']
*-*     say 'end' 
end
>>>       [result = 'NIL']

=== interactive: o switches tracing off
/* x */
trace ?a
x = 1
y = 2
say trace()
--- stdin
o
--- args PROG
--- stdout
*-*     x = 1 
o

=== interactive: a typed TRACE O ends the pause and the tracing
/* x */
trace ?r
x = 1
y = 2
say trace()
--- stdin
trace o
say 'not read'
--- args PROG
--- stdout
*-*     x = 1 
o

=== interactive: d lists the variables, q cancels the program
/* x */
a = 'value'
trace ?a
x = 1
say 'not reached'
--- stdin
d
q
--- args PROG
--- stdout
*-*     x = 1 
-------------------------
1: A                'value'
-------------------------
-------------------------

JEV803 User Canceled in top level of PROG.BAT
Instruction was: x = 1 
(Press any key)
--- rc 1
