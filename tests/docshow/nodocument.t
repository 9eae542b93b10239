The viewer as built carries no document: it says so before it touches the screen.

=== a program file without a document
--- args /PAGE:3
--- stderr
Unable to open document.
--- rc 1

