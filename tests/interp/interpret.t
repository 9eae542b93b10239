Programs run by the interpreter loop: return codes of EXIT and RETURN, values that are never
changed by being read, arithmetic that does not wrap, concatenation into its own operand,
unset variables, internal routines and their scopes, INTERPRET and the frame settings.

=== one SAY and the implicit end
say 'hello'
--- stdout
hello

=== EXIT with a value
say 'a'
exit 3
say 'b'
--- stdout
a
--- rc 3

=== EXIT inside a routine ends the run
x = f()
say 'not reached'
f:
  exit 4
--- rc 4

=== RETURN in the main program
return 5
--- rc 5

=== RETURN without a value in the main program
return
say 'not reached'

=== EXIT of a value that is not a whole number
exit 2.5
--- stderr
     1 *-* exit 2.5
Error 26 running prog.rex, line 1: Invalid whole number
--- rc 26

=== operands are never converted in place
x = '1.50'
y = x * 2
say y
y = x // 1
y = -x
y = x + 0
say x
n = ' 7 '
y = n + 1
say '['n']' y
--- stdout
3
1.50
[ 7 ] 8

=== integer overflow becomes a real
say 2147483647 + 1 > 2147483647
say -2147483647 - 2 < 0
--- stdout
1
1

=== concatenation into its own operands
x = 'a'
y = 'b'
x = x || y
say x
x = y || x
say x
x = x x
say x
n = 1 + 1
say n 'z'
--- stdout
ab
bab
bab bab
2 z

=== comparisons and logical operators
say (2 = 2.0) (2 == 2.0) ('a ' = 'a') ('a ' == 'a') (3 > 20) ('3' >> '20')
say (1 & 0) (1 | 0) (1 && 1) (\0)
--- stdout
1 0 1 0 0 1
0 1 0 1

=== both operands of AND are converted
say 0 & 2
--- stderr
     1 *-* say 0 & 2
Error 34 running prog.rex, line 1: Logical value not "0" or "1"
--- rc 34

=== an unset variable reads as its own name
say abc Xyz
--- stdout
ABC XYZ

=== a dropped variable reads as its name again
v = 1
drop v
say v
--- stdout
V

=== internal functions, with and without PROCEDURE
x = 10
say bump() x
say sq() x
exit
bump:
  x = x + 1
  return x * 2
sq: procedure
  x = 7
  return x * x
--- stdout
22 11
49 11

=== a function that returns no value
say f()
f:
  return
--- stderr
     2 *-*  f:
Error 44 running prog.rex, line 2: Function did not return data
--- rc 44

=== unbounded recursion stops with error 5
x = f()
f: return f()
--- stderr
     2 *-*                                                                                                                                                                                                                                                               f: return f()
Error 5 running prog.rex, line 2: System resources exhausted
--- rc 5

=== INTERPRET shares the caller's variables
interpret 'x = 5; say "in" x'
say x
--- stdout
in 5
5

=== TRACE I shows intermediate results
x = 2
trace i
y = x * 3 + 1
trace o
--- stderr
     3 *-* y = x * 3 + 1
       >V>   "2"
       >L>   "3"
       >O>   "6"
       >L>   "1"
       >O>   "7"
     4 *-* trace o

=== TRACE set in INTERPRET code stays on
interpret 'trace r'
say 'x'
trace o
--- stdout
x
--- stderr
     2 *-* say 'x'
     3 *-* trace o

=== interactive trace runs a typed line and pauses at the same clause again
trace ?r
x = 1
say x
say 'end'
--- stdin
say 'typed' x


x = 5

--- stdout
typed X
1
end
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* x = 1
     3 *-* say x
     4 *-* say 'end'

=== a TRACE typed at the pause takes effect for the program
trace ?r
x = 1
say x
--- stdin
trace o
--- stdout
1
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++

=== RETURN in INTERPRET code returns from the routine that ran it
x = f()
say x
interpret 'return 6'
say 'not reached'
f: procedure
  interpret 'y = 7; return y * 2'
  return 0
--- stdout
14
--- rc 6

=== EXIT in INTERPRET code inside a routine ends the run
x = f()
f: procedure
  interpret 'exit 3'
--- rc 3
