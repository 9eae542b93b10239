The simulated PC seen through pcsim: BIOS video, keyboard and clock services, DOS
services, memory blocks, and pcsim's own errors.

=== video mode, EGA query and equipment word on a VGA
int 10 ax=0F00
int 10 ax=1200 bx=FF10
int 11
peek 0040:0084 1
--- stdout
AX=5003 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1200 BX=0003 CX=0009 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0020 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
18

=== a CGA answers no EGA query; a monochrome adapter is mode 7 at B000h
video adapter cga
int 10 ax=1200 bx=FF10 cx=000F
video adapter mda
int 10 ax=0F00
int 11
put 0 0 'mono'
peek B000:0000 4
--- stdout
AX=1200 BX=FF10 CX=000F DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=5007 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0030 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
6D 07 6F 07

=== 43 and 50 rows: an EGA stops at 43
video rows 50
peek 0040:0084 1
video adapter ega
video rows 43
peek 0040:0084 1
video rows 50
--- rc 1
--- stdout
31
2A
--- stderr
pcsim: line 6: this adapter cannot show 50 rows

=== teletype output: control characters, wrap and scroll at the bottom
setcursor 24 78
int 10 ax=0E41
int 10 ax=0E42
int 10 ax=0E43
int 10 ax=0E07
cursor
beeps
setcursor 3 3
int 10 ax=0E0D
int 10 ax=0E0A
int 10 ax=0E08
cursor
--- stdout
AX=0E41 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0E42 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0E43 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0E07 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
cursor 24 1
beeps 1
AX=0E0D BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0E0A BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0E08 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
cursor 4 0

=== write character and attribute runs on across rows; the cursor stays
setcursor 0 78
int 10 ax=092A bx=001E cx=0004
cursor
screen
attrs 0 78 4
int 10 ax=0800
int 10 ax=0A2B cx=0002
attrs 0 78 2
screen
--- stdout
AX=092A BX=001E CX=0004 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
cursor 0 78
00|                                                                              **
01|**
1E 1E 1E 1E
AX=1E2A BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0A2B BX=0000 CX=0002 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
1E 1E
00|                                                                              ++
01|**

=== scrolling a window up and down
put 0 0 'line0'
put 1 0 'line1'
put 2 0 'line2'
int 10 ax=0601 bx=7000 cx=0000 dx=024F
screen
int 10 ax=0702 bx=0700 cx=0000 dx=024F
screen
attrs 0 0 1
--- stdout
AX=0601 BX=7000 CX=0000 DX=024F SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
00|line1
01|line2
AX=0702 BX=0700 CX=0000 DX=024F SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
00|
01|
02|line1
07

=== pages: the cursor per page and the active page
int 10 ax=0200 bx=0300 dx=0205
int 10 ax=0300 bx=0300
int 10 ax=0503
int 10 ax=0F00
cursor
int 10 ax=0508
int 10 ax=0F00
--- stdout
AX=0200 BX=0300 CX=0000 DX=0205 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0300 BX=0300 CX=0607 DX=0205 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0503 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=5003 BX=0300 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
cursor 2 5
AX=0508 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=5003 BX=0300 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0

=== keys from the queue; the classic read hides the E0h of grey keys
keys 'aZ' || '0d'x
key 48E0 48E0
int 16 ax=0100
int 16 ax=0000
int 16 ax=0000
int 16 ax=1000
int 16 ax=0000
int 16 ax=1000
int 16 ax=0100
--- stdout
AX=1E61 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1E61 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=2C5A BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1C0D BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=4800 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=48E0 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0100 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=1

=== a program that waits for a key that is not there stops the command
int 16 ax=0000
echo still here
--- rc 1
--- stdout
still here
--- stderr
pcsim: line 1: machine halted: a program waits for a key and none is queued

=== BIOS and DOS clocks
clock 2026-12-21 13:45:30.25
int 1a ax=0000
int 1a ax=0200
int 1a ax=0400
int 21 ax=2A00
int 21 ax=2C00
--- stdout
AX=0000 BX=0000 CX=000D DX=C28B SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0200 BX=0000 CX=1345 DX=3000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0400 BX=0000 CX=2026 DX=1221 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=2A01 BX=0000 CX=07EA DX=0C15 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=2C00 BX=0000 CX=0D2D DX=1E19 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0

