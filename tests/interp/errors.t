Error reports of a run: the clause where the error happened, then the numbered message with
the file and line on standard error, and the error number as the exit code.

=== an error with sub-number 0
say 'before'
x = 1 + 'a'
--- stdout
before
--- stderr
     2 *-* x = 1 + 'a'
Error 41 running prog.rex, line 2: Bad arithmetic conversion
--- rc 41

=== an error with a sub-number
numeric fuzz -1
--- stderr
     1 *-* numeric fuzz -1
Error 26.6 running prog.rex, line 1: NUMERIC FUZZ value must be zero or a positive whole number; found "-1"
--- rc 26

=== DIGITS must exceed FUZZ
numeric fuzz 5
numeric digits 5
--- stderr
     2 *-* numeric digits 5
Error 33.1 running prog.rex, line 2: Value of NUMERIC DIGITS must exceed value of NUMERIC FUZZ
--- rc 33

=== division by zero
say 1 / 0
--- stderr
     1 *-* say 1 / 0
Error 42 running prog.rex, line 1: Arithmetic overflow/underflow
--- rc 42

=== the clause of a routine is indented by the call depth
x = f()
f:
  y = 'a' * 2
--- stderr
     2 *-*  f:
Error 41 running prog.rex, line 2: Bad arithmetic conversion
--- rc 41

=== two clauses on one line: the report shows the failing one's line
a = 1; b = a + 'x'
--- stderr
     1 *-* b = a + 'x'
Error 41 running prog.rex, line 1: Bad arithmetic conversion
--- rc 41

=== an error inside INTERPRET code names the file's line of the INTERPRET
say 1
interpret 'say 2; y = 1 + a; say 3'
--- stdout
1
2
--- stderr
     1 *-*  y = 1 + a; 
Error 41 running prog.rex, line 2: Bad arithmetic conversion
--- rc 41

=== an error in INTERPRET code of a routine names the routine's INTERPRET line
call sub
exit
sub: procedure
say 'in sub'
interpret 'z = 1 + "q"'
--- stdout
in sub
--- stderr
     1 *-*   z = 1 + "q"
Error 41 running prog.rex, line 5: Bad arithmetic conversion
--- rc 41

