Trace output: the clause lines of each setting, intermediate results under TRACE I, the
interactive pause driven from standard input, and the TRACE option itself.

=== TRACE R prints only the clause lines
trace r
x = 1 + 2
say x
--- stdout
3
--- stderr
     2 *-* x = 1 + 2
     3 *-* say x

=== TRACE I tags literals, variables and operation results
trace i
x = 1 + 2
y = x || 'a'
say y
--- stdout
3a
--- stderr
     2 *-* x = 1 + 2
       >L>   "1"
       >L>   "2"
       >O>   "3"
     3 *-* y = x || 'a'
       >V>   "3"
       >L>   "a"
       >O>   "3a"
     4 *-* say y
       >V>   "3a"

=== settings that print every clause and those that print none
trace a; say 1
trace c; say 2
trace l; say 3
trace s; say 4
trace e; say 5
trace n; say 6
trace o; say 7
trace r; say 8
--- stdout
1
2
3
4
5
6
7
8
--- stderr
     1 *-* say 1
     2 *-* trace c; 
     2 *-* say 2
     3 *-* trace l; 
     3 *-* say 3
     4 *-* trace s; 
     4 *-* say 4
     5 *-* trace e; 
     8 *-* say 8

=== a clause line stops at the clause's own end, not at a quoted or commented semicolon
trace r
say 'a;b' /* c; d */ ; say 2
say 1,
  2; x = 3
--- stdout
a;b
2
1 2
--- stderr
     2 *-* say 'a;b' /* c; d */ ; 
     2 *-* say 2
     3 *-* say 1,  2; 
     4 *-* x = 3

=== a clause in a routine called from a DO group is indented by the group and the call
do i = 1 to 1
  call f
end
exit
f:
  trace i
  y = 5
  return
--- stderr
     7 *-*  y = 5  
       >L>    "5"
     8 *-*  return

=== TRACE ?R prints the banner; a second one turns interactive trace off without it
trace ?r
say 1
trace ?r
say 2
--- stdout
1
2
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* say 1
     3 *-* trace ?r
     4 *-* say 2

=== TRACE O ends interactive trace too
trace ?i
trace o
say 'quiet'
--- stdin
--- stdout
quiet
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* trace o

=== the ! prefix is accepted and a bad letter is 24.1 with the whole value
trace '!r'
say 1
trace '!?x'
--- stdout
1
--- stderr
     2 *-* say 1
     3 *-* trace '!?x'
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     3 *-* trace '!?x'
Error 24.1 running prog.rex, line 3: TRACE request letter must be one of "ACEFILNOR"; found "!?X"
--- rc 24

=== values that name no setting
--- program
parse arg v
trace value v
--- args prog.rex ?
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* trace value v
Error 24.1 running prog.rex, line 2: TRACE request letter must be one of "ACEFILNOR"; found "?"
--- rc 24

=== F is not a trace letter
trace f
--- stderr
     1 *-* trace f
Error 24.1 running prog.rex, line 1: TRACE request letter must be one of "ACEFILNOR"; found "F"
--- rc 24

=== a line typed at the pause runs, then the same clause pauses again
trace ?r
x = 1
say x
--- stdin
say 'typed' x
x = 7

--- stdout
typed X
1
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* x = 1
     3 *-* say x

=== a TRACE I typed at the pause takes effect for the program
trace ?r
x = 1 + 2
say x
--- stdin
trace i
--- stdout
3
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* x = 1 + 2
       >L>   "1"
       >L>   "2"
       >O>   "3"
     3 *-* say x
       >V>   "3"

=== a typed line is not traced itself
trace ?i
say 1
--- stdin
y = 2 + 3
say y
--- stdout
5
1
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* say 1
       >L>   "1"

=== a SIGNAL typed at the pause leaves it, and tracing goes on at the label
trace ?r
say 'skipped'
exit
there:
say 'there'
--- stdin
signal there
--- stdout
there
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     4 *-* there:

=== a RETURN typed at a pause in a function returns its value
say f()
exit
f:
  trace ?r
  say 'not reached'
  return 1
--- stdin
return 5
--- stdout
5
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++

=== a line typed at the first pause of a routine keeps its PROCEDURE
y = 1
trace ?r
call f
say 'back' y
exit
f: procedure
  y = 2
  return
--- stdin

say 'typed' y
y = 3

--- stdout
typed Y
back 1
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     3 *-* call f
     6 *-*  f: procedure  
     7 *-*  y = 2  
     8 *-*  return
     4 *-* say 'back' y
     5 *-* exit

=== run-time and compile errors in typed lines go to the SYNTAX trap
signal on syntax
trace ?r
say 'a'
exit
syntax:
trace o
say 'trapped' rc
if rc = 36 then exit
signal on syntax
trace ?r
say 'b'
--- stdin
x = 1 + 'a'

