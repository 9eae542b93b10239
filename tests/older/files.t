Program tests of galliard's streams: files read line by line and written at remembered
positions, the file table's size, RC, the screen stream and the file functions.

=== write lines, then read them back
/* x */
call write 'out.txt', 'line one', 'eol'
call write 'out.txt', 'line two', 'eol'
say seek('out.txt') size('out.txt')
call finish 'out.txt'
do 3
  say '['read('out.txt')']' rc
end
--- args PROG
--- stdout
18 18
[line one] 0
[line two] 0
[] 0
--- expect out.txt
line one
line two

=== LF and CR LF lines, an embedded NUL and a missing file
/* x */
say read('in.txt') '|' read('in.txt') '|' read('in.txt')
say '['read('missing.txt')']' rc
--- args PROG
--- file in.txt esc
first\r\nsec\x00ond\nlast
--- stdout
first | sec ond | last
[] -1

=== a new stream continues at the end of an existing file; SEEK chooses the place
/* x */
call write 'log.txt', 'added', 'eol'
call seek 'log.txt', 0
call write 'log.txt', 'OLD'
call finish 'log.txt'
say read('log.txt')
--- args PROG
--- file log.txt
old line
--- stdout
OLD line
--- expect log.txt
OLD line
added

=== reading a stream open for writing fails with RC -1
/* x */
call write 'w.txt', 'text'
say '['read('w.txt')']' rc
--- args PROG
--- stdout
[] -1

=== with option f1 a second stream needs the first finished
/* x */
signal on syntax
say read('a.txt')
say read('b.txt')
exit
syntax:
call finish 'a.txt'
say read('b.txt')
--- args PROG '((1f'
--- file a.txt
from a
--- file b.txt
from b
--- stdout
from a
from b

=== too many streams is JEV836 with the table size
/* x */
say read('a.txt')
say read('b.txt')
--- args PROG '((1f'
--- stdin nonl

--- file a.txt
from a
--- file b.txt
from b
--- stdout
from a

JEV836 Can't use more than 1 files in top level of PROG.BAT
Instruction was: say read ( 'b.txt' ) 
(Press any key)
--- rc 1

=== a READ after a command continues at the next line
/* x */
say read('lines.txt')
'SUB'
say read('lines.txt')
--- args PROG
--- file lines.txt
one
two
--- file SUB.BAT
/* a command that is a program of its own */
say 'between'
--- stdout
one
between
two

=== the screen stream keeps what was written at its positions
/* x */
call seek 'screen', 160
call write 'screen', 'hi', 31
say seek('screen') '['strip(read('screen', 160))']' seek('screen')
say length(read('screen', 1999))
--- args PROG
--- stdout
162 [hi] 240
1

=== stream arguments are checked
/* x */
say read('keyboard', 1)
--- args PROG
--- stdin nonl

--- stdout

JEV842 Invalid argument or wrong number of arguments in top level of PROG.BAT
Instruction was: say read ( 'keyboard' , 1 ) 
(Press any key)
--- rc 1

=== DIRSCAN puts one line per file on the data queue
/* x */
call dirscan '*.dat', , 'fifo'
say queued()
pull line
say word(line, 1) word(line, 2) word(line, 3)
parse var line . . . month '-' day '-' year .
say length(day) year + 1900 - left(date('s'), 4)
--- args PROG
--- file one.dat
12345
--- stdout
1
ONE.DAT 6 32
2 0
