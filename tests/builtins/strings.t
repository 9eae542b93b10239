String and word built-ins through quill: each call's result, and the error number of bad
calls (argument count, omitted required argument, negative lengths, pads of more than one
character, bad option letters). The routine t interprets one call under SIGNAL ON SYNTAX.

=== string and word functions: results and bad calls
call t "pos('b','abc')"
call t "pos('b','abcb',3)"
call t "pos('','abc')"
call t "index('abc','b')"
call t "index('abcb','b',3)"
call t "lastpos('b','abcb')"
call t "lastpos('b','abcb',3)"
call t "find('a b c','b c')"
call t "wordpos('b c','a b c')"
call t "wordpos('b','a b c b',3)"
call t "abbrev('PRINT','PR')"
call t "abbrev('PRINT','PR',3)"
call t "abbrev('PRINT','')"
call t "left('ab',4,'*')"
call t "left('abcd',2)"
call t "right('abc',5,'.')"
call t "right('abc',2)"
call t "center('x',5,'-')"
call t "centre('abcde',3)"
call t "justify('a b  c',9,'+')"
call t "substr('abc',2)"
call t "substr('abc',2,4,'.')"
call t "substr('abc',5)"
call t "delstr('abcd',2,2)"
call t "delstr('abcd',2)"
call t "delword('a b c d',2,2)"
call t "subword('a b c d',2,2)"
call t "subword('a b c d',3)"
call t "insert('X','abc',1)"
call t "insert('X','abc',5,3,'.')"
call t "overlay('X','abc',2)"
call t "overlay('XY','abc',3,4,'.')"
call t "translate('abc')"
call t "translate('abc','xy','ab')"
call t "translate('abc',,,'.')"
call t "translate('abc','',)"
call t "countstr('b','abcbb')"
call t "countstr('','abc')"
call t "changestr('b','abcb','XY')"
call t "changestr('','abc','x')"
call t "changestr('b','abc','')"
call t "compare('ab','abc')"
call t "compare('ab','ab  ')"
call t "compare('ab','ab**','*')"
call t "copies('ab',3)"
call t "copies('ab',0)"
call t "strip('  a  ')"
call t "strip('  a  ','L')"
call t "strip('  a  ','t')"
call t "strip('xxaxx',,'x')"
call t "verify('abc','ab')"
call t "verify('abc','ab','X')"
call t "verify('abc','c','M')"
call t "verify('aabc','a',,2)"
call t "space(' a  b ')"
call t "space(' a  b ',2,'-')"
call t "space(' a  b ',0)"
call t "word('a b c',2)"
call t "word('a b c',4)"
call t "wordindex('a  b c',2)"
call t "wordlength('a bb c',2)"
call t "words(' a b  c ')"
call t "length(12.50)"
call t "length('')"
call t "reverse('abc')"
call t "putenv('QUILLTEST', 'abc')"
call t "getenv('QUILLTEST')"
call t "getenv('QUILL_NOT_SET_ANYWHERE')"
call t "putenv('QUILLTEST', '')"
call t "'['getenv('QUILLTEST')']'"
call t "putenv('', 'x')"
call t "putenv('A=B', 'x')"
say '-- bad calls'
call t "left('ab',-1)"
call t "left('ab')"
call t "left('ab',1,'**')"
call t "left('ab',1,'')"
call t "left('ab',1.5)"
call t "center('x',3,'**')"
call t "substr('abc',0)"
call t "substr('abc',,2)"
call t "substr('abc',1,-1)"
call t "substr('abc',1,1,'ab',5)"
call t "pos('a')"
call t "pos('a','b',-1)"
call t "pos(,'b')"
call t "abbrev('a','b',1,2)"
call t "delstr('abc',0)"
call t "insert('a','b',-1)"
call t "overlay('a','b',1,-2)"
call t "translate()"
call t "translate('a',,,'xy')"
call t "countstr('a')"
call t "changestr('a','b')"
call t "changestr('a',,'c')"
call t "compare('a','b','xx')"
call t "copies('a',-1)"
call t "copies('a')"
call t "strip('a','X')"
call t "strip('a','')"
call t "strip('a','B','ab')"
call t "verify('a','b','M',0)"
call t "space('a',-1)"
call t "word('a b',0)"
call t "word('a b')"
call t "wordindex('a',0)"
call t "words('a','b')"
call t "length()"
call t "reverse('a','b')"
exit
t: procedure
  expr = arg(1)
  signal on syntax
  interpret 'r =' expr
  say expr '=' '['r']'
  return
syntax:
  say expr '-> error' rc
  return
