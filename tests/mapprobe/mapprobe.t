mapprobe in pcsim sessions: a healthy manager, every step's failure with its message and
exit code, the software-implementation check, and the handles given back after a failure.
Each session shows the manager's page and handle counts afterwards.

=== no manager: EMM not found
run mapprobe
rc
--- stdout
MAPPROBE Version 2.1

ERROR: EMM not found
Probable cause: CONFIG.SYS entry for Expanded Memory Manager is incorrect

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1

=== healthy LIM 4.0 manager, verbose: the handle is named before release
ems pages 6
ems install
run mapprobe -v
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... Page 1 ... Page 2 ... Page 3 ... Writes OK
Restored page map using handle 2
Checking data ...data is intact
Set handle name
Released handle 1
Writing to 5 pages for handle 1
  0   1   2   3   4 
Writes OK
Released handle 1
Allocated 1 page to handle 1
Mapping in page for handle 1
Released handle 1
Saved page map using handle 2
Restored page map using handle 2
Released handle 2

MAPPROBE tests completed successfully
rc 0
ems 6 of 6 pages free, 1 handles open

=== healthy LIM 3.2 manager: no handle name; /V in capitals
ems version 32
ems pages 6
ems install
run mapprobe /V
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 3.2
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... Page 1 ... Page 2 ... Page 3 ... Writes OK
Restored page map using handle 2
Checking data ...data is intact
Released handle 1
Writing to 5 pages for handle 1
  0   1   2   3   4 
Writes OK
Released handle 1
Allocated 1 page to handle 1
Mapping in page for handle 1
Released handle 1
Saved page map using handle 2
Restored page map using handle 2
Released handle 2

MAPPROBE tests completed successfully
rc 0

=== without -v each progress line is a dot after Working
ems pages 6
ems install
run mapprobe
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Working .................................
MAPPROBE tests completed successfully
rc 0

=== a manager before 3.2 is refused
ems version 31
ems install
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 3.1

ERROR: EMS version is prior to 3.2

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 64 of 64 pages free, 1 handles open

=== any other argument ends the run before an EMS call
ems install
ems fail 40 80
run mapprobe -x
rc
run mapprobe -v -q
rc
run mapprobe -a /A -V extra
rc
--- stdout
MAPPROBE Version 2.1

ERROR: Invalid argument

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
MAPPROBE Version 2.1

ERROR: Invalid argument

MAPPROBE failed
rc 1
MAPPROBE Version 2.1

ERROR: Invalid argument

MAPPROBE failed
rc 1

=== a copying manager is a software implementation: the page test is left out
ems pages 6
ems copying
ems install
run mapprobe
rc
run mapprobe -v
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Working ...................Software implementation of EMS detected
All free expanded memory pages will NOT be tested
Use the -A option to test all expanded memory pages
......
MAPPROBE tests completed successfully
rc 0
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... Page 1 ... Page 2 ... Page 3 ... Writes OK
Restored page map using handle 2
Checking data ...data is intact
Set handle name
Released handle 1
Software implementation of EMS detected
All free expanded memory pages will NOT be tested
Use the -A option to test all expanded memory pages
Allocated 1 page to handle 1
Mapping in page for handle 1
Released handle 1
Saved page map using handle 2
Restored page map using handle 2
Released handle 2

MAPPROBE tests completed successfully
rc 0

=== a software implementation with -a still tests every page
ems pages 6
ems copying
ems install
run mapprobe -A -v
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... Page 1 ... Page 2 ... Page 3 ... Writes OK
Restored page map using handle 2
Checking data ...data is intact
Set handle name
Released handle 1
Writing to 5 pages for handle 1
  0   1   2   3   4 
Writes OK
Released handle 1
Allocated 1 page to handle 1
Mapping in page for handle 1
Released handle 1
Saved page map using handle 2
Restored page map using handle 2
Released handle 2

MAPPROBE tests completed successfully
rc 0
ems 6 of 6 pages free, 1 handles open

=== frame at E000 and a larger manager
ems frame E000
ems pages 20
ems install
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: E000
Unallocated pages: 20 Total pages: 20
Working ...............................................
MAPPROBE tests completed successfully
rc 0
ems 20 of 20 pages free, 1 handles open

=== status fails: 80h text
ems pages 8
ems install
ems fail 40 80
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager 
ERROR: EMM Not functional.
EMS error code 80
EMM detected a malfunction in the memory manager software

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== version fails
ems pages 8
ems install
ems fail 46 84
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager 
ERROR: Could not get EMS version.
EMS error code 84

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== page frame fails: the long text
ems pages 8
ems install
ems fail 41 81
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0

ERROR: Could not get EMS page frame
Possible cause: discontiguous page frames specified in CONFIG.SYS
 This configuration is not supported by Larkspur,
 or by most other EMS applications.
 It may work with Scrivel 4.00D2 (May 1989) or later.
 MAPPROBE cannot fully test this configuration.
.
EMS error code 81
EMM detected a malfunction in then expanded memory hardware
Diagnostics should be run on the expanded memory system to
determine the source of the problem

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== page count fails
ems pages 8
ems install
ems fail 42 80
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000

