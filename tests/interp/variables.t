Variables of quill programs: simple and compound variables, stems with and without a default,
DROP, PROCEDURE EXPOSE of names, stems and elements in either order. The routines are called
as functions that return an empty text.

=== unset variables read as their names
say x a.1 a.b.c
--- stdout
X A.1 A.B.C

=== a stem default covers every unset element
a. = 0
a.3 = 'three'
say a.1 a.3 a.zz
a. = 'new'
say a.1 a.3
--- stdout
0 three 0
new new

=== a stem without a default
b.7 = 5
say b.7 b.8
--- stdout
5 B.8

=== tails take the values of their variables
i = 1.0
d.i = 'one'
say d.1.0 d.i
j = 2; k = 'x'
e.j.k = 'two'
say e.j.k e.2.x
drop j
say e.j.k
--- stdout
one one
two E.2.X
E.J.x

=== drop of a simple, a compound and a stem variable
x = 1; a.5 = 'five'; a.6 = 'six'
drop x a.5
say x a.5 a.6
drop a.
say a.6
--- stdout
X A.5 six
A.6

=== procedure expose of names
x = 1; hidden = 'h'
r = sub()
say x new local
exit
sub: procedure expose x new
  say x hidden new
  x = x + 1; new = 'made'; local = 'l'
  return ''
--- stdout
1 HIDDEN NEW
2 made LOCAL

=== procedure expose of a stem and of its elements, in either order
a.1 = 'one'
r = first()
say a.1 a.2
r = second()
say a.1 a.2 a.3
exit
first: procedure expose a.1 a.
  a.2 = 'two'
  return ''
second: procedure expose a. a.1
  a.3 = 'three'; a.1 = 'uno'
  return ''
--- stdout
one two
uno two three

=== an exposed stem that did not exist, or was dropped, reads as names
r = make()
say s.1 s.tail
t. = 'd'; t.1 = 'one'
r = dropit()
say t.1 t.tail
exit
make: procedure expose s.
  say s.tail
  s.1 = 'x'
  return ''
dropit: procedure expose t.
  drop t.
  say t.1 t.tail
  return ''
--- stdout
S.TAIL
x S.TAIL
T.1 T.TAIL
T.1 T.TAIL

=== elements exposed by tails never used before
a. = 'dflt'; a.xy = 'xy'; i = 3
r = sub()
say a.xy a.3 a.other
exit
sub: procedure expose a.xy i a.i
  say a.xy a.i a.other
  a.xy = 'changed'; a.i = 'three'; a.other = 'local'
  return ''
--- stdout
xy dflt A.OTHER
changed three dflt

=== drop of the variables a list names
p = 1; q = 2; s.1 = 3; names = 'P S.1 NOTSET'
drop (names)
say p q s.1 names
--- stdout
P 2 S.1 P S.1 NOTSET

=== drop of an exposed variable, seen from both sides
x = 1
r = sub()
say x
exit
sub: procedure expose x
  drop x
  say x
  return ''
--- stdout
X
X

=== trace i shows the resolved name of a compound variable
j = 4
trace i
x = a.j
--- stderr
     3 *-* x = a.j
       >C>   "A.4"
       >V>   "A.4"

=== novalue is raised when neither the variable nor its stem exists
signal on novalue
b.1 = 'b'
say b.2
say c.1
say 'not reached'
exit
novalue: say 'novalue at line' sigl
--- stdout
B.2
novalue at line 4

=== a routine called with CALL sees its caller's exposed stem
a.1 = 'one'
call sub
say a.1 a.2 result
exit
sub: procedure expose a.
  a.2 = 'two'
  return a.1
--- stdout
one two one

=== arguments are copies of the caller's variables
x = 'orig'
call f x
y = g(x)
exit
f: procedure expose x
  drop x
  parse arg y
  say y x
  return
g: procedure expose x
  x = 'changed'
  parse arg y
  say y x
  return 1
--- stdout
orig X
X changed

