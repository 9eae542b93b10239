PANELKIT's work area at installation: expanded memory first, DOS memory behind the data
otherwise, the size options, and what a failing expanded-memory manager leads to.

=== /s7/x in the variable and /NX on the command line: 7K in DOS memory
install rxint
ems install
env PANELKIT=/s7/x
run panelkit /NX
--- stdout
PANELKIT 3.00
7K work area allocated in DOS memory

=== /S alone is 1024 bytes: one page of expanded memory, or 1K of DOS memory
install rxint
ems install
run panelkit /S
rc
--- stdout
PANELKIT 3.00
16K work area allocated in EMS memory
rc 0 (resident)

=== /S alone without expanded memory
install rxint
run panelkit /S
--- stdout
PANELKIT 3.00
1K work area allocated in DOS memory

=== /S99 is 63 KB: four pages
install rxint
ems install
run panelkit /S99
--- stdout
PANELKIT 3.00
64K work area allocated in EMS memory

=== /S99 in DOS memory stops at the end of the data segment
install rxint
run panelkit /S99
--- stdout
PANELKIT 3.00
57K work area allocated in DOS memory

=== /S123 reads two digits: 12 KB
install rxint
run panelkit /S123
--- stdout
PANELKIT 3.00
12K work area allocated in DOS memory

=== 63 KB with only three free pages: three are taken
install rxint
ems pages 3
ems install
run panelkit /s63
ems status
--- stdout
PANELKIT 3.00
48K work area allocated in EMS memory
ems 0 of 3 pages free, 2 handles open

=== no free pages: DOS memory without a word about it
install rxint
ems pages 0
ems install
run panelkit
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory

=== a LIM 3.2 manager serves; one older than 3.2 does not
install rxint
ems version 32
ems install
run panelkit
--- stdout
PANELKIT 3.00
32K work area allocated in EMS memory

=== a LIM 3.0 manager is not used
install rxint
ems version 30
ems install
run panelkit
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory

=== a 4.0 manager's handle is named PANELKIT
install rxint
ems install
run panelkit /q
int 67 ax=5300 dx=0001 es=2000 di=0000
peek 2000:0000 8
--- stdout
AX=0000 BX=0000 CX=0000 DX=0001 SI=0000 DI=0000 DS=0000 ES=2000 CF=0 ZF=0
50 41 4E 45 4C 4B 49 54

=== the program keeps its data up to the near heap, the last paragraph whole
install rxint
ems install
run panelkit /q
mem
--- stdout
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M dos 0002
0295 M dos 0040
02D6 M dos 0200
04D7 M dos 0006
04DE M dos 0004
04E3 M 04E9 0004
04E8 M 04E9 01C1 PANELKIT
06AA Z free 9955

=== in DOS memory the program keeps the area behind its data
install rxint
run panelkit /q
mem
--- stdout
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M dos 0002
0295 M dos 0040
02D6 M dos 0200
04D7 M dos 0006
04DE M 04E4 0004
04E3 M 04E4 0800 PANELKIT
0CE4 Z free 931B

=== allocation refused (85h): DOS memory
install rxint
ems install
ems fail 43 85
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open
--- stderr
PANELKIT Error 169: Error accessing EMS memory - EMS error 85 function 43

=== no page frame (80h): the pages go back, never the vector table as frame
install rxint
ems install
ems fail 41 80
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open
--- stderr
PANELKIT Error 169: Error accessing EMS memory - EMS error 80 function 41

=== a page that will not map at installation: the pages go back
install rxint
ems install
ems fail 44 80 1
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open
--- stderr
PANELKIT Error 169: Error accessing EMS memory - EMS error 80 function 44

=== a manager busy for good (82h) is given up
install rxint
ems install
ems fail 44 82
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open
--- stderr
PANELKIT Error 169: Error accessing EMS memory - EMS error 82 function 44

=== no version (80h): no expanded memory
install rxint
ems install
ems fail 46 80
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open
--- stderr
PANELKIT Error 169: Error accessing EMS memory - EMS error 80 function 46

=== a failing status call says nothing
install rxint
ems install
ems fail 40 80
run panelkit
ems status
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
ems 64 of 64 pages free, 1 handles open

=== a manager busy once (82h) is asked again
install rxint
ems install
ems fail 43 82 1
run panelkit
ems status
--- stdout
PANELKIT 3.00
32K work area allocated in EMS memory
ems 62 of 64 pages free, 2 handles open
