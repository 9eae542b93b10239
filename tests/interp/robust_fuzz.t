Minimised programs from mutation fuzzing: each once gave a crash, a hang, or a misplaced or
missing error report; each now gets its numbered error at the right place.

=== a label opening an INTERPRET string names the INTERPRET, not the file's last clause
say 1
interpret 'f:'
say 2
exit
g: return 1
--- stdout
1
--- stderr
     2 *-* interpret 'f:'
Error 47.1 running prog.rex, line 2: INTERPRET data must not contain labels; found "F"
--- rc 47

=== the same inside a routine is indented by the call depth
call r
exit
r:
  interpret 'lab: nop'
  return
later: nop
--- stderr
     3 *-*  r:  interpret 'lab: nop'  
Error 47.1 running prog.rex, line 3: INTERPRET data must not contain labels; found "LAB"
--- rc 47

