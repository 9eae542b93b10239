String and word built-ins through quill: each call's result, and the error number of bad
calls (argument count, omitted required argument, negative lengths, pads of more than one
character, bad option letters). The routine t of calltest.rex runs one call under SIGNAL ON
SYNTAX; each call's expected result stands beside it.

=== string and word functions: results and bad calls
call t "pos('b','abc')"                    /* expect: [2] */
call t "pos('b','abcb',3)"                 /* expect: [4] */
call t "pos('','abc')"                     /* expect: [1] */
call t "index('abc','b')"                  /* expect: [2] */
call t "index('abcb','b',3)"               /* expect: [4] */
call t "lastpos('b','abcb')"               /* expect: [4] */
call t "lastpos('b','abcb',3)"             /* expect: [2] */
call t "find('a b c','b c')"               /* expect: [2] */
call t "wordpos('b c','a b c')"            /* expect: [2] */
call t "wordpos('b','a b c b',3)"          /* expect: [4] */
call t "abbrev('PRINT','PR')"              /* expect: [1] */
call t "abbrev('PRINT','PR',3)"            /* expect: [0] */
call t "abbrev('PRINT','')"                /* expect: [1] */
call t "left('ab',4,'*')"                  /* expect: [ab**] */
call t "left('abcd',2)"                    /* expect: [ab] */
call t "right('abc',5,'.')"                /* expect: [..abc] */
call t "right('abc',2)"                    /* expect: [bc] */
call t "center('x',5,'-')"                 /* expect: [--x--] */
call t "centre('abcde',3)"                 /* expect: [bcd] */
call t "justify('a b  c',9,'+')"           /* expect: [a+++b+++c] */
call t "substr('abc',2)"                   /* expect: [bc] */
call t "substr('abc',2,4,'.')"             /* expect: [bc..] */
call t "substr('abc',5)"                   /* expect: [] */
call t "delstr('abcd',2,2)"                /* expect: [ad] */
call t "delstr('abcd',2)"                  /* expect: [a] */
call t "delword('a b c d',2,2)"            /* expect: [a d] */
call t "subword('a b c d',2,2)"            /* expect: [b c] */
call t "subword('a b c d',3)"              /* expect: [c d] */
call t "insert('X','abc',1)"               /* expect: [aXbc] */
call t "insert('X','abc',5,3,'.')"         /* expect: [abc..X..] */
call t "overlay('X','abc',2)"              /* expect: [aXc] */
call t "overlay('XY','abc',3,4,'.')"       /* expect: [abXY..] */
call t "translate('abc')"                  /* expect: [ABC] */
call t "translate('abc','xy','ab')"        /* expect: [xyc] */
call t "translate('abc',,,'.')"            /* expect: [abc] */
call t "translate('abc','',)"              /* expect: [   ] */
call t "countstr('b','abcbb')"             /* expect: [3] */
call t "countstr('','abc')"                /* expect: [0] */
call t "changestr('b','abcb','XY')"        /* expect: [aXYcXY] */
call t "changestr('','abc','x')"           /* expect: [abc] */
call t "changestr('b','abc','')"           /* expect: [ac] */
call t "compare('ab','abc')"               /* expect: [3] */
call t "compare('ab','ab  ')"              /* expect: [0] */
call t "compare('ab','ab**','*')"          /* expect: [0] */
call t "copies('ab',3)"                    /* expect: [ababab] */
call t "copies('ab',0)"                    /* expect: [] */
call t "strip('  a  ')"                    /* expect: [a] */
call t "strip('  a  ','L')"                /* expect: [a  ] */
call t "strip('  a  ','t')"                /* expect: [  a] */
call t "strip('xxaxx',,'x')"               /* expect: [a] */
call t "verify('abc','ab')"                /* expect: [3] */
call t "verify('abc','ab','X')"            /* expect: [3] */
call t "verify('abc','c','M')"             /* expect: [3] */
call t "verify('aabc','a',,2)"             /* expect: [3] */
call t "space(' a  b ')"                   /* expect: [a b] */
call t "space(' a  b ',2,'-')"             /* expect: [a--b] */
call t "space(' a  b ',0)"                 /* expect: [ab] */
call t "word('a b c',2)"                   /* expect: [b] */
call t "word('a b c',4)"                   /* expect: [] */
call t "wordindex('a  b c',2)"             /* expect: [4] */
call t "wordlength('a bb c',2)"            /* expect: [2] */
call t "words(' a b  c ')"                 /* expect: [3] */
call t "length(12.50)"                     /* expect: [5] */
call t "length('')"                        /* expect: [0] */
call t "reverse('abc')"                    /* expect: [cba] */
call t "putenv('QUILLTEST', 'abc')"        /* expect: [0] */
call t "getenv('QUILLTEST')"               /* expect: [abc] */
call t "getenv('QUILL_NOT_SET_ANYWHERE')"  /* expect: [] */
call t "putenv('QUILLTEST', '')"           /* expect: [0] */
call t "'['getenv('QUILLTEST')']'"         /* expect: [[]] */
call t "putenv('', 'x')"                   /* expect: [-1] */
call t "putenv('A=B', 'x')"                /* expect: [-1] */
say '-- bad calls'                         /* expect: -- bad calls */
call t "left('ab',-1)"                     /* expect: error 40 */
call t "left('ab')"                        /* expect: error 40 */
call t "left('ab',1,'**')"                 /* expect: error 40 */
call t "left('ab',1,'')"                   /* expect: error 40 */
call t "left('ab',1.5)"                    /* expect: error 26 */
call t "center('x',3,'**')"                /* expect: error 40 */
call t "substr('abc',0)"                   /* expect: error 40 */
call t "substr('abc',,2)"                  /* expect: error 40 */
call t "substr('abc',1,-1)"                /* expect: error 40 */
call t "substr('abc',1,1,'ab',5)"          /* expect: error 40 */
call t "pos('a')"                          /* expect: error 40 */
call t "pos('a','b',-1)"                   /* expect: error 40 */
call t "pos(,'b')"                         /* expect: error 40 */
call t "abbrev('a','b',1,2)"               /* expect: error 40 */
call t "delstr('abc',0)"                   /* expect: error 40 */
call t "insert('a','b',-1)"                /* expect: error 40 */
call t "overlay('a','b',1,-2)"             /* expect: error 40 */
call t "translate()"                       /* expect: error 40 */
call t "translate('a',,,'xy')"             /* expect: error 40 */
call t "countstr('a')"                     /* expect: error 40 */
call t "changestr('a','b')"                /* expect: error 40 */
call t "changestr('a',,'c')"               /* expect: error 40 */
call t "compare('a','b','xx')"             /* expect: error 40 */
call t "copies('a',-1)"                    /* expect: error 40 */
call t "copies('a')"                       /* expect: error 40 */
call t "strip('a','X')"                    /* expect: error 40 */
call t "strip('a','')"                     /* expect: error 40 */
call t "strip('a','B','ab')"               /* expect: error 40 */
call t "verify('a','b','M',0)"             /* expect: error 40 */
call t "space('a',-1)"                     /* expect: error 40 */
call t "word('a b',0)"                     /* expect: error 40 */
call t "word('a b')"                       /* expect: error 40 */
call t "wordindex('a',0)"                  /* expect: error 40 */
call t "words('a','b')"                    /* expect: error 40 */
call t "length()"                          /* expect: error 40 */
call t "reverse('a','b')"                  /* expect: error 40 */
exit
--- append calltest.rex

=== SYMBOL
say symbol('a b') symbol('x') symbol('3') symbol('.x')
x = 1; y.2 = 5
say symbol('x') symbol('X') symbol('y.2') symbol('y.3') symbol('z')
drop x
say symbol('x')
exit
--- stdout
BAD LIT LIT LIT
VAR VAR VAR LIT LIT
LIT

=== arguments keep their text
x = '1.50'; n = ' 12 '
a = left(x, 3); b = length(x); c = substr(n, 2); d = pos('5', x); e = copies(x, 2)
f = translate(x); g = reverse(n); h = words(n); i = strip(n); j = right(x, 2)
say x'|'n'|'a b c d e f g h i j
say length(3.0) left(7, 3, 0) reverse(120) substr(12345, 2, 3)
--- stdout
1.50| 12 |1.5 4 12  3 1.501.50 1.50  21  1 12 50
3 700 021 234

=== a result longer than a 32-bit length is error 5, not a negative LENGTH
signal on syntax
x = copies('abc', 1000000000)
say length(x)
exit
syntax: say 'error' rc sigl
--- stdout
error 5 2
