Command line of quill: the usage text, program files, programs from the command-line words
and from standard input, and the initial TRACE setting. The programs are only comments, so
that what is checked here is the command line, not the instructions.

=== no words: the usage text
--- args
--- stdout esc nonl
\nsyntax: rexx [-[trace]|-F] <filename> <args>...\n\trexx -\tto use stdin\n\trexx -F\tloop over standard input\n\t\t'linein' contains each line from stdin.\n\nREXX_QLL R2.0.8 Feb 16 2003\nMaintained by the quill developers <quill-bugs@example.org>\nPlease report bugs, errors or comments to the above address.\n\n

=== a program file that runs
/* nothing */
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
/* nothing */
--- args -i prog.rex a b

=== trace option letters in either case
/* nothing */
--- args -r prog.rex

=== trace option O
/* nothing */
--- args -o prog.rex

=== trace option with ! prefix
/* nothing */
--- args !r prog.rex

=== interactive trace option prints the banner
/* nothing */
--- args ?r prog.rex
--- stderr
       +++ Interactive trace.  "Trace Off" to end debug.  ENTER to continue. +++

=== a bad trace letter
/* nothing */
--- args -z prog.rex
--- stderr
Error 24.1 running prog.rex, line -1: TRACE request letter must be one of "ACEFILNOR"; found "Z"
--- rc 24

=== F is listed but not a trace letter
/* nothing */
--- args -f prog.rex
--- stderr
Error 24.1 running prog.rex, line -1: TRACE request letter must be one of "ACEFILNOR"; found "F"
--- rc 24

=== a lone question mark toggles, then finds no letter
/* nothing */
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
/* nothing */
--- stderr
Error 24.1 running <STDIN>, line -1: TRACE request letter must be one of "ACEFILNOR"; found "Z"
--- rc 24

=== a good trace option alone reads the program from standard input
--- args -i
--- stdin
/* nothing */

=== program from the command-line words
--- args - '/*' the words '*/'

=== program from standard input
--- args -
--- stdin
/* one */
/* two */

=== program from standard input with CR LF line ends and a Ctrl-Z
--- args -
--- stdin esc
/* one */\r\n/* two */\r\n\x1a"\x00\x01 not text

=== -F alone reads the program from standard input
--- args -F
--- stdin
/* nothing */

=== further characters after -F are ignored
--- args -Fxyz
--- stdin
/* nothing */
