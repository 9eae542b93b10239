PARSE, ARG and PULL as programs see them: every source, every kind of template element with the
pieces it gives (patterns not found, positions clamped to the value, runs of blanks and tabs,
relative positions backwards), patterns and sources that keep their text, PULL from the queue and
then standard input, and the errors of malformed templates.

=== words split on runs of blanks and tabs; the last target takes the rest
s = '  one   two three  '
parse var s p1 p2 p3 p4
say '<'p1'|'p2'|'p3'|'p4'>'
t = 'x'||'09'x||'y'||'09'x||'09'x||'z'
parse var t p1 p2 p3
say '<'p1'|'p2'|'p3'>'
parse value 'a  b c' with p1 p2
say '<'p1'|'p2'>'
parse value '' with p1 p2
say '<'p1'|'p2'>'
parse value 'only' with p1 p2 p3
say '<'p1'|'p2'|'p3'>'
parse value 'a b c d' with p1 . p3
say '<'p1'|'p3'>'
parse value '  whole value ' with v
say '<'v'>'
parse value 'a b  ' with p1 p2 .
say '<'p1'|'p2'>'
--- stdout
<one|two|three|>
<x|y|z>
<a|b c>
<|>
<only||>
<a|c d>
<  whole value >
<a|b>

=== literal and variable patterns, found and not found
parse value 'key=value=more' with k '=' v
say '<'k'|'v'>'
parse value 'no sign here' with k '=' v
say '<'k'|'v'>'
parse value 'a;b;c' with p1 ';' p2 ';' p3 ';' p4
say '<'p1'|'p2'|'p3'|'p4'>'
d = '--'
parse value 'left--right' with p1 (d) p2
say '<'p1'|'p2'>' d
parse value 'a,b c,d' with p1 ',' p2 p3 ',' p4
say '<'p1'|'p2'|'p3'|'p4'>'
parse value 'abcabc' with 'b' p1 'b' p2
say '<'p1'|'p2'>'
parse value 'a(b)c' with p1'('p2')'p3
say '<'p1'|'p2'|'p3'>'
parse value 'a,b' with p1 '2c'x p2
say '<'p1'|'p2'>'
parse value 'a5b' with p1 '5' p2
say '<'p1'|'p2'>'
--- stdout
<key|value=more>
<no sign here|>
<a|b|c|>
<left|right> --
<a|b|c|d>
<ca|c>
<a|b|c>
<a|b>
<a|b>

=== one-byte patterns: from a variable, at either end, after a position, never found
n = 5
parse value 'a5b5c' with p1 (n) p2
say '<'p1'|'p2'>'
parse value 'abc,' with p1 ',' p2
say '<'p1'|'p2'>'
parse value 'abc' with 5 p1 'c' p2
say '<'p1'|'p2'>'
parse value 'a,b,c' with p1 ',' =1 p2 ',' p3
say '<'p1'|'p2'|'p3'>'
parse value ',' with p1 ',' p2 ',' p3
say '<'p1'|'p2'|'p3'>'
parse value '' with p1 ',' p2
say '<'p1'|'p2'>'
parse value 'x'||'00'x||'y' with p1 '00'x p2
say '<'p1'|'p2'>'
parse value 'one  two   three' with w1 w2 . 'e' rest
say '<'w1'|'w2'|'rest'>'
--- stdout
<a|b5c>
<abc|>
<|>
<a|a|b,c>
<||>
<|>
<x|y>
<one|two|e>

=== a null literal pattern matches the end of the value
parse value 'abc' with p1 '' p2
say '<'p1'|'p2'>'
e = ''
parse value 'abc' with 2 p1 (e) p2
say '<'p1'|'p2'>'
--- stdout
<abc|>
<bc|>

=== absolute and relative positions, clamped to the value
s = 'abcdefghij'
parse var s 3 p1 6 p2
say '<'p1'|'p2'>'
parse var s 1 p1 +3 p2 +2 p3
say '<'p1'|'p2'|'p3'>'
parse var s 0 p1 4
say '<'p1'>'
parse var s -5 p1 +2
say '<'p1'>'
parse var s 8 p1 +100 p2
say '<'p1'|'p2'>'
parse var s 99 p1
say '<'p1'>'
parse var s 3 p1 2 p2 5
say '<'p1'|'p2'>'
parse var s 'd' +0 p1 +2 p2
say '<'p1'|'p2'>'
--- stdout
<cde|fghij>
<abc|de|fghij>
<abc>
<ab>
<hij|>
<>
<cdefghij|bcd>
<de|fghij>

