Conversion and arithmetic built-ins through quill: each call's result, and the error number
of bad calls. The routine t of calltest.rex runs one call under SIGNAL ON SYNTAX; each call's
expected result stands beside it.

=== conversion and arithmetic functions: results and bad calls
call t "c2x('AB')"                         /* expect: [4142] */
call t "x2c('41 42')"                      /* expect: [AB] */
call t "b2x('1010')"                       /* expect: [A] */
call t "x2b('A')"                          /* expect: [1010] */
call t "c2d('FF'x)"                        /* expect: [255] */
call t "c2d('FF'x,1)"                      /* expect: [-1] */
call t "x2d('FFFF',4)"                     /* expect: [-1] */
call t "x2d('7F')"                         /* expect: [127] */
call t "c2x(d2c(65))"                      /* expect: [41] */
call t "c2x(d2c(-129))"                    /* expect: [FF7F] */
call t "c2x(d2c(-1,2))"                    /* expect: [FFFF] */
call t "d2x(255)"                          /* expect: [FF] */
call t "d2x(-129)"                         /* expect: [FF7F] */
call t "d2x(-1,4)"                         /* expect: [FFFF] */
call t "c2x(bitand('12'x,'0F'x))"          /* expect: [02] */
call t "c2x(bitor('12'x,'0F0F'x))"         /* expect: [1F0F] */
call t "c2x(bitxor('1234'x,'FF'x,'00'x))"  /* expect: [ED34] */
call t "c2x(bitand('1234'x))"              /* expect: [1234] */
call t "c2x(xrange('a','e'))"              /* expect: [6162636465] */
call t "length(xrange())"                  /* expect: [256] */
call t "c2x(xrange('FE'x,'01'x))"          /* expect: [FEFF0001] */
call t "format(3.14159)"                   /* expect: [3.14159] */
call t "format(3.7)"                       /* expect: [3.7] */
call t "format(' 3.70 ')"                  /* expect: [3.70] */
call t "format(1.5,3,2)"                   /* expect: [  1.50] */
call t "format(12345.678,,1)"              /* expect: [12345.7] */
call t "format(-3.75,4)"                   /* expect: [  -3.75] */
call t "format(2,,3)"                      /* expect: [2.000] */
call t "trunc(0.999,2)"                    /* expect: [0.99] */
call t "trunc(12.5)"                       /* expect: [12] */
call t "trunc(-7.89,1)"                    /* expect: [-7.8] */
call t "trunc(-0.001,2)"                   /* expect: [0.00] */
call t "trunc(1.5E+3,1)"                   /* expect: [1500.0] */
call t "trunc(123.456,5)"                  /* expect: [123.45600] */
call t "sign(-3)"                          /* expect: [-1] */
call t "sign(0)"                           /* expect: [0] */
call t "sign('  4.5')"                     /* expect: [1] */
call t "abs(-2.5)"                         /* expect: [2.5] */
call t "abs(-7)"                           /* expect: [7] */
call t "soundex('Robert')"                 /* expect: [R163] */
call t "hashvalue('a')"                    /* expect: [97] */
call t "iand(12,10)"                       /* expect: [8] */
call t "ior(12,3)"                         /* expect: [15] */
call t "ixor(12,10)"                       /* expect: [6] */
call t "inot(0)"                           /* expect: [-1] */
call t "inot(-1)"                          /* expect: [0] */
call t "pow(2,10)"                         /* expect: [1024] */
call t "pow10(2)"                          /* expect: [100] */
call t "sqrt(16)"                          /* expect: [4] */
call t "exp(0)"                            /* expect: [1] */
call t "log(1)"                            /* expect: [.0] */
call t "log10(1000)"                       /* expect: [3] */
call t "atan2(0,1)"                        /* expect: [.0] */
call t "cos(0)"                            /* expect: [1] */
call t "sin(0)"                            /* expect: [.0] */
call t "tanh(0)"                           /* expect: [.0] */
call t "max(123456789,1)"                  /* expect: [123456789] */
call t "max(1,2.5)"                        /* expect: [2.5] */
call t "max(,3)"                           /* expect: [3] */
call t "min(2.5,3)"                        /* expect: [2.5] */
call t "min(4,-2,7)"                       /* expect: [-2] */
say '-- bad calls'                         /* expect: -- bad calls */
call t "c2x()"                             /* expect: error 40 */
call t "c2x('a','b')"                      /* expect: error 40 */
call t "x2c('zz')"                         /* expect: error 15 */
call t "c2d('a',0)"                        /* expect: error 40 */
call t "c2d(,1)"                           /* expect: error 40 */
call t "d2c(1,-1)"                         /* expect: error 40 */
call t "d2x()"                             /* expect: error 40 */
call t "d2x(1.5)"                          /* expect: error 26 */
call t "bitand()"                          /* expect: error 40 */
call t "bitand(,'a')"                      /* expect: error 40 */
call t "bitand('a','b','cd')"              /* expect: error 40 */
call t "xrange('ab')"                      /* expect: error 40 */
call t "xrange('a','b','c')"               /* expect: error 40 */
call t "format()"                          /* expect: error 40 */
call t "format('x')"                       /* expect: error 41 */
call t "format(1,-1)"                      /* expect: error 40 */
call t "format(1,,-1)"                     /* expect: error 40 */
call t "trunc(1,-1)"                       /* expect: error 40 */
call t "trunc('x')"                        /* expect: error 41 */
call t "sign()"                            /* expect: error 40 */
call t "abs('a')"                          /* expect: error 41 */
call t "iand(1.5,1)"                       /* expect: error 26 */
call t "iand(1)"                           /* expect: error 40 */
call t "inot(1,2)"                         /* expect: error 40 */
call t "sqrt('x')"                         /* expect: error 41 */
call t "sqrt()"                            /* expect: error 40 */
call t "pow(1)"                            /* expect: error 40 */
call t "max()"                             /* expect: error 40 */
call t "max(,)"                            /* expect: error 40 */
call t "max(1,'a')"                        /* expect: error 41 */
exit
--- append calltest.rex

