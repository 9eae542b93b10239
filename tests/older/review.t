Program tests from the comparison review: cases where galliard was found wrong, each
checked against what a REXX program may expect.

=== TRACE I shows no values for the terms of a clause that does not run
/* x */
trace i
x = 5
if 0 then say -x 'lit'
else nop
select
  when 1 then nop
  when x = 'abc' then say 'w2'
  otherwise say 'other'
end
do 0
  say x
end
do i = 1 to 2
  if i = 1 then nop
  else say 'x'
end
trace o
say 'end'
--- args PROG
--- stdout
*-*     x = 5 
>L>       "5"
>>>       [x = '5']
*-*     if 0 then say - x 'lit' 
>L>       "0"
+++     [skip]
*-*     nop 
*-*     select 
>L>       "1"
*-*     nop 
*-*     end 
*-*     do 0 
>L>         "0"
*-*     do i = 1 to 2 
>L>         "1"
>L>         "2"
>>>         [i = '1']
*-*       if i = 1 then nop 
>V>         "1"
>L>         "1"
>O>         "1"
*-*       nop 
*-*       end 
>>>         [i = '2']
*-*       do i = 1 to 2 
*-*       if i = 1 then nop 
>V>         "2"
>L>         "1"
>O>         "0"
+++       [skip]
*-*       say 'x' 
>L>         "x"
x
*-*       end 
>>>         [i = '3']
*-*       do i = 1 to 2 
*-*     trace o 
end

=== a relative position counts from an absolute position written after a string pattern
/* x */
parse value 'abcdef' with 'c' 1 v +2
say v
parse value 'abcdef' with 'c' v 1 w +1
say v w
parse value 'abcdef' with 'c' 5 v -2 w
say v w
p = 2
parse value 'xyzabc' with 'abc' (p) v +1 w
say v w
parse value 'abcdef' with 'c' v +1 w
say v w
--- args PROG
--- stdout
ab
def a
ef cdef
y zabc
c def

=== an integer division that stops at DIGITS + 1 digits gives the same digits for 10 and 1E1
/* x */
say 10 % 1E-20
say 1E1 % 1E-20
say 6.000 % 5E-23
say 120 % 1E-20 120 // 1E-20
say 7.50 % 2.5E-30
say 10.0 / 1E-20 7.50 // 2 100 % 7
--- args PROG
--- stdout
1E+21
1E+21
1.2E+23
1.2E+22 0
3E+30
1E+21 1.50 14

=== Ctrl-C stops a loop whose body holds no clause
/* x */
signal on halt
'sh -c "(sleep 1; kill -INT $PPID) &"'
do forever
end
say 'not reached'
halt: say 'halted'
--- args PROG
--- timeout 20
--- stdout
halted

=== Ctrl-C stops a counted loop without a body when HALT is not trapped
/* x */
'sh -c "(sleep 1; kill -INT $PPID) &"'
do i = 1 to 999999999
end
--- args PROG
--- timeout 20
--- rc 1
--- stdout

JEV803 User Canceled in top level of PROG.BAT
Instruction was: do i = 1 to 999999999 
(Press any key)

=== q at the interactive pause names the clause it stopped at
/* x */
trace ?r
y = 2
z = 3
say y z
--- args PROG
--- stdin
 
q
--- rc 1
--- stdout
*-*     y = 2 
>>>       [y = '2']
*-*     z = 3 

JEV803 User Canceled in top level of PROG.BAT
Instruction was: z = 3 
(Press any key)

=== LINES() turns 0 at the end of input redirected from a file
/* x */
n = 0
do while lines() > 0
  n = n + 1
  say n linein()
end
say 'read' n lines()
--- args PROG
--- timeout 10
--- stdin
a
b
c
--- stdout
1 a
2 b
3 c
read 3 0

=== LINES() is 0 when standard input is empty
/* x */
say lines() lines('keyboard')
--- args PROG
--- timeout 10
--- stdout
0 0

=== a setting made by the TRACE function inside a routine stays in force after its return
/* x */
call f
say trace()
call g
say trace()
trace o
call h
say trace()
trace o
call f
say trace()
exit
f: trace c; return
g: x = trace('e'); return
h: call g; return
--- args PROG
--- stdout
o
E
E
o

=== without FUZZ numbers that differ within DIGITS + 1 digits do not compare equal
/* x */
a = 1 = 0.999999999; b = 0.999999999 < 1; c = 999999999 < 1E9; d = 1E9 > 999999999
say a b c d
numeric digits 2
a = 100 > 99; b = 100 = 99; c = 99 < 100
say a b c
numeric digits 9
say min(1, 0.999999999) max(999999999, 1E9)
numeric fuzz 1
a = 1.00000001 = 1; b = 1.0000001 = 1; c = 1 = 0.999999999
say a b c
--- args PROG
--- stdout
0 1 1 1
1 0 1
0.999999999 1E+9
1 0 1

=== a loop without TO ends after its variable passes 999999999
/* x */
do i = 999999997; end
say i
do i = -999999997 by -1; end
say i
--- args PROG
--- timeout 20
--- stdout
1.00000000E+9
-1.00000000E+9

=== TRACE('') keeps only the interactive bit
/* x */
x = trace('?E')
x = trace('')
say x trace()
x = trace('?')
say x trace()
--- args PROG
--- stdout
?E ?o
?o o

