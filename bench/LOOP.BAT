/* Counting loops with integer arithmetic */
s = 0
do i = 1 to 3000000
  s = s + i // 7
end
say s
