Program tests of INTERPRET, the conditions and the message reporter.

=== a run-time error shows the routine, the clause and waits for a key
/* x */
call sub 1
exit
sub: procedure
y = arg(1)
say y / 0
--- args PROG
--- stdin nonl
x
--- stdout

JEV846 Division by zero in SUB of PROG.BAT
Instruction was: say y / 0 
(Press any key)
--- rc 1

=== the key d lists all variables
/* x */
a = 1; s.1 = 'one'
call sub
exit
sub: procedure expose a
b = 'two'
if b then nop
--- args PROG
--- stdin nonl
d
--- stdout

JEV821 Logical value not 0 or 1 in SUB of PROG.BAT
Instruction was: if b then nop 
(Press any key)

-------------------------
2: B                'two'
2: A                '1'
-------------------------
1: S.1              'one'
1: A                '1'
-------------------------
0: SUB              Label
-------------------------
--- rc 1

=== the key d lists whole-number compounds in their tree's order
/* x */
s. = 0
do i = 12 to 1 by -1; s.i = i; end
do i = 1 to 3; t.i = s.i + 1; end
t.x = 'x'; t.01 = 'lead'
call sub
exit
sub: procedure expose s.
do i = 1 to 2; s.i = 'p'; end
say s.1 / 2
--- args PROG
--- stdin nonl
d
--- stdout

JEV827 Non-numeric value (p) found during expression evaluation in SUB of PROG.BAT
Instruction was: say s.1 / 2 
(Press any key)

-------------------------
2: I                '3'
-------------------------
1: I                '4'
1: T.1              '2'
1: T.3              '4'
1: T.2              '3'
1: T.01             'lead'
1: T.X              'x'
1: S.1              'p'
1: S.2              'p'
1: S.4              '4'
1: S.3              '3'
1: S.6              '6'
1: S.8              '8'
1: S.7              '7'
1: S.10             '10'
1: S.12             '12'
1: S.11             '11'
1: S.9              '9'
1: S.5              '5'
-------------------------
0: SUB              Label
-------------------------
--- rc 1

=== an unclosed quote reports its line without waiting
/* x */
a = 1
b = 2

c = 3
d = 4
say 'oops
--- args PROG
--- stdin nonl
d
--- stdout

JEV804 Unmatched quote in line 7 of PROG.BAT
--- rc 1

=== SIGNAL ON SYNTAX catches once
/* x */
signal on syntax
x = 1 + 'a'
say 'not here'
syntax: say 'caught'
x = 1 + 'a' 
--- args PROG
--- stdin nonl

--- stdout
caught

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG.BAT
Instruction was: x = 1 + 'a' 
(Press any key)
--- rc 1

=== SIGNAL ON SYNTAX catches an error while walking skipped code
/* x */
signal on syntax
if 0 then do
  say 'never'
syntax:
say 'handler runs' 1 + 1
--- args PROG
--- stdout
handler runs 2
--- rc 0

=== SIGNAL ON SYNTAX catches an error from a called routine there
/* x */
signal on syntax
call r
say 'back'
exit
r: x = 1 + 'b'
syntax: say 'in r'
return
--- args PROG
--- stdout
in r
back
--- rc 0

=== conditions are trapped per routine
/* x */
call r
x = 1 + 'a'
exit
r: signal on syntax
return
syntax: say 'never' 
--- args PROG
--- stdin nonl

--- stdout

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG.BAT
Instruction was: x = 1 + 'a' 
(Press any key)
--- rc 1

=== INTERPRET strings: lines, EXIT, RETURN and SIGNAL
/* x */
interpret 'say 1; say 2'
say f()
interpret 'signal done'
say 'skipped'
done: say 'at done'
interpret 'exit 5'
say 'not here'
f: interpret 'return 7'
say 'not here' 
--- args PROG
--- stdout
1
2
7
at done
--- rc 5

=== EXIT in a routine called from INTERPRET ends the program
/* x */
interpret 'call g; say "not here"'
say 'nor here'
exit
g: exit 6
--- args PROG
--- rc 6

=== SIGNAL inside INTERPRET ends the loops of its routine
/* x */
do i = 1 to 3
  interpret 'if i = 2 then signal out'
  say 'i' i
end
out: say 'out' i
--- args PROG
--- stdout
i 1
out 2
--- rc 0

