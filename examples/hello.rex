/* hello.rex: the first program */
parse arg who
if who = '' then who = 'world'
say 'Hello,' who'!'
do i = 1 to 3
  say i '*' i '=' i*i
end
