The mapprobe executable boots a fresh machine, which has no expanded-memory manager.

=== mapprobe -v from the shell
--- args -v
--- stdout
MAPPROBE Version 2.1

ERROR: EMM not found
Probable cause: CONFIG.SYS entry for Expanded Memory Manager is incorrect

MAPPROBE failed
--- rc 1

=== a bad option
--- args /x
--- stdout
MAPPROBE Version 2.1

ERROR: Invalid argument

MAPPROBE failed
Use the -V (Verbose) switch for progress messages
--- rc 1
