Program tests of PARSE: every source, and templates of words, strings, positions and
variable patterns, shared by ARG, PULL and PARSE ARG.

=== words: each target one word, the last the rest with its blanks
/* x */
parse value 'a b c' with x y
say '<'||x||'> <'||y||'>'
parse value 'a  b c' with x y
say '<'||x||'> <'||y||'>'
parse value '  lead  two ' with x y z
say '<'||x||'> <'||y||'> <'||z||'>'
parse value 'one' with x y z
say '<'||x||'> <'||y||'> <'||z||'>'
--- args PROG
--- stdout
<a> <b c>
<a> < b c>
<lead> <two> <>
<one> <> <>

=== absolute and relative positions
/* x */
parse value 'abc' with 2 x
say x
parse value 'abcdef' with x 3 y +2 z
say x y z
parse value 'abcdef' with x 4 y 2 z
say '<'||x||'> <'||y||'> <'||z||'>'
parse value 'abcdef' with 1 x 1 y
say x y
parse value 'abcdef' with x 99 y
say '<'||x||'> <'||y||'>'
parse value 'abcdef' with 3 x -1 y
say '<'||x||'> <'||y||'>'
parse value 'abcdef' with 0 x
say x
--- args PROG
--- stdout
bc
ab cd ef
<abc> <def> <bcdef>
abcdef abcdef
<abcdef> <>
<cdef> <bcdef>
abcdef

=== string patterns
/* x */
parse value 'k=v' with k '=' v
say k v
parse value 'k=v' with k ',' v
say '<'||k||'> <'||v||'>'
parse value 'a,b,c' with x ',' y ',' z
say x y z
parse value 'name: value' with . ': ' v
say '<'||v||'>'
parse value 'key=a=b' with k '=' +1 v
say '<'||k||'> <'||v||'>'
parse value 'abc' with x '' y
say '<'||x||'> <'||y||'>'
--- args PROG
--- stdout
k v
<k=v> <>
a b c
<value>
<key> <a=b>
<abc> <>

=== the period takes a piece and sets no variable
/* x */
parse value 'a b' with . y
say y
parse value 'a b c' with x . z
say x z
say symbol('.')
--- args PROG
--- stdout
b
a c
LIT

=== variable patterns are positions when they begin with a digit
/* x */
p = '5'
parse value 'abcdefgh' with x (p) y
say x y
p = 'd'
parse value 'abcdefgh' with x (p) y
say x y
p = 2
parse value 'abcdefgh' with x 3 y +(p) z
say x y z
--- args PROG
--- stdout
abcd efgh
abc efgh
ab cd efgh

=== PARSE UPPER, VAR, VERSION and SOURCE
/* x */
q = 'Hello World'
parse upper var q a b
say a b
parse var q a b
say a b
parse version v
say v
parse source s
say s
parse source sys kind name
say sys '|' kind '|' name
--- args PROG
--- stdout
HELLO WORLD
Hello World
GALLIARD 0.55 23 June 1987
MSDOS COMMAND PROG.BAT
MSDOS | COMMAND | PROG.BAT

=== PARSE SOURCE of a program called as a function and as a subroutine
/* x */
say sub()
call sub
say result
--- file SUB.BAT
/* sub */
parse source s k n
return k n
--- args PROG
--- stdout
FUNCTION SUB.BAT
SUBROUTINE SUB.BAT

=== PARSE PULL takes the queue, then the keyboard, and keeps the case
/* x */
queue 'From Queue'
parse pull a
say a
parse upper pull b
say b
parse pull c d
say c '|' d
--- args PROG
--- stdin
typed Line here
second Line
--- stdout
From Queue

?

TYPED LINE HERE

?

second | Line

=== PARSE LINEIN reads a line waiting on standard input without a question mark
/* x */
parse linein a b
say a '|' b
parse upper linein c
say c
--- args PROG
--- stdin
first Words here
second
--- stdout
first | Words here
SECOND