=== ABS and SIGN of numbers held as numbers and of strings, and their bad calls
call t "abs(-5)"                        /* expect: [5] */
call t "abs(5)"                         /* expect: [5] */
call t "abs(0)"                         /* expect: [0] */
call t "abs(-2147483647-1)"             /* expect: [2147483648] */
call t "abs(-1.5)"                      /* expect: [1.5] */
call t "abs('-7')"                      /* expect: [7] */
call t "abs(' -7 ')"                    /* expect: [7] */
call t "abs('x')"                       /* expect: error 41 */
call t "abs(1/3-1)"                     /* expect: [.66666666666667] */
call t "sign(-5)"                       /* expect: [-1] */
call t "sign(0)"                        /* expect: [0] */
call t "sign(12)"                       /* expect: [1] */
call t "sign(-0.5)"                     /* expect: [-1] */
call t "sign('x')"                      /* expect: error 41 */
call t "sign(' -3')"                    /* expect: [-1] */
y = -4; y = abs(y); say '[' || y || ']' /* expect: [4] */
exit
--- append calltest.rex

=== arguments keep their text
x = '1.50'; n = ' 7 '
a = sqrt(x); b = max(x, 1); c = iand(n, 7); d = trunc(x); e = abs(x); f = sign(n)
g = format(x); h = d2x(n); i = min(n, x); j = pow(x, 2)
say x'|'n'|' a b c d e f g h i j
say max(1.50, 1) abs(-0.50) trunc(3.0)
--- stdout
1.50| 7 | 1.2247448713916 1.5 7 1 1.5 1 1.50 7 1.5 2.25
1.5 .5 3

=== FORMAT of a negative number that rounds to zero shows no sign
say '['format(-0.001,,2)']' '['format(-0.004,1,2)']' '['format('-0',3,1)']' '['format(-0.4,1,0)']'
say '['format(-0.006,1,2)']' '['format(-0.0001,1,2,2)']' '['format(-3.75,4)']' '['format(-3.7,,0)']'
--- stdout
[0.00] [0.00] [  0.0] [0.]
[-0.01] [-1.00E-04] [  -3.75] [-4.]
