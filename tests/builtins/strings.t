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

=== the usual argument shapes of the string functions with shortcuts, and their edges
/* Whole numbers as integers, plain digits or other numbers; pads as one character or a digit;
   lengths past the end; numbers as the string; short and long strings searched; bad calls. */
call t "substr('abcdef',3)"                                                                         /* expect: [cdef] */
call t "substr('abcdef',6)"                                                                         /* expect: [f] */
call t "substr('abcdef',7)"                                                                         /* expect: [] */
call t "substr('abcdef',1000000)"                                                                   /* expect: [] */
call t "substr('abcdef',2,3)"                                                                       /* expect: [bcd] */
call t "substr('abcdef',2,0)"                                                                       /* expect: [] */
call t "substr('abcdef',5,4)"                                                                       /* expect: [ef  ] */
call t "substr('abcdef',9,3)"                                                                       /* expect: [   ] */
call t "substr('abcdef',5,4,'*')"                                                                   /* expect: [ef**] */
call t "substr('abcdef',5,4,7)"                                                                     /* expect: [ef77] */
call t "substr('abcdef','2')"                                                                       /* expect: [bcdef] */
call t "substr('abcdef','02','3')"                                                                  /* expect: [bcd] */
call t "substr('abcdef',' 2')"                                                                      /* expect: [bcdef] */
call t "substr('abcdef','2.0')"                                                                     /* expect: [bcdef] */
call t "substr('abcdef','+2')"                                                                      /* expect: [bcdef] */
call t "substr('abcdef',2.5)"                                                                       /* expect: error 26 */
call t "substr('abcdef','1234567890')"                                                              /* expect: [] */
call t "substr('abcdef',0)"                                                                         /* expect: error 40 */
call t "substr('abcdef',-1)"                                                                        /* expect: error 40 */
call t "substr('abcdef',1,-1)"                                                                      /* expect: error 40 */
call t "substr('abcdef',1,'')"                                                                      /* expect: error 26 */
call t "substr('abcdef',1,2,'')"                                                                    /* expect: error 40 */
call t "substr('abcdef',1,9,'ab')"                                                                  /* expect: error 40 */
call t "substr('abcdef',1,9,10)"                                                                    /* expect: error 40 */
call t "substr('',1)"                                                                               /* expect: [] */
call t "substr('',1,2)"                                                                             /* expect: [  ] */
call t "substr(123456,2,3)"                                                                         /* expect: [234] */
call t "substr(-123456,1,3)"                                                                        /* expect: [-12] */
call t "substr(1/3,1,5)"                                                                            /* expect: [.3333] */
call t "substr(12.5e3,2)"                                                                           /* expect: [2.5E3] */
call t "left('abc',0)"                                                                              /* expect: [] */
call t "left('abc',2)"                                                                              /* expect: [ab] */
call t "left('abc',5)"                                                                              /* expect: [abc  ] */
call t "left('abc',5,'.')"                                                                          /* expect: [abc..] */
call t "left('abc',5,0)"                                                                            /* expect: [abc00] */
call t "left(-12,5,0)"                                                                              /* expect: [-1200] */
call t "left('abc','3')"                                                                            /* expect: [abc] */
call t "left('abc',-1)"                                                                             /* expect: error 40 */
call t "left('abc','x')"                                                                            /* expect: error 26 */
call t "left('abc',2,'xy')"                                                                         /* expect: error 40 */
call t "right('abcdef',3)"                                                                          /* expect: [def] */
call t "right('abcdef',0)"                                                                          /* expect: [] */
call t "right('abcdef',6)"                                                                          /* expect: [abcdef] */
call t "right('abcdef',8)"                                                                          /* expect: [  abcdef] */
call t "right('abcdef',8,'0')"                                                                      /* expect: [00abcdef] */
call t "right('abcdef',8,0)"                                                                        /* expect: [00abcdef] */
call t "right('abcdef',8,5)"                                                                        /* expect: [55abcdef] */
call t "right('',3)"                                                                                /* expect: [   ] */
call t "right(0,3,'0')"                                                                             /* expect: [000] */
call t "right(5,3,'0')"                                                                             /* expect: [005] */
call t "right(55,3,'0')"                                                                            /* expect: [055] */
call t "right(555,3,'0')"                                                                           /* expect: [555] */
call t "right(5555,3,'0')"                                                                          /* expect: [555] */
call t "right(123456789,3)"                                                                         /* expect: [789] */
call t "right(123456789,9)"                                                                         /* expect: [123456789] */
call t "right(123456789,10)"                                                                        /* expect: [ 123456789] */
call t "right(123456789,12,'x')"                                                                    /* expect: [xxx123456789] */
call t "right(2147483647,12,'x')"                                                                   /* expect: [xx2147483647] */
call t "right(-2147483647-1,12,'x')"                                                                /* expect: [x-2147483648] */
call t "right(-2147483647-1,11)"                                                                    /* expect: [-2147483648] */
call t "right(-2147483647-1,10)"                                                                    /* expect: [2147483648] */
call t "right(-5,3,'0')"                                                                            /* expect: [0-5] */
call t "right(-5,2,'0')"                                                                            /* expect: [-5] */
call t "right(-5,1,'0')"                                                                            /* expect: [5] */
call t "right(-123,3)"                                                                              /* expect: [123] */
call t "right(-123,4)"                                                                              /* expect: [-123] */
call t "right(-123,5)"                                                                              /* expect: [ -123] */
call t "right(-123,0)"                                                                              /* expect: [] */
call t "right(-12,2)"                                                                               /* expect: [12] */
call t "right(-12,3)"                                                                               /* expect: [-12] */
call t "right(-1,1)"                                                                                /* expect: [1] */
call t "right(-1,2)"                                                                                /* expect: [-1] */
call t "right(10,1)"                                                                                /* expect: [0] */
call t "right(10,2)"                                                                                /* expect: [10] */
call t "right(100,2)"                                                                               /* expect: [00] */
call t "right(100,3)"                                                                               /* expect: [100] */
call t "right(1000,3)"                                                                              /* expect: [000] */
call t "right(99,1)"                                                                                /* expect: [9] */
call t "right(1.5,4,0)"                                                                             /* expect: [01.5] */
call t "right(1/3,3)"                                                                               /* expect: [333] */
call t "right('abc',-1)"                                                                            /* expect: error 40 */
call t "right('abc',2,'')"                                                                          /* expect: error 40 */
call t "right('abc',2,'ab')"                                                                        /* expect: error 40 */
call t "right('abc',2,-1)"                                                                          /* expect: error 40 */
call t "right('abc',2,10)"                                                                          /* expect: error 40 */
call t "right('abc',' 2')"                                                                          /* expect: [bc] */
call t "right('abc','2')"                                                                           /* expect: [bc] */
call t "pos('b','abc')"                                                                             /* expect: [2] */
call t "pos('c','abc')"                                                                             /* expect: [3] */
call t "pos('d','abc')"                                                                             /* expect: [0] */
call t "pos('','abc')"                                                                              /* expect: [1] */
call t "pos('','')"                                                                                 /* expect: [0] */
call t "pos('','abc',5)"                                                                            /* expect: [5] */
call t "pos('a','')"                                                                                /* expect: [0] */
call t "pos('abcd','abc')"                                                                          /* expect: [0] */
call t "pos('abc','abc')"                                                                           /* expect: [1] */
call t "pos('bc','abcabc',3)"                                                                       /* expect: [5] */
call t "pos('bc','abcabc',6)"                                                                       /* expect: [0] */
call t "pos('bc','abcabc',7)"                                                                       /* expect: [0] */
call t "pos('bc','abcabc',0)"                                                                       /* expect: [2] */
call t "pos('bc','abcabc','3')"                                                                     /* expect: [5] */
call t "pos('bc','abcabc',-1)"                                                                      /* expect: error 40 */
call t "pos('bc','abcabc',1.5)"                                                                     /* expect: error 26 */
call t "pos('aab','aaaab')"                                                                         /* expect: [3] */
call t "pos('ab','a`xa`ab')"                                                                        /* expect: [6] */
call t "pos('a','``````a`')"                                                                        /* expect: [7] */
call t "pos('a','````````a')"                                                                       /* expect: [9] */
call t "pos('ba','bbbbbbbba')"                                                                      /* expect: [8] */
call t "pos('99','12399x99')"                                                                       /* expect: [4] */
call t "pos(99,'0123456799')"                                                                       /* expect: [9] */
call t "pos(9,19)"                                                                                  /* expect: [2] */
call t "pos('5',1.5)"                                                                               /* expect: [3] */
call t "pos('xy','aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxy')"    /* expect: [74] */
call t "pos('xy','aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxy',80)" /* expect: [0] */
call t "pos('xy','aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxy')"              /* expect: [64] */
call t "pos('xy','aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxy')"             /* expect: [65] */
call t "pos('xy','aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxy')"            /* expect: [66] */
call t "pos('é','aé')"                                                                              /* expect: [2] */
call t "pos('a'x,'b'x'a'x'00'x)"                                                                    /* expect: [2] */
call t "pos('00'x,'0100'x)"                                                                         /* expect: [2] */
call t "pos('80'x,'7f80'x)"                                                                         /* expect: [2] */
call t "pos('ff'x,'fefefefefefefefeff'x)"                                                           /* expect: [9] */
call t "length('abc')"                                                                              /* expect: [3] */
call t "length(12345)"                                                                              /* expect: [5] */
call t "length(-12345)"                                                                             /* expect: [6] */
call t "length(1/3)"                                                                                /* expect: [15] */
call t "length('')"                                                                                 /* expect: [0] */
call t "reverse('abc')"                                                                             /* expect: [cba] */
call t "reverse('')"                                                                                /* expect: [] */
call t "reverse('a')"                                                                               /* expect: [a] */
call t "reverse(12345)"                                                                             /* expect: [54321] */
call t "reverse(-120)"                                                                              /* expect: [021-] */
call t "reverse(1/4)"                                                                               /* expect: [52.] */
numeric digits 5
call t "substr(123456,2)"                                                                           /* expect: [23456] */
call t "right(123456,3)"                                                                            /* expect: [456] */
call t "length(123456)"                                                                             /* expect: [6] */
call t "substr(1/3,1)"                                                                              /* expect: [.33333] */
call t "right(1/3,3)"                                                                               /* expect: [333] */
call t "substr('abcdef',123456)"                                                                    /* expect: [] */
call t "right('abc',123456789012)"                                                                  /* expect: error 26 */
numeric digits
call t "substr('abc',1,2,3,4)"                                                                      /* expect: error 40 */
call t "right('abc')"                                                                               /* expect: error 40 */
call t "right()"                                                                                    /* expect: error 40 */
call t "length('a','b')"                                                                            /* expect: error 40 */
call t "pos()"                                                                                      /* expect: error 40 */
call t "pos('a','b','c')"                                                                           /* expect: error 26 */
call t "pos('a','b',1,2)"                                                                           /* expect: error 40 */
call t "translate('abc')"                          /* expect: [ABC] */
call t "translate('aBc-é')"                        /* expect: [ABC-é] */
call t "translate(12.5e1)"                         /* expect: [12.5E1] */
call t "translate('')"                             /* expect: [] */
call t "translate('abcabc','xy','ab')"             /* expect: [xycxyc] */
call t "translate('abcabc','xy','ba')"             /* expect: [yxcyxc] */
call t "translate('abcabc','x','ab')"              /* expect: [x cx c] */
call t "translate('abcabc','x','ab','.')"          /* expect: [x.cx.c] */
call t "translate('abcabc','x','ab',0)"            /* expect: [x0cx0c] */
call t "translate('abcabc','x','ab','..')"         /* expect: error 40 */
call t "translate('abcabc','x','ab','')"           /* expect: error 40 */
call t "translate('abcabc','xyz','aba')"           /* expect: [xycxyc] */
call t "translate('abcabc','xy')"                  /* expect: [      ] */
call t "translate('abc','','')"                    /* expect: [abc] */
call t "translate('abc','','abc')"                 /* expect: [   ] */
call t "translate('abc','','abc','*')"             /* expect: [***] */
call t "translate(4321,'etaoinshrd','0123456789')" /* expect: [ioat] */
call t "translate(-45,'etaoinshrd','0123456789')"  /* expect: [-in] */
call t "translate(1/8,'etaoinshrd','0123456789')"  /* expect: [.tan] */
call t "translate('abc',123,'cba')"                /* expect: [321] */
call t "translate('abc','XYZ','abc','')"           /* expect: error 40 */
call t "translate('abc',,'abc')"                   /* expect: [   ] */
call t "translate('abc','X',,'-')"                 /* expect: [---] */
call t "index('abcabc','bc')"               /* expect: [2] */
call t "index('abcabc','bc',3)"             /* expect: [5] */
call t "index('abcabc','bc','3')"           /* expect: [5] */
call t "index('abcabc','bc',0)"             /* expect: [2] */
call t "index('abcabc','bc',-1)"            /* expect: error 40 */
call t "index('abcabc','')"                 /* expect: [1] */
call t "index('','a')"                      /* expect: [0] */
call t "index(12399,99)"                    /* expect: [4] */
call t "index('abc')"                       /* expect: error 40 */
call t "words('')"                          /* expect: [0] */
call t "words('   ')"                       /* expect: [0] */
call t "words(' a  b'||'09'x||'c ')"        /* expect: [3] */
call t "words(12.5)"                        /* expect: [1] */
call t "words(-3)"                          /* expect: [1] */
call t "word('a b  c',1)"                   /* expect: [a] */
call t "word('a b  c',3)"                   /* expect: [c] */
call t "word('a b  c',4)"                   /* expect: [] */
call t "word('a b  c','2')"                 /* expect: [b] */
call t "word('a b  c','02')"                /* expect: [b] */
call t "word('a b  c',0)"                   /* expect: error 40 */
call t "word('a b  c',-1)"                  /* expect: error 40 */
call t "word('a b  c',1.5)"                 /* expect: error 26 */
call t "word('a b  c',' 2')"                /* expect: [b] */
call t "word(12345,1)"                      /* expect: [12345] */
call t "word('',1)"                         /* expect: [] */
call t "strip('  a b  ')"                   /* expect: [a b] */
call t "strip('a')"                         /* expect: [a] */
call t "strip('')"                          /* expect: [] */
call t "strip('   ')"                       /* expect: [] */
call t "strip(12)"                          /* expect: [12] */
call t "strip(' 12 ')"                      /* expect: [12] */
call t "strip(-1.5)"                        /* expect: [-1.5] */
call t "copies('ab',3)"                     /* expect: [ababab] */
call t "copies('ab',0)"                     /* expect: [] */
call t "copies('ab',1)"                     /* expect: [ab] */
call t "copies('ab','2')"                   /* expect: [abab] */
call t "copies('',5)"                       /* expect: [] */
call t "copies(12,2)"                       /* expect: [1212] */
call t "copies(12,1)"                       /* expect: [12] */
call t "copies('ab',-1)"                    /* expect: error 40 */
call t "copies('ab',1.5)"                   /* expect: error 26 */
call t "copies('ab')"                       /* expect: error 40 */
call t "wordpos('b c','a b c')"                     /* expect: [2] */
call t "wordpos('b','a b c b',3)"                   /* expect: [4] */
call t "wordpos('b','a b c b','3')"                 /* expect: [4] */
call t "wordpos('b','a b c b',0)"                   /* expect: [2] */
call t "wordpos('b','a b c b',-1)"                  /* expect: error 40 */
call t "wordpos('','a b')"                          /* expect: [0] */
call t "wordpos('x','a b')"                         /* expect: [0] */
call t "wordpos(12,'1 12 123')"                     /* expect: [2] */
call t "lastpos('b','abcb')"                        /* expect: [4] */
call t "lastpos('b','abcb',3)"                      /* expect: [2] */
call t "lastpos('b','abcb',0)"                      /* expect: [4] */
call t "lastpos('b','abcb',-2)"                     /* expect: error 40 */
call t "lastpos('','abc')"                          /* expect: [1] */
call t "lastpos(2,12321)"                           /* expect: [4] */
call t "verify('abc','ab')"                         /* expect: [3] */
call t "verify('aab','ab')"                         /* expect: [0] */
call t "verify('','ab')"                            /* expect: [0] */
call t "verify('abc','')"                           /* expect: [1] */
call t "verify(123,'0123456789')"                   /* expect: [0] */
call t "verify(12.5,'0123456789')"                  /* expect: [3] */
call t "verify('abc','ab','m')"                     /* expect: [1] */
y = 'a b'; y = wordpos('b', y); say '[' || y || ']' /* expect: [2] */
exit
--- append calltest.rex

