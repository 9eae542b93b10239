Conversion and arithmetic built-ins through quill: each call's result, and the error number
of bad calls. The routine t interprets one call under SIGNAL ON SYNTAX.

=== conversion and arithmetic functions: results and bad calls
call t "c2x('AB')"
call t "x2c('41 42')"
call t "b2x('1010')"
call t "x2b('A')"
call t "c2d('FF'x)"
call t "c2d('FF'x,1)"
call t "x2d('FFFF',4)"
call t "x2d('7F')"
call t "c2x(d2c(65))"
call t "c2x(d2c(-129))"
call t "c2x(d2c(-1,2))"
call t "d2x(255)"
call t "d2x(-129)"
call t "d2x(-1,4)"
call t "c2x(bitand('12'x,'0F'x))"
call t "c2x(bitor('12'x,'0F0F'x))"
call t "c2x(bitxor('1234'x,'FF'x,'00'x))"
call t "c2x(bitand('1234'x))"
call t "c2x(xrange('a','e'))"
call t "length(xrange())"
call t "c2x(xrange('FE'x,'01'x))"
call t "format(3.14159)"
call t "format(3.7)"
call t "format(' 3.70 ')"
call t "format(1.5,3,2)"
call t "format(12345.678,,1)"
call t "format(-3.75,4)"
call t "format(2,,3)"
call t "trunc(0.999,2)"
call t "trunc(12.5)"
call t "trunc(-7.89,1)"
call t "trunc(-0.001,2)"
call t "trunc(1.5E+3,1)"
call t "trunc(123.456,5)"
call t "sign(-3)"
call t "sign(0)"
call t "sign('  4.5')"
call t "abs(-2.5)"
call t "abs(-7)"
call t "soundex('Robert')"
call t "hashvalue('a')"
call t "iand(12,10)"
call t "ior(12,3)"
call t "ixor(12,10)"
call t "inot(0)"
call t "inot(-1)"
call t "pow(2,10)"
call t "pow10(2)"
call t "sqrt(16)"
call t "exp(0)"
call t "log(1)"
call t "log10(1000)"
call t "atan2(0,1)"
call t "cos(0)"
call t "sin(0)"
call t "tanh(0)"
call t "max(123456789,1)"
call t "max(1,2.5)"
call t "max(,3)"
call t "min(2.5,3)"
call t "min(4,-2,7)"
say '-- bad calls'
call t "c2x()"
call t "c2x('a','b')"
call t "x2c('zz')"
call t "c2d('a',0)"
call t "c2d(,1)"
call t "d2c(1,-1)"
call t "d2x()"
call t "d2x(1.5)"
call t "bitand()"
call t "bitand(,'a')"
call t "bitand('a','b','cd')"
call t "xrange('ab')"
call t "xrange('a','b','c')"
call t "format()"
call t "format('x')"
call t "format(1,-1)"
call t "format(1,,-1)"
call t "trunc(1,-1)"
call t "trunc('x')"
call t "sign()"
call t "abs('a')"
call t "iand(1.5,1)"
call t "iand(1)"
call t "inot(1,2)"
call t "sqrt('x')"
call t "sqrt()"
call t "pow(1)"
call t "max()"
call t "max(,)"
call t "max(1,'a')"
exit
t: procedure
  expr = arg(1)
  signal on syntax
  interpret 'r =' expr
  say expr '=' '['r']'
  return
syntax:
  say expr '-> error' rc
  return
