The machine built-ins on the simulated PC: INTR with its register text in and out, PORT,
STORAGE on linear addresses and STORAGE() as free memory, ADDR's addresses read back through
STORAGE, and the bit functions over any number of arguments.

=== INTR: the DOS version, the BIOS memory size, and an interrupt without a handler
say intr(33, 'ax=3000')
say intr(18, '')
say intr(96, '  ax=1234   bx=ff cx=-1 si=abcde ')
--- stdout
AX=0005 BX=0000 CX=0000 DX=0000 BP=0000 SI=0000 DI=0000 DS=0000 ES=0000 FLAGS=-I
AX=0280 BX=0000 CX=0000 DX=0000 BP=0000 SI=0000 DI=0000 DS=0000 ES=0000 FLAGS=-I
AX=1234 BX=00FF CX=FFFF DX=0000 BP=0000 SI=BCDE DI=0000 DS=0000 ES=0000 FLAGS=C-I

=== INTR: the first occurrence of a name counts, FLAGS= sets nothing, text without a number is 0
say intr(96, 'DX=7 DX=8 FLAGS=FFFF BP=zz DI=0x1F')
--- stdout
AX=0000 BX=0000 CX=0000 DX=0007 BP=0000 SI=0000 DI=001F DS=0000 ES=0000 FLAGS=C-I

=== INTR round trip: DOS writes a string from memory that STORAGE put there
call storage 4096, , 'from DOS$'
r = intr(33, 'AX=0900 DS=0100 DX=0000')
say
say word(r, 1)
--- stdout
from DOS
AX=0924

=== INTR, PORT and STORAGE argument errors
call t "intr(256, 'AX=0')"
call t "intr(-1, '')"
call t "intr(33)"
call t "intr(, 'AX=0')"
call t "intr(33, 'AX=0', 1)"
call t "intr(1.5, '')"
call t "port(0)"
call t "port(-5)"
call t "port()"
call t "port(97, 1, 2)"
call t "port(, 1)"
call t "storage(1, 2, 'x', 4)"
call t "storage(-1)"
call t "storage(, 1)"
call t "storage(1, 0)"
call t "storage(1114111, 2)"
call t "storage(1114110, 1, 'abc')"
call t "storage(1114112)"
call t "storage(99999999)"
exit
t:
  signal on syntax
  interpret 'x =' arg(1)
  say arg(1) '=' c2x(x)
  return
syntax:
  say arg(1) '-> error' rc
  return
--- stdout
intr(256, 'AX=0') -> error 40
intr(-1, '') -> error 40
intr(33) -> error 40
intr(, 'AX=0') -> error 40
intr(33, 'AX=0', 1) -> error 40
intr(1.5, '') -> error 26
port(0) -> error 40
port(-5) -> error 40
port() -> error 40
port(97, 1, 2) -> error 40
port(, 1) -> error 40
storage(1, 2, 'x', 4) -> error 40
storage(-1) -> error 40
storage(, 1) -> error 40
storage(1, 0) -> error 40
storage(1114111, 2) -> error 40
storage(1114110, 1, 'abc') -> error 40
storage(1114112) -> error 40
storage(99999999) -> error 40

=== PORT writes a byte and reads it back (the low bits of the system-control port 61h)
call port 97, 259
say iand(port(97), 3)
say datatype(port(96), 'W')
--- stdout
3
1

=== STORAGE on the BIOS data area: the keyboard flags, the memory size word, a round trip
say c2x(storage(1047, 1))
say c2d(reverse(storage(1043, 2)))
say c2x(storage(1114100, 5, 'hello')) storage(1114100, 5)
say c2x(storage(1114110, 2, 'ab')) storage(1114110, 2)
say length(storage(0, 65536)) length(storage(0, 65537))
--- stdout
00
640
0000000000 hello
0000 ab
0 1

=== STORAGE() is the free conventional memory, which a DOS allocation lowers
before = storage()
r = intr(33, 'AX=4800 BX=0100')
say datatype(before, 'W') (before > 100000) (before - storage())
--- stdout
1 1 4112

