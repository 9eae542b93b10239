Programs of the control instructions: DO headers against their pass counts and the final value
of the control variable, ITERATE and LEAVE (named, across nested loops, run many times so that
a wrong pop shows as a stack overflow), loops with opposite BY signs in recursive activations,
IF and ELSE over line ends and semicolons, SELECT with and without OTHERWISE, CALL and RESULT,
SIGNAL to labels, SIGNAL VALUE and the condition traps.

=== DO headers: passes and the control variable after the loop
s = -1
h = 'i = 1 to 3';                  call t
h = 'i = 3 to 1';                  call t
h = 'i = 3 to 1 by -1';            call t
h = 'i = 1 to 10 by 3';            call t
h = 'i = 10 to 1 by -3';           call t
h = 'i = 1 to 3 by 0.5';           call t
h = 'i = 4 to 2 by -0.5';          call t
h = 'i = 1 to 2 by 0 for 4';       call t
h = 'i = 1 by 2 for 3';            call t
h = 'i = 1 to 10 for 3';           call t
h = 'i = 1 for 0';                 call t
h = 'i = 5 to 1 for 2';            call t
h = 'i = 1.5 to 3';                call t
h = 'i = -1 to 1';                 call t
h = 'i = 1 to 3 by s';             call t
h = 'i = 3 to 1 by s';             call t
h = 'i = 3 to 1 by -s';            call t
h = 'i = 1 to 3 by ''-1''';        call t
h = 'i = 10 by -1 until i = 5';    call t
h = 'i = 1 to 0 until 1';          call t
h = 'i = 1 while i < 4';           call t
h = 'i = 1 to 5 while i < 3';      call t
h = 'i = 1 for 3 by 2 to 4';       call t
h = '3';                           call t
h = '0';                           call t
h = 'for 2';                       call t
h = 'forever until n = 4';         call t
h = 'while n < 2';                 call t
h = 'until 1';                     call t
exit
t:
  n = 0
  i = '-'
  interpret 'do' h'; n = n + 1; end'
  say h '->' n i
  return
--- stdout
i = 1 to 3 -> 3 4
i = 3 to 1 -> 0 3
i = 3 to 1 by -1 -> 3 0
i = 1 to 10 by 3 -> 4 13
i = 10 to 1 by -3 -> 4 -2
i = 1 to 3 by 0.5 -> 5 3.5
i = 4 to 2 by -0.5 -> 5 1.5
i = 1 to 2 by 0 for 4 -> 4 1
i = 1 by 2 for 3 -> 3 7
i = 1 to 10 for 3 -> 3 4
i = 1 for 0 -> 0 1
i = 5 to 1 for 2 -> 0 5
i = 1.5 to 3 -> 2 3.5
i = -1 to 1 -> 3 2
i = 1 to 3 by s -> 0 1
i = 3 to 1 by s -> 3 0
i = 3 to 1 by -s -> 0 3
i = 1 to 3 by '-1' -> 0 1
i = 10 by -1 until i = 5 -> 6 5
i = 1 to 0 until 1 -> 0 1
i = 1 while i < 4 -> 3 4
i = 1 to 5 while i < 3 -> 2 3
i = 1 for 3 by 2 to 4 -> 2 5
3 -> 3 -
0 -> 0 -
for 2 -> 2 -
forever until n = 4 -> 4 -
while n < 2 -> 2 -
until 1 -> 1 -

=== TO, BY and FOR are evaluated once, in the order written, after the initial value
o = ''
do i = fs() by fb() for ff() to ft()
  o = o i
end
say o
lim = 3
step = 1
o = ''
do i = 1 to lim by step
  lim = 1
  step = 5
  o = o i
end
say o i
exit
fs: say 'eval start'; return 1
fb: say 'eval by'; return 1
ff: say 'eval for'; return 2
ft: say 'eval to'; return 5
--- stdout
eval start
eval by
eval for
eval to
 1 2
 1 2 3 4

=== ITERATE in a loop with UNTIL tests the condition before the next pass
o = ''
do i = 1 to 10 until i >= 4
  if i = 2 then iterate
  o = o i
end
say o '/' i
c = 0
do until c >= 3
  c = c + 1
  if c = 2 then iterate
  say 'c' c
end
do i = 1 to 3
  if i = 2 then iterate i
  say 'i' i
end i
--- stdout
 1 3 4 / 4
c 1
c 3
i 1
i 3

=== named ITERATE and LEAVE across nested loops, run many times
t = 0
do r = 1 to 60
  do i = 1 to 5
    do 3
      do j = 1 by 1
        t = t + 1
        if j = 2 then iterate i
      end
    end
    leave
  end
end
say t r i j
u = 0
do r = 1 to 100
  do i = 1 to 3
    do 2
      do k = 1 to 5 by 1 for 9
        u = u + 1
        if k = 2 then leave i
      end k
    end
  end i
end r
say u r i k
do forever
  do 2
    leave
  end
  leave
end
say 'out'
--- stdout
600 61 6 2
200 101 1 2
out

