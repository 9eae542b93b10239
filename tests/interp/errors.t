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
     3 *-*  y = 'a' * 2
Error 41 running prog.rex, line 3: Bad arithmetic conversion
--- rc 41

=== two clauses on one line: the report shows the failing one's line
a = 1; b = a + 'x'
--- stderr
     1 *-* b = a + 'x'
Error 41 running prog.rex, line 1: Bad arithmetic conversion
--- rc 41

=== an error inside INTERPRET code
say 1
interpret 'say 2; y = 1 + a; say 3'
--- stdout
1
2
--- stderr
     1 *-*  y = 1 + a; 
Error 41 running prog.rex, line 1: Bad arithmetic conversion
--- rc 41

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