=== PARSE LINEIN asks with a question mark when nothing is waiting
/* x */
parse linein a
say '[' || a || ']'
--- args PROG
--- stdout
?
[]

=== PARSE ARG, ARG and PULL share the matcher
/* x */
call sub 'key=value more', 'x,y'
parse arg a 3 b
say '<'||a||'> <'||b||'>'
arg c '=' d
say '<'||c||'> <'||d||'>'
push 'left:right'
pull e ':' f
say e f
exit
sub:
parse arg k '=' v w, p ',' q
say k v w p q
arg k '=' v
say k v
return
--- args PROG Top=Level
--- stdout
key value more x y
KEY VALUE MORE
<To> <p=Level>
<TOP> <LEVEL>
LEFT RIGHT

=== bad PARSE syntax is JEV817
/* x */
parse nothing x
--- args PROG
--- stdout

JEV817 Invalid syntax for PARSE instruction in top level of PROG.BAT
Instruction was: parse nothing x 
(Press any key)
--- rc 1

=== PARSE VAR of an unset variable is JEV817
/* x */
parse var unset x
--- args PROG
--- stdout

JEV817 Invalid syntax for PARSE instruction in top level of PROG.BAT
Instruction was: parse var unset x 
(Press any key)
--- rc 1

=== PARSE VALUE without WITH is JEV817
/* x */
parse value 'a' x
--- args PROG
--- stdout

JEV817 Invalid syntax for PARSE instruction in top level of PROG.BAT
Instruction was: parse value 'a' x 
(Press any key)
--- rc 1

=== a bad template item is JEV819 and SIGNAL ON SYNTAX catches it
/* x */
signal on syntax
parse value 'a b' with x , y
say 'not here'
syntax:
say 'caught'
--- args PROG
--- stdout
caught

=== an unset variable pattern is no pattern, so a template cannot begin with it
/* x */
parse value 'abc' with (nothing) y
--- args PROG
--- stdout

JEV819 Invalid PARSE template in top level of PROG.BAT
Instruction was: parse value 'abc' with ( nothing ) y 
(Press any key)
--- rc 1

=== a skipped PARSE is only walked
/* x */
if 0 then parse nothing at , all
else say 'skipped'
if 0 then parse var unset x
say 'on'
--- args PROG
--- stdout
skipped
on

=== a template gives the same parts on every pass (words, strings, variable and relative patterns, UPPER, a target that is the source)
/* x */
v = ','
do i = 1 to 3
  s = word('a,b=c  d;e12345 f,g=h;x9,,y=;', i)
  parse var s w1 (v) w2 '=' w3 +1 r1 -2 r2 4 p1 +2 . 1 all
  say i '<'||w1||'><'||w2||'><'||w3||'><'||r1||'><'||r2||'><'||p1||'><'||all||'>'
  if i = 1 then v = ';'
end
line = 'one two  three'
do while line \= ''
  parse var line w line
  say '['||w||'] ['||line||']'
end
k = 1
do 3
  src = 'ab cd' k
  parse upper var src x.k (k) rest
  say k x.k '<'||rest||'>'
  k = k + 1
end
--- args PROG
--- stdout
1 <a><b><=><c><b><=c><a,b=c>
2 <d><e12345><><><45><12><d;e12345>
3 <f,g=h><x9,,y><=><;><y=;><=h><f,g=h;x9,,y=;>
[one] [two  three]
[two] [ three]
[three] []
1 AB CD 1 <AB CD 1>
2 A <B CD 2>
3 AB < CD 3>

=== the targets before a bad pattern are set on every call, then JEV819
/* x */
do i = 1 to 3
  call bad 'p q r'
end
exit
bad:
  signal on syntax
  a = '-'; b = '-'; c = '-'
  parse arg a b +'x' c
  say 'never'
syntax:
  say i a '<'||b||'>' c
  return
--- args PROG
--- stdout
1 p <q r> -
2 p <q r> -
3 p <q r> -

