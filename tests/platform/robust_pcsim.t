Hostile scripts: counts, rows and page numbers far outside their ranges, bytes of the BIOS
data area changed under the commands, and a keyboard vector that leads nowhere.  Each gets
pcsim's own message and the session goes on.

=== a cell count, row or column beyond the screen is refused, not looped over
attrs 1 2147483648 2147483647
attrs -204 0 1
attrs 0 0 2147483647
attrs 24 79 1
--- rc 1
--- stdout
07
--- stderr
pcsim: line 1: attrs: columns: 0 to 79
pcsim: line 2: attrs: rows: 0 to 24
pcsim: line 3: attrs: counts: 0 to 2000

=== a screen with no columns in the data area gives no division by zero
poke 0040:004A 00 00
attrs 0 0 1
--- rc 1
--- stderr
pcsim: line 2: attrs: the screen has no columns

=== numbers that do not fit are refused, not cut to a smaller one
screen 4294967296
put 4294967296 0 'x'
ems stuck 4294967296 0 0
ems stuck 0 4000 0
ems rom 4294967296
ems fail 143 80
ems fail 43 80 -1
video mode 103
fill x 107
rexx fail 262 80
echo done
--- rc 1
--- stdout
done
--- stderr
pcsim: line 1: screen: pages: 0 to 7
pcsim: line 2: put: off the screen
pcsim: line 3: ems stuck: pages: 0 to 2047
pcsim: line 4: ems stuck: offsets: 0 to 3FFF
pcsim: line 5: ems rom: windows: 0 to 3
pcsim: line 6: ems fail: functions: 0 to FF
pcsim: line 7: ems fail: the nth call: 0 to 1000000000
pcsim: line 8: video mode: 0 to FF
pcsim: line 9: fill: attributes: 0 to FF
pcsim: line 10: rexx fail: request codes: 0 to 255

=== reading a key through a keyboard vector that leads nowhere halts instead of waiting forever
poke 0000:0058 00 00 00 00
int 21 ax=0800
int 21 ax=3F00 bx=0000 cx=0010 ds=3000 dx=0000
echo still here
--- rc 1
--- stdout
still here
--- stderr
pcsim: line 2: machine halted: a program waits for a key and INT 16h leads to no code
pcsim: line 3: machine halted: a program waits for a key and INT 16h leads to no code

=== reading a line through a keyboard vector turned to other code halts instead of waiting forever
poke 0000:0058 00
int 21 ax=3F00 bx=0000 cx=0010 ds=3000 dx=0000
poke 3000:0000 10
int 21 ax=0A00 ds=3000 dx=0000
echo still here
--- rc 1
--- stdout
still here
--- stderr
pcsim: line 2: machine halted: a program reads a line and the keyboard never ends it
pcsim: line 4: machine halted: a program reads a line and the keyboard never ends it

=== a keyboard vector that hands out blanks without end: the line keeps 127 and the read halts
poke 0000:0058 10
int 21 ax=3F00 bx=0000 cx=0010 ds=3000 dx=0000
echo still here
--- rc 1
--- stdout
                                                                                                                               still here
--- stderr
pcsim: line 2: machine halted: a program reads a line and the keyboard never ends it

=== the current directory and the root cannot be removed; a directory left can
poke 3000:0000 5C 53 55 42 00
int 21 ax=3900 ds=3000 dx=0000
int 21 ax=3B00 ds=3000 dx=0000
poke 3000:0010 2E 00
int 21 ax=3A00 ds=3000 dx=0010
int 21 ax=3A00 ds=3000 dx=0000
poke 3000:0020 5C 00
int 21 ax=3B00 ds=3000 dx=0020
int 21 ax=3A00 ds=3000 dx=0020
int 21 ax=3A00 ds=3000 dx=0000
--- stdout
AX=3900 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
AX=3B00 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
AX=0010 BX=0000 CX=0000 DX=0010 SI=0000 DI=0000 DS=3000 ES=0000 CF=1 ZF=0
AX=0010 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=1 ZF=0
AX=3B00 BX=0000 CX=0000 DX=0020 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
AX=0005 BX=0000 CX=0000 DX=0020 SI=0000 DI=0000 DS=3000 ES=0000 CF=1 ZF=0
AX=3A00 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0

=== moving the page frame of an installed manager moves its windows with it
ems install
ems frame E000
int 67 ax=4100
int 67 ax=4300 bx=0001
int 67 ax=4400 bx=0000 dx=0001
poke E000:0000 41
peek E000:0000 1
poke D000:0000 42
peek D000:0000 1
int 67 ax=4500 dx=0001
peek E000:0000 1
--- stdout
AX=0000 BX=E000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0001 CX=0000 DX=0001 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0001 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
41
42
AX=0000 BX=0000 CX=0000 DX=0001 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
FF

