Host commands through quill16's own launcher: COMSPEC (else /bin/sh) started with "-c" and the
command, at most 123 characters, an environment under 8192 bytes, RC as the exit code plus 256
times the termination type, and ADDRESS INT2E through the machine's resident command processor.

=== a command of 123 characters runs; one of 124 gives RC -1 without starting anything
c = 'echo' copies('x', 118)
say length(c)
c
say rc
c = c || 'y'
say length(c)
c
say rc
--- stdout
123
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
0
124
-1
--- stderr
     7 *-* c
       +++ RC(-1) +++

=== the exit code of the command is RC; a child killed by SIGINT gives 256, by another signal 512
'exit 3'
say rc
'kill -INT $$'
say rc
'kill -TERM $$'
say rc
--- stdout
3
256
512
--- stderr
     1 *-* 'exit 3'
       +++ RC(3) +++
     3 *-* 'kill -INT $$'
       +++ RC(256) +++
     5 *-* 'kill -TERM $$'
       +++ RC(512) +++

=== COMSPEC naming a missing program gives the DOS error code 2
'echo never'
say rc
--- env COMSPEC=/nonexistent/shell
--- stdout
2
--- stderr
     1 *-* 'echo never'
       +++ RC(2) +++

=== COMSPEC naming a file that cannot be run gives the DOS error code 5 (access denied)
'echo never'
say rc
--- env COMSPEC=prog.rex
--- stdout
5
--- stderr
     1 *-* 'echo never'
       +++ RC(5) +++

=== COMSPEC is started with -c and the command
'anything at all'
say rc
--- env COMSPEC=/bin/echo
--- stdout
-c anything at all
0

=== an environment of 8192 bytes or more gives RC -1; under it commands run
call putenv 'BIG', copies('x', 8200)
'echo no'
say rc
call putenv 'BIG', 'small'
'echo yes'
say rc
--- stdout
-1
yes
0
--- stderr
     2 *-* 'echo no'
       +++ RC(-1) +++

=== the child sees the program's environment
call putenv 'QUILLTEST', 'seen'
'echo $QUILLTEST'
--- stdout
seen

=== SAY output before a command never lands in the command's capture file
say 'first'
'echo captured (fifo'
say 'then' queued()
parse pull line
say line
x = 'printf out'()
say 'value' x
--- stdout
first
then 1
captured
value out

=== ADDRESS INT2E runs the command and leaves RC as it was
'exit 4'; address int2e; 'exit 9'; say rc
'echo through INT2E; exit 7'
say rc
--- stdout
4
through INT2E
4
--- stderr
     1 *-* 'exit 4'; 
       +++ RC(4) +++
     1 *-* 'exit 9'; 
       +++ RC(4) +++
     2 *-* 'echo through INT2E; exit 7'
       +++ RC(4) +++

=== INT2E passes the queue markers with the command; a command of 127 characters is not run
address int2e
'echo "a queue marker (fifo"'
say queued()
c = 'echo' copies('y', 117)
say length(c)
c
c = 'echo' copies('z', 120) 'x'
say length(c)
c
say 'done'
--- stdout
a queue marker (fifo
0
122
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
127
done

=== an empty command runs nothing: the command processor never reads the program's input
''
say rc
parse pull line
say line
--- stdin
echo this is data, not a command
--- stdout
0
echo this is data, not a command

=== INT2E runs its line through the same command processor as other commands
address int2e 'through the resident one'
address system 'through the launcher'
--- env COMSPEC=/bin/echo
--- stdout
-c through the resident one
-c through the launcher
