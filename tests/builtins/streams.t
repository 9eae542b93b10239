Stream built-ins on real files in each case's directory: opening on demand, line and
character positions, LINES, READ and WRITE, SEEK, OPEN and CLOSE, EOF, FLUSH and every STREAM
command, the table's growth and the standard streams.

=== lines of an existing file opened on demand, read back and forward
say linein('in.txt')
say lines('in.txt') linein('in.txt', 3) lines('in.txt')
say linein('in.txt', 1) linein('in.txt') lines('IN.TXT')
say '['linein('in.txt', 2, 0)']' linein('in.txt')
say '['linein('in.txt', 1, 3)']'
say '['linein('in.txt')']' lines('in.txt') chars('in.txt')
--- file in.txt
one
two
three
--- stdout
one
2 three 0
one two 1
[] two
[one
two
three]
[] 0 0

=== every line of a file through LINES and LINEIN
n = 0
do while lines('in.txt') > 0
  n = n + 1
  say n linein('in.txt')
end
say lines('in.txt')
--- file in.txt nonl
a

c
last without a line feed
--- stdout
1 a
2 
3 c
4 last without a line feed
0

=== every line of standard input through the default stream
do while lines() > 0
  say '>' linein('')
end
say linein('') '|' lines('')
--- stdin
x
y
--- stdout
> x
> y
 | 0

=== bad arguments are error 40
x = linein('in.txt')
call try "say linein()"
call try "say linein('in.txt', 0)"
call try "call lineout 'out.txt', 'x', 0"
call try "say charin('in.txt', 1, -1)"
call try "say read('in.txt', 'Q')"
call try "say seek('in.txt', 0, 'X')"
call try "say open('in.txt')"
call try "say stream('in.txt', 'C', 'SEEK')"
call try "say stream('in.txt', 'S', 'x')"
call try "say stream('in.txt', 'Q')"
call try "say stream('in.txt', 'C')"
call try "say write()"
call try "say lines('in.txt', 1)"
exit
try:
  signal on syntax
  interpret arg(1)
  say 'no error:' arg(1)
  return
syntax:
  say rc '-' arg(1)
  return
--- file in.txt
one
two
three
--- stdout
40 - say linein()
40 - say linein('in.txt', 0)
40 - call lineout 'out.txt', 'x', 0
40 - say charin('in.txt', 1, -1)
40 - say read('in.txt', 'Q')
40 - say seek('in.txt', 0, 'X')
40 - say open('in.txt')
40 - say stream('in.txt', 'C', 'SEEK')
40 - say stream('in.txt', 'S', 'x')
40 - say stream('in.txt', 'Q')
40 - say stream('in.txt', 'C')
40 - say write()
40 - say lines('in.txt', 1)

=== a missing file cannot be opened for reading
say linein('nosuch.txt')
--- stderr
     1 *-* say linein('nosuch.txt')
Error 57 running prog.rex, line 1: Cannot open file
--- rc 57

=== a directory cannot be opened for writing
'mkdir sub'
call lineout 'sub', 'x'
--- stderr
     2 *-* call lineout 'sub', 'x'
Error 57 running prog.rex, line 2: Cannot open file
--- rc 57

=== SEEK and CLOSE of a stream not opened are error 59
signal on syntax
say seek('nosuch', 0)
exit
syntax: say rc sigl
call close 'nosuch'
--- stdout
59 2
--- stderr
     5 *-* call close 'nosuch'
Error 59 running prog.rex, line 5: File not opened
--- rc 59

=== LINEOUT creates a file and finds its entry by any case
say lineout('out.txt', 'a') lineout('OUT.TXT', 'b')
say stream('out.txt') stream('Out.Txt', 'D')
say close('out.txt') stream('out.txt')
--- stdout
0 0
READY READY
0 UNKNOWN
--- expect out.txt
a
b

=== writing to an existing file opened on demand appends
call lineout 'log.txt', 'three'
call charout 'more.txt', 'C'
call write 'w.txt', 'new'
--- file log.txt
one
two
--- file more.txt nonl
AB
--- file w.txt
old
--- expect log.txt
one
two
three
--- expect more.txt nonl
ABC
--- expect w.txt nonl
old
new

