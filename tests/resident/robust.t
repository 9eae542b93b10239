Bad input to galres and to its stand-ins: a start block and a program name of any bytes, an
unterminated name, client commands with bad arguments; nothing crashes, galres goes on.

=== start requests with garbage: no "REXX" block, a name without a NUL near it
run galres
poke 3000:0000 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41
int 7c ax=0 dx=3000 di=0 ds=3000 si=0 es=3000 bx=0
client run
int 7c ax=0 dx=3000 di=100 ds=4000 si=0 es=4000 bx=0
int 7c ax=1
int 7c ax=1
client check
--- stdout
AX=0000 BX=0000 CX=0000 DX=3000 SI=0000 DI=0000 DS=3000 ES=3000 CF=0 ZF=0
run: "AAAAAAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAA<0D><0A>"
AX=0001 BX=0000 CX=0000 DX=3000 SI=0000 DI=0100 DS=4000 ES=4000 CF=1 ZF=0
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=02C8 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=02C8 ES=0000 CF=0 ZF=0
check: AX=4752 CF=0

=== a block whose environment name runs past 32 characters, and one whose extension fills 4 bytes
run galres
client block env=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ext=BAT callback
client answer 2 0
client go PROG
client block env=EDIT ext=LONGER
client go PROG
--- file PROG.BAT
/* p */
say address()
--- stdout
start: AX=0000 CF=0
callback 2 "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345" bx=1
ABCDEFGHIJKLMNOPQRSTUVWXYZ012345
run: end
start: AX=0000 CF=0

JEV826 Program 'PROG' not found
run: end

=== client commands with bad arguments are refused, and the session goes on
run galres
client answer 9 1
client start
client queue size=70000
client during 7 fetch X
client bogus
client block colour=red
galext func x y
client check
--- stdout
check: AX=4752 CF=0
--- stderr
pcsim: line 2: request: 0 to 4
pcsim: line 3: client start <program> [arguments]
pcsim: line 4: size: 0 to 65000
pcsim: line 5: request: 0 to 4
pcsim: line 6: client: unknown action bogus
pcsim: line 7: client block [none] [env=NAME] [ext=EXT] [any] [callback]
pcsim: line 8: galext: not installed
--- rc 1
