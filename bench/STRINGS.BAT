/* String building, SUBSTR, POS, REVERSE and concatenation */
t = ''
do i = 1 to 1000000
  w = 'item' || i
  t = substr(w, 2) || right(i, 3, '0')
  if pos('99', t) > 0 then n = reverse(t)
end
say length(t) t
