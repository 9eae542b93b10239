The mapprobe executable boots the configured machine, whose expanded-memory manager is healthy.

=== mapprobe -v from the shell
--- args -v
--- stdout
MAPPROBE Version 2.1
Found Expanded Memory Manager version 4.0
Page frame segment: D000
Unallocated pages: 64 Total pages: 64
Allocated 4 pages to handle 1
Allocated 1 page to handle 2
Processing handle 1: page 0 ... page 1 ... page 2 ... page 3 ... Writes OK
Saved page map using handle 2
Processing handle 2: Page 0 ... Page 1 ... Page 2 ... Page 3 ... Writes OK
Restored page map using handle 2
Checking data ...data is intact
Set handle name
Released handle 1
Writing to 63 pages for handle 1
  0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35  36  37  38  39  40  41  42  43  44  45  46  47  48  49  50  51  52  53  54  55  56  57  58  59  60  61  62 
Writes OK
Released handle 1
Allocated 1 page to handle 1
Mapping in page for handle 1
Released handle 1
Saved page map using handle 2
Restored page map using handle 2
Released handle 2

MAPPROBE tests completed successfully

=== a bad option
--- args /x
--- stdout
MAPPROBE Version 2.1

ERROR: Invalid argument

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
--- rc 1
