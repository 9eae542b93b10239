/* PARSE VAR with words, literals and positions */
line = 'alpha beta,gamma delta=42 epsilon'
n = 0
do i = 1 to 1000000
  parse var line w1 w2 ',' w3 rest '=' num .
  parse var line 1 a 6 . 12 b 17
  n = n + num + length(w1 || w3 || a || b)
end
say n
