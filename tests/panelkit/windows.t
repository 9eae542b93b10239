PANELKIT's window functions in pcsim sessions, checked against the screen: opening, writing,
borders, reading cells, closing with the screen restored, and the arguments they refuse.

=== a window of 3 by 10 in attribute 1Fh, its size, and the screen restored when it closes
install rxint
run panelkit /q
fill '.' 07
call W_OPEN 1,1,3,10,31
attrs 0 0 11
attrs 2 0 11
peek B800:0000 22
call w_size 1
call w_close 1
peek B800:0000 22
peek B800:0140 22
--- stdout
code 0 result "1"
1F 1F 1F 1F 1F 1F 1F 1F 1F 1F 07
1F 1F 1F 1F 1F 1F 1F 1F 1F 1F 07
20 1F 20 1F 20 1F 20 1F 20 1F 20 1F 20 1F 20 1F 20 1F 20 1F 2E 07
code 0 result "3 10"
code 0 result "1"
2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07
2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07 2E 07

=== counts and kinds are checked before a function runs; unknown windows are code 4
install rxint
run panelkit /q
call w_open 1,1,3,10
call w_close 1,2
call w_attr 1,1,1,x,7
call w_size 2
call w_close 51
call w_size 1
--- stdout
code 0 result "1"
code 2
code 3
code 4
code 4
code 0 result "3 10"

=== fifty windows, then the fifty-first is refused with an empty result
install rxint
run panelkit /q /s63
call w_open 1,1,1,1
call w_open 1,2,1,1
call w_open 1,3,1,1
call w_open 1,4,1,1
call w_open 1,5,1,1
call w_open 1,6,1,1
call w_open 1,7,1,1
call w_open 1,8,1,1
call w_open 1,9,1,1
call w_open 1,10,1,1
call w_open 2,1,1,1
call w_open 2,2,1,1
call w_open 2,3,1,1
call w_open 2,4,1,1
call w_open 2,5,1,1
call w_open 2,6,1,1
call w_open 2,7,1,1
call w_open 2,8,1,1
call w_open 2,9,1,1
call w_open 2,10,1,1
call w_open 3,1,1,1
call w_open 3,2,1,1
call w_open 3,3,1,1
call w_open 3,4,1,1
call w_open 3,5,1,1
call w_open 3,6,1,1
call w_open 3,7,1,1
call w_open 3,8,1,1
call w_open 3,9,1,1
call w_open 3,10,1,1
call w_open 4,1,1,1
call w_open 4,2,1,1
call w_open 4,3,1,1
call w_open 4,4,1,1
call w_open 4,5,1,1
call w_open 4,6,1,1
call w_open 4,7,1,1
call w_open 4,8,1,1
call w_open 4,9,1,1
call w_open 4,10,1,1
call w_open 5,1,1,1
call w_open 5,2,1,1
call w_open 5,3,1,1
call w_open 5,4,1,1
call w_open 5,5,1,1
call w_open 5,6,1,1
call w_open 5,7,1,1
call w_open 5,8,1,1
call w_open 5,9,1,1
call w_open 5,10,1,1
call w_open 6,1,1,1
call w_close 17
call w_open 6,1,1,1
--- stdout
code 0 result "1"
code 0 result "2"
code 0 result "3"
code 0 result "4"
code 0 result "5"
code 0 result "6"
code 0 result "7"
code 0 result "8"
code 0 result "9"
code 0 result "10"
code 0 result "11"
code 0 result "12"
code 0 result "13"
code 0 result "14"
code 0 result "15"
code 0 result "16"
code 0 result "17"
code 0 result "18"
code 0 result "19"
code 0 result "20"
code 0 result "21"
code 0 result "22"
code 0 result "23"
code 0 result "24"
code 0 result "25"
code 0 result "26"
code 0 result "27"
code 0 result "28"
code 0 result "29"
code 0 result "30"
code 0 result "31"
code 0 result "32"
code 0 result "33"
code 0 result "34"
code 0 result "35"
code 0 result "36"
code 0 result "37"
code 0 result "38"
code 0 result "39"
code 0 result "40"
code 0 result "41"
code 0 result "42"
code 0 result "43"
code 0 result "44"
code 0 result "45"
code 0 result "46"
code 0 result "47"
code 0 result "48"
code 0 result "49"
code 0 result "50"
code 0 result ""
code 0 result "1"
code 0 result "17"

=== thirty rows asked at row 21 of 25: five visible, the buffer keeps thirty
install rxint
run panelkit /q
call w_open 21,1,30,80
call w_size 1
call w_put 1,30,1,'last row'
call w_scrread 1,30,1,8
--- stdout
code 0 result "1"
code 0 result "5 80"
code 0 result "1"
code 0 result "last row"

=== a buffer one block cannot hold is refused with a code, and nothing is written
install rxint
run panelkit /q
call w_open 1,1,10,10,7,256,128
call w_open 1,1,10,10,7,128,255
call w_open 0,1,10,10
call w_open 1,0,10,10
call w_open 30,1,10,10
call w_open 1,1,0,10
mem
--- stdout
code 4
code 0 result ""
code 4
code 4
code 0 result ""
code 0 result ""
0200 M 0201 0010 COMMAND
0211 M 0201 0080
0292 M dos 0002
0295 M dos 0040
02D6 M dos 0200
04D7 M dos 0006
04DE M 04E4 0004
04E3 M 04E4 0800 PANELKIT
0CE4 Z free 931B

