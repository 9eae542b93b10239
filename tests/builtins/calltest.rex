/* The routine of the call tables: t runs one call, given as the text of an expression, under
   SIGNAL ON SYNTAX and says its value in brackets, or "error" and the error number of a bad
   call. */
t: procedure
  expr = arg(1)
  signal on syntax
  interpret 'r =' expr
  say '['r']'
  return
syntax:
  say 'error' rc
  return
