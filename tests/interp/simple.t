The straight-line instructions as a program sees them (SAY, NOP, EXIT, RETURN, DROP, UPPER,
LOWER, INTERPRET, TRACE, ITERATE and LEAVE) with the errors of misplaced and malformed ones, and a stack-depth case:
every construct many times in a row, so that one leaked or missing operand-stack slot per use
reaches the stack limit and shows as error 5.

=== say writes one line per value
say 'hello'
say
say 1 + 1
--- stdout
hello

2

=== nop does nothing
nop
say 'after'
--- stdout
after

=== exit alone ends with 0
say 'a'
exit
say 'b'
--- stdout
a

=== exit with a value ends with it
exit 3
--- rc 3

=== exit with an expression
x = 2
exit x * 5
--- rc 10

=== return in the main program ends it
return 5
say 'not here'
--- rc 5

=== return without a value in the main program gives 0
return
--- rc 0

=== drop makes a variable unset again
a = 1; b = 2
drop a
say a b
--- stdout
A 2

=== drop of a list named by a variable
a = 1; b = 2; c = 3; list = 'a c'
drop (list)
say a b c
--- stdout
A 2 C

=== drop of a stem drops its elements
s.1 = 'x'; s.2 = 'y'
drop s.
say s.1 s.2
--- stdout
S.1 S.2

=== upper of an unset variable leaves its name alone
upper q
say q
lower r
say r 'r'
--- stdout
Q
R r

=== upper and lower change a set variable, a compound one too, and nothing else
a = 'Mixed Case'; b = a; upper a; say a b
lower a; say a
s.1 = 'Stem'; upper s.1; say s.1
--- stdout
MIXED CASE Mixed Case
mixed case
STEM

=== interpret runs a string as code
x = 'say 1 + 1'
interpret x
interpret 'y = 5'
say y
--- stdout
2
5

=== a literal used as a trace setting keeps its case
trace 'o'
say 'o'
--- stdout
o

=== trace alone is an error
trace
--- stderr
     1 *-* trace
Error 19.6 running prog.rex, line 1: String or symbol expected after TRACE keyword; found ""
--- rc 19

=== leave outside a loop
leave
--- stderr
     1 *-* leave
Error 28 running prog.rex, line 1: Invalid LEAVE or ITERATE
--- rc 28

=== numeric with a bad keyword
numeric size 5
--- stderr
     1 *-* numeric size 5
Error 25.15 running prog.rex, line 1: NUMERIC must be followed by one of the keywords DIGITS, FORM or FUZZ; found "SIZE"
--- rc 25

=== else without if
else say 1
--- stderr
     1 *-* else say 1
Error 8.2 running prog.rex, line 1: ELSE has no corresponding THEN clause
--- rc 8

=== an empty argument expression is invalid
say length(())
--- stderr
     1 *-* say length(())
Error 35 running prog.rex, line 1: Invalid expression
--- rc 35

=== an empty argument expression of CALL is invalid, not an empty string
call f 1, (), 3
exit
f: say arg() arg(2, 'e')
--- stderr
     1 *-* call f 1, (), 3
Error 35 running prog.rex, line 1: Invalid expression
--- rc 35

=== the same in CALL written as a function call
call f(())
exit
f: say arg()
--- stderr
     1 *-* call f(())
Error 35 running prog.rex, line 1: Invalid expression
--- rc 35

=== leave without a name ends the innermost loop
do i = 1 to 3
  do j = 1 to 5
    if j = 2 then leave
    say i j
  end
end
--- stdout
1 1
2 1
3 1

=== leave with a name ends the loop of that control variable
do i = 1 to 3
  do 2
    do forever
      if i = 2 then leave i
      say i
      leave
    end
  end
end
say 'i='i
--- stdout
1
1
i=2

=== iterate without a name goes on with the innermost loop
do i = 1 to 4
  if i // 2 = 0 then iterate
  say i
end
--- stdout
1
3

=== iterate with a name steps the outer loop
do i = 1 to 3
  do j = 1 to 3 by 1 for 5
    if j = 2 then iterate i
    say i j
  end
end
say i j
--- stdout
1 1
2 1
3 1
4 2

=== iterate in a loop with until tests the condition first
n = 0
do until n >= 3
  n = n + 1
  if n = 2 then iterate
  say n
end
--- stdout
1
3

=== leave and iterate across nested loops many times keep the operand stack balanced
total = 0
do k = 1 to 600
  do j = 1 to 10 by 1 for 20
    do 3
      do forever
        if k // 2 = 0 then iterate j
        if k // 3 = 0 then leave j
        if k // 5 = 0 then iterate k
        leave
      end
      total = total + 1
      leave
    end
    if j = 2 then leave
  end
end
say total
--- stdout
320

=== every construct inside a loop run many times leaves the stack balanced
a = 1; b = 2; c = 3; d = 4; z = 0
do i = 1 to 400
  x = a + b * c - (a || b) // 7 ** 2 % 3 / 2
  x = -a \= \z & a < b | z == 0 && 1
  y = a b c d; y = a||b'c'd; y = (a)(b) c
  q = i; upper q; lower q; drop q
  numeric fuzz 0; numeric form; trace n; address system; nop
  interpret 'w = a + i'
end
say x y w
--- stdout
0 12 3 401

=== every construct many times in a row leaves the operand stack balanced
a = 1; b = 2; c = 3; d = 4; z = 0; x = ''; q = ''
x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b; x = a + b
x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c; x = a + b * c
x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c; x = a * b + c
x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a); x = (a + b) * (c - a)
x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a; x = -a
x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z; x = \z
x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b; x = a b
x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b; x = a||b
x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'; x = a'b'
x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b; x = a = b
x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b; x = a == b
x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z; x = a < b & b < c | z
x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2; x = (a + 5) ** 2 // 7 + 3 % 2 / 2
y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a; y = a
y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'; y = 'lit'
y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x; y = x x
q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q; q = a + b; q = q || q
say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d; say a b c d
drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q; drop q
interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'; interpret 'nop'
numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9; numeric digits 9
trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n; trace n
address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system; address system
nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop; nop
upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q; upper q
lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q; lower q
say 'done' x y q
--- stdout
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
1 2 3 4
done 1.5 1.5 1.5 Q
