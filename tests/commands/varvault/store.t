VARVAULT's store files on the manager's drive: lines appended by the p and s forms, the
closing Ctrl-Z, the replay when the manager was loaded again (with the lasting file rewritten
and its old version kept), values that hold line ends, and stores that cannot be written.

=== setp appends "select PROJ setl X hello" with CR LF, and the file again ends in one Ctrl-Z
install rxint
run varvault select PROJ
run varvault setp X hello
rc
run varvault setpl Y hello world
run varvault sets S1 a S2 b
run varvault select PROJ list
--- stdout
rc 0
SELECTED TABLE IS: PROJ
 S2=b
 S1=a
 Y=hello world
 X=hello
--- expect lasting.vvt esc nonl
select PROJ setl X hello\r\nselect PROJ setl Y hello world\r\n\x1a
--- expect session.vvt esc nonl
select PROJ setl S1 a\r\nselect PROJ setl S2 b\r\n\x1a

=== the forms that store and the file each writes to; put, set and setl write none
install rxint
var V = 'from rexx'
run varvault putp V
run varvault puts V
run varvault setlp L lasting text
run varvault setls M session text
run varvault setsl N more session
run varvault put V
run varvault set W 1
run varvault setl Z 2
--- expect lasting.vvt esc nonl
select UNNAMED setl V from rexx\r\nselect UNNAMED setl L lasting text\r\n\x1a
--- expect session.vvt esc nonl
select UNNAMED setl V from rexx\r\nselect UNNAMED setl M session text\r\nselect UNNAMED setl N more session\r\n\x1a

=== the manager loaded again: every group comes back in its order, the lasting file is rewritten
install rxint
run varvault select PROJ setp A 1 B 2
run varvault select OTHER setp C 3
run varvault select PROJ setp A 
run varvault select PROJ sets S session
vault unload
vault load
run varvault grplist
run varvault select PROJ list
run varvault select OTHER list
vault show
--- stdout
OTHER
PROJ
UNNAMED
SELECTED TABLE IS: PROJ
 S=session
 B=2
 A=
SELECTED TABLE IS: OTHER
 C=3
vault at 04D8:0000: memory 02D7:0000 8K, drive C, initialized 1, group "UNNAMED"
--- expect lasting.bak esc nonl
select PROJ setl A 1\r\nselect PROJ setl B 2\r\nselect OTHER setl C 3\r\nselect PROJ setl A \r\n\x1a
--- expect lasting.vvt esc nonl
select PROJ setl B 2\r\nselect OTHER setl C 3\r\n\x1a
--- expect session.vvt esc nonl
select PROJ setl S session\r\n\x1a

=== a second reload keeps the same order
install rxint
run varvault set FIRST 1
run varvault setp A 1 B 2
run varvault select G setp C 3
vault unload
vault load
run varvault grplist
vault unload
vault load
run varvault grplist
run varvault list
--- stdout
G
UNNAMED
G
UNNAMED
SELECTED TABLE IS: UNNAMED
 B=2
 A=1

=== values with CR, LF, Ctrl-Z and "%" are encoded in the file and come back whole
install rxint
var V = 'line one'||'0d0a'x||'line two'||'1a'x||' 100%0D'
run varvault putp V
vault unload
vault load
run varvault get V
var V
--- stdout esc
V = "line one\r\nline two\x1a 100%0D"
--- expect lasting.vvt esc nonl
select UNNAMED setl V line one%0D%0Aline two%1A 100%250D\r\n\x1a

=== replay: an init line does not start another replay; lines of any length run whole
install rxint
vault unload
vault load
run varvault list
run varvault select LONG list
--- file lasting.vvt esc nonl
select G setl A 1\r\ninit\r\nselect G setl B 2\nselect LONG setl V xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n\x1a
--- stdout
SELECTED TABLE IS: UNNAMED
SELECTED TABLE IS: LONG
 V=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

=== a file written by hand, without a closing Ctrl-Z and with LF lines, is read too
install rxint
vault unload
vault load
run varvault select G list
--- file lasting.vvt
select G setl A first
select G setl B second
--- stdout
SELECTED TABLE IS: G
 B=second
 A=first

=== a file edited by hand with blank lines and a line without a name: the rest comes back
install rxint
vault unload
vault load
run varvault select G list
rc
run varvault select G list
rc
--- file lasting.vvt esc nonl
select G setl A first\r\n\r\n   \r\n\tselect G setl\r\nselect G setl B second\r\n\r\n\x1a
--- stdout
SELECTED TABLE IS: G
 B=second
 A=first
rc 0
SELECTED TABLE IS: G
 B=second
 A=first
rc 0

=== a store file that cannot be written is reported; the value stays in memory
install rxint
vault load drive D
run varvault setp X 1
rc
run varvault list
rc
--- stdout
rc 128
SELECTED TABLE IS: UNNAMED
 X=1
rc 0
--- stderr
VARVAULT Error 128: Output error 3 on file: D:\lasting.vvt

=== only a session file: it is replayed and left as it was; an init of a later run replays again
install rxint
run varvault sets A 1
run varvault setls B two words
vault unload
vault load
run varvault set C 3
run varvault list
run varvault init
run varvault list
--- stdout
SELECTED TABLE IS: UNNAMED
 C=3
 B=two words
 A=1
SELECTED TABLE IS: UNNAMED
 B=two words
 A=1
--- expect session.vvt esc nonl
select UNNAMED setl A 1\r\nselect UNNAMED setl B two words\r\n\x1a
