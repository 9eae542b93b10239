General built-ins through quill: the frame's settings, the data queue's buffers, DATATYPE,
RANDOM, ERRORTEXT and SOURCELINE, and the error number of bad calls. The routine t of
calltest.rex runs one call under SIGNAL ON SYNTAX; each call's expected result stands beside it.

=== settings and the data queue's buffers
say address() digits() form() fuzz()
numeric digits 10; numeric fuzz 2; numeric form engineering
say digits() form() fuzz()
queue 'a'; queue 'b'
say queued() makebuf() queued('B') queued('T')
queue 'c'; queue 'd'; queue 'e'
say makebuf() queued('b') queued() queued('T') queued('a')
push 'f'
say dropbuf(0) queued() dropbuf() queued() queued('B')
say dropbuf() queued() queued('B')
say dropbuf() queued() queued('B')
queue 'x'; call makebuf; queue 'y'; call makebuf; queue 'z'
say desbuf() queued() queued('B')
--- stdout
SYSTEM 14 SCIENTIFIC 0
10 ENGINEERING 2
2 2 2 0
3 3 5 0 5
1 6 1 5 2
3 2 1
2 0 1
3 0 1

=== bad calls, and ADDR and STORAGE on addresses ADDR handed out
call t "queued('X')"                    /* expect: error 40 */
call t "queued(1,2)"                    /* expect: error 40 */
call t "dropbuf(-1)"                    /* expect: error 40 */
call t "dropbuf(1,2)"                   /* expect: error 40 */
call t "makebuf(1)"                     /* expect: error 40 */
call t "digits(1)"                      /* expect: error 40 */
call t "address('a')"                   /* expect: error 40 */
call t "date('Q')"                      /* expect: error 40 */
call t "time('Q')"                      /* expect: error 40 */
call t "date('')"                       /* expect: error 40 */
call t "date(1,2)"                      /* expect: error 40 */
call t "errortext()"                    /* expect: error 40 */
call t "errortext('a')"                 /* expect: error 26 */
call t "datatype()"                     /* expect: error 40 */
call t "datatype(1,'')"                 /* expect: error 40 */
call t "datatype(1,'Q')"                /* expect: error 40 */
call t "random(5,4)"                    /* expect: error 40 */
call t "random(-1)"                     /* expect: error 40 */
call t "random(1,2,3,4)"                /* expect: error 40 */
call t "sourceline(0)"                  /* expect: error 40 */
call t "sourceline(1,2)"                /* expect: error 40 */
call t "storage(-1)"                    /* expect: error 40 */
call t "storage(,1)"                    /* expect: error 40 */
call t "storage(1)"                     /* expect: error 40 */
call t "load()"                         /* expect: error 40 */
call t "vardump(1,2,3)"                 /* expect: error 40 */
call t "value()"                        /* expect: error 40 */
call t "value(,1)"                      /* expect: error 40 */
call t "addr()"                         /* expect: error 40 */
call t "addr('x','Q')"                  /* expect: error 40 */
call t "addr('x',,5)"                   /* expect: error 40 */
call t "value('x',,'NOPOOL')"           /* expect: error 40 */
x = 'abc'; y = 12
a = addr('x'); b = addr('y')
say (a > 0) (a <> b) addr('nosuch'),
    (addr('x') = a) (addr('x', 'L') <> a)  /* expect: 1 1 -1 1 1 */
say storage(a, 3) storage(a, 2, 'XY') x storage(a) storage() x /* expect: abc ab XYc X 0 XYc */
say storage(a, 3, 'ABC') x              /* expect: XYc ABC */
say a (a + 1) addr('x', 'L')            /* expect: 1048576 1048577 3145728 */
call t "storage(" a ", 4)"              /* expect: error 40 */
call t "storage(" a ", 1, 'toolong')"   /* expect: error 40 */
call t "storage(" a + 1 ", 2)"          /* expect: [BC] */
call t "storage(" addr('x', 'L') ", 1, 'z')" /* expect: error 40 */
call t "storage(12345, 1)"              /* expect: error 40 */
drop x
call t "storage(" a ", 1)"              /* expect: error 40 */
call sub                                /* expect: inner */ /* expect: -1 */ /* expect: error 40 */
trace n
call t "trace('Z')"                     /* expect: error 24 */
exit
sub: procedure
  z = 'inner'
  p = addr('z')
  say storage(p, 5)
  say addr('z', , 0)
  call t "storage(" addr('z', , 0) ")"
  return p
