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