=== DOS version, switch character, current drive and an unknown function
int 21 ax=3000
int 21 ax=3700
int 21 ax=1900
int 21 ax=EE00
--- stdout
AX=0005 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=3700 BX=0000 CX=0000 DX=002D SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1902 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0001 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== console output through functions 02h, 09h and 40h
poke 4000:0000 48 69 21 24 0A
int 21 ax=0200 dx=003E
int 21 ax=0900 ds=4000 dx=0000
int 21 ax=4000 bx=0001 cx=0003 ds=4000 dx=0000
echo
int 21 ax=4000 bx=0002 cx=0005 ds=4000 dx=0000
--- stdout
>AX=0200 BX=0000 CX=0000 DX=003E SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
Hi!AX=0924 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=4000 ES=0000 CF=0 ZF=0
Hi!AX=0003 BX=0001 CX=0003 DX=0000 SI=0000 DI=0000 DS=4000 ES=0000 CF=0 ZF=0

AX=0005 BX=0002 CX=0005 DX=0000 SI=0000 DI=0000 DS=4000 ES=0000 CF=0 ZF=0
--- stderr
Hi!$

=== memory blocks: allocate, resize, free, largest block
int 21 ax=4800 bx=FFFF
int 21 ax=4800 bx=0100
mem
int 21 ax=4A00 es=0293 bx=0080
int 21 ax=4900 es=0293
int 21 ax=4900 es=0293
mem
--- stdout
AX=0008 BX=9D6D CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
AX=0293 BX=0100 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M 0201 0100
0393 Z free 9C6C
AX=4A00 BX=0080 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0293 CF=0 ZF=0
AX=4900 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0293 CF=0 ZF=0
AX=0009 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0293 CF=1 ZF=0
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 Z free 9D6D

=== interrupt vectors through 35h and 25h
int 21 ax=3567
int 21 ax=2567 ds=1234 dx=5678
int 21 ax=3567
int 67
faults
--- stdout
AX=3567 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=2567 BX=0000 CX=0000 DX=5678 SI=0000 DI=0000 DS=1234 ES=0000 CF=0 ZF=0
AX=3567 BX=5678 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=1234 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0
interrupt to 1234:5678, where no code is

=== the expanded-memory driver is in the chain and the vector
ems install
mem
int 21 ax=3567
peek 0293:000A 8
ems remove
int 21 ax=3567
--- stdout
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M dos 0004
0297 Z free 9D68
AX=3567 BX=0012 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0293 CF=0 ZF=0
45 4D 4D 58 58 58 58 30
AX=3567 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0

=== environment: the master copy and a change
env
env RXINT=7C
env PATH=
env
--- stdout
COMSPEC=C:\COMMAND.COM
PATH=C:\
COMSPEC=C:\COMMAND.COM
RXINT=7C

=== pcsim's errors name the line and the session goes on
frobnicate
call cursay 'unterminated
video rows 44
ems frame 1234
poke 0000:0000 100
int 100
run nosuch
echo after
quit
echo not reached
--- rc 1
--- stdout
after
--- stderr
pcsim: line 1: unknown command frobnicate
pcsim: line 2: unmatched quote
pcsim: line 3: video rows: 25, 43 or 50
pcsim: line 4: ems frame: A000 to F000, on 16 KiB
pcsim: line 5: poke: bytes are 00 to FF
pcsim: line 6: int: 00 to FF
pcsim: line 7: cannot run nosuch: DOS error 2

=== buffered keyboard input echoes, takes backspace and stops at the buffer's size
poke 4000:0000 06
keys 'abX' || '08'x || 'cdefg' || '0d'x
int 21 ax=0A00 ds=4000 dx=0000
peek 4000:0000 8
--- stdout esc
abX\x08 \x08cde\rAX=0A00 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=4000 ES=0000 CF=0 ZF=0
06 05 61 62 63 64 65 0D

=== INT 2Eh hands a command line to the host shell
poke 4000:0000 0C 65 63 68 6F 20 68 65 6C 6C 6F 20 32 0D
int 2e ds=4000 si=0000
--- stdout
hello 2
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=4000 ES=0000 CF=0 ZF=0

=== injected interrupts wait for a poll point with interrupts enabled; Ctrl-Break; far calls
irq 10 ax=0E41 put B800:0002 'Z'
peek B800:0000 4
int 11 flags=0002
int 11
peek B800:0000 4
break
peek 0040:0071 1
int 12 ss=0070 sp=0100
peek 0040:0071 1
install rexx
farcall 0293:0010 ss=0080 sp=0800
farcall 1234:0000
faults
irq 100
irq 10 zz=1
irq 10 put B800:0000
--- rc 1
--- stdout
20 07 20 07
AX=0020 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 FLAGS=0002 CF=0 ZF=0
irq 10: AX=0E41 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0020 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
41 07 5A 07
00
AX=0280 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=0070 SP=0100 CF=0 ZF=0
80
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=0080 SP=0804 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 SS=0080 SP=0800 CF=1 ZF=0
far call to 1234:0000, where no code is
--- stderr
pcsim: line 14: irq: 00 to FF
pcsim: line 15: irq: bad register setting zz=1
pcsim: line 16: irq: put <seg:off> <value>
