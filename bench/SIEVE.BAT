/* Sieve of Eratosthenes over a stem of 1,000,000 elements */
n = 1000000
p. = 1
do i = 2 while i * i <= n
  if p.i then do j = i * i to n by i
    p.j = 0
  end
end
c = 0
do i = 2 to n
  c = c + p.i
end
say c