--- stdout
pos('b','abc') = [2]
pos('b','abcb',3) = [4]
pos('','abc') = [1]
index('abc','b') = [2]
index('abcb','b',3) = [4]
lastpos('b','abcb') = [4]
lastpos('b','abcb',3) = [2]
find('a b c','b c') = [2]
wordpos('b c','a b c') = [2]
wordpos('b','a b c b',3) = [4]
abbrev('PRINT','PR') = [1]
abbrev('PRINT','PR',3) = [0]
abbrev('PRINT','') = [1]
left('ab',4,'*') = [ab**]
left('abcd',2) = [ab]
right('abc',5,'.') = [..abc]
right('abc',2) = [bc]
center('x',5,'-') = [--x--]
centre('abcde',3) = [bcd]
justify('a b  c',9,'+') = [a+++b+++c]
substr('abc',2) = [bc]
substr('abc',2,4,'.') = [bc..]
substr('abc',5) = []
delstr('abcd',2,2) = [ad]
delstr('abcd',2) = [a]
delword('a b c d',2,2) = [a d]
subword('a b c d',2,2) = [b c]
subword('a b c d',3) = [c d]
insert('X','abc',1) = [aXbc]
insert('X','abc',5,3,'.') = [abc..X..]
overlay('X','abc',2) = [aXc]
overlay('XY','abc',3,4,'.') = [abXY..]
translate('abc') = [ABC]
translate('abc','xy','ab') = [xyc]
translate('abc',,,'.') = [abc]
translate('abc','',) = [   ]
countstr('b','abcbb') = [3]
countstr('','abc') = [0]
changestr('b','abcb','XY') = [aXYcXY]
changestr('','abc','x') = [abc]
changestr('b','abc','') = [ac]
compare('ab','abc') = [3]
compare('ab','ab  ') = [0]
compare('ab','ab**','*') = [0]
copies('ab',3) = [ababab]
copies('ab',0) = []
strip('  a  ') = [a]
strip('  a  ','L') = [a  ]
strip('  a  ','t') = [  a]
strip('xxaxx',,'x') = [a]
verify('abc','ab') = [3]
verify('abc','ab','X') = [3]
verify('abc','c','M') = [3]
verify('aabc','a',,2) = [3]
space(' a  b ') = [a b]
space(' a  b ',2,'-') = [a--b]
space(' a  b ',0) = [ab]
word('a b c',2) = [b]
word('a b c',4) = []
wordindex('a  b c',2) = [4]
wordlength('a bb c',2) = [2]
words(' a b  c ') = [3]
length(12.50) = [5]
length('') = [0]
reverse('abc') = [cba]
putenv('QUILLTEST', 'abc') = [0]
getenv('QUILLTEST') = [abc]
getenv('QUILL_NOT_SET_ANYWHERE') = []
putenv('QUILLTEST', '') = [0]
'['getenv('QUILLTEST')']' = [[]]
putenv('', 'x') = [-1]
putenv('A=B', 'x') = [-1]
-- bad calls
left('ab',-1) -> error 40
left('ab') -> error 40
left('ab',1,'**') -> error 40
left('ab',1,'') -> error 40
left('ab',1.5) -> error 26
center('x',3,'**') -> error 40
substr('abc',0) -> error 40
substr('abc',,2) -> error 40
substr('abc',1,-1) -> error 40
substr('abc',1,1,'ab',5) -> error 40
pos('a') -> error 40
pos('a','b',-1) -> error 40
pos(,'b') -> error 40
abbrev('a','b',1,2) -> error 40
delstr('abc',0) -> error 40
insert('a','b',-1) -> error 40
overlay('a','b',1,-2) -> error 40
translate() -> error 40
translate('a',,,'xy') -> error 40
countstr('a') -> error 40
changestr('a','b') -> error 40
changestr('a',,'c') -> error 40
compare('a','b','xx') -> error 40
copies('a',-1) -> error 40
copies('a') -> error 40
strip('a','X') -> error 40
strip('a','') -> error 40
strip('a','B','ab') -> error 40
verify('a','b','M',0) -> error 40
space('a',-1) -> error 40
word('a b',0) -> error 40
word('a b') -> error 40
wordindex('a',0) -> error 40
words('a','b') -> error 40
length() -> error 40
reverse('a','b') -> error 40

=== SYMBOL
say symbol('a b') symbol('x') symbol('3') symbol('.x')
x = 1; y.2 = 5
say symbol('x') symbol('X') symbol('y.2') symbol('y.3') symbol('z')
drop x
say symbol('x')
exit
--- stdout
BAD LIT LIT LIT
VAR VAR VAR LIT LIT
LIT

=== arguments keep their text
x = '1.50'; n = ' 12 '
a = left(x, 3); b = length(x); c = substr(n, 2); d = pos('5', x); e = copies(x, 2)
f = translate(x); g = reverse(n); h = words(n); i = strip(n); j = right(x, 2)
say x'|'n'|'a b c d e f g h i j
say length(3.0) left(7, 3, 0) reverse(120) substr(12345, 2, 3)
--- stdout
1.50| 12 |1.5 4 12  3 1.501.50 1.50  21  1 12 50
3 700 021 234

=== a result longer than a 32-bit length is error 5, not a negative LENGTH
signal on syntax
x = copies('abc', 1000000000)
say length(x)
exit
syntax: say 'error' rc sigl
--- stdout
error 5 2
