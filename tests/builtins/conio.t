The console functions with output that is not a terminal: the exact bytes each one writes, the
name tables (names are exact: lower case and unknown names are other texts), the argument
checks, keys read from standard input, and the cursor followed through what is written.

=== the functions without arguments write their sequences; a call's value is empty
names = 'CLS ANSICLS ANSIERASEEOL ANSIDELLINE ANSIINSLINE ANSISAVECURSOR ANSILOADCURSOR'
do i = 1 to words(names)
  call charout , word(names, i)':'
  interpret 'call' word(names, i)
  say '['result']'
end
say '['cls()']' '['ansigoto(3, 4)']' '['ansicolor('RED')']' '['ansicursorup(1)']'
call Cls
--- stdout esc nonl
CLS:\x1b[2J\x1b[H[]
ANSICLS:\x1b[2J\x1b[H[]
ANSIERASEEOL:\x1b[K[]
ANSIDELLINE:\x1b[M[]
ANSIINSLINE:\x1b[L[]
ANSISAVECURSOR:\x1b[s[]
ANSILOADCURSOR:\x1b[u[]
\x1b[2J\x1b[H\x1b[4;3H\x1b[31m\x1b[1A[] [] [] []
\x1b[2J\x1b[H

=== cursor moves write the count as a whole number, whatever its form
do n = 0 to 2
  call charout , n':'
  call ansicursorup n; call ansicursordown n + 1; call ansicursorright ' 'n + 2' '
  call ansicursorleft (n + 3) / 1
  say
end
call charout , 'more:'
call ansicursorup -1; call ansicursorup '1E2'; call ansicursorleft 999999999; call ansicursorup 2.0
say
--- stdout esc
0:\x1b[0A\x1b[1B\x1b[2C\x1b[3D
1:\x1b[1A\x1b[2B\x1b[3C\x1b[4D
2:\x1b[2A\x1b[3B\x1b[4C\x1b[5D
more:\x1b[-1A\x1b[100A\x1b[999999999D\x1b[2A

=== ANSIATTR: the attribute table, and 0 for any other text
names = 'NORMAL BOLD UNDERLINED BLINK REVERSE UNVISIBLE blink Bold BLINKING 7 HIDDEN'
do i = 1 to words(names)
  call charout , word(names, i)':'
  call ansiattr word(names, i)
  say
end
call ansiattr ''
say
--- stdout esc
NORMAL:\x1b[0m
BOLD:\x1b[1m
UNDERLINED:\x1b[2m
BLINK:\x1b[3m
REVERSE:\x1b[4m
UNVISIBLE:\x1b[5m
blink:\x1b[0m
Bold:\x1b[0m
BLINKING:\x1b[0m
7:\x1b[0m
HIDDEN:\x1b[0m
\x1b[0m

=== SETCURSOR and ANSISETCURSOR: off, block and underline; any other name does nothing
names = 'OFF SOLID NORMAL off Solid HIDDEN 0 1'
do i = 1 to words(names)
  call charout , word(names, i)':'
  call setcursor word(names, i)
  call charout , '|'
  call ansisetcursor word(names, i)
  say
end
--- stdout esc
OFF:\x1b[?25l|\x1b[?25l
SOLID:\x1b[?25h\x1b[1 q|\x1b[?25h\x1b[1 q
NORMAL:\x1b[?25h\x1b[3 q|\x1b[?25h\x1b[3 q
off:|
Solid:|
HIDDEN:|
0:|
1:|

=== ANSICOLOR foregrounds: the 16 colours with their other names; BOLDYELLOW is BROWN
names = 'BLACK BLUE GREEN CYAN RED MAGENTA BROWN BOLDYELLOW LIGHTGRAY BOLDWHITE DARKGRAY',
  'BOLDBLACK LIGHTBLUE BOLDBLUE LIGHTGREEN BOLDGREEN LIGHTCYAN BOLDCYAN LIGHTRED BOLDRED',
  'LIGHTMAGENTA BOLDMAGENTA YELLOW WHITE'
do i = 1 to words(names)
  call charout , word(names, i)':'
  call ansicolor word(names, i)
  say
end
--- stdout esc
BLACK:\x1b[30m
BLUE:\x1b[34m
GREEN:\x1b[32m
CYAN:\x1b[36m
RED:\x1b[31m
MAGENTA:\x1b[35m
BROWN:\x1b[33m
BOLDYELLOW:\x1b[33m
LIGHTGRAY:\x1b[37m
BOLDWHITE:\x1b[37m
DARKGRAY:\x1b[90m
BOLDBLACK:\x1b[90m
LIGHTBLUE:\x1b[94m
BOLDBLUE:\x1b[94m
LIGHTGREEN:\x1b[92m
BOLDGREEN:\x1b[92m
LIGHTCYAN:\x1b[96m
BOLDCYAN:\x1b[96m
LIGHTRED:\x1b[91m
BOLDRED:\x1b[91m
LIGHTMAGENTA:\x1b[95m
BOLDMAGENTA:\x1b[95m
YELLOW:\x1b[93m
WHITE:\x1b[97m

=== ANSICOLOR backgrounds, and names that change nothing
names = 'BLACK BLUE GREEN CYAN RED MAGENTA YELLOW WHITE BROWN LIGHTBLUE blue PINK'
do i = 1 to words(names)
  call charout , word(names, i)':'
  call ansicolor 'RED', word(names, i)
  say
end
call charout , 'PINK:'; call ansicolor 'PINK'; say
call charout , 'PINK,BLUE:'; call ansicolor 'PINK', 'BLUE'; say
call charout , 'red:'; call ansicolor 'red'; say
call charout , 'omitted:'; call ansicolor 'GREEN', ; say
call charout , 'number:'; call ansicolor 4, 1; say
--- stdout esc
BLACK:\x1b[31m\x1b[40m
BLUE:\x1b[31m\x1b[44m
GREEN:\x1b[31m\x1b[42m
CYAN:\x1b[31m\x1b[46m
RED:\x1b[31m\x1b[41m
MAGENTA:\x1b[31m\x1b[45m
YELLOW:\x1b[31m\x1b[103m
WHITE:\x1b[31m\x1b[107m
BROWN:\x1b[31m
LIGHTBLUE:\x1b[31m
blue:\x1b[31m
PINK:\x1b[31m
PINK:
PINK,BLUE:\x1b[44m
red:
omitted:\x1b[32m
number:

=== ANSIMODE accepts every name and changes nothing on the screen
names = 'LASTMODE BW40 C40 BW80 C80 MONO C4350 0 1 3 c80 7 TEXT'
do i = 1 to words(names)
  call ansimode word(names, i)
end
call ansimode ''
call ansimode 3
say 'done'
--- stdout
done

=== ANSIGOTO writes row then column; a position off the 80 by 25 screen is ignored
call charout , 'a'; call ansigoto 10, 5
call charout , 'b'; call ansigoto 1, 1
call charout , 'c'; call ansigoto 80, 25
call charout , 'd'; call ansigoto '7', ' 3 '
call charout , 'e'; call ansigoto 0, 1
call charout , 'f'; call ansigoto 1, 0
call charout , 'g'; call ansigoto 81, 1
call charout , 'h'; call ansigoto 1, 26
call charout , 'i'; call ansigoto -5, -5
say
--- stdout esc
a\x1b[5;10Hb\x1b[1;1Hc\x1b[25;80Hd\x1b[3;7Hefghi

=== bad calls: argument counts, omitted positions and names, and numbers that are not whole
call t "cls(1)"
call t "ansicls(,1)"
call t "ansieraseeol('x')"
call t "getch(1)"
call t "kbhit(1)"
call t "wherex(1)"
call t "wherey('')"
call t "ansisavecursor(1)"
call t "ansiloadcursor(1)"
call t "ansicursorup()"
call t "ansicursorup(1, 2)"
call t "ansicursordown(,)"
call t "ansicursorup(1.5)"
call t "ansicursorright('x')"
call t "ansicursorleft('')"
call t "ansicursorleft(3000000000)"
call t "ansimode()"
call t "ansimode(,)"
call t "ansiattr('BOLD', 'BOLD')"
call t "setcursor()"
call t "ansisetcursor(,'OFF')"
call t "ansigoto(5)"
call t "ansigoto(5,)"
call t "ansigoto(,5)"
call t "ansigoto(1, 2, 3)"
call t "ansigoto('a', 1)"
call t "ansigoto(1, 2.5)"
call t "ansicolor()"
call t "ansicolor(, 'RED')"
call t "ansicolor('RED', 'BLUE', 'X')"
exit
t: procedure
  expr = arg(1)
  signal on syntax
  interpret 'r =' expr
  say expr 'ran'
  return
syntax:
  say expr '-> error' rc
  return
--- stdout
cls(1) -> error 40
ansicls(,1) -> error 40
ansieraseeol('x') -> error 40
getch(1) -> error 40
kbhit(1) -> error 40
wherex(1) -> error 40
wherey('') -> error 40
ansisavecursor(1) -> error 40
ansiloadcursor(1) -> error 40
ansicursorup() -> error 40
ansicursorup(1, 2) -> error 40
ansicursordown(,) -> error 40
ansicursorup(1.5) -> error 26
ansicursorright('x') -> error 26
ansicursorleft('') -> error 26
ansicursorleft(3000000000) -> error 26
ansimode() -> error 40
ansimode(,) -> error 40
ansiattr('BOLD', 'BOLD') -> error 40
setcursor() -> error 40
ansisetcursor(,'OFF') -> error 40
ansigoto(5) -> error 40
ansigoto(5,) -> error 40
ansigoto(,5) -> error 40
ansigoto(1, 2, 3) -> error 40
ansigoto('a', 1) -> error 26
ansigoto(1, 2.5) -> error 26
ansicolor() -> error 40
ansicolor(, 'RED') -> error 40
ansicolor('RED', 'BLUE', 'X') -> error 40

=== CLS with an argument is error 40.0
call cls 1
--- stderr
     1 *-* call cls 1
Error 40 running prog.rex, line 1: Incorrect call to routine
--- rc 40

=== ANSIGOTO without a row is error 40.0
call ansigoto 5
--- stderr
     1 *-* call ansigoto 5
Error 40 running prog.rex, line 1: Incorrect call to routine
--- rc 40

=== ANSICURSORUP(1.5) is error 26.0
say 'before'
call ansicursorup 1.5
--- stdout
before
--- stderr
     2 *-* call ansicursorup 1.5
Error 26 running prog.rex, line 2: Invalid whole number
--- rc 26

=== GETCH reads one byte of input that is not a terminal, in order with PULL and LINEIN
say kbhit()
k = getch()
say c2x(k) length(k)
pull line
say line
say linein('')
say c2x(getch()) c2x(getch())
say '['getch()']' kbhit()
--- stdin esc nonl
xfirst line\nsecond line\n\r\x00
--- stdout
1
78 1
FIRST LINE
second line
0D 00
[] 0

=== GETCH at the end of input gives the empty string at once, every time; KBHIT says 0
say '['getch()']' '['getch()']' kbhit()
--- stdout
[] [] 0

=== a loop taking the keys that wait ends when the input does
n = 0
do while kbhit()
  k = getch()
  n = n + 1
  if n > 10 then leave
end
say n
--- stdin nonl
ab
--- stdout
2

=== WHEREX and WHEREY follow what is written: text, new lines, moves, wraps and scrolling
call w 'start'
say 'abc'; call w 'after say'
call charout , 'abcd'; call w 'after charout'
call ansigoto 10, 5; call w 'goto'
call ansicursorup 2; call w 'up'
call ansicursordown 100; call w 'down past the bottom'
call ansicursorright 200; call w 'right past the edge'
call ansicursorleft 3; call w 'left'
call ansisavecursor; call cls; call w 'cls'
call ansiloadcursor; call w 'saved'
call ansigoto 1, 1; call charout , copies('x', 80); call w 'last column'
call charout , 'y'; call w 'wrapped'
call charout , d2c(9); call w 'tab'
call charout , 'ab'd2c(8); call w 'backspace'
call charout , 'abc'd2c(13); call w 'return'
call charout , '1b'x'[12;34H'; call w 'own sequence'
esc = '1b'x; call charout , esc'[?25l'esc'[5m'; call w 'private and colour'
call charout , 'é'; call w 'two bytes, one column'
say 1 + 2; call w 'a number'
call ansigoto 1, 24; say; say; say; call w 'scrolled'
call ansiinsline; call w 'insert line'
call charout , 'ab'; call ansiinsline; call w 'insert line: the cursor stays'
call ansidelline; call w 'delete line: the cursor stays'
call ansieraseeol; call w 'erase'
exit
w: procedure
  parse arg what
  x = wherex(); y = wherey()
  call lineout 'where', what':' x y
  return
--- stdout esc nonl
abc
abcd\x1b[5;10H\x1b[2A\x1b[100B\x1b[200C\x1b[3D\x1b[s\x1b[2J\x1b[H\x1b[u\x1b[1;1Hxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy\tab\x08abc\r\x1b[12;34H\x1b[?25l\x1b[5mé3
\x1b[24;1H


\x1b[Lab\x1b[L\x1b[M\x1b[K
--- expect where
start: 1 1
after say: 1 2
after charout: 5 2
goto: 10 5
up: 10 3
down past the bottom: 10 25
right past the edge: 80 25
left: 77 25
cls: 1 1
saved: 77 25
last column: 80 1
wrapped: 2 2
tab: 9 2
backspace: 10 2
return: 1 2
own sequence: 34 12
private and colour: 34 12
two bytes, one column: 35 12
a number: 1 13
scrolled: 1 25
insert line: 1 25
insert line: the cursor stays: 3 25
delete line: the cursor stays: 3 25
erase: 3 25

=== WHEREX and WHEREY reached through INTERPRET count everything written before
call charout , 'abc'
say 'def'
call charout , 'xy'
n = 'WHERE'
interpret 'say' n'X()' n'Y()'
--- stdout
abcdef
xy3 2

=== WHEREX and WHEREY reached from a loaded file count everything written before
say 'one'
call charout , 'abcd'
call load 'where.r'
say here()
--- file where.r
here: return wherex() wherey()
--- stdout
one
abcd5 2

=== WHEREX and WHEREY typed at an interactive-trace pause count everything written before
say 'x'
call charout , 'abc'
say 'y'
--- args -?r prog.rex
--- stdin


say wherex() wherey()

--- stdout
x
abc4 2
y
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
     1 *-* say 'x'
     2 *-* call charout , 'abc'
     3 *-* say 'y'
