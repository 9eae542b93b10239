Program tests of the expression evaluator, routine calls and program runs.

=== precedence and grouping of the operators
/* x */
say 2+3*4 (2+3)*4 2**3**2 -2**2 10-4-3 7//3 7%2 1/4
say 1 + 2 || 3 "a" || 1 + 1
say 3 > 2 & 2 > 3 | 1 = 1
say (\0) (\1) (1 && 1) (0 && 1) (1 | 0) (0 | 0)
--- args PROG
--- stdout
14 20 60 3 1 3 0.25
33 a2
1
100110
--- rc 0

=== concatenation with and without blanks
/* x */
a = 1; b = 2
say a b
say a (b)
say a||b
say (a)(b)
say 'x'a'y'
say a  b
--- args PROG
--- stdout
1 2
1 2
12
12
x1y
1 2
--- rc 0

=== a symbol directly before a parenthesis calls a routine
/* x */
b = 2
say a(b)
exit
a: return 'A got' arg(1)
--- args PROG
--- stdout
A got 2
--- rc 0

=== normal comparisons: numbers by value, strings without blanks at the ends
/* x */
say ('abc' = 'abc  ') ('abc' == 'abc  ') ('  abc' = 'abc') (1 = 1.0) (1 == 1.0)
say ('a' < 'b') ('b' > 'a') ('ab' < 'abc') (10 > 9) ('10' > '9') ('x10' < 'x9')
say (2 <> 3) (2 >< 2) (2 <= 2) (3 >= 4) (2 \= 3) ('a' < 'a ')
--- args PROG
--- stdout
10110
111111
101010
--- rc 0

=== strict comparisons
/* x */
say ('a' << 'b') ('ab' << 'a') ('a' >>= 'a') ('b' <<= 'a') ('a' \== 'a ') ('1' >> '0.5')
say ('a' << 'a ') ('80'x >> 'a') ('80'x > 'a')
--- args PROG
--- stdout
101011
111
--- rc 0

=== logical operands must be 0 or 1
/* x */
say 1 & 2
--- args PROG
--- stdin nonl

--- stdout

JEV821 Logical value not 0 or 1 in top level of PROG.BAT
Instruction was: say 1 & 2 
(Press any key)
--- rc 1

=== NOT of a non-logical value fails
/* x */
say \'x' 
--- args PROG
--- stdin nonl

--- stdout

JEV821 Logical value not 0 or 1 in top level of PROG.BAT
Instruction was: say \ 'x' 
(Press any key)
--- rc 1

=== an unset variable is its own name in upper case
/* x */
say abc x.y x.1
i = 3
say x.i
--- args PROG
--- stdout
ABC X.Y X.1
X.3
--- rc 0

=== compound variables substitute their tails
/* x */
i = 2; j = 'b'
a.i.j = 'two b'
say a.2.b a.i.j
a.i = 'set'
say a.2
--- args PROG
--- stdout
A.2.B two b
set
--- rc 0

=== SIGNAL ON NOVALUE transfers to NOVALUE
/* x */
signal on novalue
say abc
say 'not here'
novalue: say 'caught'
say abc
--- args PROG
--- stdout
caught
ABC
--- rc 0

=== NOVALUE without its label
/* x */
signal on novalue
say abc
--- args PROG
--- stdin nonl

--- stdout

JEV849 Label NOVALUE could not be found in top level of PROG.BAT
Instruction was: say abc 
(Press any key)
--- rc 1

=== numbers are upper-cased
/* x */
say 1e5 1.5e-2 + 0
--- args PROG
--- stdout
1E5 0.015
--- rc 0

=== division by zero
/* x */
say 1 / 0
--- args PROG
--- stdin nonl

--- stdout

JEV846 Division by zero in top level of PROG.BAT
Instruction was: say 1 / 0 
(Press any key)
--- rc 1

=== a non-number in arithmetic
/* x */
say 'a' + 1
--- args PROG
--- stdin nonl

--- stdout

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG.BAT
Instruction was: say 'a' + 1 
(Press any key)
--- rc 1

=== numeric overflow
/* x */
say 1e999999999 * 10
--- args PROG
--- stdin nonl

--- stdout

JEV852 Numeric Overflow/Underflow during evaluation in top level of PROG.BAT
Instruction was: say 1e999999999 * 10 
(Press any key)
--- rc 1

=== term expected after an operator
/* x */
say 1 +
--- args PROG
--- stdin nonl

