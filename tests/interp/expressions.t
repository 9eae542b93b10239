Expressions as programs see them: precedence, abuttal, every arithmetic operator over integer,
real and string operands, comparisons normal and strict, function results, and literals that
keep their text however they are used.

=== precedence of the arithmetic operators
say 1 + 2 * 3
say (1 + 2) * 3
say 2 ** 3 ** 2
say 2 * 3 ** 2
say -2 ** 2
say 10 - 4 - 3
say 100 / 10 / 5
say 7 - -2
say +5
--- stdout
7
9
64
18
4
3
2
9
5

=== precedence across the levels
say 1 + 2 || 3 + 4
say 'a' || 1 = 'a1'
say 1 = 1 & 2 = 2
say 0 | 1 & 0
say 1 && 1 | 1
say \0 & 1
say \ 1 = 0
--- stdout
37
1
1
0
1
1
1

=== abuttal and blank concatenation
a = 'x'; b = 'y'
say a b
say a||b
say a'b'
say 'q'a
say a (b)
say (a)b
say a    b
say 1 2 3
say a /* comment */ b
say a/**/b
--- stdout
x y
xy
xb
qx
x y
xy
x y
1 2 3
x y
xy

=== concatenation of numbers uses their string form
x = 3 + 4
say x x
say x || x
say (2 * 4) 'z'
say 1.5 + 1 || 0
--- stdout
7 7
77
8 z
2.50

=== arithmetic into one of its own operands
x = 5
x = x + 1; say x
x = 10 - x; say x
x = x * x; say x
x = -x; say x
b = 0; b = \b; say b
x = 3; x = x x; say x
--- stdout
6
4
16
-16
1
3 3

=== integer operands
say 7 + 5
say 7 - 12
say 6 * 7
say 7 / 2
say 7 % 2
say 7 // 2
say -7 % 2
say -7 // 2
say 2 ** 10
say 2 ** 0
--- stdout
12
-5
42
3.5
3
1
-3
-1
1024
1

=== integer operands at the edges of 32 bits, and comparisons of integers
x = 2147483647; y = -2147483648; z = 46341; m = -1
say x + 1 y - 1 z * z y * m y // m x // 7 -x // 7 7 // 0.5
say x - y  z * -z  (y + 0) * 1  x * 0  y // 2147483647
say (3 = 3.0) (-5 < 4) (x > y) (x = 2147483647.0) (y <= -2147483648)
signal on syntax
n = 5; zero = 0
say n // zero
exit
syntax: say 'error' rc sigl
--- stdout
2147483648 -2147483649 2147488281 2147483648 .0 0 .0
4294967295 -2147488281 -2147483648 0 -1
1 1 1 1 1
error 42 7

=== real operands
say 1.5 + 2.25
say 0.1 * 3
say 7.5 / 2.5
say 7.5 % 2
say 7.5 // 2
say 1.5 ** 2
say 1e3 + 1
--- stdout
3.75
0.3
3
3
1.5
2.25
1001

=== string operands that are numbers
x = ' 12 '; y = '3'
say x + y
say x * y
say '007' + 1
say '1.50' * 2 + 0.5
say '-4' - '-4'
--- stdout
15
36
8
3.5
0

=== literals and variables keep their text when used as numbers
x = '1.50'
y = x * 2
say x
say '007' * 1
say '007'
z = 007
say z + 0 z
--- stdout
1.50
7
007
7 007

=== a non-number in arithmetic is error 41
say 'abc' + 1
--- stderr
     1 *-* say 'abc' + 1
Error 41 running prog.rex, line 1: Bad arithmetic conversion
--- rc 41

=== division by zero is error 42
say 1 / 0
--- stderr
     1 *-* say 1 / 0
Error 42 running prog.rex, line 1: Arithmetic overflow/underflow
--- rc 42

=== normal comparison
say (1 = 1.0) ('1' = ' 1 ') ('a' = 'a  ') ('a' = 'A')
say (2 > 10) ('2' > '10') ('b' > 'a') ('ab' > 'a')
say (1 \= 2) (1 <> 1) (1 >< 2) (3 /= 3)
say (1 <= 1) (2 <= 1) (2 >= 2) (1 >= 2)
say (1 < 2) (2 < 1) \(1 > 2)
say (1 \> 2) (1 \< 2)
say ('b' > 'a') = 1
say 1 + 1 = 2
--- stdout
1 1 1 0
0 0 1 1
1 0 1 0
1 0 1 0
1 0 1
1 0
1
1

=== a second comparison in a row ends the expression
say 3 > 2 > 1
--- stderr
     1 *-* say 3 > 2 > 1
Error 21.1 running prog.rex, line 1: The clause ended at an unexpected token; found ">"
--- rc 21