=== a directory named as the script is refused, not run as an empty one
echo never
--- args .
--- rc 2
--- stderr
pcsim: cannot open .

=== forcing a handle onto itself keeps its file open
poke 3000:0 45 58 49 53 54 2E 54 58 54 00
int 21 ax=3D00 ds=3000 dx=0
int 21 ax=4600 bx=5 cx=5
int 21 ax=3F00 bx=5 cx=5 ds=5000 dx=0
peek 5000:0 5
--- file EXIST.TXT
hello
--- stdout
AX=0005 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=3000 ES=0000 CF=0 ZF=0
AX=4600 BX=0005 CX=0005 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0005 BX=0005 CX=0005 DX=0000 SI=0000 DI=0000 DS=5000 ES=0000 CF=0 ZF=0
68 65 6C 6C 6F

=== install finds stand-ins by name and refuses what it does not know
install
install nosuch
install rexx extra
install rexx
install ems
int 67 ax=4600
--- rc 1
--- stdout
AX=0040 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
--- stderr
pcsim: line 1: install: which stand-in?
pcsim: line 2: install: no stand-in called nosuch (standins lists them)
pcsim: line 3: install rexx: rexx takes no arguments

=== echo prints the value: quotes and hexadecimal strings are read, bare text stands as it is
echo 'hello sim'
echo "it""s"
echo 'a' || "b" || '2121'x
echo   bare text, with a comma  
echo it's bare
echo
echo ''
echo 'unterminated
echo 'two' 'values'
echo 'zz'x
echo 'dangling' ||
echo after
--- rc 1
--- stdout
hello sim
it"s
ab!!
bare text, with a comma
it's bare


after
--- stderr
pcsim: line 8: unmatched quote
pcsim: line 9: unexpected text: 'values'
pcsim: line 10: bad hexadecimal string 'zz'x
pcsim: line 11: nothing to join after ||: 'dangling' ||

=== the clock takes only a real day from 1980 to 2099 and a real time, and keeps the last good one
clock 2000-02-29 23:59:59.5
clock 2001-02-29 00:00:00
clock 1900-02-29 00:00:00
clock 1979-12-31 23:59:59
clock 2100-01-01 00:00:00
clock 2000-13-01 00:00:00
clock 2000-00-10 00:00:00
clock 2000-04-31 00:00:00
clock 2000-01-01 24:00:00
clock 2000-01-01 00:60:00
clock 2000-01-01 00:00:60
clock 2000-01-01 00:00:00.100
clock 2000-01-01 00:00:00.-1
clock 2000-01-01 00:00:00 junk
clock 2000-01-01 00:00
int 1a ax=0200
int 1a ax=0400
clock 1980-01-01 00:00:00  
int 1a ax=0400
--- rc 1
--- stdout
AX=0200 BX=0000 CX=2359 DX=5900 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0400 BX=0000 CX=2000 DX=0229 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0400 BX=0000 CX=1980 DX=0101 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
--- stderr
pcsim: line 2: clock: no such day from 1980 to 2099: 2001-02-29 00:00:00
pcsim: line 3: clock: no such day from 1980 to 2099: 1900-02-29 00:00:00
pcsim: line 4: clock: no such day from 1980 to 2099: 1979-12-31 23:59:59
pcsim: line 5: clock: no such day from 1980 to 2099: 2100-01-01 00:00:00
pcsim: line 6: clock: no such day from 1980 to 2099: 2000-13-01 00:00:00
pcsim: line 7: clock: no such day from 1980 to 2099: 2000-00-10 00:00:00
pcsim: line 8: clock: no such day from 1980 to 2099: 2000-04-31 00:00:00
pcsim: line 9: clock: no such time of day: 2000-01-01 24:00:00
pcsim: line 10: clock: no such time of day: 2000-01-01 00:60:00
pcsim: line 11: clock: no such time of day: 2000-01-01 00:00:60
pcsim: line 12: clock YYYY-MM-DD HH:MM:SS[.hh]
pcsim: line 13: clock YYYY-MM-DD HH:MM:SS[.hh]
pcsim: line 14: clock YYYY-MM-DD HH:MM:SS[.hh]
pcsim: line 15: clock YYYY-MM-DD HH:MM:SS[.hh]

=== the caller's variables: a name is needed to set, show or drop one; a join needs both sides
var
drop
drop NOSUCH
var X = 'a' ||
call poolpeek 'a' ||, 'b'
var X = 'a' || 'b'
var X
--- rc 1
--- stdout
X = "ab"
--- stderr
pcsim: line 1: var: which variable?
pcsim: line 2: drop: which variable?
pcsim: line 3: drop: no variable NOSUCH
pcsim: line 4: nothing to join after ||: 'a' ||
pcsim: line 5: nothing to join after ||: 'a' ||, 'b'