=== LINEOUT past the end fills empty lines, also after a last line without a line feed
call lineout 'a.txt', 'five', 5
call lineout 'b.txt', 'four', 4
call lineout 'b.txt', 'five'
say linein('b.txt', 3) '|' linein('b.txt')
say linein('c.txt') linein('c.txt')
call lineout 'c.txt', 'four', 4
call lineout 'd.txt', 'three', 3
--- file a.txt
one
two
--- file b.txt nonl
one
two
--- file c.txt nonl
one
two
--- file d.txt nonl
one
two
--- stdout
 | four
one two
--- expect c.txt
one
two

four
--- expect d.txt
one
two
three
--- expect a.txt
one
two


five
--- expect b.txt
one
two

four
five

=== LINEOUT at a line inside the file overwrites from there
call lineout 'f.txt', 'TWO', 2
say linein('f.txt', 1) linein('f.txt') linein('f.txt')
--- file f.txt
one
two
six
--- stdout
one TWO six
--- expect f.txt
one
TWO
six

=== read then write on one stream
say linein('f.txt')
call lineout 'f.txt', 'X'
say linein('f.txt')
say linein('f.txt', 1) linein('f.txt') linein('f.txt')
--- file f.txt
aa
bb
cc
--- stdout
aa

aa X 
--- expect f.txt
aa
X

cc

=== line numbers stay right after CHARIN, CHAROUT and SEEK
say charin('f.txt', 1, 5)
say linein('f.txt') '|' linein('f.txt')
say seek('f.txt', 0) linein('f.txt')
say seek('f.txt', 4) linein('f.txt') linein('f.txt')
say charin('f.txt', 9, 1) linein('f.txt') lines('f.txt')
call charout 'f.txt', 'Z', 1
say linein('f.txt', 1) linein('f.txt', 2)
--- file f.txt
abc
def
ghi
jkl
--- stdout
abc
d
ef | ghi
0 abc
4 def ghi
g hi 1
bc def
--- expect f.txt
Zbc
def
ghi
jkl

=== CHARIN and CHAROUT count positions from 1
say charin('f.txt', 3, 2) charin('f.txt') charin('f.txt', 1)
say charout('f.txt', 'XY', 2) charin('f.txt', 1, 6) chars('f.txt')
say charout(, 'abc')
say charout('g.txt') stream('g.txt')
say charin('f.txt', 1, 0) '|'
--- file f.txt nonl
abcdef
--- stdout
cd e a
2 aXYdef 0
abc3
0 READY
 |
--- expect f.txt nonl
aXYdef
--- expect g.txt

=== READ by lines, characters, counts and the rest
say read('f.txt') read('f.txt', 'c') read('f.txt', 2)
say read('f.txt', 'l') '|' read('f.txt', 'F') '|'
say read('f.txt') '|' eof('f.txt') stream('f.txt')
--- file f.txt
one
two
three
four
--- stdout
one t wo
 | three
four
 |
 | 1 NOTREADY

=== READ and LINEIN from standard input
say read() read('') linein('')
--- stdin
a
b
c
--- stdout
a b c

=== WRITE with and without a string and a third argument
say write(, 'ab', 1)
say write(, 'cd')
say write('w.txt', 'x') write('w.txt') write('w.txt', , 1) write('w.txt', 'y', 'z')
--- stdout
ab
3
cd2
1 1 2 2
--- expect w.txt
x


y

=== SEEK from the start, the current position and the end
call stream 'f.txt', 'c', 'read'
say seek('f.txt') charin('f.txt')
say seek('f.txt', 2) charin('f.txt') seek('f.txt')
say seek('f.txt', 1, 'c') charin('f.txt')
say seek('f.txt', -2, 'End') charin('f.txt')
--- file f.txt nonl
abcdefgh
--- stdout
0 a
2 c 3
4 e
6 g

=== OPEN gives entry numbers and -1, lower-cases its mode
say open('f.txt', 'R') linein(5) linein('5')
say open('nosuch.txt', 'r') open('new.txt', 'W')
say lineout(6, 'x') close(6) stream(6) stream('new.txt')
say open('f.txt', 'zz')
--- file f.txt
first
--- stdout
5 first 
-1 6
0 0 UNKNOWN UNKNOWN
-1
--- expect new.txt
x

