/* Compound variables: fill, read back and sum */
do i = 1 to 1000000
  a.i = i * 2
end
s = 0
do i = 1 to 1000000
  j = 1000001 - i
  s = s + a.j
end
say s
