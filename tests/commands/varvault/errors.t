VARVAULT's failures, each with its message and its number as the exit code: the resident REXX,
the Manager, EMS, the variable pool, the Stack Manager, a full memory and bad command words.

=== no resident REXX: 103 on two lines; RXINT=3F: 101; another program's interrupt: 102
run varvault list
rc
install rxint
env RXINT=3F
run varvault list
rc
env RXINT=7C
poke 0:1F0 00 10 00 20
run varvault list
rc
--- stdout
rc 103
rc 101
rc 102
--- stderr
VARVAULT Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it
VARVAULT Error 101: RXINT environment setting invalid
VARVAULT Error 102: REXX interrupt in use by another program

=== the Manager not loaded: 115
install rxint
vault unload
run varvault list
rc
--- stdout
rc 115
--- stderr
VARVAULT Error 115: VARVAULT Manager not loaded

=== no command, an unknown or misplaced one: 114
install rxint
run varvault
rc
run varvault bogus
rc
run varvault select PROJ grplist
rc
run varvault select PROJ init
rc
run varvault select GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG list
rc
--- stdout
rc 114
rc 114
rc 114
rc 114
rc 114
--- stderr
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option

=== a store without a name: 114, and nothing is stored
install rxint
run varvault set
rc
run varvault setp
rc
run varvault select PROJ sets
rc
run varvault setl
rc
run varvault setlp
rc
run varvault setpl  
rc
run varvault setls
rc
run varvault setsl
rc
run varvault put
rc
run varvault putp
rc
run varvault puts
rc
run varvault grplist
--- stdout
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
rc 114
UNNAMED
--- stderr
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option
VARVAULT Error 114: Missing or invalid option

=== the variable pool: none (112), out of memory (113), a bad name (116), a value too long (132)
install rxint
run varvault set A 1
rxint pool none
run varvault get A
rc
rxint ok
rxint pool FFFD
run varvault get A
rc
rxint ok
rxint pool FFFE
run varvault get A
rc
rxint ok
run varvault get 1abc
rc
var LONG = 'vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv'
var SHORT = 'fits'
run varvault put LONG SHORT
rc
run varvault list SHORT
--- stdout
rc 112
rc 112
rc 113
rc 116
rc 132
SELECTED TABLE IS: UNNAMED
 SHORT=fits
--- stderr
VARVAULT Error 112: REXX not active
VARVAULT Error 112: REXX not active
VARVAULT Error 113: VARVAULT storage exhausted
VARVAULT Error 116: Invalid REXX variable name used
VARVAULT Error 132: Truncated

=== the Stack Manager absent (109), the stack full (117)
install rxint
run varvault set A 1
rxint stackmanager none
run varvault stack A
rc
rxint ok
rxint capacity 1
run varvault stack A
rc
--- stdout
rc 109
rc 117
--- stderr
VARVAULT Error 109: Stack Manager not loaded
VARVAULT Error 117: Stack full

=== a full memory: 113, and the value set before keeps its old text
install rxint
vault load 1
run varvault set A old
run varvault setl B bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
run varvault setl C cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
run varvault setl D dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
run varvault setl E eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee
run varvault setl F ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff
run varvault setl G gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
run varvault setl H hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh
rc
run varvault setl A nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
rc
run varvault list A
--- stdout
rc 113
rc 113
SELECTED TABLE IS: UNNAMED
 A=old
--- stderr
VARVAULT Error 113: VARVAULT storage exhausted
VARVAULT Error 113: VARVAULT storage exhausted

=== the area in expanded memory: mapped before use; a failing map is 169
install rxint
ems install
vault load 20 ems
run varvault select E set A 1
run varvault select E list
ems fail 44 80
run varvault select E list
rc
--- stdout
SELECTED TABLE IS: E
 A=1
rc 169
--- stderr
VARVAULT Error 169: Error accessing EMS memory
