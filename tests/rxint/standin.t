The resident REXX stand-in in pcsim sessions, answering the requests its clients rely on:
the variable pool, the console stack (stacked per character, read as keys), presence tests,
the pool status and the VARVAULT Manager's area, and the faults tests inject.

=== set and fetch through a variable request; names keep their case
install rxint
poke 2000:0008 73
poke 2000:0010 40 00 00 20 06 00 00 00 50 00 00 20 05 00 00 00
poke 2000:0040 24 6B 65 79 5F 31
poke 2000:0050 68 65 6C 6C 6F
int 60 ax=0100 bx=2000 dx=0000
vars
poke 2000:0008 66
poke 2000:000C 03 00 00 00
poke 2000:0018 00 01 00 20
int 60 ax=0100 bx=2000 dx=0000
peek 2000:0100 4
peek 2000:0009 1
peek 2000:001C 4
--- stdout
AX=0000 BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
$key_1 = "hello"
AX=0000 BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
68 65 6C 00
04
03 00 00 00

=== an unset variable, an invalid name, and the faults
install rxint
poke 2000:0008 66
poke 2000:000C 10 00 00 00
poke 2000:0010 40 00 00 20 03 00 00 00 50 00 00 20 00 00 00 00
poke 2000:0040 41 42 43
int 60 ax=0100 bx=2000 dx=0000
peek 2000:0009 1
poke 2000:0040 41 20 43
int 60 ax=0100 bx=2000 dx=0000
peek 2000:0009 1
rxint pool FFFE
int 60 ax=0100 bx=2000 dx=0000
rxint pool none
int 60 ax=0100 bx=2000 dx=0000
int 60 ax=1001
rxint ok
int 60 ax=1001
--- stdout
AX=0000 BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
01
AX=0000 BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
08
AX=FFFE BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=FFFD BX=2000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1001 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1001 BX=0020 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0296 CF=0 ZF=0

=== lines stacked FIFO and LIFO, one character at a time, and read back as keys
install rxint
int 60 ax=7000 dx=0061
int 60 ax=7000 dx=0062
int 60 ax=7000 dx=000D
int 60 ax=7001 dx=000D
int 60 ax=7001 dx=0079
int 60 ax=7001 dx=0078
stack
int 60 ax=7500
int 16 ax=0000
int 16 ax=0100
stack
--- stdout
AX=0000 BX=0000 CX=0000 DX=0061 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0062 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=000D SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=000D SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0079 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0078 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
"xy"
"ab"
AX=7500 BX=0000 CX=0000 DX=0002 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=2D78 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=1579 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
"y"
"ab"

=== a full stack refuses the character; the Stack Manager's presence
install rxint
rxint capacity 2
int 60 ax=7000 dx=0061
int 60 ax=7000 dx=0062
int 60 ax=7000 dx=000D
int 60 ax=7800
rxint stackmanager 1
int 60 ax=7800
rxint stackmanager none
int 60 ax=7800
--- stdout
AX=0000 BX=0000 CX=0000 DX=0061 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0062 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0001 BX=0000 CX=0000 DX=000D SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0001 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=7800 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=1 ZF=0

=== a REXX program active or not; the VARVAULT Manager loaded, in EMS, or not
install rxint
int 60 ax=0500
rxint inactive
int 60 ax=0500
vault show
ems install
vault load 20 ems drive D
vault show
vault unload
int 60 ax=2000
--- stdout
AX=0501 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
AX=0500 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
vault at 04D8:0000: memory 02D7:0000 8K, drive C, initialized 0, group ""
vault at 02D7:0000: memory D000:0000 20K EMS, drive D, initialized 0, group ""
AX=2000 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0

=== installed on another interrupt; only once
install rxint 7C
install rxint 60
int 7c ax=0500
peek 0:1F0 4
--- stdout
AX=0501 BX=0000 CX=0000 DX=0000 SI=0000 DI=0000 DS=0000 ES=0000 CF=0 ZF=0
00 00 96 02
--- stderr
pcsim: line 2: install rxint: the resident REXX is already installed on interrupt 7Ch
--- rc 1