--- stdout
c2x('AB') = [4142]
x2c('41 42') = [AB]
b2x('1010') = [A]
x2b('A') = [1010]
c2d('FF'x) = [255]
c2d('FF'x,1) = [-1]
x2d('FFFF',4) = [-1]
x2d('7F') = [127]
c2x(d2c(65)) = [41]
c2x(d2c(-129)) = [FF7F]
c2x(d2c(-1,2)) = [FFFF]
d2x(255) = [FF]
d2x(-129) = [FF7F]
d2x(-1,4) = [FFFF]
c2x(bitand('12'x,'0F'x)) = [02]
c2x(bitor('12'x,'0F0F'x)) = [1F0F]
c2x(bitxor('1234'x,'FF'x,'00'x)) = [ED34]
c2x(bitand('1234'x)) = [1234]
c2x(xrange('a','e')) = [6162636465]
length(xrange()) = [256]
c2x(xrange('FE'x,'01'x)) = [FEFF0001]
format(3.14159) = [3.14159]
format(3.7) = [3.7]
format(' 3.70 ') = [3.70]
format(1.5,3,2) = [  1.50]
format(12345.678,,1) = [12345.7]
format(-3.75,4) = [  -3.75]
format(2,,3) = [2.000]
trunc(0.999,2) = [0.99]
trunc(12.5) = [12]
trunc(-7.89,1) = [-7.8]
trunc(-0.001,2) = [0.00]
trunc(1.5E+3,1) = [1500.0]
trunc(123.456,5) = [123.45600]
sign(-3) = [-1]
sign(0) = [0]
sign('  4.5') = [1]
abs(-2.5) = [2.5]
abs(-7) = [7]
soundex('Robert') = [R163]
hashvalue('a') = [97]
iand(12,10) = [8]
ior(12,3) = [15]
ixor(12,10) = [6]
inot(0) = [-1]
inot(-1) = [0]
pow(2,10) = [1024]
pow10(2) = [100]
sqrt(16) = [4]
exp(0) = [1]
log(1) = [.0]
log10(1000) = [3]
atan2(0,1) = [.0]
cos(0) = [1]
sin(0) = [.0]
tanh(0) = [.0]
max(123456789,1) = [123456789]
max(1,2.5) = [2.5]
max(,3) = [3]
min(2.5,3) = [2.5]
min(4,-2,7) = [-2]
-- bad calls
c2x() -> error 40
c2x('a','b') -> error 40
x2c('zz') -> error 15
c2d('a',0) -> error 40
c2d(,1) -> error 40
d2c(1,-1) -> error 40
d2x() -> error 40
d2x(1.5) -> error 26
bitand() -> error 40
bitand(,'a') -> error 40
bitand('a','b','cd') -> error 40
xrange('ab') -> error 40
xrange('a','b','c') -> error 40
format() -> error 40
format('x') -> error 41
format(1,-1) -> error 40
format(1,,-1) -> error 40
trunc(1,-1) -> error 40
trunc('x') -> error 41
sign() -> error 40
abs('a') -> error 41
iand(1.5,1) -> error 26
iand(1) -> error 40
inot(1,2) -> error 40
sqrt('x') -> error 41
sqrt() -> error 40
pow(1) -> error 40
max() -> error 40
max(,) -> error 40
max(1,'a') -> error 41

=== arguments keep their text
x = '1.50'; n = ' 7 '
a = sqrt(x); b = max(x, 1); c = iand(n, 7); d = trunc(x); e = abs(x); f = sign(n)
g = format(x); h = d2x(n); i = min(n, x); j = pow(x, 2)
say x'|'n'|' a b c d e f g h i j
say max(1.50, 1) abs(-0.50) trunc(3.0)
--- stdout
1.50| 7 | 1.2247448713916 1.5 7 1 1.5 1 1.50 7 1.5 2.25
1.5 .5 3

=== FORMAT of a negative number that rounds to zero shows no sign
say '['format(-0.001,,2)']' '['format(-0.004,1,2)']' '['format('-0',3,1)']' '['format(-0.4,1,0)']'
say '['format(-0.006,1,2)']' '['format(-0.0001,1,2,2)']' '['format(-3.75,4)']' '['format(-3.7,,0)']'
--- stdout
[0.00] [0.00] [  0.0] [0.]
[-0.01] [-1.00E-04] [  -3.75] [-4.]