=== a relative position backwards leaves the source whole
s = 'abcdefghij'
parse var s 5 p1 -3 p2
say '<'p1'|'p2'>'
parse var s p1 =3 p2 =2 p3
say '<'p1'|'p2'|'p3'>'
parse var s p1 'e' -1 p2 +3
say '<'p1'|'p2'>'
parse value 'abcdef' with 3 p1 -100 p2
say '<'p1'|'p2'>'
say s
--- stdout
<efghij|bcdefghij>
<ab|cdefghij|bcdefghij>
<abcd|def>
<cdef|abcdef>
abcdefghij

=== positions from variables; patterns and variables keep their text
s = 'abcdefghij'
n = 4; m = '02'
parse var s =(n) p1 +(m) p2 -(m) p3
say '<'p1'|'p2'|'p3'>' n m
parse var s p1 05 p2
say '<'p1'|'p2'>' 05
y = 1.50
parse var y p1 '.' p2
say p1 p2 y
num = 12 * 1
parse var num p1 +1 p2
say p1 p2 num
--- stdout
<de|fghij|defghij> 4 02
<abcd|efghij> 05
1 50 1.50
1 2 12

=== patterns with minus signs many times over keep the stack balanced
do i = 1 to 400
  parse value 'abcdef' with 4 p1 -2 p2 =(i) p3 -(i) . -1 p4
end
say p1 p2 '<'p3'>' p4 i
--- stdout
def bcdef <> abcdef 401

=== a target may be the variable being parsed
s = 'one two'
parse var s s rest
say s rest
parse value 'x y' with p1 p1
say p1
--- stdout
one two
y

=== compound and stem targets
s.1 = 'old'; s.2 = 'old'
parse value 'new 7 rest' with s. j t.j
say s.1 s.2 s.9 j t.7
--- stdout
new new new 7 rest

=== upper case on a copy: the variable parsed is unchanged
s = 'Mixed Case'
parse upper var s p1 p2
say p1 p2 s
parse upper value s with p1
say p1 s
parse value 'a b' with with rest
say with rest
parse upper var s with p1
say p1
--- stdout
MIXED CASE Mixed Case
MIXED CASE Mixed Case
a b
MIXED CASE

=== arguments, one template each; ARG upper-cases and skips a leading comma
call r 'alpha beta', 'Gamma', , 'delta'
exit
r:
  arg p1 p2, p3, p4, p5
  say '<'p1'|'p2'|'p3'|'p4'|'p5'>'
  parse arg p1, p2, p3
  say '<'p1'|'p2'|'p3'>'
  parse upper arg , p1
  say '<'p1'>'
  arg , p1
  say '<'p1'>'
  parse arg ,,,p1 . , p2
  say '<'p1'|'p2'>'
  return
--- stdout
<ALPHA|BETA|GAMMA||DELTA>
<alpha beta|Gamma|>
<GAMMA>
<ALPHA BETA>
<delta|>

=== pull reads the queue first, then standard input
queue 'first line'
push 'pushed Line'
pull p1 p2
say '<'p1'|'p2'>'
parse pull p1 p2
say '<'p1'|'p2'>'
parse pull with p1
say '<'p1'>'
pull p1 p2
say '<'p1'|'p2'>'
parse linein l
say '<'l'>'
parse external l
say '<'l'>'
parse pull l
say '<'l'>'
--- stdin
from stdin one
second Line
Third
--- stdout
<PUSHED|LINE>
<first|line>
<from stdin one>
<SECOND|LINE>
<Third>
<>
<>

=== the fixed texts: version, numeric settings, source
parse version v
say v
parse numeric d f form
say form
numeric digits 12
parse numeric d .
say d
parse source sys how .
say sys how
parse author p1
say p1 \== ''
--- stdout
REXX_QLL R2.0.8 Feb 16 2003
SCIENTIFIC
12
MSDOS COMMAND
1

=== a position from a variable must be a whole number
v = 'x1'
parse value 'abc' with p1 =(v) p2
--- stderr
     2 *-* parse value 'abc' with p1 =(v) p2
