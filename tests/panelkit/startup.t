PANELKIT's start in pcsim sessions: finding the resident REXX, the options from the variable
"PANELKIT" and the command line, registration, and residency.

=== no resident REXX: error 103 on two lines
run panelkit
rc
--- stdout
rc 103
--- stderr
PANELKIT Error 103: REXX Interrupt Manager not loaded
Use SWITCHBOX command to load it

=== RXINT=3F is below 40h: error 101
install rxint
env RXINT=3F
run panelkit
rc
--- stdout
rc 101
--- stderr
PANELKIT Error 101: RXINT environment setting invalid

=== a handler without the signature: error 102
install rxint
env RXINT=7C
poke 0:1F0 00 10 00 20
run panelkit
rc
--- stdout
rc 102
--- stderr
PANELKIT Error 102: REXX interrupt in use by another program

=== the resident REXX on the interrupt that RXINT names
install rxint 7C
env RXINT=7c
run panelkit /nx
rc
--- stdout
PANELKIT 3.00
25K work area allocated in DOS memory
rc 0 (resident)

=== a bad option: error 120 with at most ten characters of it
install rxint
run panelkit -B
rc
run panelkit /q /Zabcdefghijk
rc
run panelkit /Q /X junk/W
rc
--- stdout
rc 120
rc 120
rc 120
--- stderr
PANELKIT Error 120: Invalid parameter: -B
PANELKIT Error 120: Invalid parameter: /Zabcdefgh
PANELKIT Error 120: Invalid parameter: /W

=== a recognised option ignores the rest up to the next slash
install rxint
run panelkit /Bogus and more /q
rc
--- stdout
rc 0 (resident)

=== a bad option in the variable ends the start too
install rxint
env PANELKIT=/X junk /Wrong
run panelkit /Q
rc
--- stdout
rc 120
--- stderr
PANELKIT Error 120: Invalid parameter: /Wrong

=== the banner and the expanded-memory area, then a second start: error 160
install rxint
ems install
run panelkit
rc
run panelkit
rc
rxint packages
--- stdout
PANELKIT 3.00
32K work area allocated in EMS memory
rc 0 (resident)
rc 160
PANELKIT block 0509:11C0 entry 04F9:0000 data 0509 EMS handle 0001 pages 2
--- stderr
PANELKIT Error 160: Function package already loaded

=== a refused registration: error 161
install rxint
rxint refuse 1
run panelkit
rc
--- stdout
rc 161
--- stderr
PANELKIT Error 161: Unable to install function package

=== the requests of a start: registration, the segments, the EMS record
install rxint
ems install
run panelkit /q
rxint log
--- stdout
register PANELKIT: 0
PANELKIT segments 0509 04E9 04F9 0509 0509
PANELKIT EMS record at 0509:0020: handle 0001, 2 pages

=== without expanded memory there is no EMS record
install rxint
run panelkit /q
rxint log
--- stdout
register PANELKIT: 0
PANELKIT segments 0504 04E4 04F4 0504 0504
