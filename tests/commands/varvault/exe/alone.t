varvault run alone: the PC it boots has no resident REXX and so no VARVAULT Manager.

=== no resident REXX: error 103 on two lines, exit code 103
--- args setp X hello
--- rc 103
--- stderr
VARVAULT Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== a bad setting: 101
--- args list
--- env RXINT=3F
--- rc 101
--- stderr
VARVAULT Error 101: RXINT environment setting invalid
