/* Word counts: the words of a text are the tails of a stem used as a map */
seed = 7
do l = 1 to 50000
  line = ''
  do k = 1 to 8
    seed = seed * 998 // 1000003
    line = line translate(seed // 5000, 'etaoinshrd', '0123456789')
  end
  text.l = line
end
count. = 0
distinct = 0
do l = 1 to 50000
  line = text.l
  do while line \= ''
    parse var line w line
    if count.w = 0 then do
      distinct = distinct + 1
      seen.distinct = w
    end
    count.w = count.w + 1
  end
end
total = 0
top = 0
do i = 1 to distinct
  w = seen.i
  total = total + count.w
  if count.w > top then top = count.w
end
say distinct total top
