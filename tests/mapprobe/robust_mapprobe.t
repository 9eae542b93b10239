mapprobe against a manager whose answers cannot be used as they stand.

=== a page frame in conventional memory is refused before any window is written
ems pages 8
ems install
ems fail 41 0 1
run mapprobe
rc
ems status
peek 0000:0084 4
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: 0

ERROR: Page frame is not in the adapter area
Probable cause: the Expanded Memory Manager returned an invalid page frame segment

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
rc 1
ems 8 of 8 pages free, 1 handles open
10 02 00 01
