INTERPRET: the string's frame shares the caller's variables and routine, keeps TRACE settings
made in it, drops its NUMERIC settings and traps, and leaves no code or clauses behind.

=== an assignment in the string sets the caller's variable, also in a PROCEDURE
x = 1
interpret 'x = 5'
say x
call f
exit
f: procedure
  interpret 'y = 2'
  say y
  return
--- stdout
5
2

=== PARSE ARG in the string assigns empty values: the string's frame has no arguments
call f 'a b', 'c'
exit
f:
  interpret 'parse arg p q, r'
  say p '|' q '|' r
  interpret 'arg u'
  say '[' || u || ']' arg(1)
  return
--- stdout
 |  | 
[] a b

=== PARSE ARG in the string of the main program sees no argument either
interpret 'parse arg w'
say '[' || w || ']'
--- args prog.rex one two
--- stdout
[]

=== PARSE SOURCE in the string names the string's own call type, COMMAND
call f
say g()
interpret 'parse source s t .'
say s t
exit
f: interpret 'parse source s t .'; say s t; parse source s t .; say s t; return
g: interpret 'parse source s t .'; return s t
--- stdout
MSDOS COMMAND
MSDOS PROCEDURE
MSDOS COMMAND
MSDOS COMMAND

=== NUMERIC settings made in the string end with it
interpret 'numeric digits 5; numeric fuzz 2; numeric form engineering; parse numeric n; say n'
parse numeric n
say n
--- stdout
5 2 ENGINEERING
14 0 SCIENTIFIC

=== NUMERIC settings made in the string end with it when it is left by SIGNAL
interpret 'numeric digits 5; signal out'
out:
parse numeric n
say n
--- stdout
14 0 SCIENTIFIC

=== NUMERIC settings made in the string end with it when a trap leaves it
signal on syntax
interpret 'numeric digits 6; x = 1 + "a"'
exit
syntax:
parse numeric n
say rc n
--- stdout
41 14 0 SCIENTIFIC

=== the NUMERIC settings of the caller hold inside the string
numeric digits 7
interpret 'parse numeric n; say n'
--- stdout
7 0 SCIENTIFIC

=== a trap set in the string ends with it
interpret 'signal on novalue'
say nv
--- stdout
NV

=== a trap of the caller takes errors in the string
signal on novalue
interpret 'say nv'
exit
novalue: say 'trapped' sigl
--- stdout
trapped 1

=== TRACE set in the string holds for the rest of the caller
interpret 'trace r'
say 1
--- stdout
1
--- stderr
     2 *-* say 1

=== SIGNAL out of the string ends it: a RETURN behind the label returns from the routine
say f()
exit
f:
  interpret 'signal lab; say "not reached"'
  say 'not reached'
lab:
  return 'back'
--- stdout
back

=== RETURN with a value in the string returns from the routine that runs it
say f(4)
exit
f: n = arg(1); interpret 'return n * 10'; say 'not reached'
--- stdout
40

=== RETURN without a value in the string ends the string and goes on behind the INTERPRET
interpret 'say 1; return; say 2'
say 3
call f
say 'back'
exit
f:
  do i = 1 to 2
    interpret 'say "in" i; return'
  end
  say 'f ends'
  return
--- stdout
1
3
in 1
in 2
f ends
back

=== a compile error in the string under SIGNAL ON SYNTAX sets RC and SIGL
signal on syntax
say 'a'
interpret 'x = ('
say 'not reached'
exit
syntax:
say rc sigl
--- stdout
a
36 3

=== a trapped compile error in a retry loop leaves no code or clauses behind
n = 0
retry:
signal on syntax
n = n + 1
if n <= 2000 then interpret 'x = (; y = 2'
say n
trace r
say 'main'
x = 1 + 'a'
exit
syntax:
if n > 2000 then do
  trace o
  say 'syntax' rc sigl
  exit
end
signal retry
--- stdout
2001
main
syntax 41 9
--- stderr
     8 *-* say 'main'
     9 *-* x = 1 + 'a'
    11 *-* syntax:if n > 2000 
    12 *-* then do  trace o  

=== trace and error lines of the main program are right after an INTERPRET
interpret 'a = 1; b = 2; c = 3'
trace r
say a b c
x = 1 + 'a'
--- stdout
1 2 3
--- stderr
     3 *-* say a b c
     4 *-* x = 1 + 'a'
     4 *-* x = 1 + 'a'
Error 41 running prog.rex, line 4: Bad arithmetic conversion
--- rc 41

=== a label in the string is an error
interpret 'here: say 1'
--- stderr
     1 *-* interpret 'here: say 1'
Error 47.1 running prog.rex, line 1: INTERPRET data must not contain labels; found "HERE"
--- rc 47

=== nested INTERPRET strings
x = 0
interpret 'interpret "x = x + 1"; x = x * 10'
say x
--- stdout
10

=== NUMERIC setting errors in the string
signal on syntax
interpret 'numeric fuzz 0'
say 'fuzz 0 accepted'
interpret 'numeric fuzz -1'
exit
syntax:
say rc
signal on syntax name two
interpret 'numeric digits 5; numeric fuzz 5'
exit
two:
say rc
--- stdout
fuzz 0 accepted
26
33
