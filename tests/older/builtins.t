Program tests of the built-in functions as programs call them: names plain and quoted,
argument errors and their trap, the routine's own elapsed clock, RANDOM's seeded sequence,
the console and the queues.

=== string and word functions in expressions
/* x */
say length('abc') substr('abc', 2) substr('abc', 5, 2, '*') reverse('abc')
say left('ab', 4, '*')'|'right('ab', 4)'|'center('ab', 6, '-') copies('ab', 2)
say strip('  a  ')'|'strip('xxaxx', 'l', 'x') space('  a   b  ', 1, '-') space('a b', 0)
say pos('an', 'banana') index('banana', 'n') lastpos('a', 'banana') lastpos('a', 'banana', 3)
say compare('abc', 'abd') compare('ab ', 'ab') abbrev('information', 'info')
say insert('123', 'abc', 1) overlay('12', 'abcde', 2) delstr('abcde', 2, 2)
say translate('abc') translate('abcabc', 'xy', 'ab') verify('123a5', '0123456789')
say words(' one two  three ') word('one two three', 2) subword('one two three', 2)
say delword('one two three', 2, 1)'|' wordindex('  one two', 2) wordlength('one three', 2)
say wordpos('b  c', 'a b c d')
--- args PROG
--- stdout
3 bc ** cba
ab**|  ab|--ab-- abab
a|axx a-b ab
2 3 6 2
3 0 1
a123bc a12de ade
ABC xycxyc 4
3 two two three
one three| 7 5
2

=== a quoted name must be written in upper case
/* x */
say 'LENGTH'('xyz')
say 'length'('xyz')
--- args PROG
--- stdin nonl

--- stdout
3

JEV838 Undefined routine (length) in top level of PROG.BAT
Instruction was: say 'length' ( 'xyz' ) 
(Press any key)
--- rc 1

=== numbers, settings and conversions
/* x */
say format('3.14159', 2, 2)'|' trunc('12.78', 1) abs('-5.0') sign('-2') sign(0)
say min(3, 1.0, 2) max(3, 10, -2) digits() fuzz() form()
numeric digits 4
say digits() abs(-123456) max(1000, 1001)
say c2d(65) || c2d(16706) datatype('') datatype('', 'x') datatype(12, 'w') datatype(1.5, 'W')
--- args PROG
--- stdout
 3.14| 12.7 5.0 -1 0
1.0 10 9 0 SCIENTIFIC
4 1.235E+5 1001
AAB CHAR 1 1 0

=== variables and symbols
/* x */
a = 'one'; s.1 = 'x'; i = 1
say value('a') value('b') value('s.i') symbol('a') symbol('b') symbol('a+b')
say trace() address() galres() extloaded('x') ver()
--- args PROG
--- stdout
one B x VAR LIT BAD
o DOS 0 0 5.00

=== a bad argument is JEV842 and SIGNAL ON SYNTAX catches it
/* x */
signal on syntax
say substr('abc', 0)
exit
syntax:
say 'caught'
say left('abc', 'x')
--- args PROG
--- stdin nonl

--- stdout
caught

JEV827 Non-numeric value (x) found during expression evaluation in top level of PROG.BAT
Instruction was: say left ( 'abc' , 'x' ) 
(Press any key)
--- rc 1

=== too few or too many arguments
/* x */
say word('a b', 1, 2)
--- args PROG
--- stdin nonl

--- stdout

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say word ( 'a b' , 1 , 2 ) 
(Press any key)
--- rc 1

=== RANDOM with a seed repeats its sequence
/* x */
say random(1, 100, 12345) random(1, 100) random(1, 100) random(5, 5) random(1, 100)
say random(1, 100, 12345)
--- args PROG
--- stdout
43 62 80 5 67
43

=== a routine's elapsed clock is its own
/* x */
call sub
say 'caller' time('e')
call sub
exit
sub:
  say 'routine' (time('e') == '0')
  return
--- args PROG
--- stdout
routine 1
caller 0
routine 0

=== date and time have their shapes
/* x */
d = date('s'); t = time()
say length(d) datatype(d, 'w') substr(t, 3, 1) substr(t, 6, 1) length(t)
w = date('w') = date('W'); d = date('d') >= 1; s = time('s') < 86400
say w d s
--- args PROG
--- stdout
8 1 : : 8
1 1 1

=== ASK and LINEIN read keyboard lines; QUEUED counts the data queue
/* x */
push 'p1'; queue 'q1'
say queued()
say '['ask()']'
say '['linein('keyboard')']'
pull x; say x queued()
--- args PROG
--- stdin
first line
second line
--- stdout
2
[first line]
[second line]
P1 1

=== LINES and LINEIN of the exque queue, which DIRSCAN does not fill
/* x */
say lines('exque') '['linein('exque')']'
say lines('printer')
--- args PROG
--- stdin nonl

--- stdout
0 []

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say lines ( 'printer' ) 
(Press any key)
--- rc 1

=== counts and positions written in every form a whole number takes, on every pass
/* x */
do k = 1 to 2
  say substr('abcdef', '02', '3') right('abc', ' 2') substr('abc', '+2')
  say left('abc', 0)'|' length(copies('ab', 10000)) left('ab', 0004, '.')
end
say substr('abc', 2.0)
--- args PROG
--- stdin nonl

--- stdout
bcd bc bc
| 20000 ab..
bcd bc bc
| 20000 ab..

JEV827 Non-numeric value (2.0) found during expression evaluation in top level of PROG.BAT
Instruction was: say substr ( 'abc' , 2.0 ) 
(Press any key)
--- rc 1