=== a recursive routine runs the same loop with the opposite BY sign
a = 1
say r()
exit
r: procedure expose a
  k = a
  if k = 1 then b = 1
  else b = -1
  o = ''
  do i = 1 to 3 * b by b
    o = o i
    if k = 1 & i = 2 then do
      a = 2
      o = o '[' r() ']'
    end
  end
  return o '/' i
--- stdout
 1 2 [  1 0 -1 -2 -3 / -4 ] 3 / 4

=== a LEAVE or SIGNAL out of a loop leaves no values on the stack
do r = 1 to 300
  do i = 1 to 3 by 1 for 5
    leave
  end
end
s = 1
do q = 1 to 300
  do i = 3 to 1 by s
    do 2
      leave i
    end
  end
  do i = 1 to 3 by s
    do 2
      leave i
    end
  end
  do i = 1 to 2 by s for 9
    iterate i
  end
end
n = 0
again:
n = n + 1
do i = 1 to 5 by 1 for 5
  if n < 300 then signal again
end
say r q i n
--- stdout
301 301 6 300

=== the control variable dropped or changed in the body
o = ''
do i = 1 to 9
  i = i + 2
  o = o i
end
say o '/' i
do i = 1 to 3
  drop i
end
--- stdout
 3 6 9 / 10
--- stderr
     9 *-*  end
Error 41 running prog.rex, line 9: Bad arithmetic conversion
--- rc 41

=== a negative repetition or FOR count
do i = 1 for -2
say 'no'
end
--- stderr
     1 *-* do i = 1 for -2
Error 26.3 running prog.rex, line 1: Value of FOR expression in DO instruction must be zero or a positive whole number; found "-2"
--- rc 26

=== a TO, BY or initial value that is not a number is error 41, not an endless loop
do i = 1 to 'x'
  say i
end
--- stderr
     1 *-* do i = 1 to 'x'  
Error 41.4 running prog.rex, line 1: Value of TO expression in DO instruction must be numeric; found "x"
--- rc 41

=== a BY that is not a number
do i = 1 to 3 by 'q'
end
--- stderr
     1 *-* do i = 1 to 3 by 'q'
Error 41.5 running prog.rex, line 1: Value of BY expression in DO instruction must be numeric; found "q"
--- rc 41

=== an initial value that is not a number
do i = 'a' to 3
end
--- stderr
     1 *-* do i = 'a' to 3
Error 41.6 running prog.rex, line 1: Value of control variable expression of DO instruction must be numeric; found "a"
--- rc 41

=== numbers written as text with blanks still count
do i = ' 1 ' to ' 2 ' by ' 1 '
  say '['i']'
end
--- stdout
[ 1 ]
[2]

=== IF and ELSE over line ends and semicolons, and the dangling ELSE
do v = 0 to 1
  if v then say 'then' v; else say 'else' v
  if v
  then
    say 'T'
  else
    say 'E'
  if v; then; say 't;'; else; say 'e;'
end
do a = 0 to 1
  do b = 0 to 1
    if a then if b then say a b 'both'; else say a b 'a only'
  end
end
if 0 then nop
else if 0 then say 'no'
else say 'last else'
--- stdout
else 0
E
e;
then 1
T
t;
1 0 a only
1 1 both
last else

=== an IF with ELSE as the last clause of the program
x = 1
if x then say 'yes'; else say 'no'
--- stdout
yes

=== conditions that end in each comparison, normal and strict, and their trace
o = ''
do k = 1 to 3
  if k = 2 then o = o 'eq'; else o = o 'ne'
  if k \= 2 then o = o '1'
  if k > 1 then o = o 'gt'
  if k >= 3 then o = o 'ge'
  if k < 2 then o = o 'lt'
  if k <= 1 then o = o 'le'
  if k == '2' then o = o 'seq'
  if k \== ' 2' then o = o 'sne'
  if 'b'k >> 'b2' then o = o 'sgt'
  if 'b'k >>= 'b2' then o = o 'sge'
  if 'b'k << 'b2' then o = o 'slt'
  if 'b'k <<= 'b2' then o = o 'sle'
end
say o
i = 0
do while i < 3; i = i + 1; end
say i
select; when i = ' 3.0 ' then say 'three'; otherwise say 'no'; end
if ' a ' = 'a' then say 'blanks'
trace i
if i > 2 then nop
if i == 3.0 then nop; else say 'strict'
--- stdout
 ne 1 lt le sne slt sle eq gt seq sne sge sle ne 1 gt ge sne sgt sge
3
three
blanks
strict
--- stderr
    23 *-* if i > 2 
       >V>   "3"
       >L>   "2"
       >O>   "1"
    23 *-* then nop
    24 *-* if i == 3.0 
       >V>   "3"
       >L>   "3.0"
       >O>   "0"
    24 *-* else say 'strict'
       >L>   "strict"

=== a condition that is not 0 or 1
if 2 then say 'no'
--- stderr
     1 *-* if 2 
Error 34 running prog.rex, line 1: Logical value not "0" or "1"
--- rc 34

