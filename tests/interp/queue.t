The data queue of quill programs: PUSH and QUEUE order, and PULL reading standard input when
the queue is empty.

=== push is last in, first out; queue first in, first out
push 'a'; push 'b'
queue 'c'; queue 'd'
pull w; pull x; pull y; pull z
say w x y z
--- stdout
B A C D

=== pull reads standard input when the queue is empty
queue 'queued'
parse pull a
parse pull b
say a '/' b
--- stdin
typed
--- stdout
queued / typed

=== pushed and queued lines keep their own text, whatever happens to the variable
x = 'first'
queue x
x = 'second'
push x
drop x
pull a; pull b
say a b x
--- stdout
SECOND FIRST X