=== a SYNTAX trap while an INTERPRET string is tokenized resumes in the program
/* x */
signal on syntax
a = 'x'
interpret 'say "open'
say 'not here'
syntax: say 'caught' a
--- args PROG
--- stdout
caught x
--- rc 0

=== an error while an INTERPRET string is tokenized names the INTERPRET, not a line of the string
/* x */
interpret 'say "open' 
--- args PROG
--- stdin nonl

--- stdout

JEV804 Unmatched quote in top level of PROG.BAT
Instruction was: interpret 'say "open' 
(Press any key)
--- rc 1

=== an error inside an INTERPRET string shows the string
/* x */
interpret 'x = 1; if x = 1 then say 1 / 0' 
--- args PROG
--- stdin nonl

--- stdout

JEV846 Division by zero in top level of PROG.BAT
Instruction was: say 1 / 0 
(Press any key)
--- rc 1

=== a group left open in an INTERPRET string
/* x */
interpret 'do 2; say 1' 
--- args PROG
--- stdin nonl

--- stdout
1

JEV839 Incomplete DO or IF block in top level of PROG.BAT
Instruction was: say 1 
(Press any key)
--- rc 1

=== a SYNTAX trap inside an INTERPRET string goes to the program label
/* x */
signal on syntax
interpret 'x = 1 + "q"; say "not here"'
say 'nor here'
syntax: say 'caught in string' 
--- args PROG
--- stdout
caught in string
--- rc 0

=== SIGNAL from INTERPRET to a label on the first token
/* x */ top: if n = 1 then signal done
n = 1
interpret 'signal top'
say 'fell through'
done: say 'done' n
--- args PROG
--- stdout
done 1
--- rc 0

=== INTERPRET inside a loop runs each time
/* x */
do i = 1 to 3
  interpret 'say i * 10'
end
--- args PROG
--- stdout
10
20
30
--- rc 0

=== NOVALUE inside INTERPRET
/* x */
signal on novalue
interpret 'say nosuch'
say 'not here'
novalue: say 'novalue caught' 
--- args PROG
--- stdout
novalue caught
--- rc 0

=== a missing SYNTAX label is reported and not trapped again
/* x */
signal on syntax
x = 1 + 'a' 
--- args PROG
--- stdin nonl

--- stdout

JEV849 Label SYNTAX could not be found in top level of PROG.BAT
Instruction was: x = 1 + 'a' 
(Press any key)
--- rc 1

=== a program run as a command starts without the caller's traps
/* x */
signal on syntax
'PROG2'
say 'rc' rc
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say 'second'
numeric digits 'a'
--- stdout
second

JEV827 Non-numeric value (a) found during expression evaluation in top level of PROG2.BAT
Instruction was: numeric digits 'a' 
(Press any key)
--- rc 1

=== a program run from a command reports its own file
/* x */
'PROG2'
say 'not here' 
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say 1 +
--- stdout

JEV834 Term expected after operator (+) in top level of PROG2.BAT
Instruction was: say 1 + 
(Press any key)
--- rc 1

=== a called program with a bad token reports its line
/* x */
'PROG2'
say 'not here' 
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say 1
say '
--- stdout

JEV804 Unmatched quote in line 3 of PROG2.BAT
--- rc 1

=== a routine or function program that fails to tokenize is reported, not trapped by the caller
/* x */
signal on syntax
call PROG2
say 'not here'
exit
syntax: say 'trapped' rc
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say 'open
--- stdout

JEV804 Unmatched quote in line 2 of PROG2.BAT
--- rc 1

=== the same for a program called as a function
/* x */
signal on syntax
x = PROG2()
say 'not here'
exit
syntax: say 'trapped' rc
--- args PROG
--- stdin nonl

--- file PROG2.BAT
/* second */
say /* open
--- stdout

JEV808 Unclosed comment starting in line 2, ending in line 2 of PROG2.BAT
--- rc 1

=== the clause listing writes every token followed by one blank
/* x */
x = 'a' 'b' (1)/0
--- args PROG
--- stdin nonl

--- stdout

JEV846 Division by zero in top level of PROG.BAT
Instruction was: x = 'a' 'b' ( 1 ) / 0 
(Press any key)
--- rc 1

=== an error in the instruction after THEN lists that instruction
/* x */
if 1 then say 1 / 0
--- args PROG
--- stdin nonl

--- stdout

JEV846 Division by zero in top level of PROG.BAT
Instruction was: say 1 / 0 
(Press any key)
--- rc 1