=== ADDR's addresses lie above the machine's memory and read back the variable's bytes
x = 'hello'
a = addr('x')
say (a >= 1114112) storage(a, 5) storage(a + 1, 4)
call storage a, , 'J'
say x
r = storage(addr('x', 'L'), 10)
say (c2d(reverse(left(r, 4))) = a) c2d(reverse(substr(r, 5, 2))) c2d(reverse(substr(r, 9, 2)))
say c2d(reverse(storage(addr('x', 'V'), 4))) = addr('x', 'L')
say length(storage(addr('x', 'L'), 10)) length(storage(addr('x', 'V'), 4))
n = 12345
say c2d(reverse(storage(addr('n'), 4))) c2d(reverse(substr(storage(addr('n', 'L'), 10), 9, 2)))
say addr('nosuch')
--- stdout
1 hello ello
Jello
1 5 0
1
10 4
12345 1
-1

=== a stale or unknown address is error 40, never a crash
signal on syntax
a = addr('x'); x = 'value'
a = addr('x')
drop x
say storage(a, 1)
exit
syntax:
  say 'error' rc
  signal on syntax name s2
  say storage(1114112 + 65536 * 100, 1)
  exit
s2:
  say 'error' rc
  signal on syntax name s3
  call f
  exit
f: procedure
  y = 'in f'
  b = addr('y')
  return b
s3:
--- stdout
error 40
error 40

=== ADDR data cannot be written beyond the value, nor into a record or link
x = 'abc'
signal on syntax
call storage addr('x'), , 'abcd'
exit
syntax:
  say 'error' rc x
  signal on syntax name s2
  call storage addr('x', 'L'), , 'a'
s2:
  say 'error' rc x
--- stdout
error 40 abc
error 40 abc

=== IAND, IOR and IXOR take any number of arguments, all present
say iand(7, 6, 4) ior(1, 65536) ixor(1, 3, 4) iand(-1, 255, 15, 7)
signal on syntax
say iand(5)
exit
syntax:
  say 'error' rc
  signal on syntax name s2
  say ior(1, , 2)
s2:
  say 'error' rc
  signal on syntax name s3
  say ixor(1, 1.5)
s3:
  say 'error' rc
--- stdout
4 65537 6 7
error 40
error 40
error 26

=== the machine's console reads this program's standard input; a key wait with no key is 48.1
say intr(33, 'AX=0800')
say intr(103, 'AX=4000')
say intr(22, 'AX=0000')
--- stdin
A
--- stdout
AX=0841 BX=0000 CX=0000 DX=0000 BP=0000 SI=0000 DI=0000 DS=0000 ES=0000 FLAGS=-I
AX=0000 BX=0000 CX=0000 DX=0000 BP=0000 SI=0000 DI=0000 DS=0000 ES=0000 FLAGS=-I
--- stderr
     3 *-* say intr(22, 'AX=0000')
Error 48.1 running prog.rex, line 3: Failure in system service: a program waits for a key and none is queued
--- rc 48

=== an interrupt that ends the running program is error 48.1, whichever way it asks
call t 33, 'AX=0000'
call t 33, 'AX=3100 DX=0010'
call t 32, ''
call t 39, 'DX=0100'
call t 33, 'AX=3000'
say 'last'
call intr 33, 'AX=4C05'
say 'not reached'
exit
t:
  signal on syntax
  r = intr(arg(1), arg(2))
  say arg(1) arg(2) '=' word(r, 1)
  return
syntax:
  say arg(1) arg(2) '-> error' rc
  return
--- stdout
33 AX=0000 -> error 48
33 AX=3100 DX=0010 -> error 48
32  -> error 48
39 DX=0100 -> error 48
33 AX=3000 = AX=0005
last
--- stderr
     7 *-* call intr 33, 'AX=4C05'
Error 48.1 running prog.rex, line 7: Failure in system service: the interrupt ended the program
--- rc 48