=== a syntax error in a nested INTERPRET string names the outer INTERPRET's line
x = 1
interpret 'interpret "say (2"'
--- stderr
     1 *-* say (2
Error 36 running prog.rex, line 2: Unmatched "(" in expression
--- rc 36

=== SIGL inside INTERPRET code stays the string's line
signal on syntax
say 'x'
interpret 'a = 1' || '0a'x || 'b = 1 + "q"'
exit
syntax: say sigl rc
--- stdout
x
2 41


=== a compile error in INTERPRET code ends the run
interpret 'x = ('
say 'not reached'
--- stderr
     1 *-* x = (
Error 36 running prog.rex, line 1: Unmatched "(" in expression
--- rc 36

=== an environment name longer than 250 characters
address 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
--- stderr
     1 *-* address 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
Error 29.1 running prog.rex, line 1: Environment name exceeds #Limit_EnvironmentName 'characters; found "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
--- rc 29

=== an environment name of 250 characters is accepted
address 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'
say 'ok'
--- stdout
ok

=== SIGNAL ON SYNTAX catches a run-time error with RC and SIGL
say 'start'
signal on syntax
x = 1
y = x + 'abc'
say 'not here'
exit 0
syntax:
say 'caught' rc sigl
exit 3
--- stdout
start
caught 41 4
--- rc 3

=== SIGNAL ON SYNTAX NAME goes to the named label
signal on syntax name oops
x = 1 + 'a'
oops:
say 'oops' rc sigl
--- stdout
oops 41 2

=== a trap label that does not exist is error 16.1
signal on syntax name nolabel
x = 1 + 'a'
--- stderr
     2 *-* x = 1 + 'a'
Error 16.1 running prog.rex, line 2: Label "NOLABEL" not found
--- rc 16

=== SIGNAL ON NOVALUE without its label
signal on novalue
say x
--- stderr
     2 *-* say x
Error 16.1 running prog.rex, line 2: Label "NOVALUE" not found
--- rc 16

=== NOVALUE is raised only when neither the element nor its stem exists
signal on novalue
a.2 = 5
say a.3
b. = 'default'
say b.9
say c.1
say 'not here'
novalue:
say 'novalue' sigl
--- stdout
A.3
default
novalue 6

=== an error inside the SYNTAX handler is reported, not trapped again
signal on syntax
x = 1 + 'a'
syntax:
say 'in handler'
y = 2 * 'b'
--- stdout
in handler
--- stderr
     5 *-* y = 2 * 'b'
Error 41 running prog.rex, line 5: Bad arithmetic conversion
--- rc 41

=== a SIGNAL out of the handler arms the trap again
signal on syntax
n = 0
again:
x = 1 + 'a'
syntax:
n = n + 1
if n < 3 then signal again
say 'caught' n 'times'
--- stdout
caught 3 times

=== SIGNAL OFF ends the trap
signal on syntax
signal off syntax
x = 1 + 'a'
syntax: say 'no'
--- stderr
     3 *-* x = 1 + 'a'
Error 41 running prog.rex, line 3: Bad arithmetic conversion
--- rc 41

=== a compile error in INTERPRET code under SIGNAL ON SYNTAX
signal on syntax
interpret 'x = 1 +'
say 'no'
syntax: say 'trapped' rc
--- stdout
trapped 35

=== a run-time error in INTERPRET code under SIGNAL ON SYNTAX
signal on syntax
interpret 'say "in"; x = 1 + "a"; say "no"'
say 'no'
syntax: say 'trapped' rc
--- stdout
in
trapped 41

=== an error in a routine goes to the trap with the routine's line
signal on syntax
call sub
exit
sub:
  x = 1 + 'a'
  return
syntax:
  say 'caught, line' sigl
  exit 2
--- stdout
caught, line 4
--- rc 2

=== SIGNAL VALUE names the label exactly
x = 'LAB'
signal value x
say 'no'
lab: say 'at lab'
signal value 'lab'
--- stdout
at lab
--- stderr
     5 *-* signal value 'lab'
Error 16.1 running prog.rex, line 5: Label "lab" not found
--- rc 16

=== SIGNAL inside INTERPRET code leaves the string
interpret 'signal out; say "no"'
say 'no'
out:
say 'out'
interpret 'x = 1'
say x
--- stdout
out
1

=== a FOR count that is not a whole number is 26.0
do i = 1 for 2.5
say i
end
--- stderr
     1 *-* do i = 1 for 2.5
Error 26 running prog.rex, line 1: Invalid whole number
--- rc 26

=== a repetition count that is not a number is 26.0
do 'many'
end
--- stderr
     1 *-* do 'many'
Error 26 running prog.rex, line 1: Invalid whole number
--- rc 26

=== a negative FOR count
do -1
say 'no'
end
--- stderr
     1 *-* do -1
Error 26.3 running prog.rex, line 1: Value of FOR expression in DO instruction must be zero or a positive whole number; found "-1"
--- rc 26

=== an END missing at the end of the source names the last line with text
x = 1
if x then
--- stderr
     2 *-* if x then
Error 14 running prog.rex, line 2: Incomplete DO/SELECT/IF
--- rc 14

=== the same without a final line end, and for an open DO
do i = 1 to 3
--- program nonl
do i = 1 to 3
--- stderr
     1 *-* do i = 1 to 3
Error 14 running prog.rex, line 1: Incomplete DO/SELECT/IF
--- rc 14

=== a comment left open names the line where it opens
say 1
say 2
/* never closed
say 3
--- stderr
     3 *-* /* never closed
Error 6.1 running prog.rex, line 3: Unmatched comment delimiter ("/*")
--- rc 6

=== a comment left open behind a clause names that line
say 1 /* never closed
say 2
--- stderr
     1 *-* /* never closed
Error 6.1 running prog.rex, line 1: Unmatched comment delimiter ("/*")
--- rc 6