=== a number that names a free entry is a file name
call lineout 7, 'seven'
say stream(7) linein('7', 1)
--- stdout
READY seven
--- expect 7
seven

=== the table grows past ten streams
do i = 1 to 12
  say open('f' || i, 'w')
end
do i = 1 to 12
  call lineout 'f' || i, 'line' i
end
call lineout 'f13', 'thirteen'
say close('f1') open('again', 'w')
do i = 2 to 13
  call close 'f' || i
end
do i = 2 to 13
  say linein('f' || i)
end
--- stdout
5
6
7
8
9
10
11
12
13
14
15
16
0 5
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
thirteen

=== EOF and FLUSH of unknown streams are -1, of open ones a state
say eof('nosuch') flush('nosuch')
say linein('f.txt') eof('f.txt') stream('f.txt')
say linein('f.txt') '|' eof('f.txt') stream('f.txt', 's')
say flush('f.txt') flush('<STDOUT>')
--- file f.txt
only
--- stdout
-1 -1
only 0 READY
 | 1 NOTREADY
0 0

=== STREAM state of unknown and standard streams
say stream('nosuch') stream('<stdout>') stream('<STDERR>', 'S')
--- stdout
UNKNOWN READY READY

=== STREAM opening commands
say stream('r.txt', 'c', '  read ') linein('r.txt')
say stream('r.txt', 'C', 'readbinary') linein('r.txt')
say stream('r.txt', 'C', 'UPDATE') linein('r.txt', 2)
say stream('r.txt', 'C', 'updatebinary') linein('r.txt')
say stream('w.txt', 'C', 'WRITE') lineout('w.txt', 'replaced')
say stream('wb.txt', 'C', 'WRITEBINARY') charout('wb.txt', 'bin')
say stream('a.txt', 'C', 'APPEND') lineout('a.txt', 'added')
say stream('ab.txt', 'C', 'APPENDBINARY') charout('ab.txt', '+')
say stream('c.txt', 'C', 'CREATE') lineout('c.txt', 'made') linein('c.txt', 1)
say stream('cb.txt', 'C', 'CREATEBINARY') charout('cb.txt', 'cb')
--- file r.txt
r1
r2
--- file w.txt
old old
--- file a.txt
kept
--- file ab.txt nonl
AB
--- stdout
READY r1
READY r1
READY r2
READY r1
READY 0
READY 3
READY 0
READY 1
READY 0 made
READY 2
--- expect w.txt
replaced
--- expect wb.txt nonl
bin
--- expect a.txt
kept
added
--- expect ab.txt nonl
AB+
--- expect c.txt
made
--- expect cb.txt nonl
cb

=== STREAM CLOSE, FLUSH and RESET
say linein('f.txt') linein('f.txt')
say stream('f.txt', 'c', 'reset') linein('f.txt') linein('f.txt', 2)
say stream('f.txt', 'C', 'FLUSH') stream('f.txt', 'C', 'CLOSE') stream('f.txt')
say stream('f.txt', 'C', 'CLOSE') stream('nosuch', 'C', 'FLUSH') stream('nosuch', 'C', 'RESET')
--- file f.txt
l1
l2
--- stdout
l1 l2
READY l1 l2
READY READY UNKNOWN
READY READY READY

=== STREAM opening a missing file for reading is error 57
say stream('nosuch.txt', 'C', 'READ')
--- stderr
     1 *-* say stream('nosuch.txt', 'C', 'READ')
Error 57 running prog.rex, line 1: Cannot open file
--- rc 57

=== closing a standard stream leaves the default streams usable
say close(1) close('<stdin>')
say 'still here'
call lineout , 'and here'
say linein('')
say stream(1)
--- stdin
in
--- stdout
0 0
still here
and here
in
READY

=== a line that cannot be written is not reported as written
say lineout('/dev/full', 'x') lineout('/dev/full', 'y')
say open('f.txt', 'r') lineout('f.txt', 'z') linein('f.txt', 1)
--- file f.txt
kept
--- stdout
1 1
6 1 kept
--- expect f.txt
kept