--- append calltest.rex

=== DATATYPE, RANDOM and ERRORTEXT
say datatype(12) datatype('') datatype(' 12 ') datatype('1e3') datatype('a1')
say datatype('ab','U') datatype('AB','u') datatype('12','W') datatype('1.5','w') datatype('a_b','S')
say datatype(12,'T') datatype(1.5,'T') datatype(12+0,'T') datatype(1/3,'T')
say random(5,5) random(0,0,7) (random() <= 999) (random(10,20) >= 10)
a = random(1,100,42); b = random(1,100); c = random(1,100,42); d = random(1,100)
say (a = c) (b = d)
ok = 1
do i = 1 to 200
  r = random(0, 2000000000); if r < 0 | r > 2000000000 then ok = 0
  s = random(1000000000, 1000000005); if s < 1000000000 | s > 1000000005 then ok = 0
end
say 'in range' ok
say errortext(40) '|' errortext(41) '|' errortext(0) '|' errortext(999) '|'
--- stdout
NUM CHAR NUM NUM CHAR
0 1 1 0 1
INTEGER STRING INTEGER REAL
5 0 1 1
1 1
in range 1
Incorrect call to routine | Bad arithmetic conversion |  |  |

=== DATATYPE, MAX and MIN in their usual calls, and their bad calls
call t "datatype(12)"                           /* expect: [NUM] */
call t "datatype('12')"                         /* expect: [NUM] */
call t "datatype(' 12 ')"                       /* expect: [NUM] */
call t "datatype('abc')"                        /* expect: [CHAR] */
call t "datatype('')"                           /* expect: [CHAR] */
call t "datatype(1/3)"                          /* expect: [NUM] */
call t "datatype(12,'W')"                       /* expect: [1] */
call t "datatype('12','w')"                     /* expect: [1] */
call t "datatype('1.5','W')"                    /* expect: [0] */
call t "datatype('abc','A')"                    /* expect: [1] */
call t "datatype('abc','U')"                    /* expect: [0] */
call t "datatype('ABC','u')"                    /* expect: [1] */
call t "datatype('a b','A')"                    /* expect: [0] */
call t "datatype('12','N')"                     /* expect: [1] */
call t "datatype('x','N')"                      /* expect: [0] */
call t "datatype('ff','X')"                     /* expect: [1] */
call t "datatype('','X')"                       /* expect: [1] */
call t "datatype('0101','B')"                   /* expect: [1] */
call t "datatype('x.y','S')"                    /* expect: [1] */
call t "datatype('abc','Q')"                    /* expect: error 40 */
call t "datatype('abc','')"                     /* expect: error 40 */
call t "datatype(12,'T')"                       /* expect: [INTEGER] */
call t "datatype('12','Type')"                  /* expect: [INTEGER] */
call t "datatype(1/4,'t')"                      /* expect: [REAL] */
call t "max(1,5,3)"                             /* expect: [5] */
call t "max(-1,-5)"                             /* expect: [-1] */
call t "max(7)"                                 /* expect: [7] */
call t "max(1,2.5)"                             /* expect: [2.5] */
call t "max('3',2)"                             /* expect: [3] */
call t "max(1,'x')"                             /* expect: error 41 */
call t "max(1,,2)"                              /* expect: [2] */
call t "max()"                                  /* expect: error 40 */
call t "min(1,5,3)"                             /* expect: [1] */
call t "min(-2147483647-1,0)"                   /* expect: [-2147483648] */
call t "min(4)"                                 /* expect: [4] */
call t "min(2,1.5)"                             /* expect: [1.5] */
call t "min(3,' 2')"                            /* expect: [2] */
y = 5; y = max(y, 9, y); say '[' || y || ']'    /* expect: [9] */
y = 'abc'; y = datatype(y); say '[' || y || ']' /* expect: [CHAR] */
exit
--- append calltest.rex