=== text, padding, widths and rows outside the buffer
install rxint
run panelkit /q
call w_open 2,3,3,12,7
call w_put 1,1,2,'abcdefghijklmnop'
call w_put 1,2,1,'xy',6,,'*'
call w_put 1,0,1,'never'
call w_put 1,9,1,'never'
call w_scrwrite 1,3,10,'wrapped'
screen
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
00|
01|   abcdefghijk
02|  xy****
03|           wra

=== borders: double lines by default, every style, and a style outside 0 to 2
install rxint
run panelkit /q
call w_open 1,1,4,6
call w_border 1
call w_open 1,8,4,6
call w_border 2,1,1,1,1
call w_open 1,15,4,6
call w_border 3,0,0,0,0
call w_open 1,22,4,6
call w_border 4,2,1,2,1
call w_border 4,3
call w_border 4,1,1,1,1,x
screen
peek B800:0000 2
peek B800:000A 2
peek B800:01E0 2
peek B800:01EA 2
peek B800:0002 2
peek B800:00A0 2
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "2"
code 0 result "1"
code 0 result "3"
code 0 result "1"
code 0 result "4"
code 0 result "1"
code 6
code 3
00|╔════╗ ┌────┐        ╒════╕
01|║    ║ │    │        │    │
02|║    ║ │    │        │    │
03|╚════╝ └────┘        ╘════╛
C9 07
BB 07
C8 07
BC 07
CD 07
BA 07

=== cells read as text, attributes or both; in the result buffer up to 256 bytes, else in a DOS block
install rxint
run panelkit /q
call w_open 1,1,10,40,31
call w_put 1,1,1,'ab'
call w_scrread 1,1,1,2,'b'
call w_scrread 1,1,1,3,'a'
call w_scrread 1,1,1,3
call w_scrread 1,1,1,-1
call w_scrread 1,1,1,3,'x'
call w_scrread 1,1,1,0
call w_scrread 1,10,40,5
call w_scrread 1,11,1,5
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result '611F621F'x
code 0 result '1F1F1F'x
code 0 result "ab "
code 3
code 4
code 0 result ""
code 0 result " "
code 0 result ""

=== cells written as text, attributes or both, running on into the next row
install rxint
run panelkit /q
call w_open 1,1,2,4,7
call w_scrput 1,1,3,'xyz'
call w_scrput 1,1,1,'1F1F'x,'a'
call w_scrput 1,2,2,'41704270'x,'B'
call w_scrput 1,1,1,'q','z'
screen
attrs 0 0 4
attrs 1 0 4
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 4
00|  xy
01|zAB
1F 1F 07 07
07 70 70 07

=== attributes, clearing and moving
install rxint
run panelkit /q
fill '.' 07
call w_open 1,1,3,5,7
call w_put 1,2,1,'hello'
call w_attr 1,2,2,3,112
attrs 1 0 5
call w_clear 1,7,'-',2,2,1,2
call w_move 1,3,3
call w_move 1,24,1
call w_move 1,0,1
screen
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
07 70 70 70 07
code 0 result "1"
code 0 result "1"
code 0 result "0"
code 4
00|................................................................................
01|................................................................................
02|..     .........................................................................
03|..h--lo.........................................................................
04|..     .........................................................................
05|................................................................................
06|................................................................................
07|................................................................................
08|................................................................................
09|................................................................................
10|................................................................................
11|................................................................................
12|................................................................................
13|................................................................................
14|................................................................................
15|................................................................................
16|................................................................................
17|................................................................................
18|................................................................................
19|................................................................................
20|................................................................................
21|................................................................................
22|................................................................................
23|................................................................................
24|................................................................................

=== hiding with and without restoring the screen, and showing again
install rxint
run panelkit /q
fill '.' 07
call w_open 1,1,2,4,7
call w_put 1,1,1,'abcd'
call w_hide 1
peek B800:0000 8
call w_put 1,2,1,'efgh'
call w_unhide 1
peek B800:0000 8
peek B800:00A0 8
call w_hide 1,'n'
peek B800:0000 8
call w_hide 1,'q'
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
2E 07 2E 07 2E 07 2E 07
code 0 result "1"
code 0 result "1"
61 07 62 07 63 07 64 07
65 07 66 07 67 07 68 07
code 0 result "1"
61 07 62 07 63 07 64 07
code 4

=== w_keys: settings in turn, a bad letter stops them; w_scroll and w_cursor do nothing
install rxint
run panelkit /q
call w_open 1,1,3,10
call w_keys 1,'X'
call w_keys 1,'J','X'
call w_keys 1,'n','l','e'
call w_keys 1,,,'q'
call w_keys 2
call w_scroll 1,-1,5
call w_cursor 1
--- stdout
code 0 result "1"
code 4 result "1"
code 4 result "1"
code 0 result "1"
code 4 result "1"
code 4 result "1"
code 0 result ""
code 0 result ""

=== fields: names, widths and places
install rxint
run panelkit /q
call w_open 1,1,3,10
call w_field 1,'name',1,1,5
call w_field 1,'1st',1,1,5
call w_field 1,'.x',1,1,5
call w_field 1,'my field',1,1,5
call w_field 1,'wide',1,1,251
call w_field 1,'none',1,1,0
call w_field 1,'far',4,1,5
call w_unfield 1,'NAME'
call w_unfield 1,'name'
--- stdout
code 0 result "1"
code 0 result "1"
code 4
code 4
code 4
code 4
code 4
code 0 result "0"
code 0 result "1"
code 6
