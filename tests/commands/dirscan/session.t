DIRSCAN in pcsim sessions with the resident REXX stand-in: the listing into stem variables and
onto the console stack, and each failure of the resident REXX with its message and exit code.

=== STEM with HEADER: the header is variable 1, variable 0 counts it too
install rxint
run dirscan *.TXT ( STEM FILES. HEADER S
rc
vars
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
rc 0
FILES.1 = "Name     Ext     Size"
FILES.2 = "ONE      TXT        4"
FILES.3 = "TWO      TXT        6"
FILES.0 = "3"

=== STEM with sorting numbers the sorted entries
install rxint
run dirscan *.TXT ( STEM F. SORTD SIZE FTYPE
vars
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
F.1 = "TWO      TXT"
F.2 = "ONE      TXT"
F.0 = "2"

=== STEM with HEADER and sorting: the header stays variable 1, the sorted entries follow
install rxint
run dirscan *.TXT ( STEM F. HEADER SORTD SIZE FN
vars
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
F.1 = "Name"
F.2 = "TWO"
F.3 = "ONE"
F.0 = "3"

=== STACK and FIFO stack each line in order; LIFO stacks them in front
install rxint
run dirscan *.TXT ( STACK FNAME
rc
stack
stack clear
run dirscan *.TXT ( LIFO FN
stack
stack clear
run dirscan *.TXT ( LIFO FIFO FN
stack
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
rc 0
"ONE"
"TWO"
"TWO"
"ONE"
"ONE"
"TWO"

=== a stack that fills part-way: error 117
install rxint
rxint capacity 5
run dirscan *.TXT ( FIFO FNAME
rc
stack
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
rc 36
"ONE"
"T"
--- stderr
DIRSCAN Error 117: Stack full

=== nothing found: stem variable 0 is 0, nothing is written, exit 28
install rxint
run dirscan NONE.XYZ ( STEM F.
rc
vars
run dirscan NONE.XYZ ( FIFO
rc
--- stdout
rc 28
F.0 = "0"
rc 28

=== the resident REXX's failures, each with its message and exit code
install rxint
rxint inactive
run dirscan ( STEM F.
rc
rxint ok
rxint flags 08
run dirscan ( STEM F.
rc
rxint ok
rxint pool FFFD
run dirscan ( STEM F.
rc
rxint ok
rxint pool FFFE
run dirscan ( STEM F.
rc
rxint ok
rxint stackmanager none
run dirscan ( FIFO
rc
--- file ONE.TXT
one
--- stdout
rc 99
rc 24
rc 24
rc 36
rc 36
--- stderr
DIRSCAN Error 112: REXX not active
DIRSCAN Error 116: Invalid REXX variable name used
DIRSCAN Error 114: Missing or invalid option
DIRSCAN Error 167: Out of memory
DIRSCAN Error 109: Stack Manager not loaded

=== the locator's statuses end DIRSCAN with exit code 36
install rxint
env RXINT=3F
run dirscan ( STEM F.
rc
env RXINT=7C
run dirscan ( FIFO
rc
--- stdout
rc 36
rc 36
--- stderr
DIRSCAN Error 101: RXINT environment setting invalid
DIRSCAN Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== the stem name is used as typed, not upper-cased
install rxint
run dirscan *.TXT ( stem files. fn
vars
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
files.1 = "ONE"
files.2 = "TWO"
files.0 = "2"

=== stem and stack output together are refused once the resident REXX has answered
install rxint
run dirscan ( STEM F. FIFO
rc
vars
stack
--- file ONE.TXT
one
--- stdout
rc 24
--- stderr
DIRSCAN Error 114: Missing or invalid option

=== the header goes onto the stack first: FIFO keeps it in front, LIFO puts it behind
install rxint
run dirscan *.TXT ( FIFO H FN
stack
stack clear
run dirscan *.TXT ( LIFO H FN
stack
--- file ONE.TXT
one
--- file TWO.TXT
three
--- stdout
"Name"
"ONE"
"TWO"
"TWO"
"ONE"
"Name"

=== an interrupt that belongs to another program
install ems
env RXINT=67
run dirscan ( STEM F.
rc
--- stdout
rc 36
--- stderr
DIRSCAN Error 102: REXX interrupt in use by another program

=== ENVVAR searches the directories of a variable set in the session
install rxint
env TOOLS=bin;\SUB
run dirscan *.TXT ( ENVVAR TOOLS STEM F. FILEID
vars
--- file ONE.TXT
one
--- file BIN/TOOL.TXT
tool
--- file SUB/INNER.TXT
inner
--- stdout
F.1 = "C:\ONE.TXT"
F.2 = "C:\BIN\TOOL.TXT"
F.3 = "C:\SUB\INNER.TXT"
F.0 = "3"

=== return flags are read by their bits; a Stack Manager answering 1 is there too
install rxint
rxint flags 0C
run dirscan ( STEM F.
rc
rxint ok
rxint flags 04
run dirscan ( STEM F. FN
rc
rxint ok
run dirscan ( STEM A-B.
rc
rxint stackmanager 1
run dirscan *.TXT ( FIFO FN
rc
stack
--- file ONE.TXT
one
--- stdout
rc 24
rc 0
rc 24
rc 0
"ONE"
--- stderr
DIRSCAN Error 116: Invalid REXX variable name used
DIRSCAN Error 116: Invalid REXX variable name used
