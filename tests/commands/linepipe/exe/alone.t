linepipe run alone: the PC it boots has no resident REXX, which LINEPIPE needs for every run.

=== no resident REXX: error 103 on two lines, exit code 36
--- args 5 DISKR X.TXT
--- rc 36
--- stderr
LINEPIPE Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== a bad setting is found before the words are read
--- args
--- env RXINT=3F
--- rc 36
--- stderr
LINEPIPE Error 101: RXINT environment setting invalid