=== a variable pattern that loses its value between passes is no pattern on the next
/* x */
v = 'c'
do i = 1 to 2
  parse value 'abcdef' with 2 x (v) y +1 z
  parse value 'abcdef' with a (v) b
  say i '<'||a||'><'||b||'><'||x||'><'||y||'><'||z||'>'
  drop v
end
--- args PROG
--- stdout
1 <ab><def><b><c><def>
2 <abcdef><abcdef><bcdef><b><cdef>

=== a leading variable pattern without a value on a later pass is JEV819
/* x */
v = 'c'
do i = 1 to 3
  parse value 'abcdef' with a 3 (v) b +1 c
  say i '<'||a||'><'||b||'><'||c||'>'
  drop v
end
--- args PROG
--- stdout
1 <ab><c><def>

JEV819 Invalid PARSE template in top level of PROG.BAT
Instruction was: parse value 'abcdef' with a 3 ( v ) b + 1 c 
(Press any key)
--- rc 1

=== TRACE R shows the targets on every pass
/* x */
trace r
do i = 1 to 2
  parse value 'x y z' with a . c
end
--- args PROG
--- stdout
*-*     do i = 1 to 2 
>>>         [i = '1']
*-*       parse value 'x y z' with a . c 
>>>         [a = 'x']
>.>         [. = 'y']
>>>         [c = 'z']
*-*       end 
>>>         [i = '2']
*-*       do i = 1 to 2 
*-*       parse value 'x y z' with a . c 
>>>         [a = 'x']
>.>         [. = 'y']
>>>         [c = 'z']
*-*       end 
>>>         [i = '3']
*-*       do i = 1 to 2 
>>>       [result = 'NIL']

=== INTERPRET, PARSE ARG and ARG templates run again
/* x */
do i = 1 to 2
  interpret "parse value 'k=v' i with k '=' v n"
  say k v n
  call two 'a b', 'c d', i
end
exit
two:
  parse arg x y, z, n
  say x '<'||y||'>' z n
  arg x, y
  say x y
  return
--- args PROG
--- stdout
k v 1
a <b> c d 1
A B C D
k v 2
a <b> c d 2
A B C D

=== PARSE VAR of a variable that a target names in another case, of a compound, with UPPER
/* x */
Line = 'a b c'
do 3
  parse var Line w LINE
  say '['||w||'] ['||line||']'
end
s = 'x y'; s.1 = 'one'; s.2 = 'two'
do i = 1 to 2
  parse var s t (s) u
  say '<'||t||'><'||u||'>'
  parse var s.i v; say v
  parse upper var s v w
  say '<'||v||'><'||w||'><'||s||'>'
end
--- args PROG
--- stdout
[a] [b c]
[b] [c]
[c] []
<><>
one
<X><Y><x y>
<><>
two
<X><Y><x y>

=== PARSE VALUE runs again: UPPER, an expression that runs PARSE VALUE itself, TRACE R
/* x */
do i = 1 to 3
  parse value inner(i) 'p,q' with a b ',' c
  say i '<'||a||'><'||b||'><'||c||'><'||r||'>'
  parse upper value 'x' i 'y' with d e f
  say d e f
end
trace r
do i = 1 to 2
  parse value i 'z' with g h
end
exit
inner:
  parse value arg(1) * 10 'w' with r .
  return r
--- args PROG
--- stdout
1 <10><p><q><10>
X 1 Y
2 <20><p><q><20>
X 2 Y
3 <30><p><q><30>
X 3 Y
*-*     do i = 1 to 2 
>>>         [i = '1']
*-*       parse value i 'z' with g h 
>>>         [g = '1']
>>>         [h = 'z']
*-*       end 
>>>         [i = '2']
*-*       do i = 1 to 2 
*-*       parse value i 'z' with g h 
>>>         [g = '2']
>>>         [h = 'z']
*-*       end 
>>>         [i = '3']
*-*       do i = 1 to 2 
*-*     exit 
>>>       [result = 'NIL']
