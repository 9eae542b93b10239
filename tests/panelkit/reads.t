PANELKIT's reads in pcsim sessions: fields filled from and stored into REXX variables, the key
that ends a read and its activation variables, one-line answers, and the editing keys.

=== activation on: F1 ends the read and is reported with the field
install rxint
run panelkit /q
call w_open 1,1,3,20
call w_field 1,'name',1,1,8
keys 'abc'
key 3B00
call w_read 1,,'F'
vars
--- stdout esc
code 0 result "1"
code 0 result "1"
code 0 result "1"
NAME = "abc"
$activation_key = "\x00;"
_activation_key = "\x00;"
$activation_keyname = "F1"
_activation_keyname = "F1"
$activation_field = "NAME"
_activation_field = "NAME"

=== activation off: Enter ends, the key is not reported; Esc cancels and stores nothing
install rxint
run panelkit /q
call w_open 1,1,3,20
call w_field 1,'name',1,1,8
keys 'abc'||'0d'x
call w_read 1
vars
keys 'xyz'||'1b'x
call w_read 1,'NAME','n'
vars
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
NAME = "abc"
$activation_field = "NAME"
_activation_field = "NAME"
code 0 result "0"
NAME = "abc"
$activation_field = "NAME"
_activation_field = "NAME"

=== fields start from their variables; unset ones are empty; Tab moves on
install rxint
run panelkit /q
var first = 'Ann'
call w_open 1,1,4,20
call w_field 1,'first',1,1,8,,'_'
call w_field 1,'last',2,1,8,,'_'
screen
keys 'e'||'09'x||'Lee'||'0d'x
call w_read 1
vars
screen
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
FIRST = "enn"
LAST = "Lee"
$activation_field = "LAST"
_activation_field = "LAST"
00|enn_____
01|Lee_____

=== a one-line answer with a default; activation reports the key
install rxint
run panelkit /q
call w_open 1,1,3,30
keys '!'||'0d'x
call w_get 1,2,2,10,'Hi'
key 011B
call w_get 1,2,2,10,'Hi',,,'F'
vars
call w_get 1,2,2,0
--- stdout esc
code 0 result "1"
code 0 result "!i"
code 0 result "Hi"
$activation_key = "\x1b"
_activation_key = "\x1b"
$activation_keyname = "ESC"
_activation_keyname = "ESC"
code 4

=== a field whose variable the pool refuses: the read reports the failure
install rxint
run panelkit /q
call w_open 1,1,3,20
call w_field 1,'name',1,1,8
rxint flags 08
keys 'a'||'0d'x
call w_read 1
rxint ok
call w_read 1,'nosuch'
call w_open 5,1,3,20
call w_read 2
--- stdout
code 0 result "1"
code 0 result "1"
code 4
code 6
code 0 result "2"
code 6

=== a one-line answer: its default cut to the length, Tab and the window's settings unused, the place blank after it, the fields untouched
install rxint
run panelkit /q
call w_open 1,1,4,30
call w_field 1,'name',1,1,8
call w_field 1,'city',4,1,8
var NAME = 'keep'
call w_keys 1,'J','L'
keys 'x'||'09'x||'y'||'0d'x
call w_get 1,2,2,5,'abcdefgh',112,'_'
peek B800:00A0 14
key 011B
call w_get 1,2,2,5,'zz'
vars
keys 'N'||'0d'x||'C'||'0d'x
call w_read 1
vars
--- stdout
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "1"
code 0 result "xycde"
20 07 20 07 20 07 20 07 20 07 20 07 20 07
code 0 result ""
NAME = "keep"
code 0 result "1"
NAME = "Neep"
CITY = "C"
$activation_field = "CITY"
_activation_field = "CITY"
