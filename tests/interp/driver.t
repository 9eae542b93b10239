Command line of quill: the usage text, program files, programs from the command-line words
and from standard input, and the initial TRACE setting.

=== no words: the usage text
--- args
--- stdout esc nonl
\nsyntax: rexx [-[trace]|-F] <filename> <args>...\n\trexx -\tto use stdin\n\trexx -F\tloop over standard input\n\t\t'linein' contains each line from stdin.\n\nREXX_QLL R2.0.8 Feb 16 2003\nMaintained by the quill developers <quill-bugs@example.org>\nPlease report bugs, errors or comments to the above address.\n\n

=== a program file that runs
nop
--- args prog.rex some words

=== a missing program file
--- args nosuch.rex a b
--- stderr
Error 58 running "nosuch.rex": File not found
--- rc 1

=== a directory is not a program file
--- args .
--- stderr
Error 58 running ".": File not found
--- rc 1

=== an empty file name
--- args ''
--- stderr
Error 58 running "": File not found
--- rc 1

=== a missing file is found before the trace option is looked at
--- args -z nosuch.rex
--- stderr
Error 58 running "nosuch.rex": File not found
--- rc 1

=== trace options accepted with a file
nop
--- args -i prog.rex a b

=== trace option letters in either case
nop
--- args -r prog.rex

=== trace option O
nop
--- args -o prog.rex

=== trace option with ! prefix
nop
--- args !r prog.rex

=== interactive trace option prints the banner
nop
--- args ?r prog.rex
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++

=== a bad trace letter
nop
--- args -z prog.rex
--- stderr
Error 24.1 running prog.rex, line -1: TRACE request letter must be one of "ACEFILNOR"; found "Z"
--- rc 24

=== F is listed but not a trace letter
nop
--- args -f prog.rex
--- stderr
Error 24.1 running prog.rex, line -1: TRACE request letter must be one of "ACEFILNOR"; found "F"
--- rc 24

=== a lone question mark toggles, then finds no letter
nop
--- args -? prog.rex
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++
Error 24.1 running prog.rex, line -1: TRACE request letter must be one of "ACEFILNOR"; found "?"
--- rc 24

=== a lone exclamation mark
--- args !
--- stderr
Error 24.1 running <STDIN>, line -1: TRACE request letter must be one of "ACEFILNOR"; found "!"
--- rc 24

=== a trace option alone reads the program from standard input
--- args -z
--- stdin
nop
--- stderr
Error 24.1 running <STDIN>, line -1: TRACE request letter must be one of "ACEFILNOR"; found "Z"
--- rc 24

=== a good trace option alone reads the program from standard input
--- args -i
--- stdin
nop

=== program from the command-line words
--- args - nop

=== program from standard input
--- args -
--- stdin
nop
nop

=== program from standard input with CR LF line ends and a Ctrl-Z
--- args -
--- stdin esc
nop\r\nnop\r\n\x1a\x00\x01 not text

=== the loop over standard input
--- args -F nop
--- stdin
line 1
line 2

=== the loop over empty standard input
--- args -F nop

=== further characters after -F are ignored
--- args -Fxyz nop
--- stdin
a

=== -F alone reads the program from standard input
--- args -F
--- stdin
nop
