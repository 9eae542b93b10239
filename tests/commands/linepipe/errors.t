LINEPIPE's command line and options: every message of its error table that a session can
bring about, with its exit code, and the REXX-interrupt failures that come before anything else.

=== no resident REXX: 103 on two lines, exit code 36, before the words are looked at
run linepipe
rc
--- stdout
rc 36
--- stderr
LINEPIPE Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== RXINT=3F is below 40h: 101; a handler without the signature: 102
install rxint
env RXINT=3F
run linepipe 1 DISKR X.TXT
rc
env RXINT=7C
poke 0:1F0 00 10 00 20
run linepipe 1 DISKR X.TXT
rc
--- stdout
rc 36
rc 36
--- stderr
LINEPIPE Error 101: RXINT environment setting invalid
LINEPIPE Error 102: REXX interrupt in use by another program

=== the count, the request and the operands
install rxint
run linepipe
rc
run linepipe 5
rc
run linepipe 5 copy X.TXT
rc
run linepipe many DISKR X.TXT
rc
run linepipe 99999999999 DISKR X.TXT
rc
run linepipe 5 DISKR
rc
run linepipe 5 DISKR ( FIFO
rc
run linepipe 5 DISKW
rc
run linepipe 1 DISKR X.TXT 1 2 3 4
rc
run linepipe 1 DISKR X.TXT first
rc
run linepipe 1 DISKR X.TXT ( ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((
rc
run linepipe 5
rc
--- stdout
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
rc 24
--- stderr
LINEPIPE Error 118: Required parameter omitted
LINEPIPE Error 118: Required parameter omitted
LINEPIPE Error 119: Unsupported LINEPIPE request: copy
LINEPIPE Error 120: Invalid parameter: many

LINEPIPE Error 120: Invalid parameter: 99999999999

LINEPIPE Error 118: Required parameter omitted
LINEPIPE Error 118: Required parameter omitted
LINEPIPE Error 118: Required parameter omitted
LINEPIPE Error 120: Invalid parameter: 4

LINEPIPE Error 120: Invalid parameter: first

LINEPIPE Error 120: Invalid parameter: (

LINEPIPE Error 118: Required parameter omitted


=== option words: abbreviations, values, ranges and conflicts
install rxint
run linepipe 1 DISKR X.TXT ( F /a/
run linepipe 1 DISKR X.TXT ( BOGUS
run linepipe 1 DISKR X.TXT ( VAR V )
run linepipe 1 DISKR X.TXT ( SK
run linepipe 1 DISKR X.TXT ( ZONE 5
run linepipe 1 DISKR X.TXT ( LOC
run linepipe 1 DISKR X.TXT ( CASE
run linepipe 1 DISKR X.TXT ( STEM
run linepipe 1 DISKR X.TXT ( VAR
run linepipe 1 DISKR X.TXT ( M 9 3
run linepipe 1 DISKR X.TXT ( MARGINS 0 3
run linepipe 1 DISKR X.TXT ( Z 1 1025
run linepipe 1 DISKR X.TXT ( ZONE one 5
run linepipe 1 DISKR X.TXT ( CASE X
run linepipe 1 DISKR X.TXT ( FIND /a/ LOCATE /b/
run linepipe 1 DISKR X.TXT ( AVOID /a/ FIND /b/
run linepipe 1 DISKR X.TXT ( VAR V FIFO
run linepipe 1 DISKR X.TXT ( STEM S. LIFO
run linepipe 1 DISKR X.TXT ( VAR V FIND /x/
run linepipe 1 DISKW X.TXT ( STEM S. STRING hello
run linepipe 2 DISKR X.TXT ( VAR V
run linepipe * DISKW X.TXT ( VAR V
rc
--- stdout
rc 24
--- stderr
LINEPIPE Error 125: Invalid LINEPIPE option: F
LINEPIPE Error 125: Invalid LINEPIPE option: BOGUS
LINEPIPE Error 125: Invalid LINEPIPE option: )
LINEPIPE Error 124: Unsupported LINEPIPE option: SK
LINEPIPE Error 129: Value missing after ZONE option
LINEPIPE Error 129: Value missing after LOC option
LINEPIPE Error 129: Value missing after CASE option
LINEPIPE Error 129: Value missing after STEM option
LINEPIPE Error 129: Value missing after VAR option
LINEPIPE Error 134: Value not valid for M option
LINEPIPE Error 134: Value not valid for MARGINS option
LINEPIPE Error 134: Value not valid for Z option
LINEPIPE Error 134: Value not valid for ZONE option
LINEPIPE Error 134: Value not valid for CASE option
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 130: Conflicting options
LINEPIPE Error 131: VAR option with lines >1 is invalid
LINEPIPE Error 131: VAR option with lines >1 is invalid

=== an input file that is not there: 121, silent with NOTYPE; an output file that cannot be made: 123
install rxint
run linepipe 1 DISKR NOSUCH.TXT
rc
run linepipe 1 DISKR NOSUCH.TXT ( NOTYPE
rc
run linepipe 1 DISKW NODIR\OUT.TXT ( STRING x
rc
--- stdout
rc 28
rc 28
rc 28
--- stderr
LINEPIPE Error 121: Unable to open input file: NOSUCH.TXT
LINEPIPE Error 123: Unable to open output file: NODIR\OUT.TXT

=== the console stack and the variable pool refuse: 122, 109, 112, 132, 133, 150
install rxint
rxint capacity 3
run linepipe 1 DISKR X.TXT
rc
rxint ok
rxint capacity 2048
stack clear
rxint stackmanager none
run linepipe 1 DISKR X.TXT
rc
rxint ok
rxint inactive
run linepipe 1 DISKR X.TXT ( VAR V
rc
rxint ok
rxint flags 04
run linepipe 1 DISKR X.TXT ( VAR V
rc
rxint flags 0C
run linepipe 1 DISKR X.TXT ( VAR V
rc
rxint flags 01
run linepipe 1 DISKR X.TXT ( VAR V
rc
rxint ok
rxint pool FFFE
run linepipe 1 DISKR X.TXT ( STEM S.
rc
rxint ok
run linepipe 1 DISKR X.TXT ( VAR 1abc
rc
--- file x.txt
first line
--- stdout
rc 36
rc 36
rc 36
rc 1
rc 36
rc 36
rc 36
rc 36
--- stderr
LINEPIPE Error 122: Error using console stack
LINEPIPE Error 109: Stack Manager not loaded
LINEPIPE Error 112: REXX not active
LINEPIPE Error 132: Truncated
LINEPIPE Error 133: Invalid variable name
LINEPIPE Error 122: Error using console stack
LINEPIPE Error 150: Error setting REXX variable
LINEPIPE Error 133: Invalid variable name

=== an option word is a prefix at least as long as its minimum; the first row in table order wins
install rxint
# FINI is FINIS (no effect); FIN is FIND, whose target the first line does not begin with.
run linepipe 1 DISKR X.TXT ( FINI
rc
run linepipe 1 DISKR X.TXT ( FIN /b/
rc
# STE is STEM, STR is STRING (the rest is its text); fifo is FIFO.
run linepipe 1 DISKR X.TXT ( STE S.
rc
run linepipe 1 DISKR X.TXT ( fifo STR LIF S C
rc
run linepipe 1 DISKR X.TXT ( LIF
run linepipe 1 DISKR X.TXT ( S
run linepipe 1 DISKR X.TXT ( C
run linepipe 1 DISKR X.TXT ( NOTYP
run linepipe 1 DISKR X.TXT ( STRIPS
rc
var S.1
stack
--- file x.txt
a
b
--- stdout
rc 0
rc 3
rc 0
rc 0
rc 24
S.1 = "a"
"a"
"a"
--- stderr
LINEPIPE Error 125: Invalid LINEPIPE option: LIF
LINEPIPE Error 125: Invalid LINEPIPE option: S
LINEPIPE Error 125: Invalid LINEPIPE option: C
LINEPIPE Error 125: Invalid LINEPIPE option: NOTYP
LINEPIPE Error 125: Invalid LINEPIPE option: STRIPS