=== SELECT with and without OTHERWISE
do k = 1 to 4
  select
    when k = 1 then say 'one'
    when k = 2 then do
      say 'two'
    end
    when k = 3 then nop
    otherwise
      say 'other' k
      say 'still other'
  end
end
select; when 0 then say 'no'; when 0 then say 'no'; end
say 'after'
select
  when 1
  then say 'first'
  when 1 then say 'second'
end
--- stdout
one
two
other 4
still other
after
first

=== a DO body ending in an IF reports the missing END
do 3
  if 1 then say 1
--- stderr
     2 *-*  then say 1
Error 14 running prog.rex, line 2: Incomplete DO/SELECT/IF
--- rc 14

=== CALL sets RESULT and SIGL; RETURN without a value leaves RESULT
call f
say result sigl
call g
say result
x = f() + 1
say x
exit
f: return 41
g: return
--- stdout
41 1
41
42

=== a routine that does not return data, called as a function
x = g()
g:
return
--- stderr
     2 *-*  g:
Error 44 running prog.rex, line 2: Function did not return data
--- rc 44

=== SIGNAL to a label and SIGNAL VALUE
n = 2
signal value 'LAB'n
say 'skipped'
lab1: say 'one'
lab2: say 'two'
signal there
say 'skipped'
there:
say 'there'
signal value 'nowhere'
--- stdout
two
there
--- stderr
    10 *-* signal value 'nowhere'
Error 16.1 running prog.rex, line 10: Label "nowhere" not found
--- rc 16

=== SIGNAL ON and OFF with and without NAME
signal on novalue name unset
say undefined_one
exit 1
unset:
say 'trapped at' sigl
signal off novalue
say undefined_two
signal on syntax
x = 'a' + 1
say 'no'
syntax:
say 'syntax' rc
call on novalue
say undefined_three
exit
novalue:
say 'novalue' sigl
--- stdout
trapped at 2
UNDEFINED_TWO
syntax 41
novalue 14

=== SIGNAL without a label names the empty clause end, not a line feed
signal
say 'not run'
--- stderr
     1 *-* signal
Error 19.4 running prog.rex, line 1: String or symbol expected after SIGNAL keyword; found ""
--- rc 19

=== SIGNAL ON without a condition, at a semicolon
signal on; say 'not run'
--- stderr
     1 *-* signal on
Error 25.3 running prog.rex, line 1: SIGNAL ON must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found ""
--- rc 25

=== CALL OFF without a condition
call off
--- stderr
     1 *-* call off
Error 25.4 running prog.rex, line 1: SIGNAL OFF must be followed by one of the keywords ERROR, HALT, NOVALUE, NOTREADY or SYNTAX; found ""
--- rc 25

=== NAME without a label
signal on error name
--- stderr
     1 *-* signal on error name
Error 19.3 running prog.rex, line 1: String or symbol expected after NAME keyword; found ""
--- rc 19

=== CALL and function calls with omitted arguments
call f 1,,3
say 'result' result
call f
call f ,;
call f , 2
call f(4,,)
call 'F' 5
x = g(,5) g() g(6,)
say x
exit
f:
  say arg() '|' arg(1,'o') arg(2,'o') arg(3,'o') '|' arg(1) arg(2) arg(3) '|' sigl
  return arg()
g:
  return '['arg()':'arg(1)','arg(2)']'
--- stdout
3 | 0 1 0 | 1  3 | 1
result 3
0 | 1 1 1 |    | 3
0 | 1 1 1 |    | 4
2 | 1 0 1 |  2  | 5
1 | 0 1 1 | 4   | 6
1 | 0 1 1 | 5   | 7
[2:,5] [0:,] [1:6,]

=== an element as the control variable, and TO compared as a number with blanks
do a.1 = 1 to 3
  say a.1
end
k = 1
do a.k = 8 to 10 by 2
  say a.k
end
do i = '  1 ' to ' 2'
  say i
end
do i = 2147483646 to 2147483648
  say i
end
--- stdout
1
2
3
8
10
  1 
2
2147483646
2147483647
2.1474836E+09

=== a step by a BY value of a control variable made no number is error 41 at the END
k = 1
do j = 1 to 3 by k
  say j
  j = 'abc'
end
--- stdout
1
--- stderr
     5 *-*  end
Error 41 running prog.rex, line 5: Bad arithmetic conversion
--- rc 41

=== a step by 1 of a control variable made no number is error 41 at the END
do i = 1 to 3
  if i = 2 then i = 'x'
end
--- stderr
     3 *-*  end
Error 41 running prog.rex, line 3: Bad arithmetic conversion
--- rc 41

=== loops with a BY value, ITERATE, UNTIL and elements set in the body
signal on novalue
k = 2
do j = 1 to 5 by k
  a.j = j
  m = a.j + 1
  say j m
end
do i = 1 to 3; iterate; end
say i j
do n = 1 by 1 until n > 2; end
say n
exit
novalue: say 'novalue' sigl
--- stdout
1 2
3 4
5 6
4 7
3