x = (
--- stdout
trapped 41
trapped 36
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     5 *-* syntax:trace o
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     5 *-* syntax:trace o

=== a compile error in a typed line without a trap ends the run
trace ?r
say 'a'
--- stdin
x = (
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     1 *-* x = (
Error 36 running prog.rex, line 2: Unmatched "(" in expression
--- rc 36

=== traps set by a typed line end with it
trace ?r
say 'a'
say b
--- stdin
signal on novalue

--- stdout
a
B
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     2 *-* say 'a'
     3 *-* say b

=== a setting made by the TRACE function takes effect at the next clause
trace r
say trace('O')
say 'quiet'
x = trace('?R')
say trace()
--- stdout
R
quiet
?R
--- stderr
     2 *-* say trace('O')
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     5 *-* say trace()

=== TRACE I shows each step of a control variable, counting up and down
trace i
do i = 1 to 2
  nop
end
do j = 3 to 1 by -2
end
--- stderr
     2 *-* do i = 1 to 2  
       >L>   "1"
       >L>   "2"
     2 *-* do i = 1 to 2  
     3 *-*  nop
     4 *-*  end
       >>>    "2"
     2 *-* do i = 1 to 2  
     3 *-*  nop
     4 *-*  end
       >>>    "3"
     5 *-* do j = 3 to 1 by -2
       >L>   "3"
       >L>   "1"
       >L>   "2"
       >O>   "-2"
     5 *-* do j = 3 to 1 by -2
     6 *-*  end
       >>>    "1"
     5 *-* do j = 3 to 1 by -2
     6 *-*  end
       >>>    "-1"

=== DROP shows no value under TRACE I: it leaves nothing of its own on the stack
x = 'before'
x = f()
say x
trace i
do i = 1 to 1
  drop y
end
exit
f: trace i; drop x
return 'after'
--- stdout
after
--- stderr
     9 *-*  drop x
    10 *-*  return 'after'
       >L>    "after"
     5 *-* do i = 1 to 1  
       >L>   "1"
       >L>   "1"
     5 *-* do i = 1 to 1  
     6 *-*  drop y
     7 *-*  end
       >>>    "2"
     8 *-* exit

=== a traced clause runs to the next clause's text, line ends left out
trace r
a = 1; c = 2
if 1 then
  say 'y'
trace o
--- stdout
y
--- stderr
     2 *-* a = 1; 
     2 *-* c = 2
     3 *-* if 1 
     3 *-* then  say 'y'
     5 *-* trace o

=== a clause behind a label of its own line shares the label's record and line
call f
exit
f:
  x = 1 + 'a'
--- stderr
     3 *-*  f:
Error 41 running prog.rex, line 3: Bad arithmetic conversion
--- rc 41

=== TRACE I shows a step by a BY value known only at run time, either way, and each assignment of a literal
trace i
k = 2
do j = 1 to 4 by k
  x = 'lit'
end
k = -3
do j = 5 to 0 by k
  y = j + 1
  z = 0
end
trace r
do i = 1 to 2
  w = i * 2
  v = 7
end
--- stderr
     2 *-* k = 2
       >L>   "2"
     3 *-* do j = 1 to 4 by k  
       >L>   "1"
       >L>   "4"
       >V>   "2"
     3 *-* do j = 1 to 4 by k  
     4 *-*  x = 'lit'
       >L>    "lit"
     5 *-*  end
       >>>    "3"
     3 *-* do j = 1 to 4 by k  
     4 *-*  x = 'lit'
       >L>    "lit"
     5 *-*  end
       >>>    "5"
     6 *-* k = -3
       >L>   "3"
       >O>   "-3"
     7 *-* do j = 5 to 0 by k  
       >L>   "5"
       >L>   "0"
       >V>   "-3"
     7 *-* do j = 5 to 0 by k  
     8 *-*  y = j + 1  
       >V>    "5"
       >L>    "1"
       >O>    "6"
     9 *-*  z = 0
       >L>    "0"
    10 *-*  end
       >>>    "2"
     7 *-* do j = 5 to 0 by k  
     8 *-*  y = j + 1  
       >V>    "2"
       >L>    "1"
       >O>    "3"
     9 *-*  z = 0
       >L>    "0"
    10 *-*  end
       >>>    "-1"
    11 *-* trace r
    12 *-* do i = 1 to 2  
    12 *-* do i = 1 to 2  
    13 *-*  w = i * 2  
    14 *-*  v = 7
    15 *-*  end
    12 *-* do i = 1 to 2  
    13 *-*  w = i * 2  
    14 *-*  v = 7
    15 *-*  end