=== the usual calls inside loops, and results assigned to their own argument
do i = 1 to 12
  s = copies('ab', i)
  say i pos('ba', s) pos('b', s, i) right(s, i) substr(s, i) left(s, i + 1, '.') reverse(s) length(s)
end
x = 'abcdef'; x = substr(x, 2); say x
x = 'abcdef'; x = right(x, 2); say x
x = 'abcdef'; x = reverse(x); say x
x = 'abcdef'; x = left(x, 8, '-'); say x
x = 'ab'; x = pos(x, 'xxab'); say x
x = 12345; y = length(x); x = length(x); say x y
x = 'hello'; x = translate(x); say x
x = 'hello'; x = translate(x, 'ab', 'lo'); say x
x = 'lo'; x = translate('hello', 'xy', x); say x
y = '  a b  '; y = strip(y); say '[' || y || ']'
y = 'a b c'; y = word(y, 2); say '[' || y || ']'
y = 'ab'; y = copies(y, 3); say '[' || y || ']'
y = 'a b c'; y = words(y); say '[' || y || ']'
y = 7; y = copies(y, 1); say '[' || y || ']' datatype(y)
y = 'bc'; y = index('abc', y); say '[' || y || ']'
do i = 97 to 101; s = 'item' || i; t = substr(s, 2) || right(i, 3, '0'); say s t pos('99', t) reverse(t); end
do i = 998 to 1001; say 'x' || i right(i, 5, 0); end
do i = -2 to 2; say i || 'z' right(i, 3, 0); end
do i = 2147483645 to 2147483646; say 'a' || i right(i, 3); end
do i = 101 to 99 by -1; say 'b' || i; end
--- stdout
1 0 2 b ab ab ba 2
2 2 2 ab bab aba baba 4
3 2 4 bab abab abab bababa 6
4 2 4 abab babab ababa babababa 8
5 2 6 babab ababab ababab bababababa 10
6 2 6 ababab bababab abababa babababababa 12
7 2 8 bababab abababab abababab bababababababa 14
8 2 8 abababab babababab ababababa babababababababa 16
9 2 10 babababab ababababab ababababab bababababababababa 18
10 2 10 ababababab bababababab abababababa babababababababababa 20
11 2 12 bababababab abababababab abababababab bababababababababababa 22
12 2 12 abababababab babababababab ababababababa babababababababababababa 24
bcdef
ef
fedcba
abcdef--
3
5 5
HELLO
heaab
hexxy
[a b]
[b]
[ababab]
[3]
[7] NUM
[2]
item97 tem97097 0 79079met
item98 tem98098 0 89089met
item99 tem99099 4 99099met
item100 tem100100 0 001001met
item101 tem101101 0 101101met
x998 00998
x999 00999
x1000 01000
x1001 01001
-2z 0-2
-1z 0-1
0z 000
1z 001
2z 002
a2147483645 645
a2147483646 646
b101
b100
b99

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