Error 26 running prog.rex, line 2: Invalid whole number
--- rc 26

=== a positional pattern with a fraction
parse value 'abc' with p1 2.5 p2
--- stderr
     1 *-* parse value 'abc' with p1 2.5 p2
Error 26.4 running prog.rex, line 1: Positional pattern of parsing template must be a whole number; found "2.5"
--- rc 26

=== parse value without with
parse value 'abc' wit p1
--- stderr
     1 *-* parse value 'abc' wit p1
Error 38.3 running prog.rex, line 1: PARSE VALUE instruction requires WITH keyword
--- rc 38

=== an unknown parse source
parse valu 'abc' with p1
--- stderr
     1 *-* parse valu 'abc' with p1
Error 25.12 running prog.rex, line 1: PARSE must be followed by one of the keywords UPPER, ARG, AUTHOR, EXTERNAL, LINEIN, NUMERIC, PULL, SOURCE, VALUE, VAR or VERSION; found "VALU"
--- rc 25

=== a variable pattern without its closing parenthesis
parse var s p1 (q p2
--- stderr
     1 *-* parse var s p1 (q p2
Error 46.1 running prog.rex, line 1: Extra token ("P2") found in variable reference; ")" expected
--- rc 46

=== a sign not followed by a position
parse var s p1 + 'x'
--- stderr
     1 *-* parse var s p1 + 'x'
Error 38.2 running prog.rex, line 1: Invalid parsing position detected at "x"
--- rc 38

=== the parsed pieces are traced
s = 'a b c'
trace i
parse var s p1 . p3
--- stdout
--- stderr
     3 *-* parse var s p1 . p3
       >V>   "a b c"
       >>>   "a"
       >.>   "b"
       >>>   "c"

=== the variable parsed keeps its value while the targets are assigned
s = 'one two three'
parse var s a s bb
say '<'a'|'s'|'bb'>'
s = 'one two three'
parse var s a x.s bb
say '<'a'|'x.s'|'bb'>' x.two
i = 1; s.1 = 'k=v w'; s.2 = 'other'
parse var s.i i '=' s.i
say '<'i'|'s.1'|'s.2'>'
t.1 = 'p q'; t. = 'stem value'
parse var t. a t.
say '<'a'|'t.1'|'t.5'>'
u = 'c d'; u.c = 'elem'
parse var u u. rest
say '<'u.c'|'rest'|'u'>'
n = 12 * 3
parse var n a +1 b
say a b n
drop q
parse var q a
say a
e = ''
parse var e a z
say '<'a'|'z'>'
call sub
say w
s = 'abcdefghij'
parse var s 2147483647 a 1 bb +2147483647 c
say '<'a'|'bb'|'c'>'
parse var s 1e1 a 0003 bb +000 c
say '<'a'|'bb'|'c'>'
exit
sub: procedure expose w
w = 'in place'
parse var w x w
say x
return
--- stdout
<one|two|three>
<one|two|three> X.TWO
<k|k=v w|other>
<stem|value|value>
<c|d|c d>
3 6 36
Q
<|>
in
place
<|abcdefghij|>
<j|cdefghij|cdefghij>

=== positions stored as numbers and fused assignments trace as before
s = 'ab cd=ef'
trace i
parse var s 1 a 3 . +1 b '=' x.b =2 c
trace r
parse var s 1 a +2 q.a
say a q.a
--- stdout
ab  cd=ef
--- stderr
     3 *-* parse var s 1 a 3 . +1 b '=' x.b =2 c
       >V>   "ab cd=ef"
       >>>   "ab"
       >.>   " "
       >>>   "cd"
       >C>   "X.cd"
       >>>   "ef"
       >>>   "b cd=ef"
     4 *-* trace r
     5 *-* parse var s 1 a +2 q.a
     6 *-* say a q.a

=== a position beyond 32 bits
s = 'abcdefghij'
parse var s 3000000000 a
--- stderr
     2 *-* parse var s 3000000000 a
Error 26.4 running prog.rex, line 2: Positional pattern of parsing template must be a whole number; found "3000000000"
--- rc 26

=== arguments that are the caller's variables keep their values while the targets are assigned
x = 'p q r'
call sub x, x
say x '|' y '|' z
v.1 = 'one two'; k = 1
call sub2 v.k
say '<'v.1'|'k'>'
exit
sub: parse arg x y, z
return
sub2: parse arg k v.k
return
--- stdout
p | q r | p q r
<one two|one>

=== words and pieces near the end of the value's buffer, long and short, odd bytes in words
s = 'abcdefghijklmnopqrstuvwxyz0123456789 tail'
s = 'abc'
parse var s a q
say '<'a'|'q'>'
s = 'abc,def=ghi'
s = 'abc'
parse var s a ',' q '=' c
say '<'a'|'q'|'c'>'
parse value 'a'||'01'x||'b'||'80'x||'c d' with a q
say c2x(a) '<'q'>'
parse value 'x'||'0b'x||'y'||'0c'x||'z'||'0d'x||'w' with a q c d
say '<'a'|'q'|'c'|'d'>'
s = copies('w', 15) copies('x', 16) copies('y', 17) copies('z', 7)
parse var s a q c d
say length(a) length(q) length(c) length(d) right(d, 3)
parse var s a 'x' q 'y' c 'z' d
say length(a) length(q) length(c) length(d)
s = 'abcdefghijklmnopq'
parse var s a 'q'
say a
parse var s 2 a +15 q
say a q
t = copies('long-word', 5) 'next'
parse var t a q
say a q
parse var t a '-word-long' q
say a q
u = '1 2 3 4 5 6 7 8 9 10 11 12'
parse var u a q c d e f g h i j k l m
say a q c d e f g h i j k l '<'m'>'
parse var u 'x' a
say '<'a'>'
parse var u a '9' q '9' c
say '<'a'|'q'|'c'>'
--- stdout
<abc|>
<abc||>
6101628063 <d>
<x|y|z|w>
15 16 17 7 zzz
16 16 17 6
abcdefghijklmnop
bcdefghijklmnop q
long-wordlong-wordlong-wordlong-wordlong-word next
long-wordlong-wordlong-wordlong-wordlong-word next 
1 2 3 4 5 6 7 8 9 10 11 12 <>
<>
<1 2 3 4 5 6 7 8 | 10 11 12|>

=== parsing an unset variable raises NOVALUE where it is read; traced, the value is shown
signal on novalue
s.1 = 'x y'
parse var s.1 a q
say a q
parse var undefined a q
say 'not reached'
exit
novalue:
say 'novalue at line' sigl
parse var s.2 a
say a
trace i
parse var s.1 a .
parse var a q
--- stdout
x y
novalue at line 5
S.2
--- stderr
    13 *-* parse var s.1 a .
       >C>   "S.1"
       >V>   "x y"
       >>>   "x"
       >.>   "y"
    14 *-* parse var a q
       >V>   "x"
       >>>   "x"

=== parse value copies the value before any target is assigned
v = 'a b c'
parse value v with v rest
say '<'v'|'rest'>'
v = 'a b c'
parse value v with q v
say '<'q'|'v'>'
n = 12 * 3
parse value n with a +1 q
say a q n
parse value n + 1 with a +1 q
say a q n
x.1 = 'p q'; i = 1
parse value x.i with x.i i
say '<'x.1'|'i'>'
parse value with a
say '<'a'>'
--- stdout
<a|b c>
<a|b c>
3 6 36
3 7 36
<p|q>
<>

=== every kind of pattern traced, then the same template untraced gives the same pieces
s = 'ab,cd=ef gh'
trace i
parse var s p1 ',' p2 +1 p3 =9 p4 '=' . 2 p5 -1 p6
trace o
say '<'p1'|'p2'|'p3'|'p4'|'p5'|'p6'>'
do 2
  parse var s p1 ',' p2 +1 p3 =9 p4 '=' . 2 p5 -1 p6
end
say '<'p1'|'p2'|'p3'|'p4'|'p5'|'p6'>'
--- stdout
<ab|,|cd=ef| gh|b,cd=ef gh|ab,cd=ef gh>
<ab|,|cd=ef| gh|b,cd=ef gh|ab,cd=ef gh>
--- stderr
     3 *-* parse var s p1 ',' p2 +1 p3 =9 p4 '=' . 2 p5 -1 p6
       >V>   "ab,cd=ef gh"
       >>>   "ab"
       >>>   ","
       >>>   "cd=ef"
       >>>   " gh"
       >.>   ""
       >>>   "b,cd=ef gh"
       >>>   "ab,cd=ef gh"
     4 *-* trace o
