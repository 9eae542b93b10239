cursay called as a REXX external function: text at the cursor, wrapping, scrolling, control
characters, and its exit codes for unsuitable arguments.

=== text at the cursor, cursor moved behind it
setcursor 3 10
call cursay 'Hi there'
screen
cursor
attrs 3 9 10
--- stdout
rc 0 result "0"
00|
01|
02|
03|          Hi there
cursor 3 18
07 07 07 07 07 07 07 07 07 07

=== attribute argument, also with blanks around it
call cursay 'AB', 30
call cursay 'CD', ' 12 '
attrs 0 0 4
--- stdout
rc 0 result "0"
rc 0 result "0"
1E 1E 0C 0C

=== a line longer than the row wraps to the next
setcursor 0 77
call cursay 'abcde'
screen
cursor
--- stdout
rc 0 result "0"
00|                                                                             abc
01|de
cursor 1 2

=== last cell of the screen without scrolling: one character is written, one is left
setcursor 24 79
call cursay 'XY'
cursor
peek B800:0F9E 2
--- stdout
rc 0 result "1"
cursor 24 79
58 07

=== a long text stops at the screen's end and reports what is left
setcursor 24 70
call cursay '0123456789abcdef'
--- stdout
rc 0 result "6"

=== scrolling with a scroll attribute keeps writing on the last row
put 0 0 'top line'
put 24 0 'bottom line'
setcursor 24 79
call cursay 'XY', , 31
screen
cursor
attrs 24 0 2
--- stdout
rc 0 result "0"
00|
01|
02|
03|
04|
05|
06|
07|
08|
09|
10|
11|
12|
13|
14|
15|
16|
17|
18|
19|
20|
21|
22|
23|bottom line                                                                    X
24|Y
cursor 24 1
07 1F

=== an empty third argument turns scrolling on with attribute 7
setcursor 24 78
call cursay 'abc', 112, ''
attrs 24 0 2
screen
--- stdout
rc 0 result "0"
70 07
00|
01|
02|
03|
04|
05|
06|
07|
08|
09|
10|
11|
12|
13|
14|
15|
16|
17|
18|
19|
20|
21|
22|
23|                                                                              ab
24|c

=== bell, backspace, carriage return and line feed
call cursay 'ab' || '08'x || 'c' || '0d0a'x || 'd' || '07'x
screen
cursor
beeps
--- stdout
rc 0 result "0"
00|ac
01|d
cursor 1 1
beeps 1

=== backspace at column 0 goes to the end of the row above, not past the top-left corner
call cursay '08'x || 'Z'
setcursor 2 0
call cursay '08'x || 'W'
screen
--- stdout
rc 0 result "0"
rc 0 result "0"
00|Z
01|                                                                               W

=== an empty text writes nothing and returns 0
call cursay ''
call cursay , 12
cursor
--- stdout
rc 0 result "0"
rc 0 result "0"
cursor 0 0

=== 50-row screen: the last row is 49
video rows 50
setcursor 49 79
call cursay 'XY'
setcursor 48 79
call cursay 'XY'
--- stdout
rc 0 result "1"
rc 0 result "0"

=== a colour adapter without EGA has 25 rows, whatever the data area says
video adapter cga
poke 0040:0084 31
setcursor 24 79
call cursay 'XY'
--- stdout
rc 0 result "1"

=== unsuitable arguments end with exit code 1 and no result
call cursay
call cursay 'a', 1, 2, 3
call cursay 'a', '1 2'
call cursay 'a', -1
call cursay 'a', 256
call cursay 'a', 65537
call cursay 'a', 'x'
call cursay 'a', 7, 300
call cursay 'a', 7, '1 2'
screen
--- stdout
rc 1
rc 1
rc 1
rc 1
rc 1
rc 1
rc 1
rc 1
rc 1

=== attribute 255 and 0 are accepted
call cursay 'a', 255
call cursay 'b', 0
attrs 0 0 2
--- stdout
rc 0 result "0"
rc 0 result "0"
FF 00

=== started without a REXX block: exit code 255
run cursay hello
rc
run scrclear
rc
--- stdout
rc 255
rc 255