=== standard error and the null devices
call lineout '<STDERR>', 'to error'
say lineout('<STDAUX>', 'lost') lineout('<STDPRN>', 'gone') linein('<stdaux>') '|'
--- stdout
0 0  |
--- stderr
to error

=== LINES of standard input follows lines taken by PULL and PARSE LINEIN
n = 0
do while lines() > 0
  parse pull l
  n = n + 1
  if n > 5 then leave
  say n l
end
say lines('') chars('')
--- stdin
one
two
three
--- stdout
1 one
2 two
3 three
0 0

=== a line number of standard input survives PULL: LINEIN of line 1 rereads it
pull a
parse linein b
say a b lines()
say linein('', 1) lines()
say linein('') lines()
--- stdin
one
two
three
--- stdout
ONE two 1
one 2
two 1

=== LINEOUT to an existing file whose last line has no line end starts a new line
call lineout 'a.txt', 'new'
call lineout 'a.txt', 'new2'
say linein('a.txt', 2) linein('a.txt', 3)
call charout 'c.txt', 'more'
call lineout 'c.txt', ' end'
call lineout 'd.txt', 'x'
--- file a.txt nonl
one
two
--- file c.txt nonl
c
--- file d.txt
d
--- stdout
two new
--- expect a.txt
one
two
new
new2
--- expect c.txt
cmore end
--- expect d.txt
d
x

=== a directory is no stream: reading it is error 57, OPEN gives -1
'mkdir -p sub'
say open('sub', 'r')
signal on syntax
say linein('sub')
say 'not reached'
exit
syntax:
say 'error' rc 'line' sigl
--- stdout
-1
error 57 line 4

=== LINEOUT after LINEIN read an unterminated last line starts a new line
f = 'a.txt'
do while lines(f) > 0
  say linein(f)
end
say stream(f)
call lineout f, 'new'
call charout 'b.txt', 'x'
call lineout 'b.txt', 'y'
--- file a.txt nonl
one
two
--- stdout
one
two
NOTREADY
--- expect a.txt
one
two
new
--- expect b.txt
xy

=== LINEIN at the end of a file does not move the line count: LINEOUT of line 6 lands on line 6
f = 'a.txt'
say linein(f) linein(f) '['linein(f)']' '['linein(f)']' lines(f)
call lineout f, 'six', 6
say linein(f, 4) '|' linein(f, 6) lines(f)
--- file a.txt
one
two
--- stdout
one two [] [] 0
 | six 0
--- expect a.txt
one
two



six

=== LINES sees lines another program added to the file after it was read to the end
f = 'log.txt'
do round = 1 to 2
  n = 0
  do while lines(f) > 0
    say round linein(f)
    n = n + 1
    if n > 3 then leave
  end
  'echo more >> log.txt'
end
say lines(f) linein(f) lines(f)
say '['linein(f)']'
'echo last >> log.txt'
say '['linein(f)']' '['linein(f)']'
--- file log.txt
first
--- stdout
1 first
2 more
1 more 0
[]
[last] []

=== line numbers follow CHARIN and CHAROUT across line ends
call charout 'w.txt', 'a' || '0a'x || 'b'
call lineout 'w.txt', 'c'
call charout 'w.txt', 'd' || '0a'x
call lineout 'w.txt', 'e'
call lineout 'w.txt', 'six', 6
say linein('w.txt', 2) linein('w.txt', 4) linein('w.txt', 6)
say translate(charin('r.txt', , 5), '/', '0a'x) '|' linein('r.txt') '|' linein('r.txt', 3) '|' charin('r.txt', , 3)
say linein('r.txt') '|' linein('r.txt', 2)
--- file r.txt
one
two
three
four
--- stdout
bc e six
one/t | wo | three | fou
r | two
--- expect w.txt
a
bc
d
e

six

=== CHARIN to the end of an unterminated last line: LINES is 0 and LINEOUT starts a new line
f = 't.txt'
say length(charin(f, , 7)) lines(f)
say '['linein(f, 3)']' lines(f) chars(f)
say '['linein(f)']' lines(f)
call lineout f, 'three'
say linein(f, 3) lines(f)
--- file t.txt nonl
one
two
--- stdout
7 0
[] 0 0
[] 0
three 0
--- expect t.txt
one
two
three
