LINEPIPE DISKW and PRINT: lines from the console stack, typed lines or REXX variables,
appended to a file (over a closing Ctrl-Z) or printed with carriage control and tabs.

=== DISKW appends stacked lines; over a closing Ctrl-Z, and behind a last byte that is not one
install rxint
stack queue 'two'
stack queue 'three'
run linepipe 2 DISKW OLD.TXT
rc
run linepipe 1 DISKW PLAIN.TXT ( STRING new line
run linepipe 1 DISKW NEW.TXT ( STRING (first) line
--- file old.txt esc nonl
one\r\n\x1a
--- file plain.txt esc nonl
end
--- stdout
rc 0
--- expect old.txt esc nonl
one\r\ntwo\r\nthree\r\n
--- expect plain.txt esc nonl
endnew line\r\n
--- expect NEW.TXT esc nonl
(first) line\r\n

=== with "*" typed lines are written until an empty one; a count writes empty lines too
install rxint
keys 'typed one'||'0d'x||'typed two'||'0d'x||'0d'x
run linepipe * DISKW OUT.TXT
rc
keys '0d'x||'last'||'0d'x
run linepipe 2 DISKW OUT.TXT
--- stdout esc
>typed one\r\n>typed two\r\n>\r\nrc 0\n>\r\n>last\r
--- expect OUT.TXT esc nonl
typed one\r\ntyped two\r\n\r\nlast\r\n

=== STRING, CASE, MARGINS and STRIP shape the lines written
install rxint
stack queue 'lower case  '
run linepipe 2 DISKW OUT.TXT ( CASE U STRIP STRING keep  Me
stack queue 'abcdef'
run linepipe 1 DISKW OUT.TXT ( MARGINS 2 4 CASE M
--- expect OUT.TXT esc nonl
keep  Me\r\nLOWER CASE\r\nbcd\r\n

=== from variables: one VAR, or stem1, stem2, ...; a fetch that fails writes no old text
install rxint
var L.1 = 'first'
var L.2 = 'second'
var V = 'only'
run linepipe * DISKW OUT.TXT ( STEM L.
run linepipe 1 DISKW OUT.TXT ( VAR V
run linepipe 3 DISKW OUT.TXT ( STEM L.
rc
rxint flags 01
run linepipe 1 DISKW OUT.TXT ( VAR V
rc
rxint flags 08
run linepipe 1 DISKW OUT.TXT ( VAR V
rc
--- stdout
rc 0
rc 0
rc 36
--- stderr
LINEPIPE Error 133: Invalid variable name
--- expect OUT.TXT esc nonl
first\r\nsecond\r\nonly\r\nfirst\r\nsecond\r\n\r\n\r\n

=== a value of 256 characters is written whole, a longer one is reported as truncated (exit 1)
install rxint
var V = 'vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv'
var W = 'wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww'
var Z = 'x'||'00'x||'y'
run linepipe 1 DISKW OUT.TXT ( VAR V
run linepipe 1 DISKW OUT.TXT ( VAR Z
run linepipe 1 DISKW OUT.TXT ( VAR W
rc
--- stdout
rc 1
--- stderr
LINEPIPE Error 132: Truncated
--- expect OUT.TXT esc nonl
vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv\r\nx\x00y\r\n

=== PRINT: carriage control taken from each line, or fixed, or none
install rxint
run linepipe 1 PRINT ( CC DATA STRING 1Title
printer
stack queue '0double'
stack queue '-triple'
stack queue '+over'
stack queue 'xplain'
stack queue ''
run linepipe * PRINT ( CC
printer
stack queue 'same'
run linepipe 1 PRINT ( CC 1
printer
stack queue 'text'
run linepipe 1 PRINT
printer
--- stdout esc nonl
\x0cTitle\r\n\r\ndouble\r\n\r\n\r\ntriple\rover\r\nplain\r\x0csame\r\ntext\r

=== PRINT expands tabs to columns of 8 and stops at the first empty line
install rxint
stack queue 'ab'||'09'x||'c'||'09'x||'09'x||'d'
stack queue 'abcdefgh'||'09'x||'i'
stack queue ''
stack queue 'not printed'
run linepipe 5 PRINT
printer
stack
--- stdout esc nonl
\nab      c               d\r\nabcdefgh        i\r"not printed"\n

=== PRINT from a stem, upper-cased and cut; CC takes the next word even when it is an option
install rxint
var P.1 = 'abcdef'
var P.2 = 'ghi'
run linepipe * PRINT ( STEM P. CASE U MARGINS 2 4
printer
stack queue 'x  '
run linepipe 1 PRINT ( CC STRIP
printer
--- stdout esc nonl
\nBCD\r\nHI\r\nx  \r

=== a Stack Manager that answers 1 is there for DISKR, but DISKW asks it for no lines: it prompts
install rxint
rxint stackmanager 1
stack queue 'typed'
run linepipe 1 DISKR X.TXT
rc
run linepipe 1 DISKW OUT.TXT
rc
stack
--- file x.txt
a
--- stdout esc
rc 0
>typed\r\nrc 0
"a"
--- expect OUT.TXT esc nonl
typed\r\n
