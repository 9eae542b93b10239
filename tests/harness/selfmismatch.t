A table that must fail: the driver names each line whose expectation the output misses.

=== mismatches by line
echo a   # /* expect: a */
echo c   # /* expect: b */
echo d
