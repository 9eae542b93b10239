/* Internal routine calls with PROCEDURE and arguments */
s = 0
do i = 1 to 300000
  s = s + add(i, 2)
end
say s
exit
add: procedure
  parse arg a, b
  return a + b
