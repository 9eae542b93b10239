VARVAULT's commands on the groups of the VARVAULT Manager: select, set and setl, list, get, put,
stack, grplist, grpstack and purge, each run as a command of its own in one session.

=== select a group, set two variables, list them newest first
install rxint
run varvault select PROJ
run varvault set A 1 B 2
run varvault list
rc
--- stdout
SELECTED TABLE IS: PROJ
 B=2
 A=1
rc 0

=== select with a command leaves the current group; select alone makes UNNAMED current
install rxint
run varvault select PROJ
run varvault select OTHER set Q 9
run varvault select OTHER list
run varvault list
run varvault select
run varvault list
vault show
--- stdout
SELECTED TABLE IS: OTHER
 Q=9
SELECTED TABLE IS: PROJ
SELECTED TABLE IS: UNNAMED
vault at 04D8:0000: memory 02D7:0000 8K, drive C, initialized 1, group "UNNAMED"

=== command words and names are case-blind; a value set again replaces the old one
install rxint
run varvault SET a 1
run varvault Set A 2 b
run varvault LIST
run varvault list a NOSUCH b
--- stdout
SELECTED TABLE IS: UNNAMED
 B=
 A=2
SELECTED TABLE IS: UNNAMED
 A=2
 B=

=== setl keeps the rest of the line exactly; setl with no value stores an empty one
install rxint
run varvault setl T   two  blanks (and more)
run varvault setl E
run varvault list
--- stdout
SELECTED TABLE IS: UNNAMED
 E=
 T=  two  blanks (and more)

=== get copies values into REXX variables (a missing one is empty); put stores them
install rxint
run varvault set A 1
run varvault get a NOSUCH
var A
var NOSUCH
var in = 'from the program'
run varvault select P put in
run varvault select P list
--- stdout
A = "1"
NOSUCH = ""
SELECTED TABLE IS: P
 IN=from the program

=== a put of an unset variable stores the empty value, not what a failed fetch left
install rxint
run varvault set GONE old
run varvault put gone
run varvault list
--- stdout
SELECTED TABLE IS: UNNAMED
 GONE=

=== stack: the values come off in the order given, a missing one as an empty line
install rxint
run varvault set A 1 B 2 C 3
run varvault stack A NONE C
stack
--- stdout
"1"
""
"3"

=== grplist newest group first; grpstack comes off oldest first, then an empty line
install rxint
run varvault select ONE set X 1
run varvault select TWO set X 2
run varvault grplist
run varvault grpstack
stack
--- stdout
TWO
ONE
UNNAMED
"UNNAMED"
"ONE"
"TWO"
""

=== purge alone leaves only UNNAMED; after select it empties that group only
install rxint
run varvault select ONE set X 1
run varvault select TWO set Y 2
run varvault select TWO purge
run varvault grplist
run varvault select TWO list
run varvault select ONE list
run varvault purge
run varvault grplist
--- stdout
TWO
ONE
UNNAMED
SELECTED TABLE IS: TWO
SELECTED TABLE IS: ONE
 X=1
UNNAMED

=== a replayed init never runs again; init alone reloads from the files
install rxint
run varvault setp KEPT yes
run varvault set LOST soon
run varvault init
run varvault list
--- stdout
SELECTED TABLE IS: UNNAMED
 KEPT=yes

=== a group is upper-cased wherever it is named; 63 characters fit the current group
install rxint
run varvault select proj set a 1
run varvault select Proj list
run varvault select ggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
rc
run varvault list
--- stdout
SELECTED TABLE IS: PROJ
 A=1
rc 0
SELECTED TABLE IS: GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG

=== stack without names does nothing; a stack that fills part-way is 117
install rxint
run varvault stack
rc
run varvault set C 3 D 4
rxint capacity 3
run varvault stack C D
rc
--- stdout
rc 0
rc 117
--- stderr
VARVAULT Error 117: Stack full
