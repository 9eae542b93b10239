DIRSCAN run as its own program: a fresh machine whose drive C: is the current directory, and
no resident REXX.

=== the console listing of the current directory
--- args ONE.TXT '(' FTYPE
--- file ONE.TXT
one
--- stdout
ONE      TXT

=== stem output needs the resident REXX
--- args '(' STEM F.
--- stderr
DIRSCAN Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it
--- rc 36

=== a tree below the current directory, with the path column
--- args '*.TXT' '(' TREE FILEID
--- file ONE.TXT
one
--- file SUB/TWO.TXT
two
--- stdout
C:\ONE.TXT
C:\SUB\TWO.TXT

=== an option that matches nothing, quoted as typed
--- args '(' Sizes
--- stderr
DIRSCAN Error 120: Invalid parameter: 'Sizes'
--- rc 24