ERROR: Could not get unallocated page count.
EMS error code 80
EMM detected a malfunction in the memory manager software

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== no handles for A: 85h text
ems pages 8
ems install
ems fail 43 85
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working 
ERROR: Could not allocate 4 pages
Probable cause: insufficient free expanded memory.
EMS error code 85
No handles are current available - all assignable handles are in use
MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== B cannot be allocated, A is given back
ems pages 8
ems install
ems fail 43 88 2
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working .
ERROR: Could not allocate 1 page
Probable cause: insufficient free expanded memory.
EMS error code 88

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== mapping A fails, both handles given back
ems pages 8
ems install
ems fail 44 8B
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ...
ERROR: Map handle page failed.
EMS error code 8B

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== saving the map fails
ems pages 8
ems install
ems fail 47 8C
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ........
ERROR: Could not save page map.
EMS error code 8C

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== restoring the map fails
ems pages 8
ems install
ems fail 48 8E 1
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ...............
ERROR: Could not restore page map.
EMS error code 8E

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== naming the handle fails
ems pages 8
ems install
ems fail 53 A1
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working .................
ERROR: Could not set handle name.
EMS error code A1

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== releasing A fails
ems pages 8
ems install
ems fail 45 83 1
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ..................
ERROR: Could not release EMS handle.
EMS error code 83

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== second page count fails
ems pages 8
ems install
ems fail 42 80 2
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ...................
ERROR: Could not get unallocated page count.
EMS error code 80
EMM detected a malfunction in the memory manager software

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== allocating every free page fails
ems pages 8
ems install
ems fail 43 88 3
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ...................
ERROR: Could not allocate memory.
EMS error code 88

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== a page of the all-pages test cannot be mapped
ems pages 8
ems install
ems fail 44 8A 9
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ....................
ERROR: Map handle page failed.
EMS error code 8A

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== releasing T fails
ems pages 8
ems install
ems fail 45 80 2
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ............................
ERROR: Could not release EMS handle.
EMS error code 80
EMM detected a malfunction in the memory manager software

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== the fourth allocation fails: a test failure, exit code 1
ems pages 8
ems install
ems fail 43 88 4
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working .............................
ERROR: Could not allocate 1 page

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 8 of 8 pages free, 1 handles open

=== releasing D fails
ems pages 8
ems install
ems fail 45 83 3
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ...............................
ERROR: Could not release EMS handle.
EMS error code 83

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== the second save fails
ems pages 8
ems install
ems fail 47 8D 2
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ................................
ERROR: Could not save page map.
EMS error code 8D

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== the second restore fails: the driver hint
ems pages 8
ems install
ems fail 48 80 2
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working .................................
ERROR: Could not restore page map
Probable cause: errors in the Korvex 4.00 or 4.01 QUANDRV.SYS driver.
EMS error code 80
EMM detected a malfunction in the memory manager software

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== releasing B fails
ems pages 8
ems install
ems fail 45 83 4
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ..................................
ERROR: Could not release EMS handle.
EMS error code 83

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 8 of 8 pages free, 1 handles open

=== a restore that restores nothing: data does not match
ems pages 8
ems install
ems fail 48 00
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ................
ERROR: Data does not match
Possible cause: EMS was configured to overlay ROM

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 8 of 8 pages free, 1 handles open

=== a failure in verbose mode gives no hint line
ems pages 8
ems install
ems fail 44 8B 2
run mapprobe -v
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... 
ERROR: Map handle page failed.
EMS error code 8B

MAPPROBE failed
rc 2

=== not enough free pages for A
ems pages 3
ems install
run mapprobe
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 3 Total pages: 3
Working 
ERROR: Could not allocate 4 pages
Probable cause: insufficient free expanded memory.
EMS error code 87

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2

=== only one assignable handle
ems handles 2
ems install
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 64 Total pages: 64
Working .
ERROR: Could not allocate 1 page
Probable cause: insufficient free expanded memory.
EMS error code 85
No handles are current available - all assignable handles are in use
MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
ems 64 of 64 pages free, 1 handles open

=== a stuck byte in A's first page: overlaid ROM at the window's segment
ems pages 8
ems stuck 0 10 FF
ems install
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ....
ERROR: Could not write to EMS page at segment D000
ERROR: Possible cause: EMS was configured to overlay ROM

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 8 of 8 pages free, 1 handles open

=== a window that ignores writes
ems pages 8
ems rom 2
ems install
run mapprobe -v
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... 
ERROR: Could not write to EMS page at segment D800
ERROR: Possible cause: EMS was configured to overlay ROM

MAPPROBE failed
rc 1
ems 8 of 8 pages free, 1 handles open

=== a stuck byte in B's page: defective memory chip
ems pages 8
ems stuck 4 3FFF 00
ems install
run mapprobe -v
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... 
ERROR: Could not write to EMS page 
ERROR: Possible cause: defective memory chip

MAPPROBE failed
rc 1
ems 8 of 8 pages free, 1 handles open

=== a stuck byte in a page only the all-pages test reaches: bad memory chip
ems pages 8
ems stuck 6 0 55
ems install
run mapprobe
rc
ems status
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 8 Total pages: 8
Working ..........................
ERROR: Could not write to EMS page 
ERROR: Possible cause: bad memory chip

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 8 of 8 pages free, 1 handles open

=== each run starts afresh: a failed run leaves the next one healthy
ems pages 6
ems install
ems fail 44 8B 1
run mapprobe
rc
run mapprobe
rc
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Working ...
ERROR: Map handle page failed.
EMS error code 8B

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 2
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 6 Total pages: 6
Working .................................
MAPPROBE tests completed successfully
rc 0