=== strict comparison
say (1 == 1.0) ('a' == 'a') ('a' == 'a ') (' a' == 'a')
say (1 \== 1.0) ('a' /== 'a')
say ('a' << 'b') ('b' << 'a') ('a' <<= 'a') ('b' <<= 'a')
say ('b' >> 'a') ('a' >> 'b') ('a' >>= 'a') ('a' >>= 'b')
say ('10' >> '9') ('10' > '9')
--- stdout
0 1 0 0
1 0
1 0 1 0
1 0 1 0
0 1

=== logical operators take 0 and 1 only
say (1 & 0) (1 | 0) (1 && 1) (\1) (0 && 0)
say 0 & 2
--- stdout
0 1 0 0 0
--- stderr
     2 *-* say 0 & 2
Error 34 running prog.rex, line 2: Logical value not "0" or "1"
--- rc 34

=== function results take part in expressions
x = f() + 2
say x
say f() f()||f()
n = 5
say (n + f()) * f()
x = f()
say x
y = -f() ** 2
say y
say f() = 7 & \(f() > 7)
exit
f: return 7
--- stdout
9
7 77
84
7
49
1

=== function calls many times in a row leave the stack balanced
x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f(); x = f() + f() * f()
say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f(); say f() f()
say x
exit
f: return 2
--- stdout
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
2 2
6

=== present and omitted arguments reach the routine by position
say g() g(1) g(,2) g(1,,3) g(,)
say h(1 + 1, 'a' 'b') h(h(2)) h(,)
exit
g: return arg() || ':' || arg(1, 'E') || arg(2, 'E') || arg(3, 'E')
h: return '[' || arg(1) || ']'
--- stdout
0:000 1:100 2:010 3:101 0:000
[2] [[2]] []

=== the value of an empty expression is the empty string
say
v =
say '['v']'
--- stdout

[]

=== an unset variable is its own name
say abc d.e
--- stdout
ABC D.E

=== chains of joins: empty operands, numbers, the target read by a later operand, traced
ka = 'x'; kb = ''; kc = 5; kd = 1.5e3
vv = 'old'
vv = ka || kb || kc || vv
say vv
vv = 'old'
vv = vv ka vv kb vv
say '<'vv'>'
say '<'kb || kb || kb'>' '<'kb kb kb'>' '<'kb || kc || kb'>' '<'kc || kb || kb'>'
y = '' || 5 || ''
say y + 1 datatype(y)
z = 1 + 1 || '' || ''
say z (z + 0) datatype(z)
say kc || kc || kc
say kd kd || kd
say (ka kb) || (kc kd) || vv
w = copies('w', 100)
say length(w || w || w || w)
s = 'p'; do i = 1 to 5; s = s || i || s; end; say length(s) left(s, 10)
call f 'q'
say r
trace i
say ka || kb || kc kd
vv = vv || ka || vv
v = kb kb
say '<'v'>'
exit
f: parse arg q; r = q || q || f2() || q; return
f2: q = 'changed'; return 'z'
--- stdout
x5old
<old x old  old>
<> <  > <5> <5>
6 NUM
2 2 NUM
555
1.5E3 1.5E31.5E3
x 5 1.5E3old x old  old
400
63 p1p2p1p3p1
qqzchanged
x5 1.5E3
< >
--- stderr
    22 *-* say ka || kb || kc kd
       >V>   "x"
       >V>   ""
       >O>   "x"
       >V>   "5"
       >O>   "x5"
       >V>   "1.5E3"
       >O>   "x5 1.5E3"
    23 *-* vv = vv || ka || vv
       >V>   "old x old  old"
       >V>   "x"
       >O>   "old x old  oldx"
       >V>   "old x old  old"
       >O>   "old x old  oldxold x old  old"
    24 *-* v = kb kb
       >V>   ""
       >V>   ""
       >O>   " "
    25 *-* say '<'v'>'
       >L>   "<"
       >V>   " "
       >O>   "< "
       >L>   ">"
       >O>   "< >"
    26 *-* exit

=== a chain that starts an assignment reads the variable's old value after a call, a prefix or parentheses
ka = 'x'; ke = 2; s.1 = 'S'; vv = 'old'
ka = f(ka) ke || s.1 || ka vv
say ka
ka = 'x'
ka = f(ka) || ka || ka
say ka
ka = 'x'
ka = -ke || ka || ka
say ka
ka = 'x'
ka = (ka || ka || 'y') || ka || ka
say ka
ka = 'x'
ka = ka || f(ka) || ka
say ka vv
exit
f: vv = vv || 'f'; return arg(1) || '!'
--- stdout
x! 2Sx oldf
x!xx
-2xx
xxyxx
xx!x oldfff