=== VARDUMP shows a stem's trees as adding its elements one at a time builds them
do i = 1 to 40
  k = (i * 7) // 23
  s.k = i
  w = 'w' || (i // 9)
  s.w = i * 2
end
drop s.5 s.w1
s.x.y = 'dotted'
call f
do i = 100 to 130 by 3
  s.i = 'late' i
end
say vardump('S.', 'D')
s. = 'all'
s.1000 = 'after'
say vardump(, 'D')
say 'end'
exit
f: procedure expose s.q s.17
  s.q = 'from f'
  s.17 = 'seventeen'
  return
--- stdout
5 S.109="late 109"
7 S.127="late 127"
6 S.118="late 118"
5 S.18="19"
4 S.11="18"
3 S.20="39"
2 S.8="34"
1 S.1="33"
1 S.w8="70"
0 S.w1="74"
4 S.112="late 112"
3 S.103="late 103"
5 S.130="late 130"
4 S.121="late 121"
4 S.2="20"
3 S.19="29"
2 S.12="28"
2 S.9="21"
1 S.21="26"
0 S.w2="76"
3 S.13="38"
2 S.22="36"
1 S.3="30"
0 S.w3="78"
2 S.4="40"
1 S.w4="80"
0 S.14="25"
4 S.124="late 124"
3 S.115="late 115"
2 S.106="late 106"
1 S.15="35"
2 S.Q="from f"
1 S.w5="64"
0 S.5="S.5"
3 S.100="late 100"
2 S.16="22"
1 S.6="37"
0 S.w6="66"
2 S.0="23"
2 S.17="seventeen"
1 S.10="31"
3 S.X.Y="dotted"
2 S.w0="72"
1 S.w7="68"
0 S.7="24"

1 W="w4"
0 I="133"
0 K="4"
1 SIGL="9"
0 S.="all"
5 S.109="all"
7 S.127="all"
6 S.118="all"
5 S.18="all"
4 S.11="all"
3 S.20="all"
2 S.8="all"
1 S.1="all"
1 S.w8="all"
0 S.w1="all"
4 S.112="all"
3 S.103="all"
5 S.130="all"
4 S.121="all"
4 S.2="all"
3 S.19="all"
2 S.12="all"
2 S.9="all"
1 S.21="all"
0 S.w2="all"
3 S.13="all"
2 S.22="all"
1 S.3="all"
0 S.w3="all"
2 S.4="all"
1 S.w4="all"
0 S.14="all"
3 S.1000="after"
4 S.124="all"
3 S.115="all"
2 S.106="all"
1 S.15="all"
2 S.Q="all"
1 S.w5="all"
0 S.5="all"
3 S.100="all"
2 S.16="all"
1 S.6="all"
0 S.w6="all"
2 S.0="all"
2 S.17="all"
1 S.10="all"
3 S.X.Y="all"
2 S.w0="all"
1 S.w7="all"
0 S.7="all"

end

=== a compound symbol written after a string of the same text is still compound
x = value('B.NEW', 'set')
say b.new
say 'C.K.1' c.k.1
k = 7
c.k.1 = 'seven'
say c.7.1 value('C.7.1')
--- stdout
set
C.K.1 C.K.1
seven seven

=== elements of whole-number tails read as their names when unset, after DROP and through EXPOSE, VALUE and SYMBOL
i = 5; j = 999999999; k = 1000000000; m = -3; z = 0
say a.i a.j a.k a.m a.z
a.i = 'five'; a.k = 'big'; a.m = 'neg'
say a.i a.5 a.k a.1000000000 a.m
drop a.i
say a.i a.5
call sub
say a.i b.i
say value('A.'i) symbol('a.i') symbol('a.k')
do n = 8 to 10
  c.n = n * n
end
n = 9
say c.n c.9 c.10
drop c.n
say c.n c.9 c.10
exit
sub: procedure expose a.i b.i
a.i = 'set in sub'; b.i = 'b'
return
--- stdout
A.5 A.999999999 A.1000000000 A.-3 A.0
five five big big neg
A.5 A.5
A.5 B.5
A.5 VAR VAR
81 81 100
C.9 C.9 100

=== TRACE I names the element of a whole-number tail, set or not
trace i
i = 7
x = q.i
q.i = 1
y = q.i
--- stderr
     2 *-* i = 7
       >L>   "7"
     3 *-* x = q.i
       >C>   "Q.7"
       >V>   "Q.7"
     4 *-* q.i = 1
       >C>   "Q.7"
       >L>   "1"
     5 *-* y = q.i
       >C>   "Q.7"
       >V>   "1"

=== an element dropped through a variable tail reads as its name
i = 12
say 'set' s.i
s.12 = 'x'; drop s.i
say s.i s.12
--- stdout
set S.12
S.12 S.12
