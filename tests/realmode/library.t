Library loading: LOAD and IMPORT with their results (0 loaded, 1 not found, -1 a file of that
file-name part is loaded already), the search along RXLIB, the four automatic-load trials of a
routine that is neither internal nor built-in, and libraries that fail to compile. Commands run
by /bin/true here, so that a routine left to the host gives an empty value and no message.

=== LOAD and IMPORT load a file once by its file-name part as given (./util.r is another name)
say load('nosuch.r') import('util.r') import('util.r') load('util.r')
say util() twice(4)
say import('./util.r') import('UTIL.R')
say load('prog.rex')
--- file util.r
return 'util ran'
twice: return arg(1) * 2
--- file UTIL.R
return 'the upper-case one'
--- stdout
1 0 -1 -1
util ran 8
0 0
-1

=== RXLIB with two directories: the file is found in the second, and its label is callable
say load('x.r')
say x()
say load('x.r')
--- env RXLIB=a;b/
--- file b/x.r
return 'x from b'
--- stdout
0
x from b
-1

=== RXLIB pieces ending in "\" and in "/", and pieces joined with "/"
say load('one.r') load('two.r') load('three.r')
say one() two() three()
--- env RXLIB=d1\;d2/;d3
--- file d1/one.r
return 1
--- file d2/two.r
return 2
--- file d3/three.r
return 3
--- stdout
0 0 0
1 2 3

=== an empty piece of RXLIB ends the walk: the directory behind it is never searched
say load('x.r')
--- env RXLIB=a;;b
--- file b/x.r
return 'x'
--- stdout
1

=== without RXLIB only the name as given is tried
say load('x.r')
--- file b/x.r
return 'x'
--- stdout
1

=== the automatic-load trials, each variant alone: the name as written
say mylib()
--- name main.r
--- file MYLIB
return 'MYLIB'
--- stdout
MYLIB

=== the automatic-load trials, each variant alone: the name in lower case
say mylib()
--- name main.r
--- file mylib
return 'mylib'
--- stdout
mylib

=== the automatic-load trials, each variant alone: lower case with the main program's type
say mylib()
--- name main.r
--- file mylib.r
return 'mylib.r'
--- stdout
mylib.r

=== the automatic-load trials, each variant alone: that text upper-cased
say mylib()
--- name main.r
--- file MYLIB.R
return 'MYLIB.R'
--- stdout
MYLIB.R

=== the automatic-load trials in order: the first trial that loads wins
say mylib()
say import('mylib.r') import('MYLIB.R')
--- name main.r
--- file mylib
return 'mylib'
--- file mylib.r
return 'mylib.r'
--- file MYLIB.R
return 'MYLIB.R'
--- stdout
mylib
0 0

=== the trials go along RXLIB too, and a main program without a type has only two
say mylib() other()
--- name main
--- env RXLIB=lib
--- env COMSPEC=/bin/true
--- file lib/mylib
return 'found along RXLIB'
--- file other.main
return 'never tried'
--- stdout
found along RXLIB 

=== a routine is searched for once: a library made after the first failed call is not found
call mylib
say 'first' result
call lineout 'mylib.r', "return 'too late'"
call lineout 'mylib.r'
call mylib
say 'second' result
say import('mylib.r')
--- name main.r
--- env COMSPEC=/bin/true
--- stdout
first 
second 
0

=== a routine called by a quoted name is never searched as a library
say 'mylib'() 'MYLIB'()
call 'MYLIB'
say 'call' result
--- name main.r
--- env COMSPEC=/bin/true
--- file mylib.r
return 'loaded'
--- file MYLIB
return 'loaded'
--- stdout
 
call 

=== a library that defines other labels: calls reach them, and its own label runs from its start
say geometry()
say area(3, 4)
--- file geometry
return 'geometry loaded'
area: return arg(1) * arg(2)
--- stdout
geometry loaded
12

=== internal labels and built-ins are never searched
say length('abc') here()
exit
here: return 'internal'
--- file length
return 'not this'
--- file here
return 'not this'
--- stdout
3 internal

=== a library that fails to compile raises SYNTAX, which SIGNAL ON SYNTAX traps
signal on syntax
say import('bad.r')
say 'not here'
exit
syntax:
  say 'syntax' rc
  signal on syntax name again
  say import('bad.r')
  exit
again:
  say 'again' rc
  signal inner
--- file bad.r
inner: return 1
say (
--- stdout
syntax 36
again 36
--- stderr
    12 *-* signal inner
Error 16.1 running prog.rex, line 12: Label "INNER" not found
--- rc 16

=== an automatic load of a library that fails to compile, untrapped, is reported
say badlib()
--- file badlib
say 'x' (
--- stderr
     1 *-* say 'x' (
Error 36 running badlib, line 1: Unmatched "(" in expression
--- rc 36

=== an empty library: its label runs nothing and ends the program as its end does
say load('empty.r')
call empty
say 'not reached'
--- file empty.r
--- stdout
0

=== LOAD, IMPORT and automatic loads inside INTERPRET keep their code
interpret "say import('a.r'); say fa()"
interpret 'say fb()'
say fa() fb()
--- file a.r
fa: return 'fa'
--- file fb
return 'fb'
--- stdout
0
fa
fb
fa fb

=== a library loaded by a line typed at an interactive-trace pause keeps its code
trace ?r
x = 1
say fa() fb()
--- stdin
say import('a.r') fa(); say fb()
trace off
--- file a.r
fa: return 'fa'
--- file fb
return 'fb'
--- stdout
0 fa
fb
fa fb
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
