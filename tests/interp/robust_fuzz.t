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


=== elements a procedure shares stay its caller's when a routine it calls drops the stem
i = 3
call sub
say a.3 a.4 a.5
drop a.
say a.3
do k = 1 to 3
  call sub
end
say a.3
exit
sub: procedure expose i a.i a.4
  a.i = 'set'
  call dropper
  say a.3 a.4
  a.3 = 'again'; a.4 = 'four'; a.5 = 'five'
  interpret 'drop a.'
  return
dropper: drop a.
  return
--- stdout
A.3 A.4
set A.4 A.5
A.3
A.3 A.4
A.3 A.4
A.3 A.4
set
