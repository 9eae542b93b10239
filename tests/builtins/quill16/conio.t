The real-mode build has no console functions: their names are unknown routines there, which
run as commands (the command processor here is echo, so each call's value shows the command).

=== CLS, GETCH, ANSICOLOR and the rest run as commands
call cls
say '[' || result || ']'
say '[' || cls() || ']'
say '[' || getch() || ']'
say '[' || ansicolor('RED', 'BLUE') || ']'
say '[' || ansigoto(1, 2) || ']'
say '[' || wherex() || ']'
--- env COMSPEC=/bin/echo
--- stdout
[-c CLS]
[-c CLS]
[-c GETCH]
[-c ANSICOLOR "RED" "BLUE"]
[-c ANSIGOTO "1" "2"]
[-c WHEREX]
