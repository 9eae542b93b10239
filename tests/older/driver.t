Program tests of the galliard driver: program lookup, interpreter options, and the messages
that end a run while a program is found and tokenized.

=== a program that is not there
--- args NOPE a b
--- stdout

JEV826 Program 'NOPE' not found
--- rc 1

=== a batch file that is not a REXX program goes to the command processor
echo off
exit 4
--- args PROG
--- stdout
off
--- rc 4

=== no command at all
--- args
--- stdout

JEV826 Program '' not found
--- rc 1

=== an unclosed quote reports its line and file
/* seven lines */
a = 1
b = 2

c = 3
d = 4
say 'oops
--- args PROG
--- stdout

JEV804 Unmatched quote in line 7 of PROG.BAT
--- rc 1

=== an unclosed comment reports where it began
/* ok */
say 1 /* not
closed
--- args PROG
--- stdout

JEV808 Unclosed comment starting in line 2, ending in line 3 of PROG.BAT
--- rc 1

=== a line of 132 characters is too long
/**/
say 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'
--- args PROG
--- stdout

JEV801 Input line can't exceed 132 characters in line 2 of PROG.BAT
--- rc 1

=== a bad hex string
/**/
say 'fg'x
--- args PROG
--- stdout

JEV802 Invalid hex value in line 2 of PROG.BAT
--- rc 1

=== a program found along PATH
/* not this one */
--- args OTHER
--- env PATH=sub
--- file sub/OTHER.BAT
/**/ say "a
--- stdout

JEV804 Unmatched quote in line 1 of sub/OTHER.BAT
--- rc 1

=== a program whose first line begins with a colon
:/* batch label */
say "a
--- args prog
--- stdout

JEV804 Unmatched quote in line 2 of PROG.BAT
--- rc 1

=== option c appends the tokenized image and stops
/* c */
say 1
--- args PROG '((c'
--- expect PROG.BAT esc nonl
/* c */\nsay 1\n\x1a\x2f\x00\x02\x00\x10\x001\x00\x01\x00\x10\x00\x04\x08\x00\x00\x08\x01\x1e\x00\x08\x02\x21\x00\x67\x77\x04\x00\x1e\x00

=== option c reports a program that fails to tokenize
/* c */
say 'x
--- args PROG '((c'
--- stdout

JEV804 Unmatched quote in line 2 of PROG.BAT
--- rc 1

=== option c on a program that is not there
--- args NOPE '((c'
--- stdout

JEV826 Program 'NOPE' not found
--- rc 1

=== a program runs with the options after "((" taken off its arguments
/* c */
say 1 '['arg(1)']'
--- args PROG a b '((c' 5f
--- stdout
1 [a b ((c 5f]

=== option c behind an image appends a second image without a Ctrl-Z
--- program esc nonl
/* c */\nsay 1\n\x1a\x2f\x00\x00\x00\x04\x00\x08\x02\x21\x00\x67\x77\x04\x00\x10\x00
--- args PROG '((c'
--- expect PROG.BAT esc nonl
/* c */\nsay 1\n\x1a\x2f\x00\x00\x00\x04\x00\x08\x02\x21\x00\x67\x77\x04\x00\x10\x00\x2f\x00\x02\x00\x10\x001\x00\x01\x00\x10\x00\x04\x08\x00\x00\x08\x01\x1e\x00\x08\x02\x21\x00\x67\x77\x04\x00\x1e\x00
