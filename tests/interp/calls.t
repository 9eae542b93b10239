Calls of internal routines and built-ins: arguments and omitted arguments, arguments passed
as copies, results delivered into variables that the routine dropped, SIGL, PROCEDURE EXPOSE
of names, stems and compound names, NUMERIC DIGITS restored on return, deep recursion.

=== omitted arguments count and read as empty
x = f(1,,3)
say x
say g('a', 'b')
exit
f:
  say arg() '|' arg(1) '|' arg(2) '|' arg(3) '|' arg(4) '|'
  say arg(2,'E') arg(2,'o') arg(3,'e') arg(3,'O') arg(15,'omitted')
  return 'done'
g:
  return arg() arg(3,'o') arg(2)
--- stdout
3 | 1 |  | 3 |  |
0 1 1 0 1
done
2 1 b

=== the main program's argument string
say arg() '['arg(1)']' arg(1,'E') arg(2,'E')
--- args prog.rex one  two
--- stdout
1 [one two] 1 0

=== no arguments at all
say arg() '['arg(1)']' arg(1,'O')
--- stdout
0 [] 1

=== bad calls of ARG are error 40
say arg(16)
--- stderr
     1 *-* say arg(16)
Error 40 running prog.rex, line 1: Incorrect call to routine
--- rc 40

=== an option of ARG that is neither E nor O
x = f(1)
f: return arg(1, 'x')
--- stderr
     2 *-*  f: return arg(1, 'x')
Error 40 running prog.rex, line 2: Incorrect call to routine
--- rc 40

=== an argument position that is not a whole number
say arg('a')
--- stderr
     1 *-* say arg('a')
Error 26 running prog.rex, line 1: Invalid whole number
--- rc 26

=== arguments are copies of the caller's values
y = 'caller'
z = f(y, y)
say y z
x = 5
x = g(x)
say x
exit
f:
  y = 7
  return arg(1) arg(2)
g:
  x = 'changed'
  return arg(1) + 1
--- stdout
7 caller caller
6

=== a function that drops the variable receiving its result
x = 'before'
x = dropx()
say x
a.1 = 'one'
a.2 = 'two'
a.1 = dropstem()
say a.1 a.2
b.7 = 'seven'
b.7 = dropexposed()
say b.7 b.8
exit
dropx:
  drop x
  return 'after'
dropstem:
  drop a.
  return 'fresh'
dropexposed: procedure expose b.
  drop b.
  b. = 'default'
  return 'kept'
--- stdout
after
fresh A.2
kept default

=== operands evaluated before a call keep their values when the routine changes or drops them
x = 1
x = x + dropx()
say x
y = 'old'
say y sety()
z.1 = 5
z.1 = z.1 + dropz()
say z.1 z.2
w = 'w'
w = w || setw() || w
say w
v = 'v'
say v || dropv() v
exit
dropx: drop x; return 10
sety: y = 'new'; return y
dropz: drop z.; return 1
setw: w = 'changed'; return '-'
dropv: drop v; return '-'
--- stdout
11
old new
6 Z.2
w-changed
v- V

=== operands read before VALUE sets their variable keep the values they had
x = 'ab'
y = x || value('x', 'NEW') x
say y x
x = 'ab'
x = x || value('x', 'NEW') || x
say x
i = 3; s.3 = 'q'
s.i = s.i || value('s.'i, 'Q') || s.i
say s.3
x = 5
say x + value('x', 7) x
x = 'ab'
if x || value('x', 'NEW') == 'abab' then say 'read first'
call p
say x
exit
p: procedure expose x
  say x || value('x', 'P') x
  return
--- stdout
abab NEW NEW
ababNEW
qqQ
10 7
read first
NEWNEW P
P

=== SIGL holds the line of the call, in the caller's variables
x = f()
say sigl x
y = g()
say sigl y
exit
f:
  return sigl
g: procedure
  return sigl
--- stdout
1 1
3 SIGL

=== PROCEDURE EXPOSE of names, stems and compound names
a = 1; b = 2
s.1 = 's1'; s.2 = 's2'
t.x = 'tx'; t.y = 'ty'
z = e()
say a b s.1 s.2 s.3 t.x t.y
exit
e: procedure expose a s. t.x
  say a b s.1 s.2 t.x t.y
  a = 10; b = 20; s.3 = 's3'; t.x = 'TX'; t.y = 'TY'
  return 0
--- stdout
1 B s1 s2 tx T.Y
10 2 s1 s2 s3 TX ty

=== PROCEDURE EXPOSE of a variable that does not exist yet creates it for the caller
z = e()
say n
exit
e: procedure expose n
  n = 'set inside'
  return 0
--- stdout
set inside

=== PROCEDURE on the lines after its label is misplaced
x = 'outer'
say f() x
exit
f:

  procedure
  x = 'inner'
  return x
--- stderr
     4 *-* f:
Error 17 running prog.rex, line 4: Unexpected PROCEDURE
--- rc 17

=== PROCEDURE reached by ordinary execution
procedure
--- stderr
     1 *-* procedure
Error 17 running prog.rex, line 1: Unexpected PROCEDURE
--- rc 17

=== NUMERIC DIGITS is the caller's own again after a return
numeric digits 5
say 'v' 2/3
say f()
say 'v' 2/3
exit
f: procedure
  numeric digits 12
  return 'v' 2/3
--- stdout
v .66667
v .666666666667
v .66667

=== recursion deeper than the first frames, ending by a table of names
next. = 'f'
next.30 = 'stop'
say f(1) sigl
exit
f: procedure expose next.
  n = arg(1)
  interpret 'r =' next.n'(n + 1)'
  return r
stop:
  return arg(1) 'from' sigl
--- stdout
31 from 1 3

=== recursion that never ends stops with error 5, also with arguments
x = f(1)
f: procedure
  return f(arg(1) + 1, arg(1), 'x')
--- rc 5
--- stderr
     3 *-*                                                                 return f(arg(1) + 1, arg(1), 'x')
Error 5 running prog.rex, line 3: System resources exhausted

=== CALL sets RESULT; a RETURN without a value leaves it as it was
call f 1,,3
say result
result = 'kept'
call g
say result
call arg
say result
call f
say result sigl
exit
f:
  say arg() arg(2,'O') arg(3,'E')
  return 'r' arg()
g:
  return
--- stdout
3 1 1
r 3
kept
0
0 1 0
r 0 8

=== recursion through a PROCEDURE with its own arguments
say fact(10) fact(1)
exit
fact: procedure
  if arg(1) <= 1 then return 1
  return arg(1) * fact(arg(1) - 1)
--- stdout
3628800 1


=== code run by INTERPRET sees no arguments: its frame has none
x = f('a', , 'c')
exit
f:
  interpret 'say arg() "[" || arg(1) || "]" arg(2,"O") arg(3,"E")'
  say arg() arg(1)
  return 0
--- stdout
0 [] 1 0
3 a

=== an assignment in INTERPRET code and in a loop to variables the routine drops
x = 'a'
interpret 'x = x || f()'
say x
do i = 1 to 3
  s.i = i || g()
end
say s.1 s.2 s.3
exit
f: drop x; return 'f'
g: drop s.; return '-'
--- stdout
af
S.1 S.2 3-