=== SOURCELINE counts the main program's lines
say sourceline()
say '['sourceline(1)']'
say '['sourceline(2)']'
say '['sourceline(5)']'
say '['sourceline(6)']'
interpret 'say sourceline() sourceline(3)'
/* last line */
--- stdout
7
[say sourceline()]
[say '['sourceline(1)']']
[say '['sourceline(6)']']
[interpret 'say sourceline() sourceline(3)']
7 say '['sourceline(2)']'

=== VALUE with pools and levels, and VARDUMP
x = 'old'; a.1 = 'one'; a.2 = 'two'
say value('x') value('x', 'new') x value('X')
say value('y') value('a.1') value('A.2', 'TWO') a.2
call sub
say x
say value('QUILL_POOL_TEST', 'set', 'SYSTEM') '['value('QUILL_POOL_TEST', , 'SYSTEM')']'
say vardump('x') '|' vardump('a.') '|' vardump('nosuch') '|' vardump('a b') '|'
say vardump('x', 'H')
exit
sub: procedure
  z = 'here'
  say value('x', , 0) value('x', 'fromsub', 0) value('z', , 1) value('x', , -1)
  return
--- stdout
old old new new
Y one two TWO
new new here fromsub
fromsub
 [set]
X="fromsub" | A.1="one"
A.2="TWO"
 |  |  |
X="66726F6D737562"x

=== VALUE of a pool that is not there
say value('x', , 'NOPOOL')
--- stderr
     1 *-* say value('x', , 'NOPOOL')
Error 40.37 running prog.rex, line 1: argument 3 must be the name of a pool; found "NOPOOL"
--- rc 40

=== ADDR of a level that is not there
x = 1; say addr('x', , 3)
--- stderr
     1 *-* say addr('x', , 3)
Error 40.37 running prog.rex, line 1: argument 3 must be the name of a pool; found "3"
--- rc 40

=== VALUE of a variable that is not in the pool
say value('NOSUCHVAR', , 0)
--- stderr
     1 *-* say value('NOSUCHVAR', , 0)
Error 40.36 running prog.rex, line 1: argument 1 must be the name of a variable in the pool; found "NOSUCHVAR"
--- rc 40

=== VALUE of a name that is not a symbol
say value('1abc', , 0) '|'
--- stderr
     1 *-* say value('1abc', , 0) '|'
Error 40.36 running prog.rex, line 1: argument 1 must be the name of a variable in the pool; found "1abc"
--- rc 40

=== TRACE reports the old setting
say trace() trace('?R') trace() trace('O') trace()
--- stdout
N N ?R ?R O
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++

=== LOAD compiles a library whose routines can then be called, also from INTERPRET
say load('nosuchlib.rex')
say load('lib.rex')
say double(21)
interpret 'say load(''lib2.rex'')'
say triple(5)
say load('bad.rex')
--- file lib.rex
double: return arg(1) * 2
--- file lib2.rex
triple: return arg(1) * 3
--- file bad.rex
broken: return 1
say (
--- stdout
1
0
42
0
15
--- stderr
     2 *-* say (
Error 36 running bad.rex, line 2: Unmatched "(" in expression
--- rc 36

=== a library that fails to compile under a SYNTAX trap leaves no label behind
signal on syntax
say load('bad.rex')
say 'not here'
exit
syntax:
  say 'syntax' rc
  signal broken
--- file bad.rex
broken: return 1
say (
--- stdout
syntax 36
--- stderr
     7 *-* signal broken
Error 16.1 running prog.rex, line 7: Label "BROKEN" not found
--- rc 16

=== LOAD searches the directories of RXLIB
say load('found.rex') load('nowhere.rex')
say found()
--- env RXLIB=none;sub
--- file sub/found.rex
found: return 'found it'
--- stdout
0 1
found it

=== VALUE storing into a stem gives every element the new value, as an assignment does
a.3 = 1; a.4 = 2
call value 'a.', 9
say a.3 a.4 a.y
b.1 = 'x'
call reset
say b.1 b.2
c.1 = 'kept'
call value 'c.1', 'one'
say c.1 c.2
exit
reset: procedure
  call value 'b.', 0, -1
  return
--- stdout
9 9 9
0 0
one C.2
