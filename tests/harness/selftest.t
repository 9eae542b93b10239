Cases for the table driver itself, run with /bin/sh as the "interpreter".

=== output, error and exit code
echo out
echo err >&2
exit 3
--- stdout
out
--- stderr
err
--- rc 3

=== stdin, args and fixture files
read line
echo "$line $1"
cat data.txt > copy.txt
--- args prog.rex word
--- stdin
first
--- file data.txt
abc
--- stdout
first word
--- expect copy.txt
abc

=== escapes, nonl and the directory
printf 'a\tb'
printf '%s\n' "$PWD" >&2
--- stdout esc nonl
a\tb
--- stderr
$DIR

=== expectations beside the lines that write them
echo one      # /* expect: one */
echo two; echo three   # /* expect: two */ /* expect: three */
echo "  spaced"   # /* expect:   spaced */

=== repeated lines and an appended fixture
--- repeat 3 echo x
echo y
--- repeat 0 echo never
--- append selffixture.sh
--- stdout
x
x
x
y
from the fixture
