Removing galres: "((/u" with nothing resident, with galres resident, and with a handler of
another program in front of one of its vectors; the uninstall service itself, and the notices
to a handler that held INT 7Ch before galres.

=== nothing resident: silent, exit code 255
run galres ((/u
rc
mem
--- stdout
rc 255
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 Z free 9D6D

=== resident: removed, 255, every vector back and the memory free
peek 0000:0000 4
peek 0000:006C 4
peek 0000:0080 8
peek 0000:008C 8
peek 0000:009C 4
peek 0000:00A4 4
peek 0000:01F0 4
run galres
rc
peek 0000:01F0 4
run galres ((/u
rc
peek 0000:0000 4
peek 0000:006C 4
peek 0000:0080 8
peek 0000:008C 8
peek 0000:009C 4
peek 0000:00A4 4
peek 0000:01F0 4
mem
int 7c ax=9
--- stdout
00 10 00 F0
B0 11 00 F0
00 02 00 01 10 02 00 01
30 02 00 01 40 02 00 01
70 02 00 01
90 02 00 01
00 00 00 00
rc 0 (resident)
20 00 A8 02
rc 255
00 10 00 F0
B0 11 00 F0
00 02 00 01 10 02 00 01
30 02 00 01 40 02 00 01
70 02 00 01
90 02 00 01
00 00 00 00
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 Z free 9D6D
AX=0009 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== a foreign INT 21h handler in front: JEV998, 255, and galres keeps working
run galres
galext hook 21
run galres ((/u
rc
run galres ((/u
rc
int 7c ax=9
client block none
client go T
--- file T.BAT
/* t */
say 'still here'
--- stdout
JEV998 Can't uninstall resident version
rc 255
JEV998 Can't uninstall resident version
rc 255
AX=4752 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
start: AX=0000 CF=0
still here
run: end

=== a sharing handler in front is relinked past galres
peek 0000:0084 4
run galres
galext hook 21 shared
peek 0000:0084 4
run galres ((/u
rc
peek 0000:0084 4
peek 0293:0002 4
int 7c ax=9
--- stdout
10 02 00 01
00 00 93 02
rc 255
00 00 93 02
10 02 00 01
AX=0009 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== the uninstall service: only with the installation word
run galres
client uninstall 1234
client check
client uninstall
int 7c ax=9
--- stdout
uninstall: AX=FFFF CF=1
check: AX=4752 CF=0
uninstall: AX=0000 CF=0
AX=0009 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== a handler of INT 7Ch before galres hears of the installation and of the removal
install galext
run galres
run galres ((/u
rc
int 7c ax=9
--- stdout
galext: AX=0008 BX=0001
galext: AX=0008 BX=0002
rc 255
galext: AX=0009 BX=0000
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== a second copy installs in front of the first and tells it; each removal tells the one behind
install galext
run galres
run galres
client check
run galres ((/u
rc
client check
run galres ((/u
rc
int 7c ax=9
--- stdout
galext: AX=0008 BX=0001
galext: AX=0008 BX=0001
check: AX=4752 CF=0
galext: AX=0008 BX=0002
rc 255
check: AX=4752 CF=0
galext: AX=0008 BX=0002
rc 255
galext: AX=0009 BX=0000
AX=FFFF BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== installation: the environment given back, the prefix on the master one, handles closed, the size kept
run galres
peek 0298:002C 2
peek 0298:0018 5
run galres ((1k
mem
--- stdout
12 02
FF FF FF FF FF
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M free 0004
0297 M 0298 0630 GALRES
08C8 M 08C9 03C4 GALRES
0C8D Z free 9372

=== INT 29h: held when its handler sits above INT 27h's, and released with the rest
galext hook 29
peek 0000:00A4 4
run galres
peek 0000:00A4 4
run galres ((/u
rc
peek 0000:00A4 4
--- stdout
00 00 93 02
C0 00 AB 02
rc 255
00 00 93 02