--- stdout

JEV834 Term expected after operator (+) in top level of PROG.BAT
Instruction was: say 1 + 
(Press any key)
--- rc 1

=== invalid expression when a keyword follows
/* x */
if (1 then nop
--- args PROG
--- stdin nonl

--- stdout

JEV818 Invalid expression in top level of PROG.BAT
Instruction was: if ( 1 then nop 
(Press any key)
--- rc 1

=== a parenthesis expected
/* x */
say (1 + 2
--- args PROG
--- stdin nonl

--- stdout

JEV845 ')' expected instead of ';' in top level of PROG.BAT
Instruction was: say ( 1 + 2 
(Press any key)
--- rc 1

=== a clause end expected instead of a parenthesis
/* x */
say 1 + 2)
--- args PROG
--- stdin nonl

--- stdout

JEV845 ';' expected instead of ')' in top level of PROG.BAT
Instruction was: say 1 + 2 ) 
(Press any key)
--- rc 1

=== a function that returns no value
/* x */
say f()
exit
f: return
--- args PROG
--- stdin nonl

--- stdout

JEV809 F() didn't return a value in top level of PROG.BAT
Instruction was: say f ( ) 
(Press any key)
--- rc 1

=== an undefined routine
/* x */
call nowhere 1
--- args PROG
--- stdin nonl

--- stdout

JEV838 Undefined routine (NOWHERE) in top level of PROG.BAT
Instruction was: call nowhere 1 
(Press any key)
--- rc 1

=== ARG function forms
/* x */
call r 'one'
call r 'one', , 'three'
exit
r:
say arg() '['arg(1)']' '['arg(2)']' arg(2,'e') arg(2,'o') arg(1,'E') arg(5,'O') '['arg(0)']'
return
--- args PROG
--- stdout
1 [one] [] 0 1 1 1 []
3 [one] [] 0 1 1 1 []
--- rc 0

=== ARG function with a bad option
/* x */
say arg(1, 'x')
--- args PROG
--- stdin nonl

--- stdout

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say arg ( 1 , 'x' ) 
(Press any key)
--- rc 1

=== ARG function with three arguments
/* x */
say arg(1, 'e', 3)
--- args PROG
--- stdin nonl

--- stdout

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say arg ( 1 , 'e' , 3 ) 
(Press any key)
--- rc 1

=== ten arguments are the most
/* x */
call r 1,2,3,4,5,6,7,8,9,10
call r 1,2,3,4,5,6,7,8,9,10,11
exit
r: say arg(); return
--- args PROG
--- stdin nonl

--- stdout
10

JEV835 Can't use more than 10 arguments in top level of PROG.BAT
Instruction was: call r 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 , 9 , 10 , 11 
(Press any key)
--- rc 1

=== comma expected in an argument list
/* x */
if f(1 then nop
--- args PROG
--- stdin nonl

--- stdout

JEV814 Comma expected in argument list in top level of PROG.BAT
Instruction was: if f ( 1 then nop 
(Press any key)
--- rc 1

=== an argument list without its parenthesis
/* x */
say f(1, 2
--- args PROG
--- stdin nonl

--- stdout

JEV831 Unmatched parenthesis in argument list in top level of PROG.BAT
Instruction was: say f ( 1 , 2 
(Press any key)
--- rc 1

=== built-in names: symbols ignore case, strings must match
/* x */
say length('abc') 'LENGTH'('x') Length('ab')
say 'length'('x')
--- args PROG
--- stdin nonl

--- stdout
3 1 2

JEV838 Undefined routine (length) in top level of PROG.BAT
Instruction was: say 'length' ( 'x' ) 
(Press any key)
--- rc 1

=== a quoted name skips internal labels and finds a program file
/* x */
say 'EXT'(5) ext(6)
exit
ext: return 'internal' arg(1)
--- args PROG
--- file EXT.BAT
/* ext */
return 'external' arg(1)
--- stdout
external 5 internal 6
--- rc 0

=== a program file called as a function keeps its own labels and variables
/* x */
x = 'mine'
say ext(1) x
call ext 2
say result
--- args PROG
--- file EXT.BAT
/* ext */
x = 'theirs'
signal here
say 'skipped'
here: return 'ext' arg(1) x
--- stdout
ext 1 theirs mine
ext 2 theirs
--- rc 0

=== recursion
/* x */
say fact(10)
exit
fact: procedure
if arg(1) <= 1 then return 1
return arg(1) * fact(arg(1) - 1)
--- args PROG
--- stdout
3628800
--- rc 0

=== recursion deeper than 69 calls fails
/* x */
call r 1
exit
r: procedure
call r arg(1) + 1
--- args PROG
--- stdin nonl

--- stdout

JEV812 Too many nested calls in R of PROG.BAT
Instruction was: procedure 
(Press any key)
--- rc 1

=== a trapped JEV812 continues in the deepest routine with its own arguments
/* x */
signal on syntax
call r 1
exit
syntax: say 'depth error caught at' arg(1)
x = 'a' + 1
r: call r arg(1) + 1
--- args PROG a b
--- stdin nonl

--- stdout
depth error caught at 69

JEV827 Non-numeric value (a) found during expression evaluation in R of PROG.BAT
Instruction was: x = 'a' + 1 
(Press any key)
--- rc 1

=== a trapped JEV812 from PROCEDURE
/* x */
signal on syntax
call r 1
exit
syntax: say 'level table full at' arg(1)
exit
r: procedure
call r arg(1) + 1
--- args PROG
--- stdout
level table full at 69
--- rc 0

=== NUMERIC settings belong to the routine
/* x */
numeric digits 5
call r
say 2/3
exit
r: numeric digits 3
say 2/3
return
--- args PROG
--- stdout
0.667
0.66667
--- rc 0

=== a program file runs the same from its text and from its appended image
/* x */
do 3
  'PROG2 a'
  say rc
end
--- args PROG
--- file PROG2.BAT
/* second */
do i = 1 to 2
  if i = 1 then say 'one' arg(1)
  else call sub
end
exit 4
sub: say 'sub'; return
--- stdout
one a
sub
4
one a
sub
4
one a
sub
4
--- rc 0

=== a parsed expression gives the same values on every pass as variables change kind
/* x */
v = 5
do i = 1 to 4
  say v + 1 || '|' || v v * 2 (v > 3) substr('abcdef', i, 2) length(v) -v \(i > 2)
  if i = 1 then v = 'abc'
  if i = 2 then v = '  7 '
  if i = 3 then v = 1e2
end
--- args PROG
--- stdin nonl

--- stdout
6|5 10 1 ab 0

JEV827 Non-numeric value (abc) found during expression evaluation in top level of PROG.BAT
Instruction was: say v + 1 || '|' || v v * 2 ( v > 3 ) substr ( 'abcdef' , i , 2 ) length ( v ) - v \ ( i > 2 ) 
(Press any key)
--- rc 1

=== an error on a later pass of a parsed expression names the clause as the first pass would
/* x */
do i = 1 to 3
  if i < 9 then x = 10 / (2 - i)
  say x
end
--- args PROG
--- stdin nonl

--- stdout
10

JEV846 Division by zero in top level of PROG.BAT
Instruction was: x = 10 / ( 2 - i ) 
(Press any key)
--- rc 1

=== a non-numeric operand met on a later pass
/* x */
list = '1 2 x 4'
s = 0
do i = 1 to words(list)
  s = s + word(list, i) * 2
  say s
end
--- args PROG
--- stdin nonl

--- stdout
2
6

JEV827 Non-numeric value (x) found during expression evaluation in top level of PROG.BAT
Instruction was: s = s + word ( list , i ) * 2 
(Press any key)
--- rc 1

=== a built-in's error on a later pass of a parsed call
/* x */
do i = 3 to 0 by -1
  say substr('abcdef', i) right('ab', i, '*')
end
--- args PROG
--- stdin nonl

--- stdout
cdef *ab
bcdef ab
abcdef b

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say substr ( 'abcdef' , i ) right ( 'ab' , i , '*' ) 
(Press any key)
--- rc 1

=== a label named like a built-in is called instead, every time
/* x */
do i = 1 to 2
  say length('abc') reverse('ab') 'LENGTH'('abcd')
end
exit
length: return 'label' arg(1)
--- args PROG
--- stdin nonl

--- stdout
label abc ba 4
label abc ba 4
--- rc 0

=== the TRACE built-in turns on intermediate lines in the middle of a parsed expression
/* x */
do i = 1 to 2
  x = 1 + (i * 2) + length(trace(word('O I', i))) + 3
  trace o
end
say x
--- args PROG
--- stdin nonl

--- stdout
>>>         [result = 'o']
>F>         "o"
>>>         [result = '1']
>F>         "1"
>O>         "6"
>L>         "3"
>O>         "9"
>>>         [x = '9']
*-*       trace o 
9
--- rc 0

=== TRACE R shows the results of plain built-ins and routines of parsed expressions
/* x */
trace r
do i = 1 to 2
  x = right(i, 3, '0') || sq(i)
end
exit
sq: return arg(1) * arg(1)
--- args PROG
--- stdin nonl

--- stdout
*-*     do i = 1 to 2 
>>>         [i = '1']
*-*       x = right ( i , 3 , '0' ) || sq ( i ) 
>>>         [result = '001']
*-*       sq : 
*-*       return arg ( 1 ) * arg ( 1 ) 
>>>           [result = '1']
>>>           [result = '1']
>>>         [result = '1']
>>>         [x = '0011']
*-*       end 
>>>         [i = '2']
*-*       do i = 1 to 2 
*-*       x = right ( i , 3 , '0' ) || sq ( i ) 
>>>         [result = '002']
*-*       sq : 
*-*       return arg ( 1 ) * arg ( 1 ) 
>>>           [result = '2']
>>>           [result = '2']
>>>         [result = '4']
>>>         [x = '0024']
*-*       end 
>>>         [i = '3']
*-*       do i = 1 to 2 
*-*     exit 
>>>       [result = 'NIL']
--- rc 0

=== whole-number operators at the edges of the digits
/* x */
numeric digits 5
do k = 1 to 2
  say (99999 + 1) '|' (99998 + 1) '|' (-99999 - 1) '|' (316 * 316) '|' (317 * 317) '|' ('+5' * 2) '|' ('007' + 1) '|' (-0 + 0)
  say (10 / 4) '|' (10 / 5) '|' (-7 // 2) '|' (-7 % 2) '|' (7 // -2) '|' (7 % -2) '|' (1e3 + 1) '|' (' 5' + 1) '|' (5 / 0.5)
  say (3 = 3.0) '|' (12345 < 12346) '|' (-1 > -2) '|' (00 = 0) '|' ('1' >= ' 1') '|' (100000 = 100001) '|' (7 % 0.5)
end
numeric digits 9
numeric fuzz 1
do k = 1 to 2
  say (123456789 = 123456780) '|' (12345678 = 12345679) '|' (999999999 + 1) '|' (99999999 < 99999998)
end
--- args PROG
--- stdin nonl

--- stdout
1.0000E+5 | 99999 | -1.0000E+5 | 99856 | 1.0049E+5 | 10 | 8 | 0
2.5 | 2 | -1 | -3 | 1 | -3 | 1001 | 6 | 10
1 | 1 | 1 | 1 | 1 | 0 | 14
1.0000E+5 | 99999 | -1.0000E+5 | 99856 | 1.0049E+5 | 10 | 8 | 0
2.5 | 2 | -1 | -3 | 1 | -3 | 1001 | 6 | 10
1 | 1 | 1 | 1 | 1 | 0 | 14
0 | 0 | 1.00000000E+9 | 0
0 | 0 | 1.00000000E+9 | 0
--- rc 0

=== a counting loop passing the largest number of its digits
/* x */
numeric digits 3
do i = 995 to 1010 by 4 for 5
  say i
end
numeric digits 9
do i = 999999998 to 1000000005 for 4
  say i
end
--- args PROG
--- stdin nonl

--- stdout
995
999
1.00E+3
1.00E+3
1.00E+3
999999998
999999999
1.00000000E+9
1.00000000E+9
--- rc 0

=== a counting loop whose body changes the digits or the control variable
/* x */
do i = 98 to 103 for 5
  say i
  if i = 99 then numeric digits 2
end
numeric digits 9
do i = 1 to 10
  say i
  if i = 3 then i = i '  '
  if i = 6 then i = 8.0
end
do i = -3 to 3 by 2.5
  say i
end
do i = 5 to 1 by -2
  say i
end
--- args PROG
--- stdin nonl

--- stdout
98
99
1.0E+2
1.0E+2
1.0E+2
1
2
3
4
5
6
9.0
10.0
-3
-0.5
2.0
5
3
1
--- rc 0

=== deep recursion through parsed expressions and INTERPRET strings
/* x */
say fib(12) fact(40)
do i = 1 to 2
  interpret 'say fib(' i + 5 ') length("ab"||fib(3))'
end
exit
fib: procedure
  parse arg n
  if n < 2 then return n
  return fib(n - 1) + fib(n - 2)
fact: procedure
  arg m
  if m <= 1 then return 1
  return m * fact(m - 1)
--- args PROG
--- stdin nonl

--- stdout
144 8.15915276E+47
8 3
13 3
--- rc 0

=== NOVALUE trapped on a later pass of a parsed expression
/* x */
signal on novalue
do i = 1 to 2
  if i = 2 then drop v
  v = 'x'
  if i = 2 then drop v
  say 'pass' i length(v || i)
end
exit
novalue: say 'novalue at pass' i
--- args PROG
--- stdin nonl

--- stdout
pass 1 2
novalue at pass 2
--- rc 0

=== a routine that returns nothing, called on a later pass
/* x */
do i = 1 to 2
  say 'a' f(i) 'b'
end
exit
f: if arg(1) = 1 then return 'one'
return
--- args PROG
--- stdin nonl

--- stdout
a one b

JEV809 F() didn't return a value in top level of PROG.BAT
Instruction was: say 'a' f ( i ) 'b' 
(Press any key)
--- rc 1

=== deeply nested parentheses with a SYNTAX trap set, on every pass
/* x */
signal on syntax
do i = 1 to 2
  say i
  x = 1+(2+(3+(4+(5+(6+(7+(8+(9+(10+(11+(12+(13+(14+(15+(16+(17+1))))))))))))))))
  say x
end
exit
syntax: say 'syntax' rc
--- args PROG
--- stdin nonl

--- stdout
1
154
2
154
--- rc 0

=== strings, concatenation and built-ins held in parsed expressions
/* x */
t = ''
do i = 98 to 101
  w = 'item' || i
  t = substr(w, 2) || right(i, 3, '0') left(i, 4, '.') || reverse(w)
  if pos('99', t) > 0 then n = reverse(t)
  say t '/' translate(t, 'XY', 'it') lastpos('e', t) pos('m', t, 3) length(t) copies('-', i // 3)
end
say n
--- args PROG
--- stdin nonl

--- stdout
tem98098 98..89meti / Yem98098 98..89meYX 17 3 19 --
tem99099 99..99meti / Yem99099 99..99meYX 17 3 19 
tem100100 100.001meti / Yem100100 100.001meYX 19 3 21 -
tem101101 101.101meti / Yem101101 101.101meYX 19 3 21 --
item99..99 99099met
--- rc 0

=== routines called again and again keep their own arguments through nested calls
/* x */
do i = 1 to 3
  say f(i, i * 2) g(i) h(i,,i) 'EXT'(i, 'z')
  call f i, 'x'
  say result
  call h
end
exit
f: procedure
  parse arg a, b
  return a '+' b '=' arg() g(b) arg(2) h(a, b)
g: return arg(1) || '/' || arg()
h: return '<' || arg() arg(2, 'e') arg(2, 'o') arg(3) '>'
--- args PROG
--- stdin nonl

--- file EXT.BAT
/* ext */
parse arg p, q
return 'ext' p q arg()
--- stdout
1 + 2 = 2 2/1 2 <2 1 0  > 1/1 <3 0 1 1 > ext 1 z 2
1 + x = 2 x/1 x <2 1 0  >
2 + 4 = 2 4/1 4 <2 1 0  > 2/1 <3 0 1 2 > ext 2 z 2
2 + x = 2 x/1 x <2 1 0  >
3 + 6 = 2 6/1 6 <2 1 0  > 3/1 <3 0 1 3 > ext 3 z 2
3 + x = 2 x/1 x <2 1 0  >
--- rc 0

=== empty and long values through parsed expressions, built-ins and routines
/* x */
s = ''
do i = 1 to 3
  s = s || copies('x', 20) || i
  say length(s) right(s, 5) '['substr('', 1)']' '['left('', 3, '*')']' '['reverse('')']' pos('', 'abc')
  say '['translate('')']' length(long(i)) right(long(i) || s, 3) (s = s) (s == s || '') ('' = ' ')
end
exit
long: return copies('ab', 10 * arg(1)) || '!'
--- args PROG
--- stdin nonl

--- stdout
21 xxxx1 [] [***] [] 0
[] 21 xx1111
42 xxxx2 [] [***] [] 0
[] 41 xx2111
63 xxxx3 [] [***] [] 0
[] 61 xx3111
--- rc 0
