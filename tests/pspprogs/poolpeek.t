poolpeek called by the REXX stand-in: the source line, every variable of the pool, and
what it does when the service misbehaves.

=== the source line and every variable, in the pool's order
source 'DOS FUNCTION C:\PROGS\DEMO.REX'
var name = 'Alice'
var empty = ''
var count = 42
var q = 'say "hi"'
call poolpeek
--- stdout esc
Source info: DOS FUNCTION C:\\PROGS\\DEMO.REX\r
NAME="Alice"\r
EMPTY=""\r
COUNT="42"\r
Q="say "hi""\r
rc 0

=== a caller without variables: only the source line
call poolpeek
--- stdout esc
Source info: DOS FUNCTION C:\\TEST.REX\r
rc 0

=== a changed or dropped variable shows in the next call
var a = 1
var b = 2
var a = 3
drop b
call poolpeek
--- stdout esc
Source info: DOS FUNCTION C:\\TEST.REX\r
A="3"\r
rc 0

=== values longer than 200 bytes and names longer than 40 are cut to the buffers
var v = '0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789'
var N2345678901234567890123456789012345678901234 = 'x'
call poolpeek
--- stdout esc
Source info: DOS FUNCTION C:\\TEST.REX\r
V="01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"\r
N234567890123456789012345678901234567890="x"\r
rc 0

=== a failing source request ends with exit code 1 before anything is written
var a = 1
rexx fail 7 80
call poolpeek
--- stdout
rc 1

=== a failing fetch ends with exit code 1 after what was written
var a = 1
rexx fail 6 80
call poolpeek
--- stdout esc
Source info: DOS FUNCTION C:\\TEST.REX\r
rc 1

=== a fetch answered as done but naming no variable ends with exit code 1, not an endless list
var a = 1
rexx fail 6 00
call poolpeek
--- timeout 10
--- stdout esc
Source info: DOS FUNCTION C:\\TEST.REX\r
rc 1

=== started without a REXX block: exit code 1
run poolpeek
rc
--- stdout
rc 1

=== a service entry that never answers is a failure, not an endless list
var a = 1
rexx mute
call poolpeek
rexx ok
call poolpeek
--- stdout esc
rc 1
Source info: DOS FUNCTION C:\\TEST.REX\r
A="1"\r
rc 0
