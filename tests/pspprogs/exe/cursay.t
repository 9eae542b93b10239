The program's own executable boots a machine with no REXX caller.

=== cursay from the shell has no REXX block
--- args hello world
--- rc 255
