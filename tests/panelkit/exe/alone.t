panelkit run alone: the PC it boots has expanded memory but no resident REXX.

=== no resident REXX: error 103 on two lines
--- rc 103
--- stderr
PANELKIT Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== a bad setting is found before anything else
--- env RXINT=3F
--- rc 101
--- stderr
PANELKIT Error 101: RXINT environment setting invalid
